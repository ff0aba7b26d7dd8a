// tavimo-admin restore: puts back the backup copies, keeps what it replaces, refuses an unsound
// copy and waits for no running program.
#include <gtest/gtest.h>

#include "FileInstanceLock.h"
#include "support/RunProgram.h"
#include "support/TempFolder.h"

namespace tavimo {
namespace {

using test::RunAdmin;

// An installation with a word in its dictionary and a backup of both files.
void MakeBackedUpInstallation(const test::TempFolder& dir) {
    // The steps build on each other: the dictionary and the record must both exist before a word
    // is added, and the word must be in before the copies are made, or a restore could not bring
    // it back. The function returns void because the ASSERT macros leave it with a plain return.
    test::MakeInstallationFolders(dir.path(), false);
    ASSERT_EQ(RunAdmin(dir.path(), {"dict", "create"}).exitCode, 0);
    ASSERT_EQ(RunAdmin(dir.path(), {"record", "init"}).exitCode, 0);
    ASSERT_EQ(RunAdmin(dir.path(), {"dict", "add", "violin"}).exitCode, 0);
    std::filesystem::create_directories(dir / "backup");
    // Copied by hand under the names that restore looks for, so these tests do not depend on the
    // backup command.
    std::filesystem::copy_file(dir / "progdata/sonddict.dis", dir / "backup/sondback.dis");
    std::filesystem::copy_file(dir / "progdata/tvminf32.cfg", dir / "backup/tvminfbk.cfg");
}

// Both live files are spoiled in each case, but only the chosen ones may change. The flags
// dictionary and record say which are expected to.
TEST(AdminRestore, PutsBackTheChosenCopiesAndKeepsTheReplacedFiles) {
    struct Case {
        const char* name;
        std::vector<std::string> args;
        bool dictionary, record;
    };
    const Case cases[] = {
        {"both without a flag", {"restore"}, true, true},
        {"dictionary only", {"restore", "--dictionary"}, true, false},
        {"record only", {"restore", "--record"}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempFolder dir;
        MakeBackedUpInstallation(dir);
        // Read before the restore, so the comparison is with the copies as they were when the
        // command started.
        const auto dictionary = test::ReadBytes(dir / "backup/sondback.dis");
        const auto record = test::ReadBytes(dir / "backup/tvminfbk.cfg");
        test::WriteText(dir / "progdata/sonddict.dis", "random bytes, not a dictionary");
        test::WriteText(dir / "progdata/tvminf32.cfg", "short");
        const auto r = RunAdmin(dir.path(), c.args);
        ASSERT_EQ(r.exitCode, 0) << r.err;
        // Comparing with the flag tests both directions. For "record only" the dictionary's new
        // name must be absent from the output, its bytes must still differ from the copy and no
        // .damaged-1 file may exist, while the record must show the opposite of all three.
        EXPECT_EQ(r.out.find("sonddict.dis.damaged-1") != std::string::npos, c.dictionary);
        EXPECT_EQ(r.out.find("tvminf32.cfg.damaged-1") != std::string::npos, c.record);
        EXPECT_EQ(test::ReadBytes(dir / "progdata/sonddict.dis") == dictionary, c.dictionary);
        EXPECT_EQ(test::ReadBytes(dir / "progdata/tvminf32.cfg") == record, c.record);
        EXPECT_EQ(std::filesystem::exists(dir / "progdata/sonddict.dis.damaged-1"), c.dictionary);
        EXPECT_EQ(std::filesystem::exists(dir / "progdata/tvminf32.cfg.damaged-1"), c.record);
        if (c.dictionary) {
            EXPECT_EQ(test::ReadText(dir / "progdata/sonddict.dis.damaged-1"),
                      "random bytes, not a dictionary");
        }
        if (c.dictionary && c.record) {  // the dictionary commands need a whole record
            EXPECT_EQ(RunAdmin(dir.path(), {"dict", "check"}).exitCode, 0);
            // rfind with position 0 matches only at the start, so the output must begin with this
            // text. The word was added as "violin" and is reported in capitals.
            EXPECT_EQ(RunAdmin(dir.path(), {"dict", "find", "violin"}).out.rfind("VIOLIN Ok", 0),
                      0u);
        }
    }
}

// A second restore keeps the first one's copy and takes the next name.
TEST(AdminRestore, MissingRecordIsPutBackAndEarlierCopiesStay) {
    // Covers two things: a live file that is gone, and the numbering of files set aside by
    // repeated restores.
    test::TempFolder dir;
    MakeBackedUpInstallation(dir);
    std::filesystem::remove(dir / "progdata/tvminf32.cfg");
    auto r = RunAdmin(dir.path(), {"restore", "--record"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // With no file to replace, nothing is set aside, and the exact output shows that no .damaged
    // name is mentioned.
    EXPECT_EQ(r.out, "restored: progdata/tvminf32.cfg\n");
    EXPECT_EQ(test::ReadBytes(dir / "progdata/tvminf32.cfg"),
              test::ReadBytes(dir / "backup/tvminfbk.cfg"));
    // Each restore replaces a different text, so the two numbered files show which run made them:
    // "first" in .damaged-1 and "second" in .damaged-2.
    test::WriteText(dir / "progdata/sonddict.dis", "first");
    ASSERT_EQ(RunAdmin(dir.path(), {"restore", "--dictionary"}).exitCode, 0);
    test::WriteText(dir / "progdata/sonddict.dis", "second");
    ASSERT_EQ(RunAdmin(dir.path(), {"restore", "--dictionary"}).exitCode, 0);
    EXPECT_EQ(test::ReadText(dir / "progdata/sonddict.dis.damaged-1"), "first");
    EXPECT_EQ(test::ReadText(dir / "progdata/sonddict.dis.damaged-2"), "second");
}

// Nothing is replaced when a copy asked for is missing or unsound, or while the program runs.
TEST(AdminRestore, RefusesUnsoundCopiesAndARunningProgram) {
    // Each case spoils the backup in one way and names the message expected. The lambdas capture
    // nothing, so they convert to the plain function pointer.
    struct Case {
        const char* name;
        void (*spoil)(const test::TempFolder&);
        const char* message;
    };
    // The second case leaves the dictionary copy intact and spoils only the record copy; since the
    // dictionary must still stay as it was, both copies have to be checked before either file is
    // replaced. In the third both are gone and the message is about the dictionary.
    const Case cases[] = {
        {"damaged dictionary copy",
         [](const test::TempFolder& dir) {
             test::WriteText(dir / "backup/sondback.dis", "random bytes");
         },
         "no intact backup copy of the dictionary"},
        {"short record copy",
         [](const test::TempFolder& dir) { test::WriteText(dir / "backup/tvminfbk.cfg", "x"); },
         "no intact backup copy of the start-up information file"},
        {"no backup folder",
         [](const test::TempFolder& dir) { std::filesystem::remove_all(dir / "backup"); },
         "no intact backup copy of the dictionary"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempFolder dir;
        MakeBackedUpInstallation(dir);
        // Makes the live file differ from its copy, so a replacement that should not have happened
        // can be seen.
        test::WriteText(dir / "progdata/sonddict.dis", "damaged");
        c.spoil(dir);
        const auto r = RunAdmin(dir.path(), {"restore"});
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        EXPECT_EQ(test::ReadText(dir / "progdata/sonddict.dis"), "damaged");
        EXPECT_FALSE(std::filesystem::exists(dir / "progdata/sonddict.dis.damaged-1"));
        EXPECT_FALSE(std::filesystem::exists(dir / "progdata/tvminf32.cfg.damaged-1"));
    }
    // The copies are intact this time, so the lock is the only reason for the refusal.
    test::TempFolder dir;
    MakeBackedUpInstallation(dir);
    test::WriteText(dir / "progdata/sonddict.dis", "damaged");
    FileInstanceLock running;
    ASSERT_EQ(running.Acquire(dir.path()), LockResult::Acquired);
    const auto r = RunAdmin(dir.path(), {"restore"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("already running"), std::string::npos) << r.err;
    EXPECT_EQ(test::ReadText(dir / "progdata/sonddict.dis"), "damaged");
    // The lock is still held here, yet the result is 2 and not 1: arguments are judged before the
    // lock is tried.
    EXPECT_EQ(RunAdmin(dir.path(), {"restore", "--bogus"}).exitCode, 2);
}

}  // namespace
}  // namespace tavimo
