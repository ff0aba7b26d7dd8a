/*
 * Creates history files with known records and compares the complete text of BuildHistoryReport
 * with the heading, rows and closing line assembled here. Make writes a ring of a given number of
 * slots and appends the records to it, so unused slots are covered as well. The damage tests then
 * cut or patch the same file to fix how much of the report survives: nothing, the heading alone,
 * or the heading and the rows read so far.
 */
#include <gtest/gtest.h>

#include <string>

#include "records/HistoryFile.h"
#include "records/LearnerPaths.h"
#include "reports/HistoryReport.h"
#include "settings/StartupInfoLayout.h"
#include "support/LearnerInstallation.h"

namespace tavimo {
namespace {

using test::LearnerInstallation;
using test::ReadBytes;
using test::SetLe16;
using test::WriteBytes;

const std::string kUnderline =
    "  _________________________________________________________________________\r\n";
const std::string kColumns =
    "  Date                     Score    Level  Difficulty   Min  Max   Type      \r\n";
const std::string kEnd =
    "  ________________________________ End Report _____________________________\r\n\r\n";

// Everything above the first row. The closing line kEnd is kept apart because a report that breaks
// off must not have it.
std::string Heading(const std::string& name, const std::string& date) {
    return kUnderline + "  History Report for " + name + "      Dated " + date + "\r\n\r\n" +
           kUnderline + kColumns + kUnderline;
}

HistoryRecord Bee(int score, int length, int progress, int level, int minLen, int maxLen, int kind,
                  const char* finished) {
    HistoryRecord r;
    r.score = static_cast<std::uint16_t>(score);
    r.listLength = static_cast<std::uint16_t>(length);
    r.levelProgress = static_cast<std::uint16_t>(progress);
    r.level = static_cast<std::uint16_t>(level);
    r.minWordLength = static_cast<std::uint16_t>(minLen);
    r.maxWordLength = static_cast<std::uint16_t>(maxLen);
    r.listKind = static_cast<std::uint16_t>(kind);
    r.finished = finished;
    return r;
}

class HistoryReportTest : public ::testing::Test {
  protected:
    void SetUp() override {
        inst.info().SetText(rec::userName, 2, "Ann");
        inst.info().SetInt(rec::englishUK, 0, 1);
    }
    void Make(int slot, int slots, std::initializer_list<HistoryRecord> bees) {
        // CreateHistory takes the number of slots before the user's slot, the reverse of Make's
        // own order; both are plain integers, so a swap would compile.
        ASSERT_TRUE(CreateHistory(inst.state, slots, slot, false, inst.clock));
        LearnerFile file = OpenHistory(inst.state, slot, LearnerFile::kUpdate);
        ASSERT_TRUE(file);
        for (const HistoryRecord& b : bees) {
            ASSERT_TRUE(AppendHistoryRecord(file, b, true, inst.clock));
        }
    }
    LearnerInstallation inst;
};

TEST_F(HistoryReportTest, RecordsOldestFirstWithPaddedColumns) {
    Make(2, 5,
         {Bee(3, 5, 40, 1, 4, 6, 1, "Sat Jul  4 09:05:33 2026\n"),
          Bee(10, 12, 100, 3, 10, 12, 4, "Fri Dec 18 15:30:00 2026\n"),
          Bee(0, 8, 5, 7, 3, 9, 9, "Mon Jan  5 08:00:00 2026\n")});
    const std::string expected =
        Heading("Ann", "Friday, December 18, 2026") +
        "  Sat  4 Jul 09:05 2026    3 / 5   40% at Elementary     4    6  Random     \r\n"
        "  Fri 18 Dec 15:30 2026   10 /12  100% at Advanced      10   12  Errors only\r\n"
        "  Mon  5 Jan 08:00 2026    0 / 8    5% at No Level       3    9  No type    \r\n" +
        kEnd;
    EXPECT_EQ(BuildHistoryReport(inst.state, 2, inst.clock), expected);
}

TEST_F(HistoryReportTest, UsLanguageOrderAndNeverUsedSlots) {
    inst.info().SetInt(rec::englishUK, 0, 0);
    Make(2, 4, {Bee(2, 9, 60, 2, 5, 8, 6, "Sat Jul  4 09:05:33 2026\n")});
    const std::string expected =
        Heading("Ann", "Friday, 18 December, 2026") +
        "  Sat Jul  4 09:05 2026    2 / 9   60% at Intermediate   5    8  Text file  \r\n" + kEnd;
    EXPECT_EQ(BuildHistoryReport(inst.state, 2, inst.clock), expected);

    // A ring with no records is still a complete report: heading and closing line with no rows
    // between. The name is that of the slot asked for, here 5.
    Make(5, 3, {});
    EXPECT_EQ(BuildHistoryReport(inst.state, 5, inst.clock),
              Heading(inst.info().Text(rec::userName, 5), "Friday, 18 December, 2026") + kEnd);
}

TEST_F(HistoryReportTest, MissingOversizedAndDamagedFiles) {
    // A missing file and a slot outside the range both give an empty text, without a heading.
    EXPECT_EQ(BuildHistoryReport(inst.state, 2, inst.clock), "");
    EXPECT_EQ(BuildHistoryReport(inst.state, 10, inst.clock), "");

    Make(2, 3, {Bee(1, 4, 10, 1, 4, 6, 1, "Sat Jul  4 09:05:33 2026\n")});
    const auto path = HistoryPath(inst.state, 2);
    auto bytes = ReadBytes(path);
    auto tooMany = bytes;
    // Only the 16-bit value at the start is changed, so that number alone must be enough to refuse
    // the file.
    SetLe16(tooMany, 0, 101);
    WriteBytes(path, tooMany);
    EXPECT_EQ(BuildHistoryReport(inst.state, 2, inst.clock), "");

    // A ring that cannot hold its records: the heading stays, the closing line does not.
    auto cut = bytes;
    // Two blocks of 56 bytes remain for a ring of three slots. Not even the stored record is
    // printed.
    cut.resize(56 * 2);
    WriteBytes(path, cut);
    EXPECT_EQ(BuildHistoryReport(inst.state, 2, inst.clock),
              Heading("Ann", "Friday, December 18, 2026"));

    // Ten bytes are less than one 56-byte block, so the header cannot be read and the heading is
    // missing as well.
    WriteBytes(path, std::vector<std::uint8_t>(10, 0));
    EXPECT_EQ(BuildHistoryReport(inst.state, 2, inst.clock), "");
}

// A file cut short in the middle of its ring: the records before the failed read, then nothing.
TEST_F(HistoryReportTest, FileCutShortPrintsTheRecordsBeforeTheFailedRead) {
    Make(2, 3,
         {Bee(3, 5, 40, 1, 4, 6, 1, "Sat Jul  4 09:05:33 2026\n"),
          Bee(4, 5, 50, 1, 4, 6, 1, "Sun Jul  5 09:05:33 2026\n"),
          Bee(5, 5, 60, 1, 4, 6, 1, "Mon Jul  6 09:05:33 2026\n")});
    const auto path = HistoryPath(inst.state, 2);
    auto bytes = ReadBytes(path);
    // Keeps 168 bytes: the header block and two of the three records. Those two are printed, and
    // the missing closing line shows that the walk broke off.
    bytes.resize(56 * 3);
    WriteBytes(path, bytes);
    EXPECT_EQ(
        BuildHistoryReport(inst.state, 2, inst.clock),
        Heading("Ann", "Friday, December 18, 2026") +
            "  Sat  4 Jul 09:05 2026    3 / 5   40% at Elementary     4    6  Random     \r\n"
            "  Sun  5 Jul 09:05 2026    4 / 5   50% at Elementary     4    6  Random     \r\n");
}

}  // namespace
}  // namespace tavimo
