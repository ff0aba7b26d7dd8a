/*
 * Runs several report commands in turn over one installation prepared with an accented learner
 * name, one history record and a one-word dictionary. Reports are expected on standard output in
 * UTF-8 with plain line feeds, progress lines and failures on standard error. The order of the
 * runs matters, because the dictionary is deleted near the end to make its report fail.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "records/HistoryFile.h"
#include "settings/StartupInfoFile.h"
#include "support/DictionaryInstallation.h"
#include "support/RunProgram.h"

namespace tavimo {
namespace {

using test::RunAdmin;

TEST(AdminReportCommand, PrintsReportsInUtf8AndFailsWithTheProgramsMessage) {
    test::DictionaryInstallation inst;
    inst.info().SetText(rec::userName, 2, "Ren\xE9");
    ASSERT_TRUE(SaveStartupInfo(inst.state));
    ASSERT_TRUE(CreateHistory(inst.state, 3, 2, false, inst.clock));
    {
        // The inner block ends the life of file before the admin program is started to read the
        // same history.
        LearnerFile file = OpenHistory(inst.state, 2, LearnerFile::kUpdate);
        HistoryRecord bee;
        bee.listLength = 12;
        bee.score = 10;
        bee.levelProgress = 100;
        bee.level = 2;
        bee.minWordLength = 5;
        bee.maxWordLength = 9;
        bee.listKind = 3;
        // The record comes back as one report line: score and length as "10 /12", level 2 as
        // "Intermediate", kind 3 as "Predefined". Of this time text the weekday, the seconds and
        // the line end are dropped.
        bee.finished = "Sat Jul  4 09:05:33 2026\n";
        ASSERT_TRUE(AppendHistoryRecord(file, bee, true, inst.clock));
    }
    inst.Add("CAT");

    auto r = RunAdmin(inst.folder.path(), {"report", "history", "--user", "2"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("  History Report for Ren\xC3\xA9      Dated "), std::string::npos);
    EXPECT_NE(
        r.out.find("Jul  4 09:05 2026   10 /12  100% at Intermediate   5    9  Predefined \n"),
        std::string::npos)
        << r.out;
    EXPECT_EQ(r.out.find('\r'), std::string::npos);

    r = RunAdmin(inst.folder.path(), {"report", "status", "--user", "2"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find(" Ren\xC3\xA9\n Failed =     0    Default =     1"), std::string::npos);

    // The progress lines the window shows while it counts go to standard error.
    r = RunAdmin(inst.folder.path(), {"report", "dictionary"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // rfind with position 0 can match only at the very start, so this also shows that no progress
    // line got in front of the report.
    EXPECT_EQ(r.out.rfind("  ______", 0), 0u) << r.out;
    EXPECT_NE(r.out.find(" Main Dictionary total      =      1\n"), std::string::npos) << r.out;
    EXPECT_EQ(r.err,
              "Working...\nCollecting information on Main dictionary... \n"
              "Collecting information on dictionary categories...\n");

    // An empty last-list report is no failure: nothing is printed and the exit code is 0.
    r = RunAdmin(inst.folder.path(), {"report", "last-list", "--user", "2"});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, "");

    std::filesystem::remove(inst.dictionaryPath());
    r = RunAdmin(inst.folder.path(), {"report", "dictionary"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("Unable to open dictionary"), std::string::npos);

    // Learner slots run from 0 to 9. A number outside them is a mistake in the command line and
    // gives 2, unlike the 1 for the dictionary that could not be opened.
    r = RunAdmin(inst.folder.path(), {"report", "history", "--user", "12"});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find("--user: needs a number from 0 to 9"), std::string::npos) << r.err;
}

}  // namespace
}  // namespace tavimo
