/*
 * Holds the English texts of the spelling bee window, keyed by id, and exposes them as one
 * read-only span. Some entries are whole messages, others are fragments to be joined with a word
 * or a number. All but the last are wrapped in TAVIMO_TR_NOOP under the context "Bee"; the
 * category name "Free" is a bare literal.
 */
#include "strings/BeeStrings.h"

namespace tavimo {
namespace {

// Blanks at the ends of fragments are part of the text, since they separate it from what is joined
// on. With the word CAT between them, kBeeSpeltPrefix and kBeeCorrectly read "You have spelt  CAT
// correctly"; trimmed, the words would run together. The memorise and memorize entries differ only
// in U.K. and U.S. spelling.
constexpr StringEntry kEntries[] = {
    {ids::kBeePressStart, TAVIMO_TR_NOOP("Bee", "Press the start or Repeat Buttons.")},
    {ids::kBeeGetReady, TAVIMO_TR_NOOP("Bee", " get ready to spell the following... ")},
    {ids::kBeePutAnswer, TAVIMO_TR_NOOP("Bee", "Please  put  your  answer  in  the Text box")},
    {ids::kBeeMemoriseUK, TAVIMO_TR_NOOP("Bee", "Now memorise")},
    {ids::kBeeMemorizeUS, TAVIMO_TR_NOOP("Bee", "Now memorize")},
    {ids::kBeeSpeltPrefix, TAVIMO_TR_NOOP("Bee", "You have spelt  ")},
    {ids::kBeeCorrectly, TAVIMO_TR_NOOP("Bee", "   correctly")},
    {ids::kBeeIncorrectly, TAVIMO_TR_NOOP("Bee", "   incorrectly")},
    {ids::kBeeFinished, TAVIMO_TR_NOOP("Bee", "Finished.")},
    {ids::kBeeNoFailedWords, TAVIMO_TR_NOOP("Bee", "No failed words to repeat.    Finished.")},
    {ids::kBeeUserStopped, TAVIMO_TR_NOOP("Bee", "User has stopped the Spelling Bee.")},

    {ids::kBeeNoInitialValues, TAVIMO_TR_NOOP("Bee", "Unable to find your initial values")},
    {ids::kBeeUnableToOpenFile, TAVIMO_TR_NOOP("Bee", "Unable to open your file")},
    {ids::kBeeNoFileToRepeat, TAVIMO_TR_NOOP("Bee", "No file to repeat. Please make a new one.")},
    {ids::kBeeProblemClosing, TAVIMO_TR_NOOP("Bee", "Problem closing word file")},
    {ids::kBeeNoTimer,
     TAVIMO_TR_NOOP("Bee", "No Timer!  Please close down other programs that may be using them!")},
    {ids::kBeeWordsGenerated,
     TAVIMO_TR_NOOP("Bee", "No list could be made at your level.\r\nWords generated  : ")},
    {ids::kBeeCannotBlankInLearn, TAVIMO_TR_NOOP("Bee", "You cannot blank a word in Learn mode!")},
    {ids::kBeeInformationNoStop, TAVIMO_TR_NOOP("Bee", "Information")},

    {ids::kBeeContinuous, TAVIMO_TR_NOOP("Bee", "Continuous")},
    {ids::kBeeFlash, TAVIMO_TR_NOOP("Bee", "Flash")},
    {ids::kBeeRipple, TAVIMO_TR_NOOP("Bee", "Ripple")},
    {ids::kBeeElementary, TAVIMO_TR_NOOP("Bee", "Elementary")},
    {ids::kBeeIntermediate, TAVIMO_TR_NOOP("Bee", "Intermediate")},
    {ids::kBeeAdvanced, TAVIMO_TR_NOOP("Bee", "Advanced")},
    {ids::kBeeDictionaryTitle, TAVIMO_TR_NOOP("Bee", "Dictionary Spelling Bee")},
    {ids::kBeeTextTitle, TAVIMO_TR_NOOP("Bee", "Text Spelling Bee")},
    {ids::kBeeCaptionEnter, TAVIMO_TR_NOOP("Bee", "Enter")},
    {ids::kBeeCaptionQuit, TAVIMO_TR_NOOP("Bee", "&Quit")},
    {ids::kBeeSoundOffCaption, TAVIMO_TR_NOOP("Bee", "Sound &Off")},
    {ids::kBeeFreeCategory, "Free"},

};

}  // namespace

// The span takes its length from the array, so a new entry is included without a count to update.
std::span<const StringEntry> BeeStrings() {
    return kEntries;
}

}  // namespace tavimo
