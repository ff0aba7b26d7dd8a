/*
 * Keeps the browse dialog's prompts, results, error messages and button captions in one constant
 * table, keyed by id and returned as a span. Prompts and captions depend on each other, because
 * several prompts tell the user which button to press by quoting its caption. The starting word
 * and the help topic are bare literals, outside the "Browse" translation context.
 */
#include "strings/BrowseStrings.h"

namespace tavimo {
namespace {

// Renaming a button means revising the prompts too: "Press P or FF" refers to the captions "&P"
// and "&FF". Mnemonics are unique within the table, which is why Single step has G while Stop has
// S, and why "&V Save to Pad" and "&K Sound" put an extra letter in front. Texts such as "Please
// spell    " end in blanks that set off the word placed after them, so trimming them would close
// the gap.
constexpr StringEntry kEntries[] = {
    {ids::kBrowseTitle, TAVIMO_TR_NOOP("Browse", "Browse the dictionary")},
    {ids::kBrowseUnableToOpenDictionary,
     TAVIMO_TR_NOOP("Browse", "Unable to open dictionary file.")},
    {ids::kBrowseNoCriteria, TAVIMO_TR_NOOP("Browse", "Unable to obtain your criteria")},
    {ids::kBrowseDefaultWord, "AARDVARK"},
    {ids::kBrowseToBrowse, TAVIMO_TR_NOOP("Browse", "To Browse the dictionary press P or F ...")},
    {ids::kBrowsePressPOrFF, TAVIMO_TR_NOOP("Browse", "Press P or FF to browse the dictionary")},
    {ids::kBrowsePressSingle,
     TAVIMO_TR_NOOP("Browse", "Press Single step to test yourself on this word")},
    {ids::kBrowsePressPlayOrSingle,
     TAVIMO_TR_NOOP("Browse", "Press Play or Single to start the Spelling Bee")},
    {ids::kBrowsePleaseSpell, TAVIMO_TR_NOOP("Browse", "Please spell    ")},
    {ids::kBrowseNowSpell, TAVIMO_TR_NOOP("Browse", "Now spell it")},
    {ids::kBrowseCorrect, TAVIMO_TR_NOOP("Browse", "You have spelt it correctly")},
    {ids::kBrowseIncorrect, TAVIMO_TR_NOOP("Browse", "You have spelt it incorrectly")},
    {ids::kBrowseCorrectSpelling, TAVIMO_TR_NOOP("Browse", "The correct spelling is ...      ")},
    {ids::kBrowseOutOfTime, TAVIMO_TR_NOOP("Browse", "Sorry!  you are out of time.")},
    {ids::kBrowseNoRandomWords,
     TAVIMO_TR_NOOP("Browse", "Unable to collect random words. Please use sequence setting")},
    {ids::kBrowseWordAdded, TAVIMO_TR_NOOP("Browse", "Word added to your Scrap Pad")},
    {ids::kBrowseUnableToAdd, TAVIMO_TR_NOOP("Browse", "Unable to add the word  ")},
    {ids::kBrowseNoStepTimer,
     TAVIMO_TR_NOOP(
         "Browse",
         "No Timer!    Please close down other programs that could be using the timers.")},
    {ids::kBrowseNoPhaseTimer,
     TAVIMO_TR_NOOP("Browse",
                    "No Timer!  Please close down other programs that may be using them!")},

    {ids::kBrowsePlay, TAVIMO_TR_NOOP("Browse", "&P")},
    {ids::kBrowseFast, TAVIMO_TR_NOOP("Browse", "&FF")},
    {ids::kBrowseBee, TAVIMO_TR_NOOP("Browse", "&Bee")},
    {ids::kBrowseStop, TAVIMO_TR_NOOP("Browse", "&S")},
    {ids::kBrowseSingle, TAVIMO_TR_NOOP("Browse", "&G")},
    {ids::kBrowseSaveToPad, TAVIMO_TR_NOOP("Browse", "&V Save to Pad")},
    {ids::kBrowseIncrease, TAVIMO_TR_NOOP("Browse", "&Increase")},
    {ids::kBrowseDecrease, TAVIMO_TR_NOOP("Browse", "&Decrease")},
    {ids::kBrowseHelp, TAVIMO_TR_NOOP("Browse", "&Help")},
    {ids::kBrowseOff, TAVIMO_TR_NOOP("Browse", "&OK")},
    {ids::kBrowseRev, TAVIMO_TR_NOOP("Browse", "&R")},
    {ids::kBrowseSound, TAVIMO_TR_NOOP("Browse", "&K Sound")},
    {ids::kBrowseToggle, TAVIMO_TR_NOOP("Browse", "&Toggal")},
    {ids::kBrowseSelectAudio, TAVIMO_TR_NOOP("Browse", "Select &Audio")},
    {ids::kBrowseSpeedGroup, TAVIMO_TR_NOOP("Browse", "Speed")},
    {ids::kBrowseHelpTopic, "browse"},
    {ids::kBrowseCategory, TAVIMO_TR_NOOP("Browse", "Category")},
};

}  // namespace

// The view covers messages and captions alike; callers pick out an entry by its id, as the table
// marks no groups.
std::span<const StringEntry> BrowseStrings() {
    return kEntries;
}

}  // namespace tavimo
