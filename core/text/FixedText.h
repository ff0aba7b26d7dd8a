#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace tavimo {

// A text field of fixed width holding zero-terminated 8-bit text; the width includes the
// terminator. A field without a terminator is read up to its width.
std::string ReadFixedText(std::span<const std::uint8_t> field);

// Stores at most width - 1 bytes of text (cut there), the terminator, and zeros after it, so a
// long text never spills into the next field.
void WriteFixedText(std::span<std::uint8_t> field, std::string_view text);

// Decimal conversion of number-as-text fields: optional blanks and sign, then digits; empty or
// non-numeric text gives 0, as the readers of those fields expect. Values beyond the range of
// int are clamped.
int TextToNumber(std::string_view text);

std::string NumberToText(long long value);

}  // namespace tavimo
