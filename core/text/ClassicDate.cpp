/*
 * Formats a date and time as fixed-width English text, independent of the locale.
 */
#include "text/ClassicDate.h"

#include <algorithm>
#include <cstdio>

namespace tavimo {

std::string ClassicDateText(const LocalDateTime& when) {
    static constexpr const char* kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // Clamping comes first because both values index the name arrays; month 13 becomes 12 and
    // picks index 11, "Dec".
    const int weekday = std::clamp(when.weekday, 0, 6);
    const int month = std::clamp(when.month, 1, 12);
    char text[32];
    // The clamped fields give 25 characters plus the terminator, within the 32 bytes.
    std::snprintf(text, sizeof text, "%s %s %2d %02d:%02d:%02d %04d\n", kDays[weekday],
                  kMonths[month - 1], std::clamp(when.day, 1, 31), std::clamp(when.hour, 0, 23),
                  std::clamp(when.minute, 0, 59), std::clamp(when.second, 0, 60),
                  std::clamp(when.year, 0, 9999));
    return text;
}

}  // namespace tavimo
