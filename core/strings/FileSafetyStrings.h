#pragma once

#include <span>

#include "strings/StringTable.h"

// Texts of the installation's safety checks: the folder lock, files that are not what they
// should be, folders the record cannot hold.
namespace tavimo::ids {

inline constexpr int kLockHeldFolder = 49700;
inline constexpr int kLockUnavailable = 49701;
inline constexpr int kFolderNotStorable = 49702;
inline constexpr int kNotARegularFile = 49703;
inline constexpr int kLinkRefused = 49704;
inline constexpr int kFileTooLarge = 49705;
inline constexpr int kRecordTooShort = 49706;
inline constexpr int kRecordNotSaved = 49707;
inline constexpr int kDictionaryDamagedReadOnly = 49708;
inline constexpr int kHistoryDamaged = 49709;
inline constexpr int kFolderLinkRefused = 49710;
inline constexpr int kJournalNotAFile = 49725;
inline constexpr int kAlreadyRunningOn = 49740;
inline constexpr int kFileSystemKeepsNoLocks = 49741;
inline constexpr int kOfferReadOnly = 49742;
inline constexpr int kReadOnlyInstallation = 49743;

}  // namespace tavimo::ids

namespace tavimo {
std::span<const StringEntry> FileSafetyStrings();
}  // namespace tavimo
