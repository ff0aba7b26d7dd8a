#pragma once

#include <span>

#include "strings/StringTable.h"

// Texts of the answer log and the insight reports: trouble words, letter marks, error patterns
// and progress.
namespace tavimo::ids {

inline constexpr int kInsightLogFile = 52100;
inline constexpr int kInsightNearMissOneLetter = 52101;
inline constexpr int kInsightNearMissVariety = 52102;
inline constexpr int kInsightMarksLegend = 52103;
inline constexpr int kInsightNearMissMissing = 52104;
inline constexpr int kInsightNearMissExtra = 52105;
inline constexpr int kInsightNearMissSwapped = 52106;

// Error patterns, in the order of ErrorPattern.
inline constexpr int kInsightPatternDoubled = 52110;
inline constexpr int kInsightPatternUndoubled = 52111;
inline constexpr int kInsightPatternVowel = 52112;
inline constexpr int kInsightPatternIeEi = 52113;
inline constexpr int kInsightPatternSilent = 52114;
inline constexpr int kInsightPatternIbleAble = 52115;
inline constexpr int kInsightPatternTionSion = 52116;
inline constexpr int kInsightPatternVariety = 52117;
inline constexpr int kInsightPatternSwapped = 52118;
inline constexpr int kInsightPatternSilentE = 52119;
inline constexpr int kInsightPatternChAsK = 52108;

// Trouble words.
inline constexpr int kInsightTroubleOnce = 52120;
inline constexpr int kInsightTroubleTimes = 52121;
inline constexpr int kInsightNoAnswer = 52122;
inline constexpr int kInsightNoTroubleWords = 52123;
inline constexpr int kInsightTroubleTitle = 52124;
inline constexpr int kInsightPatternLine = 52125;
inline constexpr int kInsightPatternsTitle = 52126;
inline constexpr int kInsightMostMissedTitle = 52127;

// Progress.
inline constexpr int kInsightProgressCsvHeader = 52130;
inline constexpr int kInsightLogNotOpened = 52131;
inline constexpr int kInsightProgressTitle = 52132;
inline constexpr int kInsightChartScore = 52133;
inline constexpr int kInsightChartLevel = 52134;
inline constexpr int kInsightChartMastered = 52135;
inline constexpr int kInsightChartMinLetters = 52136;
inline constexpr int kInsightChartMaxLetters = 52137;
inline constexpr int kInsightChartPasses = 52138;
inline constexpr int kInsightChartLevelLine = 52139;

// insight diff.
inline constexpr int kInsightDiffRight = 52140;
inline constexpr int kInsightDiffAnswer = 52141;
inline constexpr int kInsightDiffMarks = 52142;
inline constexpr int kInsightDiffPatterns = 52143;
inline constexpr int kInsightDiffSpeltRight = 52144;
inline constexpr int kInsightDiffEdits = 52145;

// The learner's settings file.
inline constexpr int kLearnerSettingsInsight = 52162;
inline constexpr int kLearnerSettingsTroubleBees = 52163;

// "Make list from trouble words".
inline constexpr int kInsightNoTroubleList = 52170;
// The progress window's CSV file in the stats folder: "Progress<slot>.csv".
inline constexpr int kInsightProgressFileStem = 52171;
inline constexpr int kInsightCsvExtension = 52172;
// "Make list from trouble words" done: "%d" the words in the list.
inline constexpr int kInsightTroubleListMade = 52173;

}  // namespace tavimo::ids

namespace tavimo {
std::span<const StringEntry> InsightStrings();
}  // namespace tavimo
