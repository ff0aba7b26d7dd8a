/*
 * Checks the rules behind the main window by calling them directly, with no window made. The
 * fixture builds an installation in a temporary folder with a default settings record and user 2
 * current; tests plant values in that record, call a rule on the shared state, then compare both
 * the returned rows and what the record holds afterwards. Messages go to a scripted prompter that
 * keeps them for inspection. Rules that need no record, such as command enabling and window
 * placement, are run from plain tables of cases.
 */
#include <gtest/gtest.h>

#include "app/CommandTable.h"
#include "app/MainFrameRules.h"
#include "settings/StartupInfoFile.h"
#include "strings/StringTable.h"
#include "support/ScriptedPrompter.h"
#include "support/TempFolder.h"

namespace tavimo {
namespace {

// A state with the default record of an installation folder, current user 2.
class MainFrameRulesTest : public ::testing::Test {
  protected:
    // The current directory is set before the default record is made from the state. A failed
    // assertion here stops the test body from running, which matters because info() dereferences
    // the record without a check.
    void SetUp() override {
        test::MakeInstallationFolders(dir.path(), true);
        state.setCurrentDirectory(dir.path());
        ASSERT_TRUE(MakeDefaultStartupInfo(state));
        state.SetCurrentUser(2);
    }
    StartupInfo& info() { return *state.GetStartupInfo(); }
    // Stores raw text for user 2, so that values such as "ab" or an empty string can be planted,
    // which an integer setter could not do.
    void Set(const Field& f, const char* text) { info().SetText(f, 2, text); }

    // Declared before the state so that it is destroyed after it.
    test::TempFolder dir;
    AppState state;
    test::ScriptedPrompter prompter;
};

// Rows are offsets and not values: a list size n is row n - 1, and a minimum or maximum of n
// letters is row n - 3. So size 6, minimum 4, maximum 6 become rows 5, 1, 3. Category and user
// rows equal their numbers, and -1 means that no row is selected.
struct BarCase {
    const char* name;
    const char* listSize;
    const char* minimum;
    const char* maximum;
    int category;
    DialogBarSelection fill;    // category, user, size, min, max rows
    DialogBarSelection resync;  // the same after a change of user or settings
    const char* sizeAfterResync;
};

// Filling and resyncing fall back differently, and both ways are pinned. Size "0" fills as row 9
// (size 10) but resyncs to -1, while "60" fills as -1 and resyncs to row 9. A maximum of "38", one
// past the last row, fills as row 6 (9 letters) and resyncs to row 2 (5 letters). Text that is not
// a number behaves like zero.
TEST_F(MainFrameRulesTest, FillAndResyncFollowTheirFallbacks) {
    const BarCase cases[] = {
        {"defaults", "6", "4", "6", 5, {5, 2, 5, 1, 3}, {5, 2, 5, 1, 3}, "6"},
        {"zeros", "0", "0", "0", 0, {0, 2, 9, 0, 6}, {0, 2, -1, 0, 2}, "0"},
        {"outOfRange", "60", "13", "38", 70, {0, 2, -1, 2, 6}, {0, 2, 9, 0, 2}, "10"},
        {"negative", "-1", "2", "2", -3, {0, 2, -1, 2, 6}, {0, 2, 9, 0, 2}, "10"},
        {"edges", "50", "12", "37", 63, {63, 2, 49, 9, 34}, {63, 2, 49, 9, 34}, "50"},
        {"nonNumeric", "ab", "x", "", 1, {1, 2, 9, 0, 6}, {1, 2, -1, 0, 2}, "ab"},
    };
    for (const BarCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The values are planted again before each call because the calls write to the record:
        // category 70 is stored back as 0 by both, and a resync can replace the size.
        for (bool resync : {false, true}) {
            Set(rec::listSize, c.listSize);
            Set(rec::minLetters, c.minimum);
            Set(rec::maxLetters, c.maximum);
            info().SetInt(rec::currentCategory, 2, c.category);
            const DialogBarSelection got = resync ? ResyncDialogBar(state) : FillDialogBar(state);
            const DialogBarSelection& want = resync ? c.resync : c.fill;
            EXPECT_EQ(got.category, want.category) << resync;
            EXPECT_EQ(got.user, want.user) << resync;
            EXPECT_EQ(got.listSize, want.listSize) << resync;
            EXPECT_EQ(got.minimum, want.minimum) << resync;
            EXPECT_EQ(got.maximum, want.maximum) << resync;
            EXPECT_EQ(info().Int(rec::currentCategory, 2), want.category) << resync;
            if (resync) {
                // The size is rewritten where the resync fell back to row 9, so "60" and "-1"
                // become "10". "0" and "ab" select no row and keep their text.
                EXPECT_EQ(info().Text(rec::listSize, 2), c.sizeAfterResync);
            }
        }
    }
}

// Pointers to the choosing function and to the field it changes let one loop drive the three
// choices. The returned row is what the box must show afterwards, which for a refused choice is
// the earlier one.
struct ChoiceCase {
    const char* name;
    int (*choose)(AppState&, int);
    const Field* field;
    const char* minimum;  // stored before the choice
    const char* maximum;
    const char* listSize;
    int row;
    int shownRow;
    const char* stored;  // the field afterwards
};

// A minimum may equal the maximum but not pass it: with maximum 6, row 3 (6 letters) is stored and
// row 4 (7 letters) goes back to row 1. A stored maximum of "0" counts as 10, so row 7 is still
// accepted. Row 10 (13 letters) is refused even under a maximum of 30. Going back never repairs
// the record: with "0" stored as the maximum, row 7 is shown and "0" stays.
TEST_F(MainFrameRulesTest, ChoicesTakeValidRowsAndOtherwiseGoBack) {
    const ChoiceCase cases[] = {
        {"sizeTaken", ChooseListSize, &rec::listSize, "4", "6", "6", 11, 11, "12"},
        {"sizeBeyond", ChooseListSize, &rec::listSize, "4", "6", "6", 50, 5, "6"},
        {"sizeNoRowZeroStored", ChooseListSize, &rec::listSize, "4", "6", "0", -1, 9, "0"},
        {"minTaken", ChooseMinimum, &rec::minLetters, "4", "6", "6", 2, 2, "5"},
        {"minEqualToMax", ChooseMinimum, &rec::minLetters, "4", "6", "6", 3, 3, "6"},
        {"minAboveMax", ChooseMinimum, &rec::minLetters, "4", "6", "6", 4, 1, "4"},
        {"minAboveMaxFallback10", ChooseMinimum, &rec::minLetters, "4", "0", "6", 7, 7, "10"},
        {"minBeyond12", ChooseMinimum, &rec::minLetters, "0", "30", "6", 10, 0, "0"},
        {"maxTaken", ChooseMaximum, &rec::maxLetters, "4", "6", "6", 9, 9, "12"},
        {"maxBelowMin", ChooseMaximum, &rec::maxLetters, "8", "9", "6", 3, 6, "9"},
        {"maxBelowMinFallback3", ChooseMaximum, &rec::maxLetters, "0", "9", "6", 0, 0, "3"},
        {"maxBackToFallback10", ChooseMaximum, &rec::maxLetters, "8", "0", "6", 1, 7, "0"},
    };
    // The three fields are planted for every case, since an accepted choice in one would otherwise
    // change the limits of the next.
    for (const ChoiceCase& c : cases) {
        SCOPED_TRACE(c.name);
        Set(rec::minLetters, c.minimum);
        Set(rec::maxLetters, c.maximum);
        Set(rec::listSize, c.listSize);
        EXPECT_EQ(c.choose(state, c.row), c.shownRow);
        EXPECT_EQ(info().Text(*c.field, 2), c.stored);
    }
}

// Categories 13 and 64 are turned down for different reasons: 13 is a free slot, and 64 is one
// past 63, the highest number the fill test accepts. In both cases the previous number is returned
// and the record is left alone.
TEST_F(MainFrameRulesTest, ChoosingAFreeCategoryKeepsThePreviousOne) {
    info().SetInt(rec::currentCategory, 2, 5);
    EXPECT_EQ(ChooseCategory(state, 13), 5);  // "Free"
    EXPECT_EQ(ChooseCategory(state, 64), 5);
    EXPECT_EQ(info().Int(rec::currentCategory, 2), 5);
    EXPECT_EQ(ChooseCategory(state, 23), 23);
    EXPECT_EQ(info().Int(rec::currentCategory, 2), 23);
}

// A refusal returns the current user's row, so the caller can put the box back. A row that names
// no user is handled otherwise: 12 is not refused but makes user 0 current.
TEST_F(MainFrameRulesTest, ChoosingAUserIsRefusedWhileTheScrapPadIsOpen) {
    state.ScrapPadOpen = true;
    const UserChoice refused = ChooseUser(state, 7, prompter);
    EXPECT_FALSE(refused.changed);
    EXPECT_EQ(refused.row, 2);
    EXPECT_EQ(state.GetCurrentUser(), 2);
    ASSERT_EQ(prompter.shown.size(), 1u);
    EXPECT_EQ(prompter.shown[0].text, "Close your Scrap Pad if you want to change users!");
    EXPECT_EQ(prompter.shown[0].caption, "Information");

    state.ScrapPadOpen = false;
    EXPECT_EQ(ChooseUser(state, 7, prompter).row, 7);
    EXPECT_EQ(state.GetCurrentUser(), 7);
    EXPECT_EQ(ChooseUser(state, 12, prompter).row, 0);
    EXPECT_EQ(state.GetCurrentUser(), 0);
}

// A list is usable when its state and kind fit together: state 8 needs kind 6, state 4 needs kind
// 5, state 2 takes either, and state 1 takes neither. A known state is reported even when the kind
// does not fit, so state 8 with kind 5 gives state 8 and source 0. When the leading flag is false,
// both results are 0.
TEST(TextListAvailabilityTest, StateAndKindDecideTheSource) {
    struct Case {
        TextListHeader header;
        int state, source;
    } cases[] = {
        {{false, 8, 6, 3}, 0, 0}, {{true, 8, 6, 3}, 8, 6}, {{true, 8, 5, 3}, 8, 0},
        {{true, 4, 5, 3}, 4, 5},  {{true, 4, 6, 3}, 4, 0}, {{true, 2, 5, 3}, 2, 5},
        {{true, 2, 6, 3}, 2, 6},  {{true, 2, 1, 3}, 2, 0}, {{true, 1, 6, 3}, 1, 0},
        {{true, 3, 6, 3}, 0, 0},  {{true, 0, 6, 3}, 0, 0},
    };
    for (const Case& c : cases) {
        const TextListAvailability got = ComputeTextListAvailability(c.header);
        EXPECT_EQ(got.textListState, c.state) << c.header.state << '/' << c.header.kind;
        EXPECT_EQ(got.listSource, c.source) << c.header.state << '/' << c.header.kind;
    }
}

// The planted file is 14 bytes, low byte first, and ends where firstRecord says the records begin.
// The word count of 3 can therefore come from nothing but the header.
TEST_F(MainFrameRulesTest, ProbeReadsTheUsersTextWordUseHeader) {
    EXPECT_EQ(ProbeTextList(state).listSource, 0);  // no file
    // firstRecord 14, state 8, tableOffset 0, wordCount 3, listKind 6.
    test::WriteBytes(dir / "progdata/wordtxt2.wrd", {14, 0, 0, 0, 8, 0, 0, 0, 0, 0, 3, 0, 6, 0});
    const TextListAvailability got = ProbeTextList(state);
    EXPECT_EQ(got.textListState, 8);
    EXPECT_EQ(got.listSource, 6);
    EXPECT_EQ(state.currentList().WordCount(true), 3);
    // The file belongs to user 2. After the switch the probe must give state 0 and not keep the 8
    // it found before.
    state.SetCurrentUser(3);
    EXPECT_EQ(ProbeTextList(state).textListState, 0);
}

// The texts are compared exactly, blanks included: "Sound ON " ends in a blank and so is as long
// as "Sound OFF". The count of 7 passed here is shown as 0 because there is no list.
TEST_F(MainFrameRulesTest, StatusPanesShowTheUsersSettings) {
    StatusPanes p = ComputeStatusPanes(&info(), 2, 0, 0, 7);
    EXPECT_EQ(p.listKind, "Empty List");
    EXPECT_EQ(p.total, "Make list total = 0");
    EXPECT_EQ(p.sound, "Sound ON ");
    EXPECT_EQ(ComputeStatusPanes(&info(), 2, 0, 0, 7, true).sound, "Sound ON (no device)");
    EXPECT_EQ(p.listType, "Dictionary List: Random words");
    EXPECT_EQ(p.language, "Language: U.S.");

    info().SetInt(rec::userSoundOn, 2, 0);
    info().SetInt(rec::predefined, 2, 1);
    info().SetInt(rec::oneLetter, 2, 1);
    info().SetInt(rec::englishUS, 2, 0);
    p = ComputeStatusPanes(&info(), 2, 6, 6, 7);
    EXPECT_EQ(p.listKind, "Text File");
    EXPECT_EQ(p.total, "Make list total = 7");
    EXPECT_EQ(p.sound, "Sound OFF");
    // The missing device is mentioned while the user's sound is on; once it is off, the same flag
    // changes nothing.
    EXPECT_EQ(ComputeStatusPanes(&info(), 2, 6, 6, 7, true).sound, "Sound OFF");
    EXPECT_EQ(p.listType, "Dictionary List: Predefined start");
    EXPECT_EQ(p.language, "Language: U.K.");

    // Predefined is still 1 from the step before, so this also shows that failures only takes
    // precedence over it.
    info().SetInt(rec::failuresOnly, 2, 1);
    p = ComputeStatusPanes(&info(), 2, 5, 5, 2);
    EXPECT_EQ(p.listKind, "Scrap Pad");
    EXPECT_EQ(p.listType, "Dictionary List: Failures only");

    // Without a record the list values passed in are ignored too: 5, 5 and 2 still give an empty
    // list and a total of 0.
    p = ComputeStatusPanes(nullptr, 2, 5, 5, 2);
    EXPECT_EQ(p.listKind + "|" + p.total + "|" + p.sound + "|" + p.listType + "|" + p.language,
              "Empty List|Make list total = 0|No Sound|No list type|No Language");
    p = InitialStatusPanes();
    EXPECT_EQ(p.total + "|" + p.listType + "|" + p.language,
              "Make list total =0|No type|No settings");
}

// The prompter is not cleared between the two toggles, so the single message at the end proves
// that the first one was silent.
TEST_F(MainFrameRulesTest, SoundToggleSavesAndNamesTheUser) {
    info().SetText(rec::userName, 2, "Anna");
    SoundItem item = SoundMenuItem(info(), 2);
    EXPECT_EQ(item.text, "Anna: Sound  &On");
    EXPECT_TRUE(item.checked);

    EXPECT_FALSE(ToggleUserSound(state, prompter));
    item = SoundMenuItem(info(), 2);
    EXPECT_EQ(item.text, "Anna: Sound &Off ");
    EXPECT_FALSE(item.checked);
    EXPECT_TRUE(prompter.shown.empty());
    // A fresh state reads the record from disk, which shows that the toggle saved the setting and
    // did not only change it in memory.
    AppState reread;
    ASSERT_EQ(ReadStartupInfo(reread, dir.path()), 1);
    EXPECT_EQ(reread.GetStartupInfo()->Int(rec::userSoundOn, 2), 0);

    // With the folder gone the save cannot succeed. The user is told, but the toggle is not
    // undone: the sound goes from 0 to 1 in memory.
    std::filesystem::remove_all(dir / "progdata");
    EXPECT_TRUE(ToggleUserSound(state, prompter));
    ASSERT_EQ(prompter.Texts(), std::vector<std::string>{"Error in writing user Information."});
    EXPECT_EQ(info().Int(rec::userSoundOn, 2), 1);
}

// The conditions build up from step to step, so the order of the assignments matters. State 8
// alone does not enable the text bee; the list source must be set as well.
TEST(CommandEnablingTest, FollowsTheWindowFlags) {
    FrameConditions c;
    EXPECT_TRUE(CommandEnabled(cmd::kNewUserWizard, c));
    EXPECT_TRUE(CommandEnabled(cmd::kOpenScrapPad, c));
    EXPECT_FALSE(CommandEnabled(cmd::kCloseActive, c));
    EXPECT_FALSE(CommandEnabled(cmd::kMakeList, c));
    EXPECT_FALSE(CommandEnabled(cmd::kTextBee, c));
    c.scrapPadOpen = true;
    EXPECT_FALSE(CommandEnabled(cmd::kNewUserWizard, c));
    EXPECT_FALSE(CommandEnabled(cmd::kOpenScrapPad, c));
    EXPECT_TRUE(CommandEnabled(cmd::kMakeList, c));
    c = FrameConditions{};
    c.openTextLists = 1;
    c.documentActive = true;
    EXPECT_TRUE(CommandEnabled(cmd::kMakeList, c));
    EXPECT_TRUE(CommandEnabled(cmd::kCloseActive, c));
    c.textListState = 8;
    EXPECT_FALSE(CommandEnabled(cmd::kTextBee, c));
    c.listSource = 6;
    EXPECT_TRUE(CommandEnabled(cmd::kTextBee, c));

    // A read-only installation: reports, browsing and printing only.
    c.installationReadOnly = true;
    // The window flags set above stay in force, so making a list and the text bee, both enabled a
    // moment ago, show that the read-only flag overrides them.
    for (const int changing :
         {cmd::kDictionaryBee, cmd::kTextBee, cmd::kDictionaryEditor, cmd::kNewUserWizard,
          cmd::kImportWizard, cmd::kResetStatus, cmd::kBackup, cmd::kMakeList, cmd::kSoundOnOff}) {
        EXPECT_FALSE(CommandEnabled(changing, c)) << changing;
    }
    for (const int reading :
         {cmd::kBrowse, cmd::kStatusReport, cmd::kDictionaryReport, cmd::kHistoryReport,
          cmd::kPrint, cmd::kPrintPreview, cmd::kExit, cmd::kCloseActive}) {
        EXPECT_TRUE(CommandEnabled(reading, c)) << reading;
    }
}

// A prompt id of 0 means that the command has no prompt, and an id of 0 in a toolbar is a place
// without a command. Those places count towards the 13 and 17 checked below.
TEST(CommandTableTest, EveryCommandAndButtonHasItsTexts) {
    for (const CommandRow& row : Commands()) {
        EXPECT_TRUE(FindString(row.textId).has_value()) << row.id;
        if (row.promptId != 0) {
            EXPECT_TRUE(FindString(row.promptId).has_value()) << row.id;
        }
    }
    for (auto buttons : {LargeToolbarButtons(), MainToolbarButtons()}) {
        for (int id : buttons) {
            EXPECT_TRUE(id == 0 || FindCommand(id) != nullptr) << id;
        }
    }
    EXPECT_EQ(LargeToolbarButtons().size(), 13u);
    EXPECT_EQ(MainToolbarButtons().size(), 17u);
}

// An empty text gives the default rectangle, but a text that breaks off does not: "12" sets the
// left edge and leaves the other three at 0. Numbers are written with four digits, and a negative
// edge survives the round trip.
TEST(WindowPlacementTest, RectAndShowStateRoundTrip) {
    EXPECT_EQ(ParseWindowRect(""), (WindowRect{10, 10, 500, 400}));
    EXPECT_EQ(FormatWindowRect({10, 10, 500, 400}), "0010 0010 0500 0400");
    EXPECT_EQ(ParseWindowRect("0120 0045 1100 0830"), (WindowRect{120, 45, 1100, 830}));
    EXPECT_EQ(ParseWindowRect(FormatWindowRect({-8, 3, 1280, 1024})),
              (WindowRect{-8, 3, 1280, 1024}));
    EXPECT_EQ(ParseWindowRect("12"), (WindowRect{12, 0, 0, 0}));

    // Minimized wins when both flags are set, and the maximized flag is then carried in
    // restoreMax. Without it the way back to the profile values would lose the 1 for max.
    struct Case {
        int icon, max;
        ShowState show;
        bool restoreMax;
    } cases[] = {{0, 0, ShowState::Normal, false},
                 {0, 1, ShowState::Maximized, false},
                 {1, 0, ShowState::Minimized, false},
                 {1, 1, ShowState::Minimized, true}};
    for (const Case& c : cases) {
        const Placement p = PlacementFromProfile(c.icon, c.max);
        EXPECT_EQ(p.show, c.show);
        EXPECT_EQ(p.restoreMaximized, c.restoreMax);
        const PlacementValues v = PlacementToProfile(p.show, p.restoreMaximized);
        EXPECT_EQ(v.icon, c.icon);
        EXPECT_EQ(v.max, c.max);
    }
}

// Rectangles are left, top, right, bottom, so growing moves the right and bottom edges: the
// default is 490 by 390 and becomes 760 by 420, ending at 770 and 430. In the last case 900 + 760
// would end at 1660, past the screen's edge at 1280, so the window moves left to 520. The window
// from 100 to 3000 covers 1180 of the first screen's width and 1280 of the second's, and is fitted
// to the second.
TEST(WindowPlacement, FitsTheFirstWindowToItsBarsAndKeepsItOnAScreen) {
    const std::vector<WindowRect> screens = {{0, 0, 1280, 1024}, {1280, 0, 2560, 1024}};
    struct Case {
        const char* name;
        WindowRect stored;
        int minWidth, minHeight;
        WindowRect expected;
    } cases[] = {
        {"default grows to its bars", kDefaultWindowRect, 760, 420, {10, 10, 770, 430}},
        {"large enough stays", {20, 30, 900, 700}, 760, 420, {20, 30, 900, 700}},
        {"partly off the edge stays", {1000, 30, 1500, 430}, 0, 0, {1000, 30, 1500, 430}},
        {"on the second screen stays", {1400, 100, 1900, 500}, 0, 0, {1400, 100, 1900, 500}},
        {"on no screen moves to the primary", {3000, 2000, 3500, 2400}, 0, 0, {10, 10, 510, 410}},
        {"wider than its screen shrinks", {100, 100, 3000, 600}, 0, 0, {1280, 100, 2560, 600}},
        {"grown at the right edge moves in", {900, 10, 1250, 400}, 760, 0, {520, 10, 1280, 400}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FitWindowRect(c.stored, c.minWidth, c.minHeight, screens), c.expected) << c.name;
    }
    // With no screens known the rectangle comes back as it was, and even the minimum size of 900
    // by 900 is not applied.
    EXPECT_EQ(FitWindowRect(kDefaultWindowRect, 900, 900, {}), kDefaultWindowRect);
}

}  // namespace
}  // namespace tavimo
