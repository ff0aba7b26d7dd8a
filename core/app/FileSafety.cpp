/*
 * Checks whether folders can be kept in the record and builds the messages for refused locks,
 * links, files and folders. Paths are converted to code page 1252 before they are put into a
 * message text. Where a function can find nothing to report it returns an empty string, so a
 * caller can test the text itself.
 */
#include "app/FileSafety.h"

#include "app/Paths.h"
#include "strings/AppStrings.h"
#include "strings/FileSafetyStrings.h"
#include "strings/StringTable.h"
#include "text/CodePage1252.h"

namespace tavimo {
namespace {

constexpr std::size_t kMaxFolderText = 255;

std::string Shown(const std::filesystem::path& path) {
    return Utf8ToCp1252(path.string());
}

// The round trip catches characters the code page lacks, since they would not come back as the
// same path. The limit counts converted bytes, so 255 pass and 256 fail. A NUL is looked for
// separately because equal paths alone do not rule it out.
bool Storable(const std::filesystem::path& path) {
    const std::string text = RecordTextFromPath(path);
    return text.size() <= kMaxFolderText && PathFromRecordText(text) == path &&
           text.find('\0') == std::string::npos;
}

}  // namespace

std::string LockRefusalText(LockResult result, const std::filesystem::path& installFolder,
                            const std::optional<LockHolder>& holder) {
    const std::string folder =
        Shown(DocumentedPath(installFolder, {LoadString(ids::kProgdataFolder)}));
    switch (result) {
        case LockResult::Acquired:
            return {};
        case LockResult::HeldElsewhere:
            // A holder without a start time gets the general text, which has no places for machine
            // and time.
            if (holder && !holder->since.empty()) {
                return FormatText(LoadMessageText(ids::kAlreadyRunningOn),
                                  std::vector{Shown(holder->machine), holder->since}) +
                       "\r\n" +
                       FormatText(LoadMessageText(ids::kLockHeldFolder), std::vector{folder});
            }
            return LoadMessageText(ids::kAlreadyRunning) + "\r\n" +
                   FormatText(LoadMessageText(ids::kLockHeldFolder), std::vector{folder});
        case LockResult::Unavailable:
            break;
    }
    return FormatText(LoadMessageText(ids::kLockUnavailable), std::vector{folder});
}

bool FolderFitsRecord(const std::filesystem::path& folder) {
    // The wave folder is stored with a separator after it.
    std::filesystem::path wave = DocumentedPath(folder, {"\\waveform\\"});
    // Appended with += because / with a rooted right-hand side would replace the path. The longer
    // wave folder sets the real limit: if it adds the 10 bytes of /waveform/, a folder of 246
    // bytes is refused although it would fit alone.
    wave += std::filesystem::path::preferred_separator;
    return !folder.empty() && Storable(folder) && Storable(wave);
}

std::string FolderNotStorableText(const std::filesystem::path& folder) {
    return FormatText(LoadMessageText(ids::kFolderNotStorable), std::vector{Shown(folder)});
}

std::string FolderLinkText(const std::filesystem::path& link) {
    return FormatText(LoadMessageText(ids::kFolderLinkRefused), std::vector{Shown(link)});
}

std::string TakeFolderLinkTexts() {
    std::string texts;
    for (const std::filesystem::path& link : TakeRefusedFolderLinks()) {
        texts += (texts.empty() ? "" : "\r\n") + FolderLinkText(link);
    }
    return texts;
}

std::string FileStatusText(FileStatus status, const std::filesystem::path& path) {
    int id = 0;
    switch (status) {
        case FileStatus::Link:
            // When the link is a folder above the file, that folder is named, as it is what the
            // user has to change. A link at the path itself, or none found any more, falls through
            // to the message about the file.
            if (const auto link = LinkOnPath(path); link && *link != path) {
                return FolderLinkText(*link);
            }
            id = ids::kLinkRefused;
            break;
        case FileStatus::NotRegular:
            id = ids::kNotARegularFile;
            break;
        case FileStatus::TooLarge:
            id = ids::kFileTooLarge;
            break;
        default:
            return {};
    }
    return FormatText(LoadMessageText(id), std::vector{Shown(path)});
}

std::string ForeignJournalText(const std::filesystem::path& dictionary) {
    std::filesystem::path journal = dictionary;
    // += extends the file name, so x.dis becomes x.dis-journal; /= would look for an entry inside
    // x.dis.
    journal += "-journal";
    const FileStatus status = StatusOf(journal);
    if (status != FileStatus::Link && status != FileStatus::NotRegular) {
        return {};
    }
    return FormatText(LoadMessageText(ids::kJournalNotAFile), std::vector{Shown(journal)});
}

}  // namespace tavimo
