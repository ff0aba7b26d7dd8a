#pragma once

#include <filesystem>

#include "app/AppState.h"

namespace tavimo {

// A learner's settings that the start-up information record has no field for. They live in a
// small settings file of their own, progdata/learner<N>.ini, so the record keeps its layout.
struct LearnerOptions {
    // A word without a usable recording is spoken by the speech synthesiser instead of the
    // follow sound.
    bool speakMissing = true;
    // Dictation: the bee only says each word (twice) and never shows it before marking.
    bool dictation = false;
    // How many of the learner's latest bees the trouble words look back over ([Insight]
    // TroubleWordBees, 1 to 1000).
    int troubleWordBees = 20;

    bool operator==(const LearnerOptions&) const = default;
};

// dataFolder/progdata/learner<N>.ini for slot `user` (0 to 9).
std::filesystem::path LearnerSettingsPath(const std::filesystem::path& dataFolder, int user);

// The learner's options; every key that is missing, unreadable or holds anything but "Yes" or
// "No" gives its default, so a missing or damaged file reads as the defaults.
LearnerOptions ReadLearnerOptions(const std::filesystem::path& dataFolder, int user);

// The learner's trouble-words look-back, ReadLearnerOptions(...).troubleWordBees.
inline constexpr int kDefaultTroubleWordBees = 20;
int TroubleWordBees(AppState& state, int slot);

// Writes the two sound keys, keeping any other content of the file; each write replaces the file
// atomically. False when the file could not be written.
bool WriteLearnerOptions(const std::filesystem::path& dataFolder, int user,
                         const LearnerOptions& options);

}  // namespace tavimo
