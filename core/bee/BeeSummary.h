#pragma once

#include <string>
#include <vector>

namespace tavimo {

// How a finished pass went, as the bee window shows it after "Finished." until the next Start
// or Repeat: the score, each word missed with what the learner typed, and for a dictionary
// bee that keeps its results whether the learner's level moved. Texts are code page 1252.
struct BeeSummary {
    struct Miss {
        std::string word;
        std::string answer;  // empty when nothing was typed in time
    };
    enum class Level { NotKept, Unchanged, Promoted, Demoted };

    int score = 0;
    int words = 0;
    bool repeatPass = false;
    std::vector<Miss> misses;
    Level level = Level::NotKept;
    std::string levelName;  // the level after the bee ("Elementary" ...)
};

// The summary's lines: "4 out of 6", one line per missed word ("SPELL: you wrote SPEL", or
// "... no answer"), and the level line.
std::vector<std::string> BeeSummaryLines(const BeeSummary& summary);

}  // namespace tavimo
