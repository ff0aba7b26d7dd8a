#include "app/StartupSequence.h"

#include <system_error>

#include "app/FileErrors.h"
#include "app/FileSafety.h"
#include "app/Paths.h"
#include "app/Recovery.h"
#include "app/SettingsFile.h"
#include "dictionary/Categories.h"
#include "settings/StartupInfoFile.h"
#include "strings/AppStrings.h"
#include "strings/FileSafetyStrings.h"
#include "transfer/ImportTransfer.h"

namespace tavimo {
namespace {

StartupOutcome Fatal(int textId) {
    StartupOutcome out;
    out.fatalText = LoadMessageText(textId);
    out.fatalCaption = LoadCaption(ids::kWarning);
    return out;
}

StartupOutcome FatalFileError(int code) {
    StartupOutcome out;
    out.fatalText = FileErrorText(code);
    out.fatalCaption = FileErrorCaption();
    return out;
}

}  // namespace

bool EnsureFolder(const std::filesystem::path& path, Prompter& prompter) {
    std::error_code ec;
    if (std::filesystem::exists(path, ec)) {
        return true;
    }
    if (std::filesystem::create_directories(path, ec) && !ec) {
        return true;
    }
    prompter.Inform(LoadMessageText(ids::kUnableToCreateDirectory),
                    LoadCaption(ids::kInformationCaption), MessageIcon::Exclamation);
    return false;
}

std::filesystem::path SettingsFilePath(const AppState& state) {
    const std::string name = LoadString(ids::kSettingsFileName);
    const std::filesystem::path own = state.programFolder() / name;
    if (state.programFileFolder().empty()) {
        return own;
    }
    const std::filesystem::path beside = state.programFileFolder() / name;
    std::error_code ec;
    if (!std::filesystem::exists(own, ec) && std::filesystem::is_regular_file(beside, ec)) {
        return beside;
    }
    return own;
}

bool AdoptSettingsFile(const AppState& state) {
    const std::filesystem::path path = SettingsFilePath(state);
    const std::filesystem::path own = state.programFolder() / path.filename();
    if (path == own) {
        return true;
    }
    // Copied under a temporary name and renamed, so that no reader meets half a file.
    std::error_code ec;
    std::filesystem::path part = own;
    part += ".new";
    if (!std::filesystem::copy_file(path, part, std::filesystem::copy_options::overwrite_existing,
                                    ec)) {
        std::filesystem::remove(part, ec);
        return false;
    }
    std::filesystem::rename(part, own, ec);
    if (ec) {
        std::filesystem::remove(part, ec);
        return false;
    }
    return true;
}

namespace {

// The start of a read-only run: the record and the dictionary as they are, nothing made,
// recovered or completed (each of those writes). A missing or damaged record ends it.
int ReadableFileError(const std::filesystem::path& path) {
    switch (StatusOf(path)) {
        case FileStatus::Ok:
            return file_error::kNone;
        case FileStatus::NotFound:
            return file_error::kFileNotFound;
        default:
            return file_error::kAccessDenied;
    }
}

StartupOutcome StartReadOnly(AppState& state, const std::filesystem::path& current) {
    if (const int check = ReadableFileError(StartupInfoPath(current)); check != file_error::kNone) {
        return FatalFileError(check);
    }
    const int read = ReadStartupInfo(state, current);
    if (read == 8) {
        return Fatal(ids::kOutOfMemory);
    }
    StartupInfo* info = state.GetStartupInfo();
    if (read != 1 || info == nullptr || !state.SetCurrentUser(info->Int(rec::startupUser))) {
        return Fatal(ids::kErrorReadingStartup);
    }
    state.currentWord().setCategory(
        static_cast<unsigned>(info->Int(rec::currentCategory, state.GetCurrentUser())));
    if (const int dictionary = ReadableFileError(DictionaryPath(current));
        dictionary != file_error::kNone) {
        return FatalFileError(dictionary);
    }
    const std::string folder = RecordTextFromPath(current);
    info->SetText(rec::installFolder, 0, folder);
    info->SetText(rec::dataFolder, 0, folder);
    StartupOutcome out;
    out.ok = true;
    return out;
}

}  // namespace

StartupOutcome RunStartup(AppState& state, const StartupEnvironment& env, Prompter& prompter,
                          InstanceLock& lock) {
    state.setProgramFileFolder(env.programFolder);
    if (!env.currentDirectory || env.currentDirectory->empty()) {
        return Fatal(ids::kWrongCurrentDirectory);
    }
    const std::filesystem::path& current = *env.currentDirectory;
    state.setCurrentDirectory(current);
    state.setProgramFolder(current);
    // Nothing below the installation is reached through a link.
    AddInstallationFolder(current);
    // The record stores the folder as code page 1252 text: a folder it cannot hold exactly
    // would send every later write to the folder of the stored, different name.
    if (!FolderFitsRecord(current)) {
        StartupOutcome out;
        out.fatalText = FolderNotStorableText(current);
        out.fatalCaption = LoadCaption(ids::kWarning);
        return out;
    }

    // A folder that is not an installation (no progdata folder) is told as such: the lock
    // below, taken in that folder, could not be taken there and would blame the lock.
    std::error_code ec;
    if (!std::filesystem::is_directory(DocumentedPath(current, {LoadString(ids::kProgdataFolder)}),
                                       ec)) {
        return FatalFileError(file_error::kPathNotFound);
    }

    // There the lock below keeps out only this machine's copies: another machine's could be
    // writing at the same moment, so this run may only read.
    bool readOnly = false;
    if (env.fileSystem && !env.fileSystem->keepsLocks) {
        const std::string text = FileSystemRefusalText(current, *env.fileSystem) + "\r\n" +
                                 LoadMessageText(ids::kOfferReadOnly);
        if (prompter.Ask(text, LoadCaption(ids::kWarning), MessageButtons::YesNo,
                         MessageIcon::Exclamation) != Answer::Yes) {
            return StartupOutcome{};
        }
        readOnly = true;
    }

    // Fails closed: whatever keeps the lock from being taken keeps the program from starting.
    if (const LockResult locked = lock.Acquire(current); locked != LockResult::Acquired) {
        // A progdata folder that is a link to another folder cannot be locked either: looking
        // for the record below it (never through the link) has the link named with the message.
        StatusOf(StartupInfoPath(current));
        StartupOutcome out;
        out.fatalText = LockRefusalText(locked, current, lock.Holder());
        out.fatalCaption = LoadCaption(ids::kWarning);
        return out;
    }
    if (readOnly) {
        state.setInstallationReadOnly(true);
        SetInstallationsReadOnly(true);
        return StartReadOnly(state, current);
    }

    // An overwriting import cut short: its recordings follow its words.
    FinishImport(current);

    // A missing or unreadable record with a sound backup copy is offered back before anything
    // else is made of it: a new default record would turn every learner into a free slot.
    bool recordCreated = false;
    int check = CheckStartupInfoFile(current);
    if (check == file_error::kFileNotFound) {
        if (!OfferRecordRecovery(current, true, prompter)) {
            if (!CreateStartupInfoFile(state, prompter)) {
                return Fatal(ids::kUnableToWriteConfig);
            }
            recordCreated = true;
        }
        check = CheckStartupInfoFile(current);
    } else if (check != file_error::kNone && OfferRecordRecovery(current, false, prompter)) {
        check = CheckStartupInfoFile(current);
    }
    if (check != file_error::kNone) {
        return FatalFileError(check);
    }

    int read = ReadStartupInfo(state, current);
    if ((read == kRecordShort || read == 4) && OfferRecordRecovery(current, false, prompter)) {
        read = ReadStartupInfo(state, current);
    }
    if (read == 8) {
        return Fatal(ids::kOutOfMemory);
    }
    if (read == kRecordShort) {
        // Reported, never taken silently; the program goes on with what could be read and
        // will not save over the file.
        prompter.Inform(ShortRecordText(state, current), LoadCaption(ids::kWarning),
                        MessageIcon::Exclamation);
    } else if (read != 1) {
        return Fatal(ids::kErrorReadingStartup);
    } else {
        // A category move or combine cut short: its names follow its words.
        FinishCategoryChange(state, current);
    }
    StartupInfo* info = state.GetStartupInfo();
    if (info == nullptr) {
        return Fatal(ids::kOutOfMemory);
    }
    if (!state.SetCurrentUser(info->Int(rec::startupUser))) {
        return Fatal(ids::kErrorReadingStartup);
    }
    state.currentWord().setCategory(
        static_cast<unsigned>(info->Int(rec::currentCategory, state.GetCurrentUser())));

    const int dictionary = CheckDictionaryFile(state, current);
    if (dictionary != file_error::kNone) {
        return FatalFileError(dictionary);
    }
    // A damaged dictionary (random bytes, an empty or a cut-short file, a looping chain) is
    // offered to be restored from the backup copy or rebuilt; left as it is, it is opened
    // read-only for the whole run: changes written into it would spread the damage (a looping
    // free list hands out live records).
    if (const std::string foreign = ForeignJournalText(DictionaryPath(current)); !foreign.empty()) {
        prompter.Inform(foreign, LoadCaption(ids::kWarning), MessageIcon::Exclamation);
    }
    const DictionaryVerdict ahead =
        env.dictionaryAhead ? env.dictionaryAhead() : DictionaryVerdict{};
    if (!DictionarySound(current, ahead) && !OfferDictionaryRecovery(current, prompter, env.defaultDictionary)) {
        state.setDictionaryDamaged(true);
        prompter.Inform(LoadMessageText(ids::kDictionaryDamagedReadOnly),
                        LoadCaption(ids::kWarning), MessageIcon::Exclamation);
    }

    // Nothing reads this key; it is written for the settings file's other readers.
    AdoptSettingsFile(state);
    SettingsFile(SettingsFilePath(state))
        .WriteString(LoadString(ids::kSectionStartup), LoadString(ids::kKeyFirstTime),
                     LoadString(ids::kValueNo));

    const std::filesystem::path data = state.DataFolder();
    const std::string mydata = LoadString(ids::kMydataFolder);
    EnsureFolder(DocumentedPath(data, {mydata, LoadString(ids::kOldwaveFolder)}), prompter);
    EnsureFolder(DocumentedPath(data, {mydata, LoadString(ids::kNewwaveFolder)}), prompter);

    StartupOutcome out;
    out.ok = true;
    out.recordCreated = recordCreated;
    return out;
}

bool RunExit(AppState& state, Prompter& prompter) {
    if (state.installationReadOnly()) {
        return true;  // nothing of a read-only installation is saved
    }
    StartupInfo* info = state.GetStartupInfo();
    if (info != nullptr && info->Int(rec::lastUserStarts) == 1) {
        info->SetInt(rec::startupUser, 0, state.GetCurrentUser());
    }
    if (!state.recordWhole()) {
        prompter.Inform(LoadMessageText(ids::kRecordNotSaved), LoadCaption(ids::kWarning),
                        MessageIcon::Exclamation);
        return false;
    }
    if (!SaveStartupInfo(state)) {
        prompter.Inform(LoadMessageText(ids::kErrorWritingUserInfo), LoadCaption(ids::kWarning),
                        MessageIcon::Exclamation);
        return false;
    }
    return true;
}

}  // namespace tavimo
