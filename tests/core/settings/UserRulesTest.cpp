/*
 * Checks the rules behind the user wizard and the change-user, category, new-user and startup-user
 * pages, using an installation folder built in a temporary directory. Tests call the page
 * functions with one AppState and a ScriptedPrompter, whose list of shown messages is then
 * compared word for word. Results are looked at in two places: the live record inside the
 * AppState, and a second copy read from disk, which tells whether a page really saved. Several
 * tests pass rows or stored values outside the valid range and expect slot or category 0 back.
 */
#include <gtest/gtest.h>

#include "settings/StartupInfoFile.h"
#include "settings/UserRules.h"
#include "support/ScriptedPrompter.h"
#include "support/TempFolder.h"

namespace tavimo {
namespace {

class UserRulesTest : public ::testing::Test {
  protected:
    // The folders must exist before the default record is made. If that fails, the fatal assertion
    // keeps the test body from running, so info() is not used without a record.
    void SetUp() override {
        test::MakeInstallationFolders(dir.path(), true);
        state.setCurrentDirectory(dir.path());
        ASSERT_TRUE(MakeDefaultStartupInfo(state));
    }
    // Gives the live record, so edits made through it stay in memory until something saves the
    // state.
    StartupInfo& info() { return *state.GetStartupInfo(); }
    // The record as saved on disk.
    StartupInfo Saved() {
        // A new AppState knows nothing of the fixture's edits, so the values returned can only
        // come from the file. The record is returned by value because reread ends with this
        // function.
        AppState reread;
        EXPECT_EQ(ReadStartupInfo(reread, dir.path()), 1);
        return *reread.GetStartupInfo();
    }
    // Takes away the folder that holds tvminf32.cfg, so a later save fails while the record in
    // memory is untouched.
    void BreakSaving() { std::filesystem::remove_all(dir / "progdata"); }

    test::TempFolder dir;
    AppState state;
    test::ScriptedPrompter prompter;
};

TEST_F(UserRulesTest, WizardNeedsASlotAndFallsBackToSlotZero) {
    EXPECT_FALSE(WizardMayLeaveSlotPage(-1, prompter));
    ASSERT_EQ(prompter.shown.size(), 1u);
    EXPECT_EQ(prompter.shown[0].text, "You must first select a user slot");
    EXPECT_EQ(prompter.shown[0].caption, "Information");
    // Row 9 is accepted, while rows 10 and -1 below both turn into slot 0 and row 4 stays 4.
    EXPECT_TRUE(WizardMayLeaveSlotPage(9, prompter));
    EXPECT_EQ(WizardSlotFromRow(10), 0);
    EXPECT_EQ(WizardSlotFromRow(-1), 0);
    EXPECT_EQ(WizardSlotFromRow(4), 4);

    // Slot 11 does not exist, so the page shows slot 0 and warns. The checks use back() because
    // the message from the first call is still in the list.
    const WizardNamePage page = LoadWizardNamePage(state, 11, prompter);
    EXPECT_EQ(page.slot, 0);
    EXPECT_EQ(prompter.shown.back().text, "Bad user selection!");
    EXPECT_EQ(prompter.shown.back().caption, "Warning");
}

TEST_F(UserRulesTest, WizardNamePageShowsTheSlotsNameAndVariant) {
    // Loading the page also writes to the record: with both flags at 0, englishUS is 1 afterwards.
    info().SetText(rec::userName, 3, "");
    info().SetInt(rec::englishUK, 3, 0);
    info().SetInt(rec::englishUS, 3, 0);
    WizardNamePage page = LoadWizardNamePage(state, 3, prompter);
    EXPECT_EQ(page.name, "Free slot");
    EXPECT_TRUE(page.freeSlot);
    EXPECT_FALSE(page.englishUK);
    EXPECT_EQ(info().Int(rec::englishUS, 3), 1);  // a slot that is not U.K. becomes U.S.

    // Slot 4 still has its default name, which has two spaces, while the empty name of slot 3 was
    // shown with one. Both spellings count as free.
    info().SetInt(rec::englishUK, 4, 1);
    page = LoadWizardNamePage(state, 4, prompter);
    EXPECT_EQ(page.name, "Free  slot");
    EXPECT_TRUE(page.freeSlot);
    EXPECT_TRUE(page.englishUK);
    EXPECT_TRUE(prompter.shown.empty());

    // A name that merely begins like the free marker belongs to a user, so the whole name has to
    // match.
    info().SetText(rec::userName, 5, "Free slots");
    EXPECT_FALSE(LoadWizardNamePage(state, 5, prompter).freeSlot);
}

TEST_F(UserRulesTest, WizardFinishStoresNameAndVariantOrRefusesTheLength) {
    // The rows sit on both sides of each limit: 2 letters are refused and 3 accepted, 29 accepted
    // and 30 refused.
    struct Case {
        std::string name;
        bool stored;
    } cases[] = {
        {"Al", false}, {"Ann", true}, {std::string(29, 'x'), true}, {std::string(30, 'x'), false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Resets the record in memory and on disk for each case. Without it the refused 30-letter
        // name would find the 29-letter one still in slot 6 instead of the default.
        MakeDefaultStartupInfo(state);
        ASSERT_TRUE(SaveStartupInfo(state));
        prompter.shown.clear();
        EXPECT_EQ(FinishNewUserWizard(state, 6, c.name, true, prompter), c.stored);
        const StartupInfo saved = Saved();
        EXPECT_EQ(saved.Text(rec::userName, 6), c.stored ? c.name : "Free  slot");
        // The wizard is finished with U.K. chosen, so a stored case flips the default flags from 0
        // and 1 to 1 and 0, and a refused case leaves them.
        EXPECT_EQ(saved.Int(rec::englishUK, 6), c.stored ? 1 : 0);
        EXPECT_EQ(saved.Int(rec::englishUS, 6), c.stored ? 0 : 1);
        EXPECT_EQ(prompter.shown.size(), c.stored ? 0u : 1u);
        if (!c.stored) {
            EXPECT_EQ(prompter.shown[0].text, "Your name should be between 3 and 29 characters");
            EXPECT_EQ(prompter.shown[0].caption, "Warning!");
        }
    }
    EXPECT_EQ(state.GetCurrentUser(), 0);  // the wizard never changes the current user

    BreakSaving();
    prompter.shown.clear();
    // The result says that the name was accepted, not that it reached the disk. A failed save is
    // told only by the message, and the live record keeps "Bob".
    EXPECT_TRUE(FinishNewUserWizard(state, 6, "Bob", false, prompter));
    ASSERT_EQ(prompter.shown.size(), 1u);
    EXPECT_EQ(prompter.shown[0].text, "Unable to save changes!");
    EXPECT_EQ(prompter.shown[0].caption, "WARNING!");
    EXPECT_EQ(info().Text(rec::userName, 6), "Bob");
}

TEST_F(UserRulesTest, ChangeUserPageMakesTheSelectionCurrentAndSavesOnLeaving) {
    EXPECT_EQ(ChangeUserSelect(state, 5), 5);
    EXPECT_EQ(state.GetCurrentUser(), 5);
    EXPECT_EQ(ChangeUserSelect(state, 14), 0);
    ChangeUserLeave(state, 8, prompter);
    EXPECT_EQ(state.GetCurrentUser(), 8);
    // Leaving with no row selected is not an error: slot 0 becomes the current user and no message
    // appears.
    ChangeUserLeave(state, -1, prompter);
    EXPECT_EQ(state.GetCurrentUser(), 0);
    EXPECT_TRUE(std::filesystem::exists(dir / "progdata/tvminf32.cfg"));
    EXPECT_TRUE(prompter.shown.empty());
}

TEST_F(UserRulesTest, CategoryPageNamesAFreeCategory) {
    state.SetCurrentUser(1);
    // Category 70 is out of range. Asking for the selection returns 0 and also repairs the stored
    // value.
    info().SetInt(rec::currentCategory, 1, 70);
    EXPECT_EQ(CategoryPageSelection(state), 0);
    EXPECT_EQ(info().Int(rec::currentCategory, 1), 0);

    // A named category is taken at once, without asking.
    int asked = 0;
    // Builds a callback that counts its runs and gives a fixed answer. The answer is captured by
    // copy because the callback outlives the parameter, and asked by reference so that all
    // callbacks share one count.
    auto ask = [&](std::optional<std::string> answer) {
        return [&asked, answer] {
            ++asked;
            return answer;
        };
    };
    EXPECT_FALSE(CategoryPageApply(state, 9, ask("never"), prompter).renamed);
    EXPECT_EQ(info().Int(rec::currentCategory, 1), 9);
    EXPECT_EQ(asked, 0);

    // Cancel, then a name the dialog refused, change nothing.
    EXPECT_FALSE(CategoryPageApply(state, 13, ask(std::nullopt), prompter).renamed);
    // The empty input has already become "Free" here, and that answer brings the warning.
    // Cancelling was silent, so exactly one message is expected.
    EXPECT_FALSE(CategoryPageApply(state, 13, ask(CategoryNameFromInput("")), prompter).renamed);
    EXPECT_EQ(info().Text(rec::categoryName, 13), "Free");
    EXPECT_EQ(info().Int(rec::currentCategory, 1), 9);
    ASSERT_EQ(prompter.shown.size(), 1u);
    EXPECT_EQ(prompter.shown[0].text, "Category name between 1 and 24 characters");
    EXPECT_EQ(prompter.shown[0].caption, "Warning!");

    const CategoryApplied named = CategoryPageLeave(state, 13, ask("Owl"), prompter);
    EXPECT_TRUE(named.renamed);
    EXPECT_EQ(named.row, 13);
    const StartupInfo saved = Saved();
    EXPECT_EQ(saved.Text(rec::categoryName, 13), "Owl");
    EXPECT_EQ(saved.Int(rec::currentCategory, 1), 13);
    // Three questions: the cancelled one, the refused one and "Owl". Category 9 was taken without
    // running its callback.
    EXPECT_EQ(asked, 3);
}

// The limit is inclusive: 24 letters pass unchanged and 25 do not.
TEST(CategoryInputTest, EmptyOrLongNamesComeBackAsFree) {
    EXPECT_EQ(CategoryNameFromInput(""), "Free");
    EXPECT_EQ(CategoryNameFromInput(std::string(25, 'a')), "Free");
    EXPECT_EQ(CategoryNameFromInput(std::string(24, 'a')), std::string(24, 'a'));
    EXPECT_EQ(CategoryNameFromInput("X"), "X");
}

// The page takes no slot number, so the name lands in whichever slot is current, here 4. Success
// shows a message too, unlike in the wizard.
TEST_F(UserRulesTest, NewUserPageRenamesTheCurrentSlot) {
    state.SetCurrentUser(4);
    EXPECT_FALSE(ConfirmNewUserName(state, "Jo", prompter));
    EXPECT_EQ(prompter.shown.back().text, "Your name should be between 3 and 29 characters");
    EXPECT_TRUE(ConfirmNewUserName(state, "Joanna", prompter));
    EXPECT_EQ(prompter.shown.back().text, "Confirmed");
    EXPECT_EQ(prompter.shown.back().caption, "Information.");
    EXPECT_EQ(Saved().Text(rec::userName, 4), "Joanna");
}

TEST_F(UserRulesTest, StartupUserPageStoresChoiceAndFlag) {
    // User 12 is out of range, so loading the page returns 0 and puts 0 in the record as well.
    info().SetInt(rec::startupUser, 0, 12);
    const StartupUserPage page = LoadStartupUserPage(state);
    EXPECT_EQ(page.startupUser, 0);
    EXPECT_TRUE(page.lastUserStarts);
    EXPECT_EQ(info().Int(rec::startupUser), 0);

    StartupUserLeave(state, 7, false, prompter);
    StartupInfo saved = Saved();
    EXPECT_EQ(saved.Int(rec::startupUser), 7);
    EXPECT_EQ(saved.Int(rec::lastUserStarts), 0);
    // Slot 10 is one past the last, so 0 is saved, while the flag is stored as given.
    StartupUserLeave(state, 10, true, prompter);
    saved = Saved();
    EXPECT_EQ(saved.Int(rec::startupUser), 0);
    EXPECT_EQ(saved.Int(rec::lastUserStarts), 1);
}

}  // namespace
}  // namespace tavimo
