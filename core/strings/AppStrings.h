/*
 * Gives the shell's texts their numeric ids and declares the table that pairs them with wording.
 * The ids lie in separate blocks, two of which are bases to which a code or category number is
 * added. The names share the ids namespace with the other string headers, so a name must be unique
 * among them.
 */
#pragma once

#include <span>

#include "strings/StringTable.h"

// Texts of the application shell and the start-up record.
namespace tavimo::ids {

inline constexpr int kWarning = 900;  // "Warning!"
inline constexpr int kWrongCurrentDirectory = 908;
inline constexpr int kUnableToWriteConfig = 910;
inline constexpr int kErrorReadingStartup = 911;
inline constexpr int kErrorWritingUserInfo = 912;
inline constexpr int kOutOfMemory = 921;
inline constexpr int kSectionStartup = 952;
inline constexpr int kKeyFirstTime = 953;
inline constexpr int kSettingsFileName = 962;
inline constexpr int kOldwaveFolder = 21249;
inline constexpr int kNewwaveFolder = 21250;
inline constexpr int kMydataFolder = 21256;
inline constexpr int kApplicationTitle = 57344;

inline constexpr int kProgdataFolder = 40000;
inline constexpr int kRecordFileName = 40001;
inline constexpr int kDictionaryFileName = 40002;
inline constexpr int kWaveformFolder = 40003;
inline constexpr int kBackupFolder = 40004;
inline constexpr int kDictionaryBackupName = 40005;
inline constexpr int kRecordBackupName = 40006;
inline constexpr int kValueNo = 40007;
inline constexpr int kInformationCaption = 40008;
inline constexpr int kUnableToCreateDirectory = 40009;
inline constexpr int kMajorProblemsDefaults = 40010;
inline constexpr int kWarningCaps = 40011;
inline constexpr int kAlreadyRunning = 40012;
inline constexpr int kFreeSlot = 40013;
inline constexpr int kDefaultBrowseWord = 40014;
inline constexpr int kSpareFolderDefault = 40015;
inline constexpr int kFallbackFolder = 40016;
inline constexpr int kAboutText = 40017;
inline constexpr int kWelcomeTitle = 40018;
inline constexpr int kWelcomeText = 40019;

// Backup Dictionary.
inline constexpr int kBackupQuestion = 40030;
inline constexpr int kBackupCaption = 40031;
inline constexpr int kBackupFailedCaption = 40032;
inline constexpr int kBackupDictionaryFailed = 40033;
inline constexpr int kBackupRecordFailed = 40034;
inline constexpr int kBackupSuccessful = 40035;

// File errors: kFileErrorBase + the system's code; kFileErrorOther for any other code.
inline constexpr int kFileErrorBase = 40100;
// Ends the block of file errors, so only codes below 99 may be added to the base: 99 would give
// this id, and 100 would give 40200, the first category name.
inline constexpr int kFileErrorOther = 40199;

// Default category names 0..63.
inline constexpr int kCategoryNameBase = 40200;
// The same id as category 0, so both names lead to one entry.
inline constexpr int kMainDictionary = kCategoryNameBase;
// Lies beyond the last category id, 40200 + 63 = 40263, so it cannot clash with a numbered
// category.
inline constexpr int kFreeCategory = 40299;

}  // namespace tavimo::ids

namespace tavimo {
std::span<const StringEntry> AppStrings();
}
