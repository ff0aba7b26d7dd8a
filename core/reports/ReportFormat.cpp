/*
 * Formats report texts from typed values instead of C varargs, so each marker can be checked
 * against the value it would take. FormatReport scans the text once and uses up values in order;
 * ReportText loads the text by id and passes it on.
 */
#include "reports/ReportFormat.h"

#include <vector>

#include "strings/StringTable.h"

namespace tavimo {

std::string FormatReport(std::string_view format, std::span<const ReportArg> args) {
    std::string out;
    std::size_t next = 0;
    std::size_t i = 0;
    while (i < format.size()) {
        if (format[i] != '%') {
            out.push_back(format[i++]);
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '%') {
            out.push_back('%');
            i += 2;
            continue;
        }
        std::size_t j = i + 1;
        std::size_t width = 0;
        // The bound stops after three digits at most, so a long run of digits in a damaged text
        // cannot overflow the width.
        while (j < format.size() && format[j] >= '0' && format[j] <= '9' && width < 100) {
            width = width * 10 + static_cast<std::size_t>(format[j] - '0');
            ++j;
        }
        if (j < format.size() && format[j] == 'l') {
            ++j;
        }
        const char kind = j < format.size() ? format[j] : '\0';
        const bool wantsText = kind == 's';
        const bool wantsNumber = kind == 'd' || kind == 'c';
        // Only the '%' is copied here and the rest follows as plain text. The value is not used
        // up, so "%d %s" with the single text "cat" gives "%d cat".
        if ((!wantsText && !wantsNumber) || next >= args.size() || args[next].isText != wantsText) {
            out.push_back(format[i++]);
            continue;
        }
        const ReportArg& arg = args[next++];
        std::string value;
        if (kind == 's') {
            value = arg.text;
        } else if (kind == 'c') {
            value.push_back(static_cast<char>(arg.number));
        } else {
            value = std::to_string(arg.number);
        }
        // The width only pads and never cuts: 42 under %5d gets three blanks, while a longer value
        // is printed whole.
        if (value.size() < width) {
            out.append(width - value.size(), ' ');
        }
        out += value;
        i = j + 1;
    }
    return out;
}

std::string ReportText(int id, std::initializer_list<ReportArg> args) {
    const std::vector<ReportArg> values(args);
    return FormatReport(LoadString(id), values);
}

}  // namespace tavimo
