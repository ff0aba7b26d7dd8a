/*
 * Checks the rules behind the settings pages without any window. A Load function turns stored
 * settings into a view and repairs values that cannot be used. A Leave function checks the view
 * after editing, writes to the working copy and falls back to the values from the opening where an
 * entry is refused. Choices are one flag per row in the settings and a row number in the view,
 * with -1 for no row. The typing and spin rules act earlier, while a box is being edited.
 */
#include <gtest/gtest.h>

#include "settings/ListPropertyRules.h"

namespace tavimo {
namespace {

ListSetup MakeListSetup(const char* min, const char* max, const char* size) {
    ListSetup b;
    b.SetText(rec::minLetters, 0, min);
    b.SetText(rec::maxLetters, 0, max);
    b.SetText(rec::listSize, 0, size);
    b.SetText(rec::startLetter, 0, "A");
    b.SetText(rec::predefinedStart, 0, "C?M");
    b.SetInt(rec::randomWords, 0, 1);
    return b;
}

// A stored 0 is not a usable value: the boxes open with 4, 10 and 6. As these pass the checks on
// leaving, they reach the copy, and the zeros still in stored are not used.
TEST(ListSetupPageTest, StoredZeroShowsItsValueAndIsStoredOnLeaving) {
    const ListSetup stored = MakeListSetup("0", "0", "0");
    ListSetup copy = stored;
    const ListSetupView view = LoadListSetupPage(copy);
    EXPECT_EQ(view.minimum, "4");
    EXPECT_EQ(view.maximum, "10");
    EXPECT_EQ(view.size, "6");
    LeaveListSetupPage(view, copy, stored);
    EXPECT_EQ(copy.Text(rec::listSize), "6");
    EXPECT_EQ(copy.Text(rec::minLetters), "4");
    EXPECT_EQ(copy.Text(rec::maxLetters), "10");
}

// Refused boxes fall back to 4, 6, 6, A and C?M from stored. Minimum and maximum are judged as a
// pair: 2 and 8 both go back, although 8 is taken in the first case. The size is judged apart from
// them, so 51 is refused while 3 and 3 are kept. Size 50 is taken and 0 is not, a start text may
// have 11 characters but not 12, and letters are put in upper case.
TEST(ListSetupPageTest, LeavingChecksEachBox) {
    struct Case {
        const char* name;
        ListSetupView entered;
        ListSetupView shown;
        const char* copyMin;
        const char* copyMax;
        const char* copySize;
        const char* copyLetter;
        const char* copyStart;
    } cases[] = {
        {"allTaken",
         {"5", "8", "12", "b", "ab?", 0},
         {"5", "8", "12", "B", "AB?", 0},
         "5",
         "8",
         "12",
         "B",
         "AB?"},
        {"minAboveMax",
         {"8", "5", "6", "A", "C?M", 3},
         {"4", "6", "6", "A", "C?M", 3},
         "4",
         "6",
         "6",
         "A",
         "C?M"},
        {"minBelow3",
         {"2", "8", "6", "A", "C?M", 3},
         {"4", "6", "6", "A", "C?M", 3},
         "4",
         "6",
         "6",
         "A",
         "C?M"},
        {"maxAbove37",
         {"5", "38", "6", "A", "C?M", 3},
         {"4", "6", "6", "A", "C?M", 3},
         "4",
         "6",
         "6",
         "A",
         "C?M"},
        {"edgesTaken",
         {"12", "37", "50", "7", "ABCDEFGHIJK", 1},
         {"12", "37", "50", "7", "ABCDEFGHIJK", 1},
         "12",
         "37",
         "50",
         "7",
         "ABCDEFGHIJK"},
        {"sizeRefused",
         {"3", "3", "51", "A", "C?M", 2},
         {"3", "3", "6", "A", "C?M", 2},
         "3",
         "3",
         "6",
         "A",
         "C?M"},
        {"sizeZeroRefused",
         {"4", "6", "0", "A", "C?M", 3},
         {"4", "6", "6", "A", "C?M", 3},
         "4",
         "6",
         "6",
         "A",
         "C?M"},
        {"twoLetterStart",
         {"4", "6", "6", "AB", "C?M", 3},
         {"4", "6", "6", "A", "C?M", 3},
         "4",
         "6",
         "6",
         "A",
         "C?M"},
        {"emptyStart",
         {"4", "6", "6", "", "", 3},
         {"4", "6", "6", "A", "C?M", 3},
         "4",
         "6",
         "6",
         "A",
         "C?M"},
        {"twelveCharStart",
         {"4", "6", "6", "A", "ABCDEFGHIJKL", 3},
         {"4", "6", "6", "A", "C?M", 3},
         "4",
         "6",
         "6",
         "A",
         "C?M"},
        {"noTypeIsRandom",
         {"4", "6", "6", "A", "C?M", -1},
         {"4", "6", "6", "A", "C?M", 3},
         "4",
         "6",
         "6",
         "A",
         "C?M"},
    };
    const ListSetup stored = MakeListSetup("4", "6", "6");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ListSetup copy = stored;
        const ListSetupView shown = LeaveListSetupPage(c.entered, copy, stored);
        EXPECT_EQ(shown.minimum, c.shown.minimum);
        EXPECT_EQ(shown.maximum, c.shown.maximum);
        EXPECT_EQ(shown.size, c.shown.size);
        EXPECT_EQ(shown.startLetter, c.shown.startLetter);
        EXPECT_EQ(shown.predefined, c.shown.predefined);
        EXPECT_EQ(shown.listType, c.shown.listType);
        EXPECT_EQ(copy.Text(rec::minLetters), c.copyMin);
        EXPECT_EQ(copy.Text(rec::maxLetters), c.copyMax);
        EXPECT_EQ(copy.Text(rec::listSize), c.copySize);
        EXPECT_EQ(copy.Text(rec::startLetter), c.copyLetter);
        EXPECT_EQ(copy.Text(rec::predefinedStart), c.copyStart);
        // The order matches the row numbers 0 to 3, so exactly one flag must be set, even for an
        // entered row of -1, which becomes 3.
        const Field flags[] = {rec::failuresOnly, rec::predefined, rec::oneLetter,
                               rec::randomWords};
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(copy.Int(flags[i]), i == c.shown.listType ? 1 : 0) << i;
        }
    }
}

TEST(ListSetupPageTest, ListTypeOnOpeningTakesTheFirstSetFlag) {
    ListSetup copy = MakeListSetup("4", "6", "6");
    // With no flag set the page opens on random words and sets that flag in the copy as well.
    copy.SetInt(rec::randomWords, 0, 0);
    EXPECT_EQ(LoadListSetupPage(copy).listType, kRandomRow);
    EXPECT_EQ(copy.Int(rec::randomWords), 1);
    // Random, one letter and predefined are now set together, and the earliest in row order wins;
    // failures only, set next, comes before them.
    copy.SetInt(rec::oneLetter, 0, 1);
    copy.SetInt(rec::predefined, 0, 1);
    EXPECT_EQ(LoadListSetupPage(copy).listType, kPredefinedRow);
    copy.SetInt(rec::failuresOnly, 0, 1);
    EXPECT_EQ(LoadListSetupPage(copy).listType, kFailuresOnlyRow);
}

TEST(ListSetupPageTest, TypingAndSpinRules) {
    // A typed minimum of 13 is replaced at once by the maximum in the other box, here 8, but a
    // maximum of 2 is no use as a replacement.
    EXPECT_EQ(MinimumTypingCorrection("13", "8"), "8");
    EXPECT_EQ(MinimumTypingCorrection("9", "8"), std::nullopt);  // below 13: checked on leaving
    EXPECT_EQ(MinimumTypingCorrection("13", "2"), std::nullopt);
    // The minimum comes first in these calls: a maximum of 5 under a minimum of 8 becomes 8. A 1
    // or 2 can begin a longer number, so it is left alone.
    EXPECT_EQ(MaximumTypingCorrection("8", "5"), "8");
    EXPECT_EQ(MaximumTypingCorrection("8", "1"), std::nullopt);  // the first digit of "12"
    EXPECT_EQ(MaximumTypingCorrection("3", "2"), std::nullopt);

    // The first argument is the direction. Going up is refused for the minimum when the second
    // number is above the third, 7 over 6, but equal numbers pass and going down is allowed. The
    // maximum mirrors this, with a direction of 0 treated like down.
    EXPECT_FALSE(MinimumSpinAllows(1, 7, 6));
    EXPECT_TRUE(MinimumSpinAllows(1, 6, 6));
    EXPECT_TRUE(MinimumSpinAllows(-1, 7, 6));
    EXPECT_FALSE(MaximumSpinAllows(-1, 5, 6));
    EXPECT_FALSE(MaximumSpinAllows(0, 5, 6));
    EXPECT_TRUE(MaximumSpinAllows(-1, 6, 6));
    EXPECT_TRUE(MaximumSpinAllows(1, 5, 6));
}

TEST(DisplayPageTest, RangesFallbacksAndCase) {
    DisplaySettings stored;
    stored.SetText(rec::showTime, 0, "0");
    stored.SetText(rec::inputDelay, 0, "4");
    stored.SetText(rec::answerTime, 0, "0");
    stored.SetText(rec::pauseTime, 0, "5");
    DisplaySettings copy = stored;
    DisplayView view = LoadDisplayPage(copy);
    EXPECT_EQ(view.numbers[0], "3");
    EXPECT_EQ(view.numbers[1], "4");
    EXPECT_EQ(view.numbers[2], "80");
    EXPECT_EQ(view.numbers[3], "5");
    EXPECT_EQ(view.caseRow, 0);  // neither flag set: Upper, and the flags follow
    EXPECT_EQ(copy.Int(rec::upperCase), 1);

    // 21 and x are refused and go back to the stored 4 and 5, while 20 and 90 are taken.
    view.numbers[0] = "20";
    view.numbers[1] = "21";
    view.numbers[2] = "90";
    view.numbers[3] = "x";
    view.caseRow = -1;
    view.blankIfSound = true;
    const DisplayView shown = LeaveDisplayPage(view, copy, stored);
    EXPECT_EQ(shown.numbers[1], "4");
    EXPECT_EQ(shown.numbers[3], "5");
    EXPECT_EQ(copy.Text(rec::showTime), "20");
    EXPECT_EQ(copy.Text(rec::inputDelay), "4");
    EXPECT_EQ(copy.Text(rec::answerTime), "90");
    EXPECT_EQ(copy.Text(rec::pauseTime), "5");
    EXPECT_EQ(copy.Int(rec::upperCase), 0);  // anything but Upper is Lower
    EXPECT_EQ(copy.Int(rec::lowerCase), 1);
    EXPECT_EQ(copy.Int(rec::blankIfSound), 1);

    copy.SetInt(rec::upperCase, 0, 0);
    EXPECT_EQ(LoadDisplayPage(copy).caseRow, 1);
}

// On opening, the first set flag of each group wins, and a group with none set opens as manual,
// repeat all, elementary or US. The last case sets no language flag, hence its language row 1.
// Opening also clears optionsUnseen.
TEST(ListOptionsPageTest, OpeningOrderAndLeavingFallbacks) {
    struct Case {
        const char* name;
        int flags[10];  // practice manual automatic all failures elem inter adv uk us
        ListOptionsView opened;
    } cases[] = {
        {"defaults", {0, 1, 0, 1, 0, 1, 0, 0, 0, 1}, {1, 0, 0, 1}},
        {"none", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {1, 0, 0, 1}},
        {"firstWins", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, {0, 0, 0, 0}},
        {"last", {0, 0, 1, 0, 1, 0, 0, 1, 0, 0}, {2, 1, 2, 1}},
    };
    const Field fields[] = {rec::practiceMode, rec::manualMode,     rec::automaticMode,
                            rec::repeatAll,    rec::repeatFailures, rec::elementary,
                            rec::intermediate, rec::advanced,       rec::englishUK,
                            rec::englishUS};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ListOptions copy;
        for (int i = 0; i < 10; ++i) {
            copy.SetInt(fields[i], 0, c.flags[i]);
        }
        copy.SetInt(rec::optionsUnseen, 0, 1);
        const ListOptionsView view = LoadListOptionsPage(copy);
        EXPECT_EQ(view.mode, c.opened.mode);
        EXPECT_EQ(view.repeat, c.opened.repeat);
        EXPECT_EQ(view.level, c.opened.level);
        EXPECT_EQ(view.language, c.opened.language);
        EXPECT_EQ(copy.Int(rec::optionsUnseen), 0);
    }

    // On leaving, no chosen row means the last row of each group: automatic, failures, advanced
    // and US. This differs from opening, where an empty mode group gives manual.
    ListOptions copy;
    LeaveListOptionsPage({-1, -1, -1, -1}, copy);
    const int want[] = {0, 0, 1, 0, 1, 0, 0, 1, 0, 1};
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(copy.Int(fields[i]), want[i]) << fields[i].name;
    }
    // The same copy is used again, so this also shows that flags set before are cleared when
    // another row is chosen.
    LeaveListOptionsPage({0, 0, 1, 0}, copy);
    const int want2[] = {1, 0, 0, 1, 0, 0, 1, 0, 1, 0};
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(copy.Int(fields[i]), want2[i]) << fields[i].name;
    }
}

TEST(LearnPageTest, RangesAndModeOrder) {
    LearnSettings stored;
    const char* values[] = {"0", "0", "0", "2000", "10"};
    for (int i = 0; i < 5; ++i) {
        stored.SetText(kLearnRules[i].field, 0, values[i]);
    }
    LearnSettings copy = stored;
    LearnView view = LoadLearnPage(copy);
    EXPECT_EQ(view.numbers[0], "5");
    EXPECT_EQ(view.numbers[1], "360");
    EXPECT_EQ(view.numbers[2], "2");
    EXPECT_EQ(view.modeRow, 1);  // no mode set: Ripple, which is set
    EXPECT_EQ(copy.Int(rec::rippleMode), 1);

    view.numbers[0] = "16";
    view.numbers[1] = "2000";
    view.numbers[3] = "2001";
    view.numbers[4] = "1";
    view.modeRow = -1;
    const LearnView shown = LeaveLearnPage(view, copy, stored);
    // 16 is refused, and box and copy part ways: the box shows the repaired 5 again, while the
    // copy gets the raw stored 0. 2001 is refused as well, and the stored 2000 stays.
    EXPECT_EQ(shown.numbers[0], "5");
    EXPECT_EQ(copy.Text(rec::extraTime), "0");
    EXPECT_EQ(copy.Text(rec::flashDuration), "2000");
    EXPECT_EQ(copy.Text(rec::rippleDuration), "2000");
    EXPECT_EQ(copy.Text(rec::rippleCount), "1");
    EXPECT_EQ(copy.Int(rec::continuousMode), 1);
    EXPECT_EQ(copy.Int(rec::rippleMode), 0);

    // Flash comes before continuous when both are set. Opening leaves the continuous flag alone,
    // so once flash is cleared the page opens on row 2.
    copy.SetInt(rec::flashMode, 0, 1);
    EXPECT_EQ(LoadLearnPage(copy).modeRow, 0);
    copy.SetInt(rec::flashMode, 0, 0);
    EXPECT_EQ(LoadLearnPage(copy).modeRow, 2);
}

TEST(PromotionPageTest, OpeningRepairsAndLeavingFallsBack) {
    // The promotion mark must be above the demotion mark. 25 with 30 breaks that, so 25 becomes 90
    // and 30 stays. 101 is too high and becomes 90, and the 99 beside it becomes 30.
    struct Open {
        const char *up, *down, *wantUp, *wantDown;
    } opens[] = {{"90", "20", "90", "20"},
                 {"1", "20", "90", "20"},
                 {"60", "0", "60", "30"},
                 {"25", "30", "90", "30"},
                 {"101", "99", "90", "30"}};
    for (const Open& o : opens) {
        const PromotionPage page = LoadPromotionPage(o.up, o.down, true);
        EXPECT_EQ(page.promotion, o.wantUp) << o.up << '/' << o.down;
        EXPECT_EQ(page.demotion, o.wantDown) << o.up << '/' << o.down;
        EXPECT_EQ(page.fallbackPromotion, o.wantUp);
    }

    // On leaving, the pair is judged as a whole: 50 with 0 loses both, and equal marks are
    // refused, while 100 with 99 and 2 with 1 are taken.
    struct Leave {
        const char *up, *down, *wantUp, *wantDown;
    } leaves[] = {{"40", "40", "70", "20"},  {"100", "99", "100", "99"}, {"2", "1", "2", "1"},
                  {"101", "20", "70", "20"}, {"50", "0", "70", "20"},    {"", "", "70", "20"}};
    for (const Leave& l : leaves) {
        PromotionPage page = LoadPromotionPage("70", "20", true);
        // The fallback stays at the opening pair 70 and 20, so a refused entry does not return to
        // 55 and 10.
        LeavePromotionPage(page, "55", "10", false);  // an accepted pair moves the boxes only
        LeavePromotionPage(page, l.up, l.down, false);
        EXPECT_EQ(page.promotion, l.wantUp) << l.up << '/' << l.down;
        EXPECT_EQ(page.demotion, l.wantDown) << l.up << '/' << l.down;
        EXPECT_FALSE(page.sounds);
    }
}

}  // namespace
}  // namespace tavimo
