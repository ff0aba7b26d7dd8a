#pragma once

#include <string>

#include "platform/Clock.h"

namespace tavimo {

// The classic 24-character date and time text followed by a line feed, as the history file
// stores it: "Wed Jan  2 02:03:55 1980\n". The day of the month is blank-padded to two
// characters; values out of their range are clamped so the text always has 25 characters.
std::string ClassicDateText(const LocalDateTime& when);

}  // namespace tavimo
