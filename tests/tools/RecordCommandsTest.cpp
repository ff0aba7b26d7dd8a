/*
 * Runs the record and backup commands in temporary folders and judges them by exit code, exact
 * messages and the files they leave. The tests cover a first record made from defaults, an
 * existing record that must survive, a folder lacking parts of an installation, and a lock held by
 * another process. No state is shared between tests; each builds its folder anew.
 */
#include <gtest/gtest.h>

#include "FileInstanceLock.h"
#include "support/RunProgram.h"
#include "support/TempFolder.h"

namespace tavimo {
namespace {

using test::RunAdmin;

TEST(AdminRecord, InitMakesTheDefaultRecordAndShowPrintsIt) {
    test::TempFolder dir;
    test::MakeInstallationFolders(dir.path(), true);
    const auto init = RunAdmin(dir.path(), {"record", "init"});
    ASSERT_EQ(init.exitCode, 0) << init.err;
    EXPECT_EQ(std::filesystem::file_size(dir / "progdata/tvminf32.cfg"), 6664u);

    const auto show = RunAdmin(dir.path(), {"record", "show"});
    ASSERT_EQ(show.exitCode, 0) << show.err;
    // The samples take in first and last entries, such as categoryName 0 and 63 or userName 9, so
    // a shifted field shows up. The line end in each string pins the whole value: "startupUser =
    // 0" alone would also match a longer number.
    for (const char* line :
         {"categoryName[0] = Main Dictionary\n", "categoryName[63] = Free\n", "startupUser = 0\n",
          "userName[9] = Free  slot\n", "listSize[0] = 6\n", "predefinedStart[3] = C?M\n",
          "englishUS[5] = 1\n", "flashDuration[9] = 360\n", "lastUserStarts = 1\n",
          "promotionThreshold[2] = 90\n", "spareFolder = C:\n"}) {
        EXPECT_NE(show.out.find(line), std::string::npos) << line;
    }
}

// The file has the full length of a record but holds only sevens, so defaults written over it
// would be noticed. Finding a record already there still counts as success.
TEST(AdminRecord, InitLeavesAnExistingRecordAlone) {
    test::TempFolder dir;
    test::MakeInstallationFolders(dir.path(), true);
    const std::vector<std::uint8_t> mine(6664, 7);
    test::WriteBytes(dir / "progdata/tvminf32.cfg", mine);
    EXPECT_EQ(RunAdmin(dir.path(), {"record", "init"}).exitCode, 0);
    EXPECT_EQ(test::ReadBytes(dir / "progdata/tvminf32.cfg"), mine);
}

// The output is compared whole. First the folder has no progdata, then it has one without the
// record, which leads RecordFileErrorText through its second and third branch.
TEST(AdminRecord, FailuresPrintTheProgramsMessage) {
    test::TempFolder dir;
    auto r = RunAdmin(dir.path(), {"record", "show"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err, "The Path was not found.  \n Please check your Directory.\ntavimo-admin: " +
                         dir.path().string() +
                         " holds no Tavimo installation (it has no progdata folder); name one "
                         "with --install DIR or TAVIMO_FOLDER\n");
    test::MakeInstallationFolders(dir.path(), false);
    r = RunAdmin(dir.path(), {"record", "show"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err,
              "An important file was not found \n Please check your files.\n"
              "tavimo-admin: the file is " +
                  (dir / "progdata/tvminf32.cfg").string() + "\n");
}

// The test itself holds the lock while the command runs. The same command succeeds after the
// release, which proves that the lock alone stopped it.
TEST(AdminRecord, CommandsThatWriteRefuseWhileTheProgramRuns) {
    test::TempFolder dir;
    test::MakeInstallationFolders(dir.path(), true);
    FileInstanceLock running;
    ASSERT_EQ(running.Acquire(dir.path()), LockResult::Acquired);
    const auto r = RunAdmin(dir.path(), {"record", "init"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("already running"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(dir / "progdata/tvminf32.cfg"));
    running.Release();
    EXPECT_EQ(RunAdmin(dir.path(), {"record", "init"}).exitCode, 0);
}

// The copies have names of their own: sonddict.dis becomes sondback.dis and tvminf32.cfg becomes
// tvminfbk.cfg. The restore tests rely on the same pairs.
TEST(AdminBackup, CopiesBothFiles) {
    test::TempFolder dir;
    test::MakeInstallationFolders(dir.path(), true);
    ASSERT_EQ(RunAdmin(dir.path(), {"record", "init"}).exitCode, 0);
    const auto r = RunAdmin(dir.path(), {"backup"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "Backup Successful. Files copied to the backup folder\n");
    EXPECT_TRUE(std::filesystem::exists(dir / "backup/sondback.dis"));
    EXPECT_EQ(std::filesystem::file_size(dir / "backup/tvminfbk.cfg"), 6664u);
}

}  // namespace
}  // namespace tavimo
