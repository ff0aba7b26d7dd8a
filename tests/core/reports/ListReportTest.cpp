/*
 * Writes a finished word list for the current user, stores attempts in its records, and checks the
 * text BuildLastListReport makes from it. The two flags choose the text list or the dictionary
 * list, and words alone or a table with attempts, results and repeats. The last test rewrites
 * links and counts in the raw file to show that the walk ends even when the chain does not.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "records/LearnerPaths.h"
#include "records/WordUseFile.h"
#include "reports/ListReport.h"
#include "support/LearnerInstallation.h"

namespace tavimo {
namespace {

using test::LearnerInstallation;
using test::ReadBytes;
using test::SetLe16;
using test::SetLe32;
using test::WriteBytes;

const std::string kColumns =
    " Word                          Your Last attempt           Correct     Repeats\r\n";

class ListReportTest : public ::testing::Test {
  protected:
    // A finished list of `words` for the current user; answers[i] is written into record i with
    // a result of 1 when it equals the word.
    void Build(const std::vector<std::string>& words, const std::vector<std::string>& answers,
               bool text, int listState) {
        LearnerFile f =
            OpenWordUse(inst.state, inst.state.GetCurrentUser(), LearnerFile::kCreate, text);
        ASSERT_TRUE(f);
        ListRequest request;
        // This count is stored in each record, and the report uses it to limit its walk, so it has
        // to match the number of words.
        request.wanted = static_cast<std::int16_t>(words.size());
        std::int64_t next = 0;
        for (std::size_t i = 0; i < words.size(); ++i) {
            next = AppendWordUseRecord(inst.state, f, request, {words[i]}, static_cast<int>(i),
                                       next, listState, text);
            ASSERT_GT(next, 0);
        }
        ASSERT_TRUE(FinishList(inst.state, f, static_cast<int>(words.size()), text ? 6 : 1,
                               listState, text));
        // Runs after FinishList and reads each record before writing it back, so that the links of
        // the finished chain are kept. An empty answers leaves the records as appended.
        for (std::size_t i = 0; i < answers.size(); ++i) {
            WordUseRecord r;
            // Records lie one after another in the order of appending, so index i leads straight
            // to the offset: record 2 is at 14 + 2 * 108 = 230.
            const std::uint64_t at = kWordUseHeaderSize + kWordUseRecordSize * i;
            ASSERT_TRUE(ReadWordUseRecord(f, at, r));
            r.answer = answers[i];
            r.result = answers[i] == words[i] ? 1 : 0;
            // The index doubles as the repeat count, giving each row of the report a different
            // last column.
            r.repeats = static_cast<std::uint8_t>(i);
            ASSERT_GT(WriteWordUseRecord(f, at, r), 0);
        }
    }
    LearnerInstallation inst;
};

TEST_F(ListReportTest, WordsAndAttemptsOfTheDictionaryList) {
    inst.state.SetCurrentUser(4);
    const std::string longWord(30, 'Q');
    // The empty attempt differs from its word, so the result is 0 and the row shows N with a blank
    // attempt.
    Build({"APPLE", "BREAD", longWord}, {"APPLE", "BRED", ""}, false, list_state::kSpeltThrough);
    EXPECT_EQ(BuildLastListReport(inst.state, false, false),
              "APPLE\r\nBREAD\r\n" + longWord + "\r\n");
    EXPECT_EQ(BuildLastListReport(inst.state, false, true),
              kColumns +
                  " APPLE                         APPLE                          Y          0\r\n"
                  " BREAD                         BRED                           N          1\r\n"
                  " " +
                  longWord + "                                N          2\r\n");
    // The text list is another file, still missing.
    EXPECT_EQ(BuildLastListReport(inst.state, true, true), "");
    // Asking for the missing text list must not disturb the state held for the dictionary list.
    EXPECT_EQ(inst.state.currentList().State(false), list_state::kSpeltThrough);
}

TEST_F(ListReportTest, TextListAndInvalidList) {
    Build({"THE", "CAT"}, {"THE", "KAT"}, true, list_state::kNewTextList);
    EXPECT_EQ(BuildLastListReport(inst.state, true, false), "THE\r\nCAT\r\n");
    LearnerFile f = OpenWordUse(inst.state, 0, LearnerFile::kUpdate, true);
    ASSERT_TRUE(MarkListInvalid(inst.state, f, true));
    f.Close();
    // An invalid list gives this sentence alone, without column titles or a line break, whereas a
    // missing file gives an empty text.
    EXPECT_EQ(BuildLastListReport(inst.state, true, true), "Your last list was Invalid!");
}

TEST_F(ListReportTest, DamagedChainsEndTheWalk) {
    Build({"APPLE", "BREAD", "CHAIR"}, {}, false, list_state::kSpeltThrough);
    const auto path = WordUsePath(inst.state, 0, false);
    const auto good = ReadBytes(path);

    // A chain that points back at its start stops after requested + 1 records.
    auto loop = good;
    // The third record's next, at 334, now leads to the first record. With 3 words requested the
    // walk prints 4 lines and stops.
    SetLe32(loop, 14 + 2 * 108 + 104, 14);
    WriteBytes(path, loop);
    EXPECT_EQ(BuildLastListReport(inst.state, false, false),
              "APPLE\r\nBREAD\r\nCHAIR\r\nAPPLE\r\n");

    // A next past the end of the file ends the walk at the record before it.
    auto past = good;
    // The next of the first record, at 118, points far beyond the 338 bytes of the file, so only
    // APPLE is printed.
    SetLe32(past, 14 + 104, 100000);
    WriteBytes(path, past);
    EXPECT_EQ(BuildLastListReport(inst.state, false, false), "APPLE\r\n");

    // A huge requested count is still bounded by the file's size.
    auto huge = loop;
    // Starts from the looping file and raises the first record's requested count, so that count no
    // longer stops the walk. The file has room for three records, which again limits the output to
    // four lines.
    SetLe16(huge, 14 + 94, 65535);
    WriteBytes(path, huge);
    EXPECT_EQ(BuildLastListReport(inst.state, false, false),
              "APPLE\r\nBREAD\r\nCHAIR\r\nAPPLE\r\n");

    // A header that cannot be read.
    WriteBytes(path, std::vector<std::uint8_t>(6, 0));
    EXPECT_EQ(BuildLastListReport(inst.state, false, false), "");
}

}  // namespace
}  // namespace tavimo
