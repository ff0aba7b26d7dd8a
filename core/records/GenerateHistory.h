#pragma once

#include <string_view>

#include "app/AppState.h"
#include "platform/Clock.h"
#include "platform/Prompter.h"

namespace tavimo {

enum class GenerateResult {
    OutOfRange,  // the number is not 3 to 100; warned
    Cancelled,   // the user cancelled at the question
    Created,     // "Successful history file creation"
    Failed,      // "Unable to create history file"
};

inline constexpr int kMinHistorySlots = 3;
inline constexpr int kMaxHistorySlots = 100;

// The Generate button of the history dialog: reads the number of records from `numberText` (at
// most 12 characters, decimal, non-numeric text counting as 0), refuses one outside 3 to 100,
// asks whether to go on (unless `ask` is false), makes the current user's history file with
// CreateHistory and reports success or failure through `prompter`.
GenerateResult GenerateHistory(AppState& state, Prompter& prompter, Clock& clock,
                               std::string_view numberText, bool keepOld, bool ask = true);

}  // namespace tavimo
