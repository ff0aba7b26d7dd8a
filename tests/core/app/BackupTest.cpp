/*
 * Checks the dictionary backup command on a real temporary folder: which files it copies, what it
 * tells the user, and what is left when a step fails. A scripted prompter supplies the answers and
 * records the messages shown, and a write hook stands in for a full disk. Each test starts from a
 * fresh installation folder made by the fixture.
 */
#include <gtest/gtest.h>

#include <cerrno>

#include "app/Backup.h"
#include "platform/SystemFile.h"
#include "settings/StartupInfoFile.h"
#include "support/ScriptedPrompter.h"
#include "support/TempFolder.h"

namespace tavimo {
namespace {

class BackupTest : public ::testing::Test {
  protected:
    // Provides both sources of a backup: the dictionary, as plain text that is easy to compare,
    // and the startup record.
    void SetUp() override {
        test::MakeInstallationFolders(dir.path(), false);
        test::WriteText(dir / "progdata/sonddict.dis", "dictionary v1");
        state.setCurrentDirectory(dir.path());
        test::ScriptedPrompter quiet;
        ASSERT_TRUE(CreateStartupInfoFile(state, quiet));
    }
    test::TempFolder dir;
    AppState state;
};

TEST_F(BackupTest, FirstBackupMakesTheFolderAndASecondReplacesTheCopies) {
    // One Yes for each of the two backups. Each backup shows its question and then its result,
    // hence the four messages counted below.
    test::ScriptedPrompter prompter({Answer::Yes, Answer::Yes});
    EXPECT_EQ(BackupDictionary(state, prompter), BackupResult::Done);
    EXPECT_EQ(test::ReadText(dir / "backup/sondback.dis"), "dictionary v1");
    EXPECT_EQ(test::ReadBytes(dir / "backup/tvminfbk.cfg"),
              test::ReadBytes(dir / "progdata/tvminf32.cfg"));

    test::WriteText(dir / "progdata/sonddict.dis", "dictionary v2");
    EXPECT_EQ(BackupDictionary(state, prompter), BackupResult::Done);
    EXPECT_EQ(test::ReadText(dir / "backup/sondback.dis"), "dictionary v2");

    ASSERT_EQ(prompter.shown.size(), 4u);
    EXPECT_TRUE(prompter.shown[0].question);
    EXPECT_EQ(prompter.shown[0].text,
              "Please click the YES button to backup your dictionary and start up files");
    EXPECT_EQ(prompter.shown[0].caption, "Backup Dictionary.");
    EXPECT_EQ(prompter.shown[1].text, "Backup Successful. Files copied to the backup folder");
    EXPECT_EQ(prompter.shown[1].caption, "Information.");
}

TEST_F(BackupTest, NoEndsTheCommandWithoutCopying) {
    test::ScriptedPrompter prompter({Answer::No});
    EXPECT_EQ(BackupDictionary(state, prompter), BackupResult::Declined);
    // The folder is made only after a Yes, so refusing leaves no trace on disk.
    EXPECT_FALSE(std::filesystem::exists(dir / "backup"));
    EXPECT_EQ(prompter.shown.size(), 1u);
}

TEST_F(BackupTest, CopyFailuresAreToldAndStopTheCommand) {
    std::filesystem::remove(dir / "progdata/sonddict.dis");
    test::ScriptedPrompter prompter;
    // With false as the last argument no question is asked, so the failure message is the only one
    // recorded.
    EXPECT_EQ(BackupDictionary(state, prompter, false), BackupResult::DictionaryFailed);
    ASSERT_EQ(prompter.shown.size(), 1u);
    EXPECT_EQ(prompter.shown[0].text, "Unable to backup all your files!");
    EXPECT_EQ(prompter.shown[0].caption, "Backup Failed");

    test::WriteText(dir / "progdata/sonddict.dis", "d");
    std::filesystem::remove(dir / "progdata/tvminf32.cfg");
    // Emptied so that the count below covers the second command alone.
    prompter.shown.clear();
    EXPECT_EQ(BackupDictionary(state, prompter, false), BackupResult::RecordFailed);
    ASSERT_EQ(prompter.shown.size(), 1u);
    EXPECT_EQ(prompter.shown[0].text, "Unable to backup yopur configuration file tvminf32");
}

// A backup that fails at any write (a full disk) keeps the previous copy whole and leaves no
// temporary file; a link placed where a copy goes is replaced, never written through.
TEST_F(BackupTest, FailedBackupKeepsThePreviousCopy) {
    test::ScriptedPrompter prompter;
    ASSERT_EQ(BackupDictionary(state, prompter, false), BackupResult::Done);
    test::WriteText(dir / "progdata/sonddict.dis", "dictionary v2, longer than the first");
    // Fails the first write event, then in a second run the next one. Both belong to the
    // dictionary's copy, as the same result shows.
    for (int n = 1; n <= 2; ++n) {
        SCOPED_TRACE(n);
        int seen = 0;
        // The hook's return value is the error to report, and 0 lets the step go on. The counter
        // restarts with each run.
        SetWriteHookForTesting([&](WriteEvent) { return ++seen == n ? ENOSPC : 0; });
        EXPECT_EQ(BackupDictionary(state, prompter, false), BackupResult::DictionaryFailed);
        SetWriteHookForTesting(nullptr);
        EXPECT_EQ(test::ReadText(dir / "backup/sondback.dis"), "dictionary v1");
        // The two entries are the copies from the first backup; a leftover temporary file would
        // make a third.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir / "backup"),
                                std::filesystem::directory_iterator{}),
                  2);
    }

    test::WriteText(dir / "outside.txt", "not the program's");
    std::filesystem::remove(dir / "backup/sondback.dis");
    // Writing through this link would change outside.txt. The checks below want that file
    // untouched and the link replaced by a regular file.
    std::filesystem::create_symlink(dir / "outside.txt", dir / "backup/sondback.dis");
    EXPECT_EQ(BackupDictionary(state, prompter, false), BackupResult::Done);
    EXPECT_EQ(test::ReadText(dir / "outside.txt"), "not the program's");
    EXPECT_FALSE(std::filesystem::is_symlink(dir / "backup/sondback.dis"));
    EXPECT_EQ(test::ReadText(dir / "backup/sondback.dis"), "dictionary v2, longer than the first");
}

TEST_F(BackupTest, BackupFolderThatCannotBeMadeEndsSilently) {
    // A plain file with the folder's name keeps the folder from being made.
    test::WriteText(dir / "backup", "a file in the way");
    test::ScriptedPrompter prompter;
    EXPECT_EQ(BackupDictionary(state, prompter, false), BackupResult::NoFolder);
    EXPECT_TRUE(prompter.shown.empty());
}

}  // namespace
}  // namespace tavimo
