/*
 * Verifies how the outcome of making a list changes the application state and which warning goes
 * with it, for lists made from the pad and from a text window. Both routes set the ready flags in
 * AppState, and a success on one side withdraws the other's. The last test covers the proposed
 * file name and the title of a new list.
 */
#include "documents/TextListRules.h"

#include <gtest/gtest.h>

#include "lists/TextList.h"
#include "strings/DocumentStrings.h"

namespace tavimo {
namespace {

TEST(PadList, ResultsSetTheFlagsAndChooseTheWarning) {
    struct Case {
        int result;
        bool padReady;
        bool beep;
        std::string message;
    };
    const std::string noList =
        "Unable to produce a Spelling Bee list \r\n Check your minimum and maximum word lengths";
    const Case cases[] = {
        {text_list::kWritten, true, false, ""},
        {text_list::kNoList, false, true, noList},
        {text_list::kNoFile, false, false, "Unable to write a new word file"},
        {text_list::kEmptyText, false, false, noList},
        {7, false, false, noList},
    };
    for (const Case& c : cases) {
        AppState state;
        state.TextListReady = true;
        // Starting from the opposite of the expected value makes the check fail if the flag is
        // left untouched.
        state.PadListReady = !c.padReady;
        const PadListOutcome o = ApplyPadListResult(state, c.result);
        EXPECT_EQ(state.PadListReady, c.padReady) << c.result;
        EXPECT_EQ(o.beep, c.beep) << c.result;
        if (c.message.empty()) {
            EXPECT_EQ(o.messageId, 0);
            // Only a written pad list takes over from the text list.
            EXPECT_FALSE(state.TextListReady);
        } else {
            EXPECT_EQ(LoadMessageText(o.messageId), c.message);
            EXPECT_EQ(LoadCaption(o.captionId), "Warning! No list produced.");
            EXPECT_TRUE(state.TextListReady);  // a failed pad list leaves the text list alone
        }
    }
}

TEST(TextListWindow, MakeListResultsAndTheWindowCount) {
    AppState state;
    state.PadListReady = true;
    ApplyTextListResult(state, text_list::kWritten);
    EXPECT_TRUE(state.TextListReady);
    EXPECT_FALSE(state.PadListReady);
    state.PadListReady = true;
    ApplyTextListResult(state, text_list::kNoList);
    // A failed text list withdraws its own flag but leaves the pad list ready, the mirror of the
    // pad's rule.
    EXPECT_FALSE(state.TextListReady);
    EXPECT_TRUE(state.PadListReady);

    state.TextListWindowOpened();
    state.TextListWindowOpened();
    EXPECT_EQ(state.OpenTextLists, 2);
    state.TextListReady = true;
    state.TextListWindowClosed();
    // Closing one window ends the ready state although another is still counted as open.
    EXPECT_FALSE(state.TextListReady);
    state.TextListWindowClosed();
    state.TextListWindowClosed();  // never below 0
    EXPECT_EQ(state.OpenTextLists, 0);
}

TEST(TextListWindow, NewListProposesANumberedFileInBeeFiles) {
    const std::filesystem::path program = "prog";
    EXPECT_EQ(ProposedTextListPath(program, 1), program / "mydata" / "beefiles" / "Text List1.txt");
    EXPECT_EQ(ProposedTextListPath(program, 12).filename(), "Text List12.txt");
    // The number appears in the proposed file name, not in the title.
    EXPECT_EQ(NewTextListTitle(), "Text List - Untitled");
}

}  // namespace
}  // namespace tavimo
