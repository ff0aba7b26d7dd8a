#pragma once

#include <filesystem>

#include "app/AppState.h"
#include "platform/Prompter.h"

namespace tavimo {

// progdata/tvminf32.cfg below `folder`.
std::filesystem::path StartupInfoPath(const std::filesystem::path& folder);
// progdata/sonddict.dis below `folder`.
std::filesystem::path DictionaryPath(const std::filesystem::path& folder);

// Reads the record file below `folder` into the record from its first byte: 1 on success, 4
// when the file cannot be opened (a link, a folder or a special file is not), is empty or the
// read fails, 8 when there is no record, kRecordShort for a file shorter or longer than 6664
// bytes. A short file fills the record from its start and leaves the rest as it was, a longer
// one its first 6664 bytes, and the state remembers it (recordShortBy, recordLongBy): the
// record is then never saved over the file.
inline constexpr int kRecordShort = 5;
int ReadStartupInfo(AppState& state, const std::filesystem::path& folder);
// The report of a short record file below `folder` (after ReadStartupInfo gave kRecordShort).
std::string ShortRecordText(const AppState& state, const std::filesystem::path& folder);

// Writes all 6664 bytes to installFolder/progdata/tvminf32.cfg, or with `toCurrentDirectory`
// below the current directory (used only when the record is first made). The file is replaced
// through a temporary file, so a failed write leaves the old record whole. 1 when written, 0
// when the record is missing, was read from a short file, the folder cannot be found or the
// write fails.
int WriteStartupInfo(AppState& state, bool toCurrentDirectory);

// WriteStartupInfo(false); true on success.
bool SaveStartupInfo(AppState& state);

// Fills the record with the defaults; false only when there is no record. The folders come
// from the current directory, or "C:\TVMFILES" when it is not known.
bool MakeDefaultStartupInfo(AppState& state);

// Makes the defaults and writes them below the current directory; tells the user through
// `prompter` when the defaults cannot be made.
bool CreateStartupInfoFile(AppState& state, Prompter& prompter);

// 0 when the record file below `folder` exists and opens for reading and writing, otherwise
// the file error number (2 when it does not exist, 3 when progdata is missing).
int CheckStartupInfoFile(const std::filesystem::path& folder);

// 10 when `folder` is empty or there is no record; 0 when the dictionary below `folder`
// exists, after copying `folder` into installFolder and dataFolder; otherwise the file error
// number.
int CheckDictionaryFile(AppState& state, const std::filesystem::path& folder);

}  // namespace tavimo
