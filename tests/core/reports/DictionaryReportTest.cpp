/*
 * Fills a dictionary with a few words of known table, language, length and status, and compares
 * the text of BuildDictionaryReport with the expected lines. SetUp fixes names, language setting
 * and clock, and SetStatus changes one user's status for a stored word through the dictionary file
 * itself. The full report covers all users and every breakdown, while the status report stops
 * after the current user's part. The failure test patches the file's bucket tables by hand to make
 * one walk fail at a time, and checks which progress lines remain.
 */
#include <gtest/gtest.h>

#include <string>

#include "dictionary/DictionaryFile.h"
#include "reports/DictionaryReport.h"
#include "settings/StartupInfoLayout.h"
#include "strings/ReportStrings.h"
#include "support/DictionaryInstallation.h"

namespace tavimo {
namespace {

using test::DictionaryInstallation;
using test::ReadBytes;
using test::SetLe32;
using test::WriteBytes;

// The progress text is part of the report, so a failed build still returns what was reached. This
// much appears before the main table is walked; the second line is added before the category walk.
const std::string kProgress =
    "\r\n\r\n\r\nWorking...\r\nCollecting information on Main dictionary... ";
const std::string kProgressBoth =
    kProgress + "\r\nCollecting information on dictionary categories...";
const std::string kUnderline =
    "  _________________________________________________________________________\r\n";

class DictionaryReportTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // All 64 names are set because the report prints every category, two to a line, and the
        // expected text needs a known name in each place.
        for (int c = 0; c < 64; ++c) {
            inst.info().SetText(rec::categoryName, c, "Free");
        }
        inst.info().SetText(rec::categoryName, 0, "Main Dictionary");
        // Exactly 24 characters, the full width of the name column, so the equals sign follows
        // with no space between.
        inst.info().SetText(rec::categoryName, 5, "Twenty-four characters!!");
        for (int u = 0; u < 10; ++u) {
            inst.info().SetText(rec::userName, u, "User" + std::to_string(u));
        }
        // User 0's setting puts the day first in the report's date: " 4 July 2026".
        inst.info().SetInt(rec::englishUK, 0, 1);
        inst.clock.now = {2026, 7, 4, 9, 5, 33, 6};
    }
    void SetStatus(std::string_view word, int user, unsigned status) {
        auto file = DictionaryFile::Open(inst.state);
        ASSERT_TRUE(file);
        CurrentWord w;
        std::uint32_t at = 0;
        // FindWord both fills w and sets the offset at; the status is changed in w and written
        // back to that same place, so the word's other data is kept.
        ASSERT_NE(FindWord(*file, w, word, &at), DictResult::NotFound);
        w.setStatus(user, status);
        ASSERT_TRUE(WriteCurrentStatus(*file, w, at));
    }
    DictionaryInstallation inst;
};

TEST_F(DictionaryReportTest, CountsEveryTableStatusLanguageLengthAndLetter) {
    // The last argument is the word's language: the two words with 3 are counted under "In both",
    // the other two under one language each. The second is the category, where 0 means the main
    // dictionary.
    inst.Add("CAT", 0, 0, 1);
    // It must still be counted by the report: the main total is 2 and the letter table shows
    // Main=Z=   1.
    inst.Add("ZZZ", 0, 0, 3);  // bucket ZZ, which the whole-table walk leaves out
    inst.Add("APPLE", 5, 0, 2);
    // 37 letters is the longest length that has a column in the report.
    inst.Add(std::string(37, 'B'), 5, 0, 3);
    // Status 0 counts as Failed, 1 as Default, 2 as Success and 3 as Mastered. User 3 thus has one
    // Failed (APPLE), one Mastered (CAT) and two Default, the words left untouched.
    SetStatus("CAT", 3, 3);
    SetStatus("APPLE", 3, 0);
    SetStatus("APPLE", 9, 2);

    const DictionaryReport report = BuildDictionaryReport(inst.state, inst.clock, false);
    EXPECT_EQ(report.messageId, 0);
    const std::string& t = report.text;
    const std::string head = kProgressBoth + kUnderline +
                             "  Dictionary Report                       Dated   4 July 2026\r\n" +
                             kUnderline +
                             " Main Dictionary total      =      2\r\n"
                             " Dictionary category total  =      2\r\n"
                             "\r\n Users Word status for the whole of the dictionary\r\n"
                             " User0\r\n Failed =     0    Default =     4  Success =     0  "
                             "Mastered =     0\r\n";
    EXPECT_EQ(t.substr(0, head.size()), head);
    EXPECT_NE(t.find(" User3\r\n Failed =     1    Default =     2  Success =     0  "
                     "Mastered =     1\r\n"),
              std::string::npos);
    EXPECT_NE(t.find(" User9\r\n Failed =     0    Default =     3  Success =     1  "
                     "Mastered =     0\r\n\r\n Dictionary Category status \r\n"
                     " Main Dictionary         =    2   Free                    =    0  \r\n"),
              std::string::npos);
    EXPECT_NE(t.find(" Free                    =    0   Twenty-four characters!!=    2  \r\n"),
              std::string::npos);
    // Compared against the very end of the report, so nothing may follow the letter table, not
    // even a line break. Lengths 3 to 37 are 35 entries, six to a line, which leaves five on the
    // last.
    const std::string tail =
        " Free                    =    0   Free                    =    0  \r\n"
        "\r\n Language Status\r\n"
        " English Uk only  =     1\r\n"
        " English US only  =     1\r\n"
        " In both          =     2\r\n"
        "\r\n Number of words per length\r\n"
        "   3 =    2    4 =    0    5 =    1    6 =    0    7 =    0    8 =    0 \r\n"
        "   9 =    0   10 =    0   11 =    0   12 =    0   13 =    0   14 =    0 \r\n"
        "  15 =    0   16 =    0   17 =    0   18 =    0   19 =    0   20 =    0 \r\n"
        "  21 =    0   22 =    0   23 =    0   24 =    0   25 =    0   26 =    0 \r\n"
        "  27 =    0   28 =    0   29 =    0   30 =    0   31 =    0   32 =    0 \r\n"
        "  33 =    0   34 =    0   35 =    0   36 =    0   37 =    1 \r\n"
        "\r\n A to Z breakdown \r\n"
        " Main Dictionary = Main.      Categories = Cat\r\n"
        " Main=A=   0 Cat=A=   1  Main=B=   0 Cat=B=   1  Main=C=   1 Cat=C=   0\r\n"
        " Main=D=   0 Cat=D=   0  Main=E=   0 Cat=E=   0  Main=F=   0 Cat=F=   0\r\n"
        " Main=G=   0 Cat=G=   0  Main=H=   0 Cat=H=   0  Main=I=   0 Cat=I=   0\r\n"
        " Main=J=   0 Cat=J=   0  Main=K=   0 Cat=K=   0  Main=L=   0 Cat=L=   0\r\n"
        " Main=M=   0 Cat=M=   0  Main=N=   0 Cat=N=   0  Main=O=   0 Cat=O=   0\r\n"
        " Main=P=   0 Cat=P=   0  Main=Q=   0 Cat=Q=   0  Main=R=   0 Cat=R=   0\r\n"
        " Main=S=   0 Cat=S=   0  Main=T=   0 Cat=T=   0  Main=U=   0 Cat=U=   0\r\n"
        " Main=V=   0 Cat=V=   0  Main=W=   0 Cat=W=   0  Main=X=   0 Cat=X=   0\r\n"
        " Main=Y=   0 Cat=Y=   0  Main=Z=   1 Cat=Z=   0";
    ASSERT_GE(t.size(), tail.size());
    EXPECT_EQ(t.substr(t.size() - tail.size()), tail);
    // Ten users, 32 category lines.
    EXPECT_EQ(std::count(t.begin(), t.end(), '\n'), 5 + 3 + 2 + 2 + 20 + 2 + 32 + 5 + 8 + 3 + 8);
}

TEST_F(DictionaryReportTest, StatusReportShowsOnlyTheCurrentUser) {
    inst.Add("CAT");
    SetStatus("CAT", 3, 2);
    inst.state.SetCurrentUser(3);
    // User 0 keeps the setting 1 from SetUp, so the month-first date shows that the current user's
    // own setting is used.
    inst.info().SetInt(rec::englishUK, 3, 0);
    const DictionaryReport report = BuildDictionaryReport(inst.state, inst.clock, true);
    EXPECT_EQ(report.messageId, 0);
    const std::string& t = report.text;
    EXPECT_NE(t.find("Dated  July  4 2026\r\n"), std::string::npos);
    EXPECT_NE(t.find(" User3\r\n Failed =     0    Default =     0  Success =     1"),
              std::string::npos);
    EXPECT_EQ(t.find("User0"), std::string::npos);
    EXPECT_EQ(t.find("Language Status"), std::string::npos);
    const std::string end =
        " Free                    =    0   Free                    =    0  \r\n";
    // The text ends with the last category line; the language, length and letter sections are left
    // out.
    EXPECT_EQ(t.substr(t.size() - end.size()), end);
}

TEST_F(DictionaryReportTest, EmptyDictionaryGivesZeros) {
    const DictionaryReport report = BuildDictionaryReport(inst.state, inst.clock, false);
    EXPECT_EQ(report.messageId, 0);
    EXPECT_NE(report.text.find(" Main Dictionary total      =      0\r\n"
                               " Dictionary category total  =      0\r\n"),
              std::string::npos);
    EXPECT_NE(report.text.find(" In both          =     0\r\n"), std::string::npos);
    // Four spaces before the 1 match a count padded to five places, as in the category and length
    // columns.
    EXPECT_EQ(report.text.find("=    1"), std::string::npos);
}

TEST_F(DictionaryReportTest, FailuresKeepTheProgressLines) {
    // A 38-letter word in the category table: the main walk succeeds, the category walk fails.
    inst.Add("CAT");
    inst.Add("APPLE", 5);
    auto bytes = ReadBytes(inst.dictionaryPath());
    const std::string tail = std::string(36, 'P');
    // Put a record of 36 tail letters at the end and hang it into bucket AP of the category
    // table in place of APPLE.
    const std::uint32_t at = static_cast<std::uint32_t>(bytes.size());
    // Ten bytes come before the letters and a zero byte after them. The first two letters are
    // implied by the bucket, so 36 stored letters make a word of 38, one more than the longest
    // counted length.
    std::vector<std::uint8_t> record(10 + tail.size() + 1, 0);
    const std::uint32_t categoryTable = test::Le32(bytes, 4);
    // Buckets are four bytes each and indexed by the first two letters, first * 26 + second; AP is
    // 0 * 26 + 15, so its slot is 60 bytes into the table.
    const std::uint32_t slot = categoryTable + 4 * (0 * 26 + ('P' - 'A'));
    // A chain ends with the address of the slot after its bucket, so this record is the only one
    // in AP.
    SetLe32(record, 0, slot + 4);
    std::copy(tail.begin(), tail.end(), record.begin() + 10);
    bytes.insert(bytes.end(), record.begin(), record.end());
    SetLe32(bytes, slot, at);
    WriteBytes(inst.dictionaryPath(), bytes);
    DictionaryReport report = BuildDictionaryReport(inst.state, inst.clock, false);
    // The main walk has finished by now, so both progress lines are present although no statistics
    // are.
    EXPECT_EQ(report.messageId, ids::kReportUnableToCollectStats);
    EXPECT_EQ(report.text, kProgressBoth);

    // The same record in the main table fails the main walk.
    const std::uint32_t mainTable = test::Le32(bytes, 0);
    // An empty bucket holds the address of the slot after it, so this unhooks the record from the
    // category table. The record's own link must be rewritten too, since its end mark depends on
    // the table it hangs in.
    SetLe32(bytes, slot, slot + 4);
    SetLe32(bytes, at, mainTable + 4 * 15 + 4);
    SetLe32(bytes, mainTable + 4 * 15, at);
    WriteBytes(inst.dictionaryPath(), bytes);
    report = BuildDictionaryReport(inst.state, inst.clock, false);
    EXPECT_EQ(report.messageId, ids::kReportUnableToFindStats);
    EXPECT_EQ(report.text, kProgress);

    std::filesystem::remove(inst.dictionaryPath());
    report = BuildDictionaryReport(inst.state, inst.clock, false);
    // Without a file nothing has been started, so not even the progress text is returned.
    EXPECT_EQ(report.messageId, ids::kReportUnableToOpenDictionary);
    EXPECT_EQ(report.text, "");
}

}  // namespace
}  // namespace tavimo
