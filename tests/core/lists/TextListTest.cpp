/*
 * Turns pieces of text into word lists and checks which words are taken, which part of the text is
 * searched and what is returned when no list can be made. Settings stores the list size and letter
 * limits first, because MakeTextList reads them from the startup settings; Make then passes text,
 * selection and caret. Words and Bytes read the list file from disk, so each call sees what the
 * latest Make left there.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lists/TextList.h"
#include "support/LearnerInstallation.h"

namespace tavimo {
namespace {

using test::CText;
using test::Le16;
using test::Le32;
using test::LearnerInstallation;
using test::ReadBytes;

class TextListTest : public ::testing::Test {
  protected:
    void SetUp() override { Settings("5", "3", "9"); }
    void Settings(const char* size, const char* min, const char* max) {
        inst.info().SetText(rec::listSize, 0, size);
        inst.info().SetText(rec::minLetters, 0, min);
        inst.info().SetText(rec::maxLetters, 0, max);
    }
    std::vector<std::uint8_t> Bytes() { return ReadBytes(inst.progdata("wordtxt0.wrd")); }
    std::vector<std::string> Words() {
        const auto b = Bytes();
        std::vector<std::string> out;
        // An invalid list, state 0, reads as empty. Otherwise the links at 104 of each 108-byte
        // record are followed for the number of words in the header.
        if (b.size() < 14 || Le16(b, 4) == 0) {
            return out;
        }
        std::uint32_t at = Le32(b, 0);
        for (unsigned k = 0; k < Le16(b, 10); ++k) {
            out.push_back(CText(b, at, 41));
            at = Le32(b, at + 104);
        }
        return out;
    }
    // Equal selection ends mean that nothing is selected, so by default the caret at 0 chooses the
    // whole text.
    int Make(const std::string& text, std::size_t selStart = 0, std::size_t selEnd = 0,
             std::size_t caret = 0, int kind = 6, int listState = 8) {
        return MakeTextList(inst.state, {text, selStart, selEnd, caret}, kind, listState);
    }

    LearnerInstallation inst;
};

TEST_F(TextListTest, WordsAreUpperCasedAndListedOnce) {
    EXPECT_EQ(Make("the cat, THE Cat; dog"), 1);
    EXPECT_EQ(Words(), (std::vector<std::string>{"THE", "CAT", "DOG"}));
    const auto b = Bytes();
    EXPECT_EQ(Le16(b, 4), 8u);
    EXPECT_EQ(Le16(b, 10), 3u);
    EXPECT_EQ(Le16(b, 12), 6u);
    // The link of the third and last record holds the end marker. Repeated words add no record, as
    // case is levelled before words are compared.
    EXPECT_EQ(Le32(b, 14 + 2 * 108 + 104), 0xFFFFFFFFu);
    EXPECT_EQ(inst.state.currentList().State(true), 8);
    EXPECT_EQ(inst.state.currentList().WordCount(true), 3);
}

// Only the first 8 MiB of a text are searched for words.
TEST_F(TextListTest, WordsPastTheFirstEightMegabytesAreNotRead) {
    // The blanks end four bytes before the limit. "cat" and the blank after it fill those bytes,
    // and "dog" begins exactly at 8 MiB.
    std::string text((8u << 20) - 4, ' ');
    text += "cat dog";
    EXPECT_EQ(Make(text), 1);
    EXPECT_EQ(Words(), (std::vector<std::string>{"CAT"}));
}

TEST_F(TextListTest, WhichWordsCount) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> words;
    } cases[] = {
        {"lengths outside 3 to 9", "an owl elephantine elephant", {"OWL", "ELEPHANT"}},
        {"accented and joined words",
         "caf\xE9 don't well-known zebra",
         {"DON", "WELL", "KNOWN", "ZEBRA"}},
        {"digits separate words", "abc123def", {"ABC", "DEF"}},
        {"list size", "one two six ten red big", {"ONE", "TWO", "SIX", "TEN", "RED"}},
        {"lines", "one\r\ntwo\rsix\nten", {"ONE", "TWO", "SIX", "TEN"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Make(c.text), 1) << c.name;
        EXPECT_EQ(Words(), c.words) << c.name;
    }
    // Words of 38 letters or more are never taken, even with a high maximum.
    Settings("5", "3", "0");
    EXPECT_EQ(Make(std::string(38, 'a') + " " + std::string(37, 'b')), 1);
    EXPECT_EQ(Words(), std::vector<std::string>{std::string(37, 'B')});
}

TEST_F(TextListTest, SelectionOrCaretLineChoosesThePart) {
    const std::string text = "alpha bravo\r\ncharlie delta\r\necho foxtrot";
    struct Case {
        const char* name;
        std::size_t selStart, selEnd, caret;
        std::vector<std::string> words;
    } cases[] = {
        {"selection", 6, 18, 0, {"BRAVO", "CHARL"}},
        {"reversed selection", 18, 6, 0, {"BRAVO", "CHARL"}},
        {"caret in the second line", 0, 0, 16, {"DELTA", "ECHO"}},
        {"caret at the start", 0, 0, 0, {"ALPHA", "BRAVO", "DELTA", "ECHO"}},
        {"caret on the last line", 0, 0, 30, {"ECHO"}},
    };
    Settings("10", "4", "5");
    for (const Case& c : cases) {
        EXPECT_EQ(Make(text, c.selStart, c.selEnd, c.caret), 1) << c.name;
        EXPECT_EQ(Words(), c.words) << c.name;
    }
    // A caret line that starts later than the length less the minimum: the whole text.
    EXPECT_EQ(Make("alpha bravo\r\nab", 0, 0, 14), 1);
    EXPECT_EQ(Words(), (std::vector<std::string>{"ALPHA", "BRAVO"}));
}

TEST_F(TextListTest, NoUsableWordsEmptyTextAndNoFile) {
    // Text without a usable word gives 0 and leaves an invalid list, whereas an empty text has its
    // own result, 14.
    EXPECT_EQ(Make("an ox is by me"), 0);
    EXPECT_EQ(Le16(Bytes(), 4), 0u);
    EXPECT_EQ(inst.state.currentList().State(true), 0);
    EXPECT_EQ(Make(""), 14);
    // Missing settings take 5 words of 5 to 38 letters.
    Settings("0", "0", "0");
    EXPECT_EQ(
        Make("tiny words here, seven letter answers quickly forming lists nicely", 0, 0, 0, 5, 4),
        1);
    // "tiny" and "here" are below five letters, and the search ends once five words are found, so
    // "forming" and what follows are left out.
    EXPECT_EQ(Words(),
              (std::vector<std::string>{"WORDS", "SEVEN", "LETTER", "ANSWERS", "QUICKLY"}));
    EXPECT_EQ(Le16(Bytes(), 4), 4u);
    EXPECT_EQ(Le16(Bytes(), 12), 5u);
    // A list size above 50 cannot be finished.
    Settings("60", "3", "9");
    std::string many;
    // Makes 26 * 3 = 78 different three-letter words, enough for a list of 60, so the failure
    // comes from the size and not from a lack of words.
    for (char a = 'a'; a <= 'z'; ++a) {
        for (char b : {'x', 'y', 'z'}) {
            many += std::string{a, b, b} + " ";
        }
    }
    EXPECT_EQ(Make(many), 0);
    // Without an install folder the result is 4, even though the text has usable words.
    inst.info().SetText(rec::installFolder, 0, "");
    EXPECT_EQ(Make("the cat"), 4);
}

}  // namespace
}  // namespace tavimo
