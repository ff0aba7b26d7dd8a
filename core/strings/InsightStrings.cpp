/*
 * Holds the wording of the spelling analysis as one constant table of ids and texts, which
 * InsightStrings() exposes as a read-only span. Near misses, error patterns, trouble words, chart
 * labels and diff lines share the table with fixed names for the log file, the settings and the
 * CSV output. Display texts are wrapped in TAVIMO_TR_NOOP with the context "Insight", while file
 * names, settings names, the CSV header and the wordless pattern line are plain literals.
 */
#include "strings/InsightStrings.h"

namespace tavimo {
namespace {

// Arguments must match the placeholders in number, type and order: kInsightTroubleOnce takes two
// texts, kInsightTroubleTimes a text, an int and a text. The CSV header is two literals joined by
// the compiler; the comma ending the first keeps "min letters" and "max letters" apart, giving 13
// columns that data rows must follow. In the diff lines "right:", "answer:" and "marks:" are
// padded to 8 characters before %s, so in a fixed-width font the marks stand under their letters;
// changed wording must keep those widths equal.
constexpr StringEntry kEntries[] = {
    {ids::kInsightLogFile, "\\progdata\\progress.sqlite"},
    {ids::kInsightNearMissOneLetter, TAVIMO_TR_NOOP("Insight", "Near miss: one letter wrong")},
    {ids::kInsightNearMissVariety,
     TAVIMO_TR_NOOP("Insight", "Near miss: the other variety's spelling")},
    {ids::kInsightNearMissMissing, TAVIMO_TR_NOOP("Insight", "Near miss: one letter missing")},
    {ids::kInsightNearMissExtra, TAVIMO_TR_NOOP("Insight", "Near miss: one letter too many")},
    {ids::kInsightNearMissSwapped, TAVIMO_TR_NOOP("Insight", "Near miss: two letters swapped")},
    {ids::kInsightMarksLegend,
     TAVIMO_TR_NOOP(
         "Insight",
         "Underlined: wrong letter.  Struck through: extra letter.  [ ]: missing letter.  "
         "Overlined: two letters swapped.")},
    {ids::kInsightPatternDoubled, TAVIMO_TR_NOOP("Insight", "doubled consonant")},
    {ids::kInsightPatternUndoubled, TAVIMO_TR_NOOP("Insight", "undoubled consonant")},
    {ids::kInsightPatternVowel, TAVIMO_TR_NOOP("Insight", "vowel swapped")},
    {ids::kInsightPatternIeEi, TAVIMO_TR_NOOP("Insight", "ie/ei")},
    {ids::kInsightPatternSilent, TAVIMO_TR_NOOP("Insight", "silent letter left out")},
    {ids::kInsightPatternIbleAble, TAVIMO_TR_NOOP("Insight", "-ible/-able")},
    {ids::kInsightPatternTionSion, TAVIMO_TR_NOOP("Insight", "-tion/-sion")},
    {ids::kInsightPatternVariety, TAVIMO_TR_NOOP("Insight", "the other variety's spelling")},
    {ids::kInsightPatternSwapped, TAVIMO_TR_NOOP("Insight", "letters swapped")},
    {ids::kInsightPatternSilentE, TAVIMO_TR_NOOP("Insight", "silent E left out before an ending")},
    {ids::kInsightPatternChAsK, TAVIMO_TR_NOOP("Insight", "CH spoken as K")},
    {ids::kInsightTroubleOnce, TAVIMO_TR_NOOP("Insight", "%s (1 time: %s)")},
    {ids::kInsightTroubleTimes, TAVIMO_TR_NOOP("Insight", "%s (%d times: %s)")},
    {ids::kInsightNoAnswer, TAVIMO_TR_NOOP("Insight", "no answer")},
    {ids::kInsightNoTroubleWords,
     TAVIMO_TR_NOOP("Insight", "No trouble words in the last %d bees.")},
    {ids::kInsightTroubleTitle,
     TAVIMO_TR_NOOP("Insight", "Trouble words of %s in the last %d bees")},
    {ids::kInsightPatternLine, "%s: %d (%s)"},
    {ids::kInsightPatternsTitle, TAVIMO_TR_NOOP("Insight", "Error patterns")},
    {ids::kInsightMostMissedTitle, TAVIMO_TR_NOOP("Insight", "Most missed words")},
    {ids::kInsightProgressCsvHeader,
     "pass,when,text bee,repeat,practice,complete,list kind,score,words,level,min letters,"
     "max letters,words mastered"},
    {ids::kInsightLogNotOpened, TAVIMO_TR_NOOP("Insight", "The answer log cannot be opened: %s")},
    {ids::kInsightProgressTitle, TAVIMO_TR_NOOP("Insight", "Progress of %s")},
    {ids::kInsightChartScore, TAVIMO_TR_NOOP("Insight", "Words right per bee")},
    {ids::kInsightChartLevel, TAVIMO_TR_NOOP("Insight", "Level and word lengths")},
    {ids::kInsightChartMastered, TAVIMO_TR_NOOP("Insight", "Words mastered")},
    {ids::kInsightChartMinLetters, TAVIMO_TR_NOOP("Insight", "Minimum letters")},
    {ids::kInsightChartMaxLetters, TAVIMO_TR_NOOP("Insight", "Maximum letters")},
    {ids::kInsightChartPasses, TAVIMO_TR_NOOP("Insight", "Bee")},
    {ids::kInsightChartLevelLine, TAVIMO_TR_NOOP("Insight", "Level 1-3")},
    {ids::kInsightDiffRight, TAVIMO_TR_NOOP("Insight", "right:  %s")},
    {ids::kInsightDiffAnswer, TAVIMO_TR_NOOP("Insight", "answer: %s")},
    {ids::kInsightDiffMarks, TAVIMO_TR_NOOP("Insight", "marks:  %s")},
    {ids::kInsightDiffPatterns, TAVIMO_TR_NOOP("Insight", "patterns: %s")},
    {ids::kInsightDiffSpeltRight, TAVIMO_TR_NOOP("Insight", "Spelt right.")},
    {ids::kInsightDiffEdits, TAVIMO_TR_NOOP("Insight", "letters to change: %d")},
    {ids::kLearnerSettingsInsight, "Insight"},
    {ids::kLearnerSettingsTroubleBees, "TroubleWordBees"},
    {ids::kInsightNoTroubleList,
     TAVIMO_TR_NOOP("Insight", "There are no trouble words to make a list from.")},
    {ids::kInsightTroubleListMade,
     TAVIMO_TR_NOOP(
         "Insight",
         "The list of your trouble words is made (%d in all), ready for Spelling Bee using Text "
         "files.")},
    {ids::kInsightProgressFileStem, "Progress"},
    {ids::kInsightCsvExtension, ".csv"},
};

}  // namespace

// Rows are not in id order, so a row's position says nothing about its id: 52103 comes after
// 52106. Nor can a pattern's id be had by adding to kInsightPatternDoubled throughout: the first
// ten run from 52110 to 52119, but the eleventh, kInsightPatternChAsK, is 52108, and 52110 + 10
// would give kInsightTroubleOnce.
std::span<const StringEntry> InsightStrings() {
    return kEntries;
}

}  // namespace tavimo
