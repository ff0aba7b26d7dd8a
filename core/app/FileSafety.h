#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/InstanceLock.h"
#include "platform/SystemFile.h"

// The checks that keep the program's writes inside its own folder and its files whole, with
// the messages they give.
namespace tavimo {

// The message for a lock that was not taken (it names the progdata folder, and the holder's
// machine and start when the lock file names them); empty for Acquired.
std::string LockRefusalText(LockResult result, const std::filesystem::path& installFolder,
                            const std::optional<LockHolder>& holder = std::nullopt);

// True when `folder` (and the wave folder below it) can be stored exactly in the record's
// 257-byte code page 1252 folder fields: at most 255 bytes, every character in the code page.
// A folder that cannot be stored would send later writes to the stored, different name.
bool FolderFitsRecord(const std::filesystem::path& folder);
// The refusal for such a folder.
std::string FolderNotStorableText(const std::filesystem::path& folder);

// The message for a file that could not be used: a link, a folder or special file, a file over
// its reader's cap; empty for the statuses that have their own messages (Ok, NotFound ...).
// A link met on the way to `path` inside the installation is named in place of `path`.
std::string FileStatusText(FileStatus status, const std::filesystem::path& path);

// The message for a link inside the installation where a folder belongs: nothing is read or
// written through it.
std::string FolderLinkText(const std::filesystem::path& link);
// The messages for the linked folders refused since the last call (TakeRefusedFolderLinks), one
// a line ("\r\n" between them); empty when none was. A window shows them beside the failure
// they caused.
std::string TakeFolderLinkTexts();
// The message for something other than a regular file (a link, a folder, a special file) at the
// name of the journal beside the dictionary at `dictionary`, which every opening passes by as if
// nothing were there; empty when a regular file or nothing is there.
std::string ForeignJournalText(const std::filesystem::path& dictionary);

// The largest text list or word list read in one piece.
inline constexpr std::size_t kMaxTextListBytes = std::size_t{8} << 20;

}  // namespace tavimo
