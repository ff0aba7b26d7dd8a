// The installation's safety rules as a user of tavimo-admin meets them: the lock fails closed
// and holds the progdata folder itself.
#include <gtest/gtest.h>

#include "FileInstanceLock.h"
#include "support/RunProgram.h"
#include "support/TempFolder.h"

namespace tavimo {
namespace {

using test::RunAdmin;

void MakeInstallation(const test::TempFolder& dir) {
    test::MakeInstallationFolders(dir.path(), false);
    ASSERT_EQ(RunAdmin(dir.path(), {"dict", "create"}).exitCode, 0);
    ASSERT_EQ(RunAdmin(dir.path(), {"record", "init"}).exitCode, 0);
}

// Removing every file of progdata while the lock is held lets no second writer in.
TEST(InstallationLock, HoldsTheFolderItselfNotAFileInIt) {
    test::TempFolder dir;
    MakeInstallation(dir);
    FileInstanceLock running;
    ASSERT_EQ(running.Acquire(dir.path()), LockResult::Acquired);
    std::filesystem::remove(dir / "progdata/tavimo.lock");
    FileInstanceLock second;
    EXPECT_EQ(second.Acquire(dir.path()), LockResult::HeldElsewhere);
    const auto before = test::ReadBytes(dir / "progdata/sonddict.dis");
    const auto r = RunAdmin(dir.path(), {"dict", "add", "word"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("already running"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find((dir / "progdata").string()), std::string::npos) << r.err;
    EXPECT_EQ(test::ReadBytes(dir / "progdata/sonddict.dis"), before);
    running.Release();
    EXPECT_EQ(RunAdmin(dir.path(), {"dict", "add", "word"}).exitCode, 0);
}

// Whatever keeps the lock from being taken keeps every writing command from writing.
TEST(InstallationLock, FailsClosedWithAMessageNamingTheFolder) {
    struct Case {
        const char* name;
        void (*spoil)(const test::TempFolder&);
    };
    const Case cases[] = {
        {"progdata is a link",
         [](const test::TempFolder& dir) {
             std::filesystem::rename(dir / "progdata", dir / "elsewhere");
             std::filesystem::create_directory_symlink(dir / "elsewhere", dir / "progdata");
         }},
        {"progdata is a file",
         [](const test::TempFolder& dir) {
             std::filesystem::rename(dir / "progdata", dir / "elsewhere");
             test::WriteText(dir / "progdata", "x");
         }},
        {"progdata is missing",
         [](const test::TempFolder& dir) {
             std::filesystem::rename(dir / "progdata", dir / "elsewhere");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempFolder dir;
        MakeInstallation(dir);
        c.spoil(dir);
        const auto before = test::ReadBytes(dir / "elsewhere/sonddict.dis");
        const auto r = RunAdmin(dir.path(), {"dict", "add", "word"});
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_NE(r.err.find("cannot be locked"), std::string::npos) << r.err;
        EXPECT_NE(r.err.find((dir / "progdata").string()), std::string::npos) << r.err;
        EXPECT_EQ(test::ReadBytes(dir / "elsewhere/sonddict.dis"), before);
    }
}

}  // namespace
}  // namespace tavimo
