#pragma once

#include <span>

#include "strings/StringTable.h"

// Texts of recovering a damaged dictionary or a lost start-up information file from the backup
// copies, at start-up and from the command line.
namespace tavimo::ids {

inline constexpr int kRecoveryCaption = 51200;
inline constexpr int kDictionaryDamagedChoice = 51201;    // a sound backup copy exists
inline constexpr int kDictionaryDamagedNoBackup = 51202;  // no sound backup copy
inline constexpr int kDictionaryRestored = 51203;         // "%s": where the damaged file is kept
inline constexpr int kDictionaryRebuilt = 51204;          // "%d" words, "%s" kept file
inline constexpr int kDictionaryRecoveryFailed = 51205;
inline constexpr int kRecordMissingRestore = 51206;
inline constexpr int kRecordDamagedRestore = 51207;  // "%s": the damaged file
inline constexpr int kRecordRestored = 51208;        // "%s": where the replaced file is kept
inline constexpr int kRecordRestoreFailed = 51209;
inline constexpr int kNoSoundDictionaryBackup = 51210;
inline constexpr int kNoSoundRecordBackup = 51211;
// Where the installation's own dictionary can be laid out again.
inline constexpr int kDictionaryDamagedChoiceOrDefault = 51212;  // a sound backup copy exists
inline constexpr int kDictionaryRebuildOrDefault = 51213;
inline constexpr int kDictionaryDefaultLaidOut = 51214;  // "%s": where the damaged file is kept

}  // namespace tavimo::ids

namespace tavimo {
std::span<const StringEntry> RecoveryStrings();
}  // namespace tavimo
