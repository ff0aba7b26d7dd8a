#pragma once

#include <string>
#include <vector>

#include "insight/AnswerStore.h"
#include "insight/ErrorPatterns.h"

namespace tavimo {

// One pass on the progress charts, with the number of words mastered by its end.
struct ProgressPoint {
    LoggedPass pass;
    int mastered = 0;
};

// What the progress window and `insight progress` show of one learner: every pass, the ten
// most missed words of all time and the error patterns of the recent passes.
struct ProgressData {
    std::vector<ProgressPoint> points;
    std::vector<MissCount> mostMissed;
    PatternCounts patterns;
};

inline constexpr int kMostMissedShown = 10;

// Reads the learner's progress from the log; `recentPasses` is the window of the error
// patterns (the trouble-words setting), and `phonemes`, when given, the learner's voice that
// tells the silent letters spelling alone cannot. False when a read fails.
bool LoadProgress(AnswerStore& store, int slot, int recentPasses, ProgressData& out,
                  PhonemeSource* phonemes = nullptr);

// The points as CSV: a header line, then one line per pass.
std::vector<std::string> ProgressCsv(const ProgressData& data);

}  // namespace tavimo
