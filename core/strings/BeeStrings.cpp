/*
 * Supplies the spelling bee window's texts as a fixed table that pairs each numeric id with its
 * wording. The ids come from the header, the wording is here, and the one function hands the whole
 * table out as a read-only view. Nothing is built or changed at run time, so there is no order of
 * calls to keep.
 */
#include "strings/BeeStrings.h"

namespace tavimo {
namespace {

// Blanks inside the quotes are part of the wording. "You have spelt  " ends with two and "
// correctly" starts with three, so one put straight after the other leaves five between the words.
constexpr StringEntry kEntries[] = {
    {ids::kBeePressStart, "Press the start or Repeat Buttons."},
    {ids::kBeeGetReady, " get ready to spell the following... "},
    {ids::kBeePutAnswer, "Please  put  your  answer  in  the Text box"},
    {ids::kBeeMemoriseUK, "Now memorise"},
    {ids::kBeeMemorizeUS, "Now memorize"},
    {ids::kBeeSpeltPrefix, "You have spelt  "},
    {ids::kBeeCorrectly, "   correctly"},
    {ids::kBeeIncorrectly, "   incorrectly"},
    {ids::kBeeFinished, "Finished."},
    {ids::kBeeNoFailedWords, "No failed words to repeat.    Finished."},
    {ids::kBeeUserStopped, "User has stopped the Spelling Bee."},

    {ids::kBeeNoInitialValues, "Unable to find your initial values"},
    {ids::kBeeUnableToOpenFile, "Unable to open your file"},
    {ids::kBeeNoFileToRepeat, "No file to repeat. Please make a new one."},
    {ids::kBeeProblemClosing, "Problem closing word file"},
    {ids::kBeeNoTimer, "No Timer!  Please close down other programs that may be using them!"},
    {ids::kBeeWordsGenerated, "No list could be made at your level.\r\nWords generated  : "},
    {ids::kBeeCannotBlankInLearn, "You cannot blank a word in Learn mode!"},
    {ids::kBeeInformationNoStop, "Information"},

    {ids::kBeeContinuous, "Continuous"},
    {ids::kBeeFlash, "Flash"},
    {ids::kBeeRipple, "Ripple"},
    {ids::kBeeElementary, "Elementary"},
    {ids::kBeeIntermediate, "Intermediate"},
    {ids::kBeeAdvanced, "Advanced"},
    {ids::kBeeDictionaryTitle, "Dictionary Spelling Bee"},
    {ids::kBeeTextTitle, "Text Spelling Bee"},
    {ids::kBeeCaptionEnter, "Enter"},
    {ids::kBeeCaptionQuit, "&Quit"},
    {ids::kBeeSoundOffCaption, "Sound &Off"},
    {ids::kBeeFreeCategory, "Free"},

};

}  // namespace

// The view points at static storage, so it stays valid for the whole run.
std::span<const StringEntry> BeeStrings() {
    return kEntries;
}

}  // namespace tavimo
