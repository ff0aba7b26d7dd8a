/*
 * Moves text in and out of fixed-width byte fields and converts it to and from decimal numbers;
 * unsuitable input is not reported but gives a cut text or a limited number.
 */
#include "text/FixedText.h"

#include <algorithm>
#include <climits>

namespace tavimo {

std::string ReadFixedText(std::span<const std::uint8_t> field) {
    const auto end = std::find(field.begin(), field.end(), std::uint8_t{0});
    return std::string(field.begin(), end);
}

void WriteFixedText(std::span<std::uint8_t> field, std::string_view text) {
    // An empty field has no room for the terminator, and size() - 1 would wrap round to a huge
    // count.
    if (field.empty()) {
        return;
    }
    const std::size_t n = std::min(text.size(), field.size() - 1);
    std::copy_n(reinterpret_cast<const std::uint8_t*>(text.data()), n, field.begin());
    // Clearing the whole rest supplies the terminator and removes what a longer earlier text left
    // behind.
    std::fill(field.begin() + static_cast<std::ptrdiff_t>(n), field.end(), std::uint8_t{0});
}

int TextToNumber(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' ||
                               text[i] == '\r' || text[i] == '\v' || text[i] == '\f')) {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        // Capping after each digit keeps long digit strings from overflowing long long. The cap is
        // one above INT_MAX so that INT_MIN can still be reached after negation.
        if (value > static_cast<long long>(INT_MAX) + 1) {
            value = static_cast<long long>(INT_MAX) + 1;
        }
    }
    if (negative) {
        value = -value;
    }
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

std::string NumberToText(long long value) {
    return std::to_string(value);
}

}  // namespace tavimo
