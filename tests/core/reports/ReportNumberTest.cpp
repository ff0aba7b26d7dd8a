#include <gtest/gtest.h>

#include "reports/ReportNumber.h"
#include "support/TempFolder.h"

namespace tavimo {
namespace {

// The next report window's number continues past the running number and past every report
// file already saved, whatever its case; other files and a missing folder do not count.
TEST(ReportNumberTest, ContinuesPastTheRunningNumberAndEverySavedReport) {
    test::TempFolder folder;
    EXPECT_EQ(NextReportNumber(0, folder / "missing", "Stats", ".txt"), 1);
    EXPECT_EQ(NextReportNumber(0, folder.path(), "Stats", ".txt"), 1);
    EXPECT_EQ(NextReportNumber(4, folder.path(), "Stats", ".txt"), 5);
    for (const char* name : {"Stats1.txt", "stats3.TXT", "Stats9.doc", "Stats.txt", "Statsx2.txt",
                             "MyStats7.txt", "Stats12345678.txt"}) {
        test::WriteText(folder / name, "report\r\n");
    }
    // Stats1 and stats3: a new window after every report closed is Stats4.
    EXPECT_EQ(NextReportNumber(0, folder.path(), "Stats", ".txt"), 4);
    EXPECT_EQ(NextReportNumber(3, folder.path(), "Stats", ".txt"), 4);
    EXPECT_EQ(NextReportNumber(6, folder.path(), "Stats", ".txt"), 7);
}

}  // namespace
}  // namespace tavimo
