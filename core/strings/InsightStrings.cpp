#include "strings/InsightStrings.h"

namespace tavimo {
namespace {

constexpr StringEntry kEntries[] = {
    {ids::kInsightLogFile, "\\progdata\\progress.sqlite"},
    {ids::kInsightNearMissOneLetter, "Near miss: one letter wrong"},
    {ids::kInsightNearMissVariety, "Near miss: the other variety's spelling"},
    {ids::kInsightNearMissMissing, "Near miss: one letter missing"},
    {ids::kInsightNearMissExtra, "Near miss: one letter too many"},
    {ids::kInsightNearMissSwapped, "Near miss: two letters swapped"},
    {ids::kInsightMarksLegend,
     "Underlined: wrong letter.  Struck through: extra letter.  [ ]: missing letter.  "
     "Overlined: two letters swapped."},
    {ids::kInsightPatternDoubled, "doubled consonant"},
    {ids::kInsightPatternUndoubled, "undoubled consonant"},
    {ids::kInsightPatternVowel, "vowel swapped"},
    {ids::kInsightPatternIeEi, "ie/ei"},
    {ids::kInsightPatternSilent, "silent letter left out"},
    {ids::kInsightPatternIbleAble, "-ible/-able"},
    {ids::kInsightPatternTionSion, "-tion/-sion"},
    {ids::kInsightPatternVariety, "the other variety's spelling"},
    {ids::kInsightPatternSwapped, "letters swapped"},
    {ids::kInsightPatternSilentE, "silent E left out before an ending"},
    {ids::kInsightPatternChAsK, "CH spoken as K"},
    {ids::kInsightTroubleOnce, "%s (1 time: %s)"},
    {ids::kInsightTroubleTimes, "%s (%d times: %s)"},
    {ids::kInsightNoAnswer, "no answer"},
    {ids::kInsightNoTroubleWords, "No trouble words in the last %d bees."},
    {ids::kInsightTroubleTitle, "Trouble words of %s in the last %d bees"},
    {ids::kInsightPatternLine, "%s: %d (%s)"},
    {ids::kInsightPatternsTitle, "Error patterns"},
    {ids::kInsightMostMissedTitle, "Most missed words"},
    {ids::kInsightProgressCsvHeader,
     "pass,when,text bee,repeat,practice,complete,list kind,score,words,level,min letters,"
     "max letters,words mastered"},
    {ids::kInsightLogNotOpened, "The answer log cannot be opened: %s"},
    {ids::kInsightProgressTitle, "Progress of %s"},
    {ids::kInsightChartScore, "Words right per bee"},
    {ids::kInsightChartLevel, "Level and word lengths"},
    {ids::kInsightChartMastered, "Words mastered"},
    {ids::kInsightChartMinLetters, "Minimum letters"},
    {ids::kInsightChartMaxLetters, "Maximum letters"},
    {ids::kInsightChartPasses, "Bee"},
    {ids::kInsightChartLevelLine, "Level 1-3"},
    {ids::kInsightDiffRight, "right:  %s"},
    {ids::kInsightDiffAnswer, "answer: %s"},
    {ids::kInsightDiffMarks, "marks:  %s"},
    {ids::kInsightDiffPatterns, "patterns: %s"},
    {ids::kInsightDiffSpeltRight, "Spelt right."},
    {ids::kInsightDiffEdits, "letters to change: %d"},
    {ids::kLearnerSettingsInsight, "Insight"},
    {ids::kLearnerSettingsTroubleBees, "TroubleWordBees"},
    {ids::kInsightNoTroubleList, "There are no trouble words to make a list from."},
    {ids::kInsightTroubleListMade,
     "The list of your trouble words is made (%d in all), ready for Spelling Bee using Text "
     "files."},
    {ids::kInsightProgressFileStem, "Progress"},
    {ids::kInsightCsvExtension, ".csv"},
};

}  // namespace

std::span<const StringEntry> InsightStrings() {
    return kEntries;
}

}  // namespace tavimo
