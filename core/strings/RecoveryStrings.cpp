/*
 * Supplies the questions and results shown when the dictionary or the start-up information file is
 * damaged or missing. The table holds a different question for each set of remedies on offer, and
 * the text itself tells the user what Yes, No and Cancel do. Code that shows a question must
 * therefore pick the id by what is available and read the answer by that same id.
 * RecoveryStrings() returns the whole table.
 */
#include "strings/RecoveryStrings.h"

namespace tavimo {
namespace {

// The same button means different things from one question to the next. Yes restores the backup in
// kDictionaryDamagedChoice but rebuilds in kDictionaryDamagedNoBackup, where No, not Cancel,
// leaves the dictionary unchanged. In kDictionaryDamagedChoiceOrDefault No promises a second
// choice; kDictionaryRebuildOrDefault words that choice, with Yes to rebuild and No for the
// default dictionary. For the start-up file, No means new default settings if it is missing, but
// going on with what could be read if it is damaged. Changing a button's effect means changing its
// text too.
constexpr StringEntry kEntries[] = {
    {ids::kRecoveryCaption, TAVIMO_TR_NOOP("Recovery", "Damaged file")},
    {ids::kDictionaryDamagedChoice,
     TAVIMO_TR_NOOP(
         "Recovery",
         "The dictionary file is damaged: some words cannot be found and changes could spread the "
         "damage. \r\n\r\n Yes: put back the backup copy of the dictionary. \r\n No: rebuild the "
         "dictionary from every word that can still be read. \r\n Cancel: go on without changing "
         "the "
         "dictionary in this run. \r\n\r\n The damaged file is kept beside the new one.")},
    {ids::kDictionaryDamagedNoBackup,
     TAVIMO_TR_NOOP(
         "Recovery",
         "The dictionary file is damaged: some words cannot be found and changes could spread the "
         "damage. There is no intact backup copy of the dictionary. \r\n\r\n Yes: rebuild the "
         "dictionary from every "
         "word that can still be read. \r\n No: go on without changing the dictionary in this run. "
         "\r\n\r\n The damaged file is kept beside the new one.")},
    {ids::kDictionaryRestored,
     TAVIMO_TR_NOOP(
         "Recovery",
         "The backup copy of the dictionary has been put back. The damaged file was kept as %s.")},
    {ids::kDictionaryRebuilt,
     TAVIMO_TR_NOOP(
         "Recovery",
         "The dictionary has been rebuilt with %d words. The damaged file was kept as %s.")},
    {ids::kDictionaryRecoveryFailed,
     TAVIMO_TR_NOOP("Recovery", "The dictionary could not be repaired.")},
    {ids::kRecordMissingRestore,
     TAVIMO_TR_NOOP(
         "Recovery",
         "The start-up information file, which holds the learners and their settings, is missing. "
         "\r\n\r\n Yes: put back the backup copy. \r\n No: start with new default settings.")},
    {ids::kRecordDamagedRestore,
     TAVIMO_TR_NOOP(
         "Recovery",
         "The start-up information file %s, which holds the learners and their settings, cannot be "
         "read whole. \r\n\r\n Yes: put back the backup copy (the damaged file is kept beside it). "
         "\r\n No: go on with what could be read.")},
    {ids::kRecordRestored,
     TAVIMO_TR_NOOP("Recovery",
                    "The backup copy of the start-up information file has been put back.")},
    {ids::kRecordRestoreFailed,
     TAVIMO_TR_NOOP("Recovery",
                    "The backup copy of the start-up information file could not be put back.")},
    {ids::kNoSoundDictionaryBackup,
     TAVIMO_TR_NOOP("Recovery", "There is no intact backup copy of the dictionary: %s")},
    {ids::kDictionaryDamagedChoiceOrDefault,
     TAVIMO_TR_NOOP(
         "Recovery",
         "The dictionary file is damaged: some words cannot be found and changes could spread the "
         "damage. \r\n\r\n Yes: put back the backup copy of the dictionary. \r\n No: rebuild the "
         "dictionary from what can still be read, or lay out the default dictionary again (you "
         "choose next). \r\n Cancel: go on without changing the dictionary in this run. \r\n\r\n "
         "The damaged file is kept beside the new one.")},
    {ids::kDictionaryRebuildOrDefault,
     TAVIMO_TR_NOOP(
         "Recovery",
         "The dictionary file is damaged: some words cannot be found and changes could spread the "
         "damage. \r\n\r\n Yes: rebuild the dictionary from every word that can still be read. "
         "\r\n No: lay out the default dictionary again, with the words and categories Tavimo "
         "came with (words added since are not in it). \r\n Cancel: go on without changing the "
         "dictionary in this run. \r\n\r\n The damaged file is kept beside the new one.")},
    {ids::kDictionaryDefaultLaidOut,
     TAVIMO_TR_NOOP(
         "Recovery",
         "The default dictionary has been laid out again. The damaged file was kept as %s.")},
    {ids::kNoSoundRecordBackup,
     TAVIMO_TR_NOOP("Recovery",
                    "There is no intact backup copy of the start-up information file: %s")},
};

}  // namespace

// Result texts differ in their arguments: kDictionaryRebuilt needs the word count as an int first
// and then the kept file's name, while kDictionaryRestored and kDictionaryDefaultLaidOut take the
// name alone.
std::span<const StringEntry> RecoveryStrings() {
    return kEntries;
}

}  // namespace tavimo
