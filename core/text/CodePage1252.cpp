/*
 * Converts text between Windows code page 1252 and UTF-8, and classifies and changes the case of
 * single code page 1252 bytes. Both directions pass through a Unicode code point: bytes 0x80..0x9F
 * are looked up in one table, which is searched by value on the way back, and other bytes equal
 * their code point. Decoding UTF-8 never fails as a whole, since what cannot be read becomes a
 * replacement character; the separate validity check decides whether a file's bytes are decoded at
 * all. Nothing is kept between calls.
 */
#include "text/CodePage1252.h"

#include <array>
#include <cstdint>

namespace tavimo {
namespace {

// Code points of bytes 0x80..0x9F. The five bytes that the code page leaves undefined map to
// the C1 control of the same value, as Windows does, so every byte survives a round trip.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// The parameter is unsigned because a signed char would be negative from 0x80 up and miss the
// table range. 0x80 becomes 0x20AC, while 0xE9 stays 0xE9.
char32_t ToCodePoint(unsigned char c) {
    if (c >= 0x80 && c <= 0x9F) {
        return kHighControls[c - 0x80];
    }
    return c;
}

// Needs a code point of at most 0xFFFF, as no four-byte form is written. ToCodePoint keeps to
// that: its largest value is 0x2122.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        // 0x20AC gives 0xE2 (top 4 bits), 0x82 (middle 6) and 0xAC (low 6).
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

// The byte of code page 1252 for a code point, or -1 when it has none.
int FromCodePoint(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
        return static_cast<int>(cp);
    }
    // Code points 0x80..0x9F are searched for too: 0x81 is in the table and comes back as byte
    // 0x81, while 0x80 is not and gives -1.
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == cp) {
            return static_cast<int>(0x80 + i);
        }
    }
    return -1;
}

}  // namespace

std::string Cp1252ToUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        AppendUtf8(out, ToCodePoint(static_cast<unsigned char>(ch)));
    }
    return out;
}

// Checks one sequence at a time and stops at the first bad one; empty text is valid.
bool IsValidUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        char32_t cp = 0;
        char32_t least = 0;  // the smallest value of the length: anything below is overlong
        if (lead < 0x80) {
            ++i;
            continue;
        }
        // 0xC0 and 0xC1 are left out because they could only begin overlong forms of ASCII.
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            cp = lead & 0x1F;
            least = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            cp = lead & 0x0F;
            least = 0x800;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            cp = lead & 0x07;
            least = 0x10000;
        } else {
            return false;
        }
        // Must precede the loop below, which reads up to text[i + length - 1].
        if (i + length > text.size()) {
            return false;
        }
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) {
                return false;
            }
            cp = (cp << 6) | (next & 0x3F);
        }
        // E0 80 80 decodes to 0, below 0x800, and is overlong; ED A0 80 decodes to the surrogate
        // 0xD800; F4 90 80 80 decodes to 0x110000, past the end of Unicode.
        if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            return false;
        }
        i += length;
    }
    return true;
}

// The choice is made for the whole text: one malformed sequence anywhere keeps all bytes as they
// are. The bytes C3 A9 alone become E9, but a lone E9 is not UTF-8 and stays E9.
std::string TextFileToCp1252(std::string_view bytes) {
    return IsValidUtf8(bytes) ? Utf8ToCp1252(bytes) : std::string(bytes);
}

std::string Utf8ToCp1252(std::string_view text, char replacement) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        char32_t cp = 0;
        if (lead < 0x80) {
            length = 1;
            cp = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2;
            cp = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            cp = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            cp = lead & 0x07;
        }
        // The length is still 0 when the lead is a stray continuation byte or is 0xF8 or above.
        bool valid = length > 0 && i + length <= text.size();
        for (std::size_t k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) {
                valid = false;
            } else {
                cp = (cp << 6) | (next & 0x3F);
            }
        }
        if (!valid) {
            out.push_back(replacement);
            ++i;
            continue;
        }
        const int byte = FromCodePoint(cp);
        out.push_back(byte < 0 ? replacement : static_cast<char>(byte));
        i += length;
    }
    return out;
}

bool IsLetter1252(unsigned char c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) {
        return true;
    }
    // The letters below 0xC0, which the range test at the end does not reach.
    switch (c) {
        case 0x83:
        case 0x8A:
        case 0x8C:
        case 0x8E:
        case 0x9A:
        case 0x9C:
        case 0x9E:
        case 0x9F:
        case 0xAA:
        case 0xB5:
        case 0xBA:
            return true;
        default:
            break;
    }
    return c >= 0xC0 && c != 0xD7 && c != 0xF7;
}

unsigned char ToUpper1252(unsigned char c) {
    if (c >= 'a' && c <= 'z') {
        return static_cast<unsigned char>(c - 0x20);
    }
    // 0xFF is left out because its capital is 0x9F; subtracting 0x20 would give 0xDF, a different
    // letter. Letters with no capital in the code page, such as 0xDF and 0xB5, fall through
    // unchanged.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) {
        return static_cast<unsigned char>(c - 0x20);
    }
    switch (c) {
        case 0x9A:
            return 0x8A;
        case 0x9C:
            return 0x8C;
        case 0x9E:
            return 0x8E;
        case 0xFF:
            return 0x9F;
        default:
            return c;
    }
}

unsigned char ToLower1252(unsigned char c) {
    if (c >= 'A' && c <= 'Z') {
        return static_cast<unsigned char>(c + 0x20);
    }
    // Stops at 0xDE: 0xDF is already a small letter, and adding 0x20 would turn it into 0xFF.
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) {
        return static_cast<unsigned char>(c + 0x20);
    }
    switch (c) {
        case 0x8A:
            return 0x9A;
        case 0x8C:
            return 0x9C;
        case 0x8E:
            return 0x9E;
        case 0x9F:
            return 0xFF;
        default:
            return c;
    }
}

std::string ToUpper1252(std::string_view text) {
    std::string out(text);
    for (char& ch : out) {
        ch = static_cast<char>(ToUpper1252(static_cast<unsigned char>(ch)));
    }
    return out;
}

// The text must be code page 1252 already. On UTF-8 the lead byte 0xC3 would become 0xE3 and break
// the sequence.
std::string ToLower1252(std::string_view text) {
    std::string out(text);
    for (char& ch : out) {
        ch = static_cast<char>(ToLower1252(static_cast<unsigned char>(ch)));
    }
    return out;
}

}  // namespace tavimo
