/*
 * Covers how text gets into the pad's pages: replacing a selection, appending to an open page,
 * counting lines, and copying words from page 1 to page 2 by looking them up in the dictionary.
 * The insertion tests work on a bare TextWindowContent, while the copy tests share a fixture with
 * a small dictionary, a page 2 and a prompter that records messages. Page 2 keeps its text between
 * copies within one test, so a test resets it where an earlier result would get in the way.
 */
#include "documents/PageCopyRules.h"

#include <gtest/gtest.h>

#include <string>

#include "support/LearnerInstallation.h"
#include "support/ListDictionary.h"
#include "support/ScriptedPrompter.h"

namespace tavimo {
namespace {

TEST(PadInsertion, ReplacesTheSelectionOrInsertsAtTheCaret) {
    struct Case {
        std::string text;
        std::size_t start, end, caret;
        std::string result;
        std::size_t caretAfter;
    };
    const Case cases[] = {
        {"abcdef", 1, 3, 0, "aXYdef", 3},    // selection replaced
        {"abcdef", 3, 1, 0, "aXYdef", 3},    // selection given backwards
        {"abcdef", 2, 2, 4, "abcdXYef", 6},  // no selection: at the caret
        {"abc", 0, 0, 99, "abcXY", 5},       // caret past the end
        {"abc", 2, 50, 0, "abXY", 4},        // selection running past the end
        {"", 0, 0, 0, "XY", 2},
    };
    for (const Case& c : cases) {
        TextWindowContent w{c.text, c.start, c.end, c.caret};
        InsertAtSelection(w, "XY");
        EXPECT_EQ(w.text, c.result) << c.text << ' ' << c.start << ' ' << c.end;
        EXPECT_EQ(w.caret, c.caretAfter);
        // The selection must collapse onto the caret, or a second insertion would overwrite the
        // text just added.
        EXPECT_EQ(w.selectionStart, w.caret);
        EXPECT_EQ(w.selectionEnd, w.caret);
    }
}

TEST(PadInsertion, OpenPadTakesTextsUpTo38CharactersWithALineBreak) {
    TextWindowContent page1{"top\r\n", 0, 0, 5};
    EXPECT_TRUE(AppendToOpenPad(page1, "CAT"));
    EXPECT_TRUE(AppendToOpenPad(page1, std::string(38, 'B')));
    EXPECT_EQ(page1.text, "top\r\nCAT\r\n" + std::string(38, 'B') + "\r\n");
    // 39 characters are refused outright, not shortened, and the page stays as it was.
    EXPECT_FALSE(AppendToOpenPad(page1, std::string(39, 'C')));
    EXPECT_EQ(page1.text, "top\r\nCAT\r\n" + std::string(38, 'B') + "\r\n");
}

TEST(PadInsertion, LineCountIsTheBreaksPlusOne) {
    EXPECT_EQ(PageLineCount(""), 1);
    EXPECT_EQ(PageLineCount("a"), 1);
    EXPECT_EQ(PageLineCount("a\r\nb\r\n"), 3);
}

struct PageCopy : ::testing::Test, test::LearnerInstallation {
    PageCopy() { test::FillDictionary(state, {{"CAT"}, {"DOG", 4}, {"BIRD"}}); }
    // Passes the fixture's own page 2, so the words, the caret and the line count carry over to
    // the next call in the same test.
    CopyResult Copy(std::string_view page1, bool found) {
        return CopyPage1Words(state, page1, page2, found, prompter);
    }
    TextWindowContent page2;
    test::ScriptedPrompter prompter;
};

TEST_F(PageCopy, FoundTakesMainAndCategoryWordsOnceAsFirstSpelt) {
    const CopyResult r = Copy("Cat, dog! cat XQZT", true);
    EXPECT_EQ(r.outcome, CopyOutcome::Done);
    // The second "cat" is a repeat whatever its case, XQZT is not in the dictionary, and "dog"
    // loses its exclamation mark, which leaves two words.
    EXPECT_EQ(r.copied, 2);
    EXPECT_EQ(page2.text, "Cat\r\ndog\r\n");
    EXPECT_TRUE(prompter.shown.empty());
}

TEST_F(PageCopy, NotFoundTakesOnlyValidWordsTheDictionaryLacks) {
    // "ox" is too short, "caf\xE9" holds a letter outside A to Z, both go nowhere; the 37-letter
    // word is passed over; line breaks end words.
    const std::string page1 =
        "xqzt ox\r\nCAT\r\ncaf\xE9 Xqzt\r\nzebra " + std::string(37, 'q') + " bird\r\nemu";
    const CopyResult r = Copy(page1, false);
    // CAT and bird are in the dictionary and Xqzt repeats xqzt, so xqzt, zebra and emu remain.
    EXPECT_EQ(r.copied, 3);
    EXPECT_EQ(page2.text, "xqzt\r\nzebra\r\nemu\r\n");
    page2.text.clear();
    // 36 letters is the longest word taken, one fewer than the word passed over above.
    EXPECT_EQ(Copy(std::string(36, 'q'), false).copied, 1);
}

TEST_F(PageCopy, InsertsAtPage2sCaretAndStopsAt600Lines) {
    // Caret 6 lies just behind "head" and its two-character line break, so the word lands between
    // the two lines.
    page2 = {"head\r\ntail", 0, 0, 6};
    Copy("cat", true);
    EXPECT_EQ(page2.text, "head\r\ncat\r\ntail");

    std::string full;
    for (int i = 0; i < 599; ++i) {
        full += "x\r\n";
    }
    page2 = {full, 0, 0, full.size()};  // 600 lines with the empty last one
    EXPECT_EQ(Copy("cat dog", true).copied, 0);
    EXPECT_EQ(page2.text, full);
    // Removing the last "x" and its break leaves 598 breaks, or 599 lines. "cat" brings the page
    // to 600, so "dog" no longer fits.
    full.resize(full.size() - 3);  // 599 lines: one word fits
    page2 = {full, 0, 0, full.size()};
    EXPECT_EQ(Copy("cat dog", true).copied, 1);
}

TEST_F(PageCopy, EmptyOrTinyPageAndMissingDictionary) {
    EXPECT_EQ(Copy("", true).outcome, CopyOutcome::EmptyPage);
    ASSERT_EQ(prompter.shown.size(), 1u);
    EXPECT_EQ(prompter.shown[0].text, "Unable to open edit window");
    EXPECT_EQ(prompter.shown[0].caption, "Warning!");
    // A page too short to hold a word has its own outcome and, unlike the empty page, shows no
    // message.
    EXPECT_EQ(Copy("ab", false).outcome, CopyOutcome::TooShort);
    EXPECT_EQ(prompter.shown.size(), 1u);

    std::filesystem::remove(progdata("sonddict.dis"));
    // The dictionary is checked before the page: the same empty text that gave EmptyPage above now
    // gives NoDictionary, without a message.
    EXPECT_EQ(Copy("", true).outcome, CopyOutcome::NoDictionary);
    EXPECT_EQ(Copy("xqzt", false).outcome, CopyOutcome::NoDictionary);
    EXPECT_EQ(prompter.shown.size(), 1u);
    EXPECT_TRUE(page2.text.empty());
}

}  // namespace
}  // namespace tavimo
