/*
 * Checks the conversions between UTF-8 and code page 1252, the letter and case rules for that code
 * page, and the fixed-width text fields and number parsing. Each test feeds literal bytes to free
 * functions and compares the result, so no state passes between tests. Bytes above 0x7F are
 * written as escapes, which keeps the expected values independent of the source file's encoding.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "text/CodePage1252.h"
#include "text/FixedText.h"

namespace tavimo {
namespace {

// Covers the five bytes that code page 1252 leaves unassigned, such as 0x81, which must survive as
// well. Zero is left out. The counter is an int because an unsigned char would wrap before
// reaching 256.
TEST(CodePage1252, EveryByteSurvivesARoundTripThroughUtf8) {
    std::string all;
    for (int b = 1; b < 256; ++b) {
        all.push_back(static_cast<char>(b));
    }
    EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(all)), all);
}

TEST(CodePage1252, ConvertsTheCharactersThatDifferFromLatin1) {
    EXPECT_EQ(Cp1252ToUtf8("\x80"), "\xE2\x82\xAC");  // euro sign
    EXPECT_EQ(Cp1252ToUtf8("\x92"), "\xE2\x80\x99");  // right single quote
    EXPECT_EQ(Cp1252ToUtf8("caf\xE9"), "caf\xC3\xA9");
    EXPECT_EQ(Utf8ToCp1252("\xC5\x93"), "\x9C");  // oe ligature
}

// A well-formed character without a byte gives one replacement however long its sequence is, while
// a broken sequence gives one for each of its bytes: E2 82 becomes two.
TEST(CodePage1252, ReplacesWhatItCannotHoldAndMalformedInput) {
    EXPECT_EQ(Utf8ToCp1252("a\xC4\x80z"), "a?z");           // U+0100 has no byte
    EXPECT_EQ(Utf8ToCp1252("a\xE2\x82z"), "a??z");          // cut-off sequence
    EXPECT_EQ(Utf8ToCp1252("\xF0\x9F\x98\x80", '_'), "_");  // outside the plane
}

// A text file is taken as UTF-8 only when all of it is well-formed UTF-8; anything else is
// code page 1252 already, byte for byte.
TEST(CodePage1252, TextFilesAreUtf8OnlyWhenValid) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"caf\xC3\xA9 \xE2\x82\xAC", "caf\xE9 \x80"},  // UTF-8
        {"caf\xE9 \x80", "caf\xE9 \x80"},              // code page 1252
        {"plain words\r\n", "plain words\r\n"},
        {"\xC3\xA9 then caf\xE9", "\xC3\xA9 then caf\xE9"},  // mixed: not UTF-8
        {"\xC0\xAF", "\xC0\xAF"},                            // overlong
        {"\xED\xA0\x80", "\xED\xA0\x80"},                    // a surrogate
        {"\xF4\x90\x80\x80", "\xF4\x90\x80\x80"},            // past U+10FFFF
        {"na\xC3", "na\xC3"},                                // cut off at the end
    };
    for (const auto& [bytes, expected] : cases) {
        EXPECT_EQ(TextFileToCp1252(bytes), expected) << bytes;
    }
    // Validity does not depend on whether code page 1252 can hold the character; this one cannot
    // be converted, yet it is valid.
    EXPECT_TRUE(IsValidUtf8("\xF0\x9F\x98\x80"));
    EXPECT_FALSE(IsValidUtf8("\xE9"));
}

TEST(CodePage1252, LetterTest) {
    struct Case {
        unsigned char byte;
        bool letter;
    };
    // 0xD7 and 0xF7 are the multiplication and division signs, lying in the middle of the accented
    // letters, so a plain range check from 0xC0 to 0xFF would be wrong. 0x8A and 0x9F are letters
    // outside that range.
    const std::vector<Case> cases = {
        {'A', true},  {'z', true},  {'0', false},  {' ', false},  {'\'', false},
        {0xE9, true}, {0xC0, true}, {0xD7, false}, {0xF7, false}, {0x8A, true},
        {0x9F, true}, {0xFF, true}, {0x80, false}, {0xA9, false}, {0xDF, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsLetter1252(c.byte), c.letter) << "byte " << int(c.byte);
    }
}

// The distance between cases varies: E9 to C9 is 0x20, 9A to 8A is 0x10, and FF maps to 9F.
// Subtracting 0x20 from FF would give DF, the sharp s.
TEST(CodePage1252, CaseMappingCoversAccentedLetters) {
    EXPECT_EQ(ToUpper1252("caf\xE9 \xFF\x9A"), "CAF\xC9 \x9F\x8A");
    EXPECT_EQ(ToLower1252("CAF\xC9 \x9F\x8A"), "caf\xE9 \xFF\x9A");
    EXPECT_EQ(ToUpper1252("\xDF\xF7"), "\xDF\xF7");  // sharp s and division sign stay
}

TEST(FixedText, CutsLongTextAtTheFieldAndClearsTheRest) {
    std::vector<std::uint8_t> area(12, 0xAA);
    // The field is area[1] to area[8]: seven characters and a terminator, with guard bytes on both
    // sides.
    std::span<std::uint8_t> field(area.data() + 1, 8);
    WriteFixedText(field, "ABCDEFGHIJK");
    EXPECT_EQ(ReadFixedText(field), "ABCDEFG");
    EXPECT_EQ(area[8], 0);     // terminator inside the field
    EXPECT_EQ(area[0], 0xAA);  // neighbours untouched
    EXPECT_EQ(area[9], 0xAA);
    // The shorter text fills area[1] and area[2]; the rest of the field must be zeroed so that
    // nothing of the longer text remains.
    WriteFixedText(field, "AB");
    EXPECT_EQ(ReadFixedText(field), "AB");
    for (int i = 3; i < 9; ++i) {
        EXPECT_EQ(area[i], 0) << i;
    }
}

TEST(FixedText, ReadsAnUnterminatedFieldUpToItsWidth) {
    const std::uint8_t bytes[4] = {'W', 'O', 'R', 'D'};
    EXPECT_EQ(ReadFixedText(bytes), "WORD");
}

// Leading space and a sign are accepted, and reading stops at the first character that is not a
// digit, so "3.5" gives 3. Values out of range are held at INT_MAX or INT_MIN instead of wrapping.
TEST(FixedText, NumberConversionGivesZeroForNonNumbers) {
    struct Case {
        const char* text;
        int value;
    };
    const std::vector<Case> cases = {
        {"90", 90},
        {"", 0},
        {"abc", 0},
        {" 12x", 12},
        {"-5", -5},
        {"+7", 7},
        {"99999999999", INT_MAX},
        {"-99999999999", INT_MIN},
        {"0", 0},
        {"3.5", 3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TextToNumber(c.text), c.value) << '"' << c.text << '"';
    }
}

}  // namespace
}  // namespace tavimo
