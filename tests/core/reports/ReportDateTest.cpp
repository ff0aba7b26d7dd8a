/*
 * Checks the date texts and the small formatter used by the reports. Input dates have the fixed
 * layout of ctime, so the tests cover both languages, odd month names and input too short or too
 * long for that layout.
 */
#include <gtest/gtest.h>

#include "reports/ReportDate.h"
#include "reports/ReportFormat.h"

namespace tavimo {
namespace {

TEST(ReportDateTest, ShortAndLongFormsInBothLanguages) {
    struct Case {
        const char* classic;
        bool longForm;
        bool englishUK;
        const char* text;
    } cases[] = {
        {"Sat Jul  4 09:05:33 2026", false, true, " 4 July 2026"},
        {"Sat Jul  4 09:05:33 2026", false, false, "July  4 2026"},
        {"Sat Jul  4 09:05:33 2026", true, true, "  Sat  4 Jul 09:05 2026"},
        {"Sat Jul  4 09:05:33 2026", true, false, "  Sat Jul  4 09:05 2026"},
        {"Fri Dec 18 15:30:00 2026\n", false, true, "18 December 2026"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatReportDate(c.classic, c.longForm, c.englishUK), c.text) << c.classic;
    }
}

TEST(ReportDateTest, MonthsAreRecognisedFromTheirLetters) {
    const char* names[] = {"January", "February", "March",     "April",   "May",      "June",
                           "July",    "August",   "September", "October", "November", "December"};
    const char* abbreviations[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    for (int m = 0; m < 12; ++m) {
        const std::string classic = std::string("Mon ") + abbreviations[m] + " 12 10:00:00 2001";
        EXPECT_EQ(FormatReportDate(classic, false, false), std::string(names[m]) + " 12 2001");
    }
    // An unknown month becomes January, even when its first letter is that of a real month such as
    // March.
    EXPECT_EQ(FormatReportDate("Mon Xyz 12 10:00:00 2001", false, false), "January 12 2001");
    EXPECT_EQ(FormatReportDate("Mon Mxy 12 10:00:00 2001", false, false), "January 12 2001");
}

TEST(ReportDateTest, DamagedDatesStayInBounds) {
    // Missing characters count as blanks: two for the day and four for the year around the
    // fallback month. The long form keeps its normal length of 23.
    EXPECT_EQ(FormatReportDate("", false, true), "   January     ");
    EXPECT_EQ(FormatReportDate("", true, false), std::string(23, ' '));
    const std::string longInput(200, 'S');
    EXPECT_LE(FormatReportDate(longInput, false, true).size(), kReportDateLimit);
}

TEST(ReportDateTest, HistoryHeadingDate) {
    // The last field is the weekday, with 6 for Saturday. Unlike the short form, the heading pads
    // the day with a zero.
    const LocalDateTime when{2026, 7, 4, 9, 5, 33, 6};
    EXPECT_EQ(HistoryReportDate(when, true), "Saturday, July 04, 2026");
    EXPECT_EQ(HistoryReportDate(when, false), "Saturday, 04 July, 2026");
}

TEST(ReportFormatTest, MarkersWidthsAndMissingValues) {
    const ReportArg args[] = {"ab", 7L, 'Q', -12};
    // The four arguments are used up before the last %d, which therefore stays in the text as it
    // is, while %% becomes a single percent sign.
    EXPECT_EQ(FormatReport("[%s|%5ld|%c|%4d|%d%%]", args), "[ab|    7|Q| -12|%d%]");
    const ReportArg wrongKind[] = {5};
    // A number given for %s leaves the marker unchanged, and so does a lone percent sign at the
    // end.
    EXPECT_EQ(FormatReport("%s and %", wrongKind), "%s and %");
}

}  // namespace
}  // namespace tavimo
