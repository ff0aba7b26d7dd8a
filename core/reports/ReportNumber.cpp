/*
 * Scans a folder for names made of stem, digits and extension, reduces each to its number, and
 * combines the highest with the caller's running count.
 */
#include "reports/ReportNumber.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <system_error>

namespace tavimo {
namespace {

bool SameText(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// The number of `name` when it is the stem, digits and the extension; 0 otherwise.
int NumberOf(std::string_view name, std::string_view stem, std::string_view extension) {
    // At least one character must lie between stem and extension, so the two cannot overlap and
    // std::stoi never gets an empty string, on which it throws.
    if (name.size() <= stem.size() + extension.size() ||
        !SameText(name.substr(0, stem.size()), stem) ||
        !SameText(name.substr(name.size() - extension.size()), extension)) {
        return 0;
    }
    const std::string_view digits =
        name.substr(stem.size(), name.size() - stem.size() - extension.size());
    // Six digits always fit an int; "Stats1234567.txt" yields 0 and so does not affect the
    // maximum.
    if (digits.size() > 6 || !std::all_of(digits.begin(), digits.end(), [](char c) {
            return std::isdigit(static_cast<unsigned char>(c)) != 0;
        })) {
        return 0;
    }
    return std::stoi(std::string(digits));
}

}  // namespace

int NextReportNumber(int running, const std::filesystem::path& folder, std::string_view stem,
                     std::string_view extension) {
    int highest = 0;
    std::error_code ec;
    // A missing folder or an error midway ends the loop without throwing, keeping the highest
    // number so far.
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        highest = std::max(highest, NumberOf(it->path().filename().string(), stem, extension));
    }
    // With running 2 and Stats5.txt present the result is 6.
    return std::max(running, highest) + 1;
}

}  // namespace tavimo
