/*
 * Keeps the browse dialog's messages, display lines and captions in one constant table and returns
 * a view of it. Several display lines tell the user which button to press by quoting its caption,
 * so the two groups of rows depend on each other.
 */
#include "strings/BrowseStrings.h"

namespace tavimo {
namespace {

// "Press P or FF" refers to the captions "&P" and "&FF", so a renamed button needs its display
// lines changed too. The mnemonics P, F, B, S, G, V, I, D, H, O, R, K, T and A are all different,
// and a new caption should take a free letter. The phase timer message has the same wording as
// kBeeNoTimer but its own id, so editing one leaves the other as it was.
constexpr StringEntry kEntries[] = {
    {ids::kBrowseTitle, "Browse the dictionary"},
    {ids::kBrowseUnableToOpenDictionary, "Unable to open dictionary file."},
    {ids::kBrowseNoCriteria, "Unable to obtain your criteria"},
    {ids::kBrowseDefaultWord, "AARDVARK"},
    {ids::kBrowseToBrowse, "To Browse the dictionary press P or F ..."},
    {ids::kBrowsePressPOrFF, "Press P or FF to browse the dictionary"},
    {ids::kBrowsePressSingle, "Press Single step to test yourself on this word"},
    {ids::kBrowsePressPlayOrSingle, "Press Play or Single to start the Spelling Bee"},
    {ids::kBrowsePleaseSpell, "Please spell    "},
    {ids::kBrowseNowSpell, "Now spell it"},
    {ids::kBrowseCorrect, "You have spelt it correctly"},
    {ids::kBrowseIncorrect, "You have spelt it incorrectly"},
    {ids::kBrowseCorrectSpelling, "The correct spelling is ...      "},
    {ids::kBrowseOutOfTime, "Sorry!  you are out of time."},
    {ids::kBrowseNoRandomWords, "Unable to collect random words. Please use sequence setting"},
    {ids::kBrowseWordAdded, "Word added to your Scrap Pad"},
    {ids::kBrowseUnableToAdd, "Unable to add the word  "},
    {ids::kBrowseNoStepTimer,
     "No Timer!    Please close down other programs that could be using the timers."},
    {ids::kBrowseNoPhaseTimer,
     "No Timer!  Please close down other programs that may be using them!"},

    {ids::kBrowsePlay, "&P"},
    {ids::kBrowseFast, "&FF"},
    {ids::kBrowseBee, "&Bee"},
    {ids::kBrowseStop, "&S"},
    {ids::kBrowseSingle, "&G"},
    {ids::kBrowseSaveToPad, "&V Save to Pad"},
    {ids::kBrowseIncrease, "&Increase"},
    {ids::kBrowseDecrease, "&Decrease"},
    {ids::kBrowseHelp, "&Help"},
    {ids::kBrowseOff, "&OK"},
    {ids::kBrowseRev, "&R"},
    {ids::kBrowseSound, "&K Sound"},
    {ids::kBrowseToggle, "&Toggal"},
    {ids::kBrowseSelectAudio, "Select &Audio"},
    {ids::kBrowseSpeedGroup, "Speed"},
    {ids::kBrowseHelpTopic, "browse"},
    {ids::kBrowseCategory, "Category"},
};

}  // namespace

// The length is taken from the array, so an added row is included without a count to update.
std::span<const StringEntry> BrowseStrings() {
    return kEntries;
}

}  // namespace tavimo
