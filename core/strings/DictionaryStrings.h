/*
 * Assigns the ids of the dictionary store's texts and declares the function that returns their
 * wording. Statuses, languages, word operations and check findings each start at a round number,
 * with unused ids left after the first three groups for additions.
 */
#pragma once

#include <span>

#include "strings/StringTable.h"

// Texts of the dictionary store: word statuses and languages, the word operations' result
// texts, and the integrity check's findings. Ids 41000-41499; 41500-41999 are left for the
// category and status-reset texts.
namespace tavimo::ids {

// Statuses use 41000 to 41005, so four ids are free before the languages begin at 41010.
inline constexpr int kStatusFailure = 41000;
inline constexpr int kStatusNeutral = 41001;
inline constexpr int kStatusSuccessful = 41002;
inline constexpr int kStatusMastered = 41003;
inline constexpr int kStatusUnknown = 41004;
inline constexpr int kStatusDefault = 41005;
inline constexpr int kLanguageUk = 41010;
inline constexpr int kLanguageUsa = 41011;
inline constexpr int kLanguageBoth = 41012;

inline constexpr int kUnableToOpenDictionaryFile = 41020;
inline constexpr int kAmendedDictionary = 41021;
inline constexpr int kWordNotSuitable = 41022;
inline constexpr int kInsertedIntoDictionary = 41023;
inline constexpr int kUnableToInsert = 41024;
inline constexpr int kAlreadyInDictionary = 41025;
inline constexpr int kFoundInMain = 41026;
inline constexpr int kFoundInCategory = 41027;
inline constexpr int kWordNotFound = 41028;
inline constexpr int kWordRemoved = 41029;
inline constexpr int kUnableToRemove = 41030;
// Here "sound" is a recording linked to a word, while in kCheckSound it means undamaged.
inline constexpr int kSoundStillLinked = 41031;
inline constexpr int kWarningPlain = 41032;

// Integrity check findings (%s markers are filled with numbers or words).
inline constexpr int kCheckHeaderShort = 41100;
inline constexpr int kCheckTableOutside = 41101;
inline constexpr int kCheckTablesOverlap = 41102;
inline constexpr int kCheckBadRecordOffset = 41103;
inline constexpr int kCheckBadTail = 41104;
inline constexpr int kCheckNotAscending = 41105;
inline constexpr int kCheckChainLoops = 41106;
inline constexpr int kCheckRecordShared = 41107;
inline constexpr int kCheckWrongTable = 41108;
inline constexpr int kCheckFreeBadOffset = 41109;
inline constexpr int kCheckFreeLoops = 41110;
inline constexpr int kCheckRecordsOverlap = 41111;
inline constexpr int kCheckFileTooLarge = 41112;
// Takes three counts in order: main words, category words, free records.
inline constexpr int kCheckSound = 41113;
inline constexpr int kCheckDamaged = 41114;
inline constexpr int kCheckDuplicateWord = 41115;
// Takes the bucket, the table name, the terminator found and the one expected, in that order.
inline constexpr int kCheckWrongTerminator = 41116;
inline constexpr int kCheckFreeInChain = 41117;
// This name and the next are lower case because they fill the "%s table" gap in the middle of a
// finding.
inline constexpr int kTableNameMain = 41118;
inline constexpr int kTableNameCategory = 41119;

}  // namespace tavimo::ids

namespace tavimo {
std::span<const StringEntry> DictionaryStrings();
}
