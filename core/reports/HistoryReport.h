#pragma once

#include <string>

#include "app/AppState.h"
#include "platform/Clock.h"

namespace tavimo {

// Largest recordCount a history file may hold for its report to be built.
inline constexpr int kHistoryReportMaxRecords = 100;

// The history report of `slot` (0..9) as code page 1252 text with "\r\n" line ends: the heading
// with the learner's name and today's date, one line per used record oldest first, and the
// closing line. Dates and columns follow the current user's language. Empty when there is no
// record, the slot is out of range, the history file cannot be opened or its header read, or it
// holds more than 100 records; a record that cannot be read ends the report there, without the
// closing line.
// `damaged`, when given, is set when the history file is there but its ring cannot be read
// whole (the report then stops where the damage begins, or is empty).
std::string BuildHistoryReport(AppState& state, int slot, Clock& clock, bool* damaged = nullptr);

}  // namespace tavimo
