#include "app/Backup.h"

#include <system_error>

#include "app/Paths.h"
#include "strings/AppStrings.h"

namespace tavimo {
namespace {

bool CopyReplacing(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::error_code ec;
    std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing, ec);
    return !ec;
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
    if (!CopyReplacing(DocumentedPath(data, {progdata, LoadString(ids::kDictionaryFileName)}),
                       backup / LoadString(ids::kDictionaryBackupName))) {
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
