/*
 * Checks the conversion between a word list file in Windows-1252 and the UTF-8 text shown for
 * editing. Decoding turns line ends into a plain line feed and remembers in a flag which kind the
 * file used; encoding needs that flag to restore the bytes.
 */
#include "documents/TextListFile.h"

#include <gtest/gtest.h>

#include <string>

namespace tavimo {
namespace {

// Every file byte comes back from a decode and encode, whatever line ends the file uses.
TEST(TextListFile, RoundTripsTheFilesBytes) {
    struct Case {
        const char* name;
        std::string bytes;
        std::string shown;  // UTF-8
        bool crlf;
    };
    // A lone carriage return becomes the private-use character U+E00D, so encoding can tell it
    // from a line end. Those literals are split because "b" would otherwise be read as another hex
    // digit.
    const Case cases[] = {
        {"crlf", "cat\r\ndog\r\n", "cat\ndog\n", true},
        {"lf only", "cat\ndog", "cat\ndog", false},
        {"no line end", "cat", "cat", true},
        {"empty", "", "", true},
        {"1252 letters", "caf\xE9\r\n\x80 na\xEFve\xA0\r\n",
         "caf\xC3\xA9\n\xE2\x82\xAC na\xC3\xAFve\xC2\xA0\n", true},
        {"undefined bytes", std::string("\x81\x8D\x8F\x90\x9D", 5),
         "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D", true},
        {"lone carriage returns", "a\rb\r\r\nc",
         "a\xEE\x80\x8D"
         "b\xEE\x80\x8D\nc",
         true},
        {"lone carriage return, no crlf", "a\rb\n",
         "a\xEE\x80\x8D"
         "b\n",
         false},
        {"zero byte", std::string("a\0b\r\n", 5), std::string("a\0b\n", 4), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TextListText text = DecodeTextList(c.bytes);
        EXPECT_EQ(text.utf8, c.shown);
        EXPECT_EQ(text.crlf, c.crlf);
        EXPECT_EQ(EncodeTextList(text.utf8, text.crlf), c.bytes);
    }
}

TEST(TextListFile, NewLinesTakeTheFilesLineEndAndUnknownCharactersBecomeQuestionMarks) {
    EXPECT_EQ(EncodeTextList("cat\ndog\n", true), "cat\r\ndog\r\n");
    EXPECT_EQ(EncodeTextList("cat\ndog\n", false), "cat\ndog\n");
    // Each character gives one question mark, whether it takes three bytes or four.
    EXPECT_EQ(EncodeTextList("\xE4\xB8\xAD x \xF0\x9F\x90\x9D", true), "? x ?");
}

}  // namespace
}  // namespace tavimo
