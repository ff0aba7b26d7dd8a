#include "app/Backup.h"

#include <system_error>
#include <vector>

#include "app/Paths.h"
#include "dictionary/DictionaryFile.h"
#include "platform/SystemFile.h"
#include "strings/AppStrings.h"

namespace tavimo {
namespace {

// The copy is written whole under a temporary name and renamed over the old copy, so a full disk
// or a crash leaves the previous backup as it was.
bool CopyReplacing(const std::filesystem::path& from, const std::filesystem::path& to) {
    return ReplaceFileWithCopy(from, to) == FileStatus::Ok;
}

}  // namespace

BackupResult BackupDictionary(AppState& state, Prompter& prompter, bool ask) {
    if (ask && prompter.Ask(LoadString(ids::kBackupQuestion), LoadString(ids::kBackupCaption),
                            MessageButtons::YesNo, MessageIcon::Question) != Answer::Yes) {
        return BackupResult::Declined;
    }
    const std::filesystem::path data = state.DataFolder();
    const std::filesystem::path backup = DocumentedPath(data, {LoadString(ids::kBackupFolder)});
    std::error_code ec;
    if (!std::filesystem::is_directory(backup, ec)) {
        std::filesystem::create_directory(backup, ec);
        if (ec || !std::filesystem::is_directory(backup, ec)) {
            return BackupResult::NoFolder;
        }
    }
    const std::string progdata = LoadString(ids::kProgdataFolder);
    const auto dictionary = DocumentedPath(data, {progdata, LoadString(ids::kDictionaryFileName)});
    // Opening rolls back a change a crash left half-written, and the copy is read under the
    // dictionary's shared lock, so it is of a whole file, before or after any change.
    std::vector<std::uint8_t> bytes;
    const bool whole = DictionaryFile::RecoverJournal(dictionary) &&
                       ReadRegularFileLocked(dictionary, dict::kMaxFileSize, bytes,
                                             DictionaryFile::kLockWaitMs) == FileStatus::Ok;
    if (!whole ||
        ReplaceFile(backup / LoadString(ids::kDictionaryBackupName), bytes) != FileStatus::Ok) {
        prompter.Inform(LoadString(ids::kBackupDictionaryFailed),
                        LoadString(ids::kBackupFailedCaption), MessageIcon::Question);
        return BackupResult::DictionaryFailed;
    }
    if (!CopyReplacing(DocumentedPath(data, {progdata, LoadString(ids::kRecordFileName)}),
                       backup / LoadString(ids::kRecordBackupName))) {
        prompter.Inform(LoadString(ids::kBackupRecordFailed), LoadString(ids::kBackupFailedCaption),
                        MessageIcon::Question);
        return BackupResult::RecordFailed;
    }
    prompter.Inform(LoadString(ids::kBackupSuccessful), LoadString(ids::kInformationCaption),
                    MessageIcon::Information);
    return BackupResult::Done;
}

}  // namespace tavimo
