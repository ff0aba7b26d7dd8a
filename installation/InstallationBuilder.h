#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>

#include "WordSources.h"

namespace tavimo::installation {

struct BuildOptions {
    WordListPaths lists;
    // Levels of the graded lists that make up the dictionary (10 the most common words).
    int mainMaxLevel = 35;
    int parallelVoices = 4;
    // Seed of the sound-number draws, so the same packages always give the same files.
    unsigned seed = 1;
};

struct BuildResult {
    bool ok = false;
    std::string message;  // what went wrong, when not ok
    int mainWords = 0;
    int categoryWords = 0;
    int recordings = 0;
    // Words left out everywhere by the word screen, and words the age categories passed over
    // (those may still be in the Main Dictionary); by rule of WordScreen, each as [0] the words
    // a list names and [1] the forms of them.
    int leftOut = 0;
    int leftOutOfAgeGroups = 0;
    int leftOutByRule[WordScreen::kRuleCount][2] = {};
    int passedOverByRule[WordScreen::kAgeRuleCount][2] = {};
};

// Lays out a complete installation in `folder`, which must be missing or empty: the work
// folders, the dictionary with its categories, the feedback, letter and word recordings, a
// sample import package and sample bee files. Progress lines go to `log`.
BuildResult BuildInstallation(const std::filesystem::path& folder, const BuildOptions& options,
                              std::ostream& log);

}  // namespace tavimo::installation
