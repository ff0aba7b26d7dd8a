#pragma once

#include <string>
#include <string_view>

#include "platform/Clock.h"

namespace tavimo {

// Longest date text the reports print.
inline constexpr std::size_t kReportDateLimit = 33;

// A classic 24-character date ("Wed Jan  2 02:03:55 1980") as the reports print it. Short form:
// U.K. "day Month year", U.S. "Month day year" with the full month name; long form:
// "  weekday day Mon hh:mm year" (U.K.) or "  weekday Mon day hh:mm year" (U.S.). The day is the
// two characters of the input. A shorter input is read as if padded with blanks; the result is
// cut to 33 characters.
std::string FormatReportDate(std::string_view classic, bool longForm, bool englishUK);

// The date at the head of the history report: "Weekday, Month dd, yyyy" when `englishUK`,
// "Weekday, dd Month, yyyy" otherwise.
std::string HistoryReportDate(const LocalDateTime& now, bool englishUK);

}  // namespace tavimo
