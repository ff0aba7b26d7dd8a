/*
 * Turns a fixed-column 24-character date, or a local date given as numbers, into the text the
 * reports print. FormatReportDate cuts its input by position and, for the short form only, goes
 * through MonthOf to a full month name; HistoryReportDate looks its names up by number. Table
 * lookups are clamped, so an out-of-range month or weekday still gives a name.
 */
#include "reports/ReportDate.h"

#include <algorithm>

#include "strings/ReportStrings.h"

namespace tavimo {
namespace {

// The month (1..12) from its abbreviation's letters, January for anything unrecognised.
int MonthOf(char a, char b, char c) {
    switch (a) {
        case 'J':
            if (b == 'a') {
                return 1;
            }
            if (b == 'u') {
                return c == 'n' ? 6 : (c == 'l' ? 7 : 1);
            }
            return 1;
        case 'F':
            return 2;
        case 'M':
            // March and May share their second letter, so the last one is tested first; otherwise
            // "Mar" would come out as May.
            if (c == 'r') {
                return 3;
            }
            return b == 'a' ? 5 : 1;
        case 'A':
            return b == 'p' ? 4 : (b == 'u' ? 8 : 1);
        case 'S':
            return 9;
        case 'O':
            return 10;
        case 'N':
            return 11;
        case 'D':
            return 12;
        default:
            return 1;
    }
}

std::string MonthName(int month) {
    // Month texts have consecutive ids from January on, and the clamp keeps a month of 0 or 13
    // from picking a neighbouring text.
    return LoadString(ids::kReportMonthJanuary + std::clamp(month, 1, 12) - 1);
}

std::string TwoDigits(int value) {
    value = std::clamp(value, 0, 99);
    return std::string{static_cast<char>('0' + value / 10), static_cast<char>('0' + value % 10)};
}

}  // namespace

std::string FormatReportDate(std::string_view classic, bool longForm, bool englishUK) {
    std::string in(classic.substr(0, std::min<std::size_t>(classic.size(), 24)));
    // Padding makes every fixed offset below exist; `substr` throws when its start lies past the
    // end.
    in.resize(24, ' ');
    const std::string weekday = in.substr(0, 3);
    const std::string abbreviation = in.substr(4, 3);
    const std::string day = in.substr(8, 2);
    const std::string time = in.substr(11, 5);
    const std::string year = in.substr(20, 4);
    std::string out;
    if (!longForm) {
        const std::string month = MonthName(MonthOf(in[4], in[5], in[6]));
        // The day keeps its leading blank, so " 2" gives "January  2 1980" in the U.S. form.
        out = englishUK ? day + " " + month + " " + year : month + " " + day + " " + year;
    } else if (englishUK) {
        out = "  " + weekday + " " + day + " " + abbreviation + " " + time + " " + year;
    } else {
        out = "  " + weekday + " " + abbreviation + " " + day + " " + time + " " + year;
    }
    if (out.size() > kReportDateLimit) {
        out.resize(kReportDateLimit);
    }
    return out;
}

std::string HistoryReportDate(const LocalDateTime& now, bool englishUK) {
    const std::string weekday =
        LoadString(ids::kReportWeekdaySunday + std::clamp(now.weekday, 0, 6));
    const std::string month = MonthName(now.month);
    const std::string day = TwoDigits(now.day);
    const std::string year = std::to_string(now.year);
    return englishUK ? weekday + ", " + month + " " + day + ", " + year
                     : weekday + ", " + day + " " + month + ", " + year;
}

}  // namespace tavimo
