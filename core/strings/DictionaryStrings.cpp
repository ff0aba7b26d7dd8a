#include "strings/DictionaryStrings.h"

namespace tavimo {
namespace {

constexpr StringEntry kEntries[] = {
    {ids::kStatusFailure, "Failure"},
    {ids::kStatusNeutral, "Neutral"},
    {ids::kStatusSuccessful, "Successful"},
    {ids::kStatusMastered, "Mastered"},
    {ids::kStatusUnknown, "Unknown"},
    {ids::kStatusDefault, "Default"},
    {ids::kLanguageUk, "UK English Only"},
    {ids::kLanguageUsa, "USA English only"},
    {ids::kLanguageBoth, "Both UK and USA"},

    {ids::kUnableToOpenDictionaryFile, "Unable to open Dictionary file"},
    {ids::kAmendedDictionary, "Amended Dictionary."},
    {ids::kWordNotSuitable, "Word not suitable for Dictionary"},
    {ids::kInsertedIntoDictionary, "Inserted into Dictionary"},
    {ids::kUnableToInsert, "Unable to Insert into Dictionary"},
    {ids::kAlreadyInDictionary, "Already in Dictionary."},
    {ids::kFoundInMain, "Word found in main dictionary."},
    {ids::kFoundInCategory, "Word found in a dictionary category."},
    {ids::kWordNotFound, "Word not found in Dictionary."},
    {ids::kWordRemoved, "Word removed from Dictionary - Press add to reinstate."},
    {ids::kUnableToRemove, "Unable to remove - not in the Dictionary."},
    {ids::kSoundStillLinked, "Sound waveform still linked to this word - remove it first"},
    {ids::kWarningPlain, "Warning"},

    {ids::kCheckHeaderShort, "the file is shorter than its 20-byte header"},
    {ids::kCheckTableOutside, "the %s table at %s does not lie inside the file after the header"},
    {ids::kCheckTablesOverlap, "the two bucket tables overlap"},
    {ids::kCheckBadRecordOffset, "bucket %s of the %s table: link to %s is not a record"},
    {ids::kCheckBadTail,
     "bucket %s of the %s table: the record's text is not 1 to 35 letters A to Z"},
    {ids::kCheckNotAscending, "bucket %s of the %s table: %s does not follow %s in order"},
    {ids::kCheckChainLoops, "bucket %s of the %s table: the chain comes back on itself"},
    {ids::kCheckRecordShared, "bucket %s of the %s table: the record at %s is already in a chain"},
    {ids::kCheckWrongTable, "%s has category %s, which does not belong in the %s table"},
    {ids::kCheckFreeBadOffset, "free list: link to %s is not a record"},
    {ids::kCheckFreeLoops, "free list: the list comes back on itself"},
    {ids::kTableNameMain, "main"},
    {ids::kTableNameCategory, "category"},
    {ids::kCheckFreeInChain, "free list: the record at %s is also in a chain"},
    {ids::kCheckRecordsOverlap, "the record overlaps the record at %s"},
    {ids::kCheckFileTooLarge, "the file is larger than 256 MiB"},
    {ids::kCheckSound, "dictionary sound: %s main words, %s category words, %s free records"},
    {ids::kCheckDamaged, "dictionary damaged: %s problems"},
    {ids::kCheckDuplicateWord, "%s is stored in both tables"},
    {ids::kCheckWrongTerminator,
     "bucket %s of the %s table: the chain ends with %s instead of its terminator %s"},
};

}  // namespace

std::span<const StringEntry> DictionaryStrings() {
    return kEntries;
}

}  // namespace tavimo
