#pragma once

#include <filesystem>

#include "app/AppState.h"

namespace tavimo {

// Per-learner settings the start-up record has no field for, in progdata/learner<N>.ini.
// Read with defaults when the file or a key is missing or damaged.
std::filesystem::path LearnerSettingsPath(AppState& state, int slot);

// How many of the learner's latest bees the trouble words look back over ([Insight]
// TroubleWordBees, 1 to 1000; 20 when missing or out of range).
inline constexpr int kDefaultTroubleWordBees = 20;
int TroubleWordBees(AppState& state, int slot);

}  // namespace tavimo
