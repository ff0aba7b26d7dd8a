#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Prompter.h"
#include "platform/SystemFile.h"

namespace tavimo {

// Putting back a damaged dictionary or a lost start-up information file below an installation
// folder, from the copies in backup/. A file that is replaced is always kept beside itself as
// <name>.damaged-<n> (the first n not yet taken), so nothing the user had is lost.

enum class RecoveryResult { Done, NoBackup, Failed };

struct RecoveryOutcome {
    RecoveryResult result = RecoveryResult::Failed;
    std::filesystem::path kept;  // the replaced file's copy; empty when there was none
    std::uint64_t words = 0;     // a rebuild's words
};

// backup/sondback.dis below `folder` when it is a regular file that passes the integrity check.
bool DictionaryBackupSound(const std::filesystem::path& folder);
// backup/tvminfbk.cfg below `folder` when it is a regular file holding a whole record.
bool RecordBackupSound(const std::filesystem::path& folder);

// The first free "<path>.damaged-<n>", n from 1.
std::filesystem::path DamagedCopyPath(const std::filesystem::path& path);

// Replaces progdata/sonddict.dis with the sound backup copy, keeping the replaced file; the
// result passes the integrity check.
RecoveryOutcome RestoreDictionary(const std::filesystem::path& folder);
// Replaces progdata/sonddict.dis with a new file holding every word still reachable in it,
// keeping the damaged file.
RecoveryOutcome RebuildDictionaryFile(const std::filesystem::path& folder);
// Replaces (or makes) progdata/tvminf32.cfg with the sound backup copy, keeping a replaced file.
RecoveryOutcome RestoreRecord(const std::filesystem::path& folder);

// Rolls back a change a crash left half-done, reads progdata/sonddict.dis below `folder` and runs
// the integrity check; true when sound. A file that cannot be read whole counts as damaged.
bool DictionarySound(const std::filesystem::path& folder);

// The integrity check's verdict on progdata/sonddict.dis below `folder`, made ahead of the
// start-up (on a worker thread while the window system starts), changing nothing: no journal is
// rolled back. `identity` is the file as it was checked, unchanged from before the read to after
// it; it is left empty when the verdict may not stand for the file later: the file changed
// during the read, or changed so shortly before it that a second change could share its time
// stamps (the system keeps them in coarse steps), or no regular file was there.
struct DictionaryVerdict {
    std::filesystem::path folder;
    std::optional<FileIdentity> identity;
    bool sound = false;
};
DictionaryVerdict CheckDictionaryAhead(const std::filesystem::path& folder);

// DictionarySound, taking `ahead`'s verdict when it was made on this folder's file and the file
// is still that file, unchanged, once a half-done change has been rolled back; else the check
// runs again.
bool DictionarySound(const std::filesystem::path& folder, const DictionaryVerdict& ahead);

// Replaces progdata/sonddict.dis with `image` (a new default dictionary), keeping the replaced
// file; Failed, with nothing changed, when `image` does not pass the integrity check.
RecoveryOutcome LayOutDictionary(const std::filesystem::path& folder,
                                 const std::vector<std::uint8_t>& image);

// Makes the bytes of the installation's default dictionary; false when it cannot.
using DefaultDictionaryMaker = std::function<bool(std::vector<std::uint8_t>& image)>;

// Start-up: the dictionary below `folder` is damaged. Tells the user, offers to restore the
// backup copy (when it is sound), to rebuild, to lay out the default dictionary again (when
// `makeDefault` is given), or to go on read-only, and does what was chosen. True when the
// dictionary is sound afterwards (the run may change it).
bool OfferDictionaryRecovery(const std::filesystem::path& folder, Prompter& prompter,
                             const DefaultDictionaryMaker& makeDefault = {});

// Start-up: the record file below `folder` is missing (`missing`) or cannot be read whole. When
// the backup copy is sound, offers to put it back; true when it was put back.
bool OfferRecordRecovery(const std::filesystem::path& folder, bool missing, Prompter& prompter);

}  // namespace tavimo
