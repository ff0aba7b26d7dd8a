/*
 * Holds the dictionary's texts in three groups: names of word statuses and language choices,
 * results of looking up, adding and removing words, and findings of a check of the dictionary
 * file's structure. The findings are templates that the checking code completes with bucket
 * numbers, offsets, words and table names. The table names "main" and "category" are entries of
 * their own, so they can be translated separately and then put into the "%s table" slots. One
 * function returns the whole set as a read-only span.
 */
#include "strings/DictionaryStrings.h"

namespace tavimo {
namespace {

// Every slot is "%s", even for numbers, so values are passed as text and only their order tells
// them apart. In kCheckNotAscending the order is bucket, table, offending word, then the word
// before it: 7, main, CAT and DOG give "bucket 7 of the main table: CAT does not follow DOG in
// order". kCheckWrongTerminator names the terminator found before the one expected. The 20-byte
// header, the 1 to 35 letters and the 256 MiB limit are written into the texts, so a change to
// those rules must be made here as well.
constexpr StringEntry kEntries[] = {
    {ids::kStatusFailure, TAVIMO_TR_NOOP("Dictionary", "Failure")},
    {ids::kStatusNeutral, TAVIMO_TR_NOOP("Dictionary", "Neutral")},
    {ids::kStatusSuccessful, TAVIMO_TR_NOOP("Dictionary", "Successful")},
    {ids::kStatusMastered, TAVIMO_TR_NOOP("Dictionary", "Mastered")},
    {ids::kStatusUnknown, TAVIMO_TR_NOOP("Dictionary", "Unknown")},
    {ids::kStatusDefault, TAVIMO_TR_NOOP("Dictionary", "Default")},
    {ids::kLanguageUk, TAVIMO_TR_NOOP("Dictionary", "UK English Only")},
    {ids::kLanguageUsa, TAVIMO_TR_NOOP("Dictionary", "USA English only")},
    {ids::kLanguageBoth, TAVIMO_TR_NOOP("Dictionary", "Both UK and USA")},

    {ids::kUnableToOpenDictionaryFile,
     TAVIMO_TR_NOOP("Dictionary", "Unable to open Dictionary file")},
    {ids::kAmendedDictionary, TAVIMO_TR_NOOP("Dictionary", "Amended Dictionary.")},
    {ids::kWordNotSuitable, TAVIMO_TR_NOOP("Dictionary", "Word not suitable for Dictionary")},
    {ids::kInsertedIntoDictionary, TAVIMO_TR_NOOP("Dictionary", "Inserted into Dictionary")},
    {ids::kUnableToInsert, TAVIMO_TR_NOOP("Dictionary", "Unable to Insert into Dictionary")},
    {ids::kAlreadyInDictionary, TAVIMO_TR_NOOP("Dictionary", "Already in Dictionary.")},
    {ids::kFoundInMain, TAVIMO_TR_NOOP("Dictionary", "Word found in main dictionary.")},
    {ids::kFoundInCategory, TAVIMO_TR_NOOP("Dictionary", "Word found in a dictionary category.")},
    {ids::kWordNotFound, TAVIMO_TR_NOOP("Dictionary", "Word not found in Dictionary.")},
    {ids::kWordRemoved,
     TAVIMO_TR_NOOP("Dictionary", "Word removed from Dictionary - Press add to reinstate.")},
    {ids::kUnableToRemove,
     TAVIMO_TR_NOOP("Dictionary", "Unable to remove - not in the Dictionary.")},
    {ids::kSoundStillLinked,
     TAVIMO_TR_NOOP("Dictionary", "Sound waveform still linked to this word - remove it first")},
    {ids::kWarningPlain, TAVIMO_TR_NOOP("Dictionary", "Warning")},

    {ids::kCheckHeaderShort,
     TAVIMO_TR_NOOP("Dictionary", "the file is shorter than its 20-byte header")},
    {ids::kCheckTableOutside,
     TAVIMO_TR_NOOP("Dictionary",
                    "the %s table at %s does not lie inside the file after the header")},
    {ids::kCheckTablesOverlap, TAVIMO_TR_NOOP("Dictionary", "the two bucket tables overlap")},
    {ids::kCheckBadRecordOffset,
     TAVIMO_TR_NOOP("Dictionary", "bucket %s of the %s table: link to %s is not a record")},
    {ids::kCheckBadTail,
     TAVIMO_TR_NOOP("Dictionary",
                    "bucket %s of the %s table: the record's text is not 1 to 35 letters A to Z")},
    {ids::kCheckNotAscending,
     TAVIMO_TR_NOOP("Dictionary", "bucket %s of the %s table: %s does not follow %s in order")},
    {ids::kCheckChainLoops,
     TAVIMO_TR_NOOP("Dictionary", "bucket %s of the %s table: the chain comes back on itself")},
    {ids::kCheckRecordShared,
     TAVIMO_TR_NOOP("Dictionary",
                    "bucket %s of the %s table: the record at %s is already in a chain")},
    {ids::kCheckWrongTable,
     TAVIMO_TR_NOOP("Dictionary", "%s has category %s, which does not belong in the %s table")},
    {ids::kCheckFreeBadOffset,
     TAVIMO_TR_NOOP("Dictionary", "free list: link to %s is not a record")},
    {ids::kCheckFreeLoops,
     TAVIMO_TR_NOOP("Dictionary", "free list: the list comes back on itself")},
    {ids::kTableNameMain, TAVIMO_TR_NOOP("Dictionary", "main")},
    {ids::kTableNameCategory, TAVIMO_TR_NOOP("Dictionary", "category")},
    {ids::kCheckFreeInChain,
     TAVIMO_TR_NOOP("Dictionary", "free list: the record at %s is also in a chain")},
    {ids::kCheckRecordsOverlap,
     TAVIMO_TR_NOOP("Dictionary", "the record overlaps the record at %s")},
    {ids::kCheckFileTooLarge, TAVIMO_TR_NOOP("Dictionary", "the file is larger than 256 MiB")},
    {ids::kCheckSound,
     TAVIMO_TR_NOOP("Dictionary",
                    "dictionary sound: %s main words, %s category words, %s free records")},
    {ids::kCheckDamaged, TAVIMO_TR_NOOP("Dictionary", "dictionary damaged: %s problems")},
    {ids::kCheckDuplicateWord, TAVIMO_TR_NOOP("Dictionary", "%s is stored in both tables")},
    {ids::kCheckWrongTerminator,
     TAVIMO_TR_NOOP(
         "Dictionary",
         "bucket %s of the %s table: the chain ends with %s instead of its terminator %s")},
};

}  // namespace

// Callers receive the templates unfilled, and the elements are const, so a completed message has
// to be built in a string of its own.
std::span<const StringEntry> DictionaryStrings() {
    return kEntries;
}

}  // namespace tavimo
