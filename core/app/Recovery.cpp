#include "app/Recovery.h"

#include <chrono>
#include <string>
#include <system_error>
#include <vector>

#include "app/AtomicFile.h"
#include "app/Paths.h"
#include "dictionary/DictionaryCheck.h"
#include "dictionary/DictionaryFile.h"
#include "platform/SystemFile.h"
#include "settings/StartupInfo.h"
#include "settings/StartupInfoFile.h"
#include "strings/AppStrings.h"
#include "strings/RecoveryStrings.h"

namespace tavimo {
namespace {

// A larger file is damaged: it is never read whole.
constexpr std::size_t kDictionaryCap = dict::kMaxFileSize;
// How long before a check made ahead the file must have last changed for the verdict to stand
// for it later: longer than a step of its time stamps, so that a later change shows in them.
// Time stamps with nanoseconds move at least every system tick (a few milliseconds); whole
// seconds (two on FAT) are taken for a file system that keeps none.
std::int64_t SettleNs(std::int64_t stamp) {
    // A stamp with a part below the second waits 100 ms; one on a whole second waits 3 s, more
    // than FAT's two. A fine stamp that happens to fall on a whole second merely gets the longer
    // wait.
    return stamp % 1'000'000'000 != 0 ? 100'000'000 : 3'000'000'000;
}

std::filesystem::path BackupFile(const std::filesystem::path& folder, int nameId) {
    return DocumentedPath(folder, {LoadString(ids::kBackupFolder), LoadString(nameId)});
}

bool ImageSound(const std::vector<std::uint8_t>& bytes) {
    return !bytes.empty() && CheckDictionary(bytes, 1).Sound();
}

// Copies `path` (when something is there) to its first free damaged-copy name.
bool KeepCopy(const std::filesystem::path& path, std::filesystem::path& kept) {
    // Only NotFound means there is nothing to keep. With any other status the copy is attempted,
    // and its failure stops the caller from overwriting the file.
    if (StatusOf(path) == FileStatus::NotFound) {
        kept.clear();
        return true;
    }
    kept = DamagedCopyPath(path);
    return ReplaceFileWithCopy(path, kept) == FileStatus::Ok;
}

// Keeps the file at `target` and writes `image` over it; the outcome says where it was kept.
RecoveryOutcome Replace(const std::filesystem::path& target,
                        const std::vector<std::uint8_t>& image) {
    RecoveryOutcome out;
    // A journal left beside the old file belongs to it: rolled back over the new file it would
    // damage it, and removed before the new file is in place it would leave the old one
    // half-changed with nothing to recover it. It is rolled back into the old file first (and
    // so gone), which also makes the copy kept a whole file; one that cannot be dealt with
    // stops the replacement, everything left as it was.
    if (!DictionaryFile::RecoverJournal(target)) {
        return out;
    }
    if (!KeepCopy(target, out.kept)) {
        out.kept.clear();
        return out;
    }
    out.result = WriteFileAtomically(target, image) ? RecoveryResult::Done : RecoveryResult::Failed;
    return out;
}

std::string Kept(const RecoveryOutcome& out) {
    return out.kept.filename().string();
}

}  // namespace

bool DictionaryBackupSound(const std::filesystem::path& folder) {
    std::vector<std::uint8_t> bytes;
    return ReadRegularFile(BackupFile(folder, ids::kDictionaryBackupName), kDictionaryCap, bytes) ==
               FileStatus::Ok &&
           ImageSound(bytes);
}

bool RecordBackupSound(const std::filesystem::path& folder) {
    std::vector<std::uint8_t> bytes;
    // The limit is one byte above a whole record so that a file just one byte too long fails the
    // size test instead of passing as a cut-off record. Only the length is checked, not the
    // contents.
    return ReadRegularFile(BackupFile(folder, ids::kRecordBackupName), rec::kRecordSize + 1,
                           bytes) == FileStatus::Ok &&
           bytes.size() == rec::kRecordSize;
}

std::filesystem::path DamagedCopyPath(const std::filesystem::path& path) {
    // The suffix goes after the extension, and gaps are reused: with 1 and 3 taken the answer is
    // 2. A candidate whose status is anything but NotFound counts as taken, so an entry that can't
    // be examined is not chosen.
    for (unsigned n = 1;; ++n) {
        std::filesystem::path candidate = path;
        candidate += ".damaged-" + std::to_string(n);
        if (StatusOf(candidate) == FileStatus::NotFound) {
            return candidate;
        }
    }
}

bool DictionarySound(const std::filesystem::path& folder) {
    // An empty verdict has no identity, so the full check runs.
    return DictionarySound(folder, DictionaryVerdict{});
}

DictionaryVerdict CheckDictionaryAhead(const std::filesystem::path& folder) {
    DictionaryVerdict out;
    out.folder = folder;
    const std::filesystem::path path = DictionaryPath(folder);
    const std::optional<FileIdentity> before = IdentityOf(path);
    const std::int64_t now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                 std::chrono::system_clock::now().time_since_epoch())
                                 .count();
    if (!before || before->modifiedNs > now - SettleNs(before->modifiedNs) ||
        before->changedNs > now - SettleNs(before->changedNs)) {
        return out;
    }
    std::vector<std::uint8_t> bytes;
    out.sound = ReadRegularFileLocked(path, kDictionaryCap, bytes, DictionaryFile::kLockWaitMs) ==
                    FileStatus::Ok &&
                ImageSound(bytes);
    if (IdentityOf(path) == before) {
        out.identity = before;
    }
    return out;
}

bool DictionarySound(const std::filesystem::path& folder, const DictionaryVerdict& ahead) {
    const std::filesystem::path path = DictionaryPath(folder);
    if (!DictionaryFile::RecoverJournal(path)) {
        return false;
    }
    if (ahead.identity && ahead.folder == folder && IdentityOf(path) == ahead.identity) {
        return ahead.sound;
    }
    std::vector<std::uint8_t> bytes;
    return ReadRegularFileLocked(path, kDictionaryCap, bytes, DictionaryFile::kLockWaitMs) ==
               FileStatus::Ok &&
           ImageSound(bytes);
}

RecoveryOutcome RestoreDictionary(const std::filesystem::path& folder) {
    std::vector<std::uint8_t> backup;
    // The bytes checked here are the very ones written below, so a backup that changes in between
    // can't slip in unchecked. On NoBackup the dictionary is left as it was.
    if (ReadRegularFile(BackupFile(folder, ids::kDictionaryBackupName), kDictionaryCap, backup) !=
            FileStatus::Ok ||
        !ImageSound(backup)) {
        return {RecoveryResult::NoBackup, {}, 0};
    }
    return Replace(DictionaryPath(folder), backup);
}

RecoveryOutcome RebuildDictionaryFile(const std::filesystem::path& folder) {
    const std::filesystem::path path = DictionaryPath(folder);
    // A change a crash left half-done is rolled back first, so the words are read from a whole
    // file.
    DictionaryFile::RecoverJournal(path);
    std::vector<std::uint8_t> old;
    // Anything that is not a regular file is left alone; a missing or empty file rebuilds empty.
    const FileStatus read =
        ReadRegularFileLocked(path, kDictionaryCap, old, DictionaryFile::kLockWaitMs);
    if (read != FileStatus::Ok && read != FileStatus::NotFound) {
        return {};
    }
    std::vector<std::uint8_t> image;
    const RebuildReport report = RebuildDictionaryImage(old, image);
    if (report.result != DictResult::Ok || !ImageSound(image)) {
        return {};
    }
    RecoveryOutcome out = Replace(path, image);
    out.words = report.words;
    return out;
}

RecoveryOutcome RestoreRecord(const std::filesystem::path& folder) {
    if (!RecordBackupSound(folder)) {
        return {RecoveryResult::NoBackup, {}, 0};
    }
    std::vector<std::uint8_t> backup;
    // A backup that passed the check above but can't be read now gives Failed, not NoBackup. With
    // no record file in place, the replacement simply creates one and `kept` stays empty.
    if (ReadRegularFile(BackupFile(folder, ids::kRecordBackupName), rec::kRecordSize + 1, backup) !=
        FileStatus::Ok) {
        return {};
    }
    return Replace(StartupInfoPath(folder), backup);
}

RecoveryOutcome LayOutDictionary(const std::filesystem::path& folder,
                                 const std::vector<std::uint8_t>& image) {
    if (!ImageSound(image)) {
        return {};
    }
    return Replace(DictionaryPath(folder), image);
}

bool OfferDictionaryRecovery(const std::filesystem::path& folder, Prompter& prompter,
                             const DefaultDictionaryMaker& makeDefault) {
    enum class Choice { Leave, Restore, Rebuild, Default };
    const std::string caption = LoadCaption(ids::kRecoveryCaption);
    const bool backup = DictionaryBackupSound(folder);
    const auto ask = [&](int text, MessageButtons buttons) {
        return prompter.Ask(LoadMessageText(text), caption, buttons, MessageIcon::Exclamation);
    };
    Choice choice = Choice::Leave;
    if (!makeDefault) {
        const Answer answer = backup
                                  ? ask(ids::kDictionaryDamagedChoice, MessageButtons::YesNoCancel)
                                  : ask(ids::kDictionaryDamagedNoBackup, MessageButtons::YesNo);
        if (backup && answer == Answer::Yes) {
            choice = Choice::Restore;
        } else if (backup ? answer == Answer::No : answer == Answer::Yes) {
            choice = Choice::Rebuild;
        }
    } else {
        // Four ways on: the backup copy first where there is one, then the other two.
        Answer answer = Answer::No;
        if (backup) {
            answer = ask(ids::kDictionaryDamagedChoiceOrDefault, MessageButtons::YesNoCancel);
            choice = answer == Answer::Yes ? Choice::Restore : Choice::Leave;
        }
        if (answer == Answer::No) {
            answer = ask(ids::kDictionaryRebuildOrDefault, MessageButtons::YesNoCancel);
            choice = answer == Answer::Yes  ? Choice::Rebuild
                     : answer == Answer::No ? Choice::Default
                                            : Choice::Leave;
        }
    }
    if (choice == Choice::Leave) {
        return false;
    }
    RecoveryOutcome out;
    if (choice == Choice::Restore) {
        out = RestoreDictionary(folder);
    } else if (choice == Choice::Rebuild) {
        out = RebuildDictionaryFile(folder);
    } else if (std::vector<std::uint8_t> image; makeDefault(image)) {
        out = LayOutDictionary(folder, image);
    }
    if (out.result != RecoveryResult::Done || !DictionarySound(folder)) {
        prompter.Inform(LoadMessageText(ids::kDictionaryRecoveryFailed), caption,
                        MessageIcon::Exclamation);
        return false;
    }
    const int done = choice == Choice::Restore   ? ids::kDictionaryRestored
                     : choice == Choice::Rebuild ? ids::kDictionaryRebuilt
                                                 : ids::kDictionaryDefaultLaidOut;
    const std::vector<std::string> args =
        choice == Choice::Rebuild ? std::vector<std::string>{std::to_string(out.words), Kept(out)}
                                  : std::vector<std::string>{Kept(out)};
    prompter.Inform(FormatText(LoadMessageText(done), args), LoadCaption(ids::kInformationCaption),
                    MessageIcon::Information);
    return true;
}

bool OfferRecordRecovery(const std::filesystem::path& folder, bool missing, Prompter& prompter) {
    // Without a usable backup nothing is asked or shown, and the caller gets the same false as
    // after a refusal or a failed restore.
    if (!RecordBackupSound(folder)) {
        return false;
    }
    const std::string caption = LoadCaption(ids::kRecoveryCaption);
    const std::vector<std::string> args{StartupInfoPath(folder).string()};
    // `missing` only picks the wording; the restore itself is the same in both cases. Only the
    // damaged text is given the record's path.
    const std::string text = missing
                                 ? LoadMessageText(ids::kRecordMissingRestore)
                                 : FormatText(LoadMessageText(ids::kRecordDamagedRestore), args);
    if (prompter.Ask(text, caption, MessageButtons::YesNo, MessageIcon::Exclamation) !=
        Answer::Yes) {
        return false;
    }
    if (RestoreRecord(folder).result != RecoveryResult::Done) {
        prompter.Inform(LoadMessageText(ids::kRecordRestoreFailed), caption,
                        MessageIcon::Exclamation);
        return false;
    }
    prompter.Inform(LoadMessageText(ids::kRecordRestored), LoadCaption(ids::kInformationCaption),
                    MessageIcon::Information);
    return true;
}

}  // namespace tavimo
