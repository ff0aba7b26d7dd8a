/*
 * Runs the download from end to end, through the libcurl client against an FTP server on this
 * machine, and checks the counts, status texts, prompts and files left on disk. Each test makes
 * the fixture's folders, adjusts the remote files or the options, starts a server on the remote
 * root and then runs the download against that server's port. The tests separate two outcomes: a
 * file that is left out is counted and the run goes on, while a refused login, a lost connection,
 * a cancel or the run's time limit marks the whole run as failed.
 */
#include <gtest/gtest.h>

#include <atomic>

#include "CurlFtpClient.h"
#include "support/FtpServer.h"
#include "support/ScriptedPrompter.h"
#include "support/TempFolder.h"
#include "transfer/BeeFileDownload.h"

namespace tavimo {
namespace {

namespace fs = std::filesystem;

// Keeps what the download reports. Statuses add up over all runs of one fixture, while only the
// latest counts are held.
class RecordingView final : public DownloadView {
  public:
    // The view is copied into a string, since the text it points to need not outlive the call.
    void ShowStatus(std::string_view text) override { statuses.emplace_back(text); }
    void ShowCounts(const DownloadCounts& c) override { shownCounts = c; }
    // Looks for the whole text, line ends included. A negative check therefore rules out only that
    // exact wording.
    bool Said(const std::string& text) const {
        return std::find(statuses.begin(), statuses.end(), text) != statuses.end();
    }
    std::vector<std::string> statuses;
    DownloadCounts shownCounts;
};

// A remote folder /textfile with three lists (and a sub-folder and a file the mask leaves out),
// a program folder, and a download run through the libcurl client.
struct DownloadFixture {
    DownloadFixture() {
        // The folder's name fits the mask *.txt, so the name alone cannot keep it out of the
        // download. This call also makes /textfile itself.
        fs::create_directories(remote() / "sub.txt");
        for (const char* name : {"alpha.txt", "beta.txt", "gamma list.txt"}) {
            test::WriteText(remote() / name, std::string("remote ") + name);
        }
        test::WriteText(remote() / "notes.doc", "not a list");
        // LocalFiles needs this folder even when nothing is downloaded, as a directory_iterator
        // throws on a missing one.
        fs::create_directories(program.path() / "mydata" / "beefiles");
    }
    fs::path remote() const { return root.path() / "textfile"; }
    fs::path local(const std::string& name) const {
        return program.path() / "mydata" / "beefiles" / name;
    }
    // Lists whatever is in the folder, not just *.txt, so a part of a file left under another name
    // would show too. The names are sorted because a directory is read in no fixed order.
    std::vector<std::string> LocalFiles() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(program.path() / "mydata" / "beefiles")) {
            names.push_back(e.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    // Makes a new client for each run, but the view, the prompter and the cancel flag belong to
    // the fixture and carry their state into the next run.
    DownloadCounts Run(const test::FtpServer& server, DownloadOptions options = {},
                       const std::string& user = "anonymous") {
        DownloadSettings settings;
        settings.host = "127.0.0.1";
        settings.port = server.port();
        settings.remoteFolder = "/textfile/";
        settings.fileMask = "*.txt";
        settings.userName = user;
        settings.password = "test@example.org";
        CurlFtpClient client;
        return DownloadBeeFiles(program.path(), settings, options, client, view, prompter, cancel);
    }

    // The tests declare the fixture before the server, so the server is destroyed first and these
    // folder objects outlive it.
    test::TempFolder root;
    test::TempFolder program;
    RecordingView view;
    test::ScriptedPrompter prompter;
    std::atomic<bool> cancel{false};
};

TEST(BeeFileDownload, FetchesNewFilesPassiveAndActive) {
    for (const bool passive : {true, false}) {
        // Each mode needs its own fixture: by default present files are kept, so files from the
        // passive round would leave the active one nothing to download.
        DownloadFixture f;
        test::FtpServer server(f.root.path());
        // An assertion that ends the test, since the rest needs a port to connect to.
        ASSERT_NE(server.port(), 0);
        DownloadOptions options;
        options.passive = passive;
        const DownloadCounts c = f.Run(server, options);
        EXPECT_EQ(c.downloaded, 3) << passive;
        EXPECT_EQ(c.notOverwritten, 0);
        EXPECT_FALSE(c.failed);
        EXPECT_EQ(f.view.shownCounts.downloaded, 3);
        EXPECT_EQ(f.LocalFiles(),
                  (std::vector<std::string>{"alpha.txt", "beta.txt", "gamma list.txt"}));
        EXPECT_EQ(test::ReadText(f.local("gamma list.txt")), "remote gamma list.txt");
        EXPECT_EQ(f.view.statuses.front(), "Connected to norvail ftp site");
        EXPECT_TRUE(f.view.Said("Opened text file directory"));
        EXPECT_TRUE(f.view.Said("alpha.txt downloaded"));
        EXPECT_EQ(f.view.statuses.back(), "Closed connection to ftp site");
        EXPECT_TRUE(f.prompter.shown.empty());
    }
}

TEST(BeeFileDownload, NewOnlyKeepsEveryPresentFileAndAllReplacesThem) {
    DownloadFixture f;
    test::FtpServer server(f.root.path());
    for (const char* name : {"alpha.txt", "beta.txt", "gamma list.txt"}) {
        // The content differs from the remote "remote beta.txt", so reading the file tells which
        // copy is there.
        test::WriteText(f.local(name), "mine");
    }
    DownloadCounts c = f.Run(server);
    EXPECT_EQ(c.downloaded, 0);
    EXPECT_EQ(c.notOverwritten, 3);
    EXPECT_TRUE(f.view.Said("beta.txt exists!"));
    EXPECT_EQ(test::ReadText(f.local("beta.txt")), "mine");

    DownloadOptions all;
    all.newOnly = false;
    // The counts start again from zero with each run, so the three files kept before are not in
    // this result.
    c = f.Run(server, all);
    EXPECT_EQ(c.downloaded, 3);
    EXPECT_EQ(c.notOverwritten, 0);
    EXPECT_EQ(test::ReadText(f.local("beta.txt")), "remote beta.txt");
}

TEST(BeeFileDownload, EmptyRemoteFolderHasNoMoreFiles) {
    DownloadFixture f;
    // The sub-folder and notes.doc stay, so the remote folder is empty only of files the download
    // would take. That is no failure and brings no prompt.
    for (const char* name : {"alpha.txt", "beta.txt", "gamma list.txt"}) {
        fs::remove(f.remote() / name);
    }
    test::FtpServer server(f.root.path());
    const DownloadCounts c = f.Run(server);
    EXPECT_EQ(c.downloaded, 0);
    EXPECT_EQ(c.notOverwritten, 0);
    EXPECT_TRUE(f.view.Said("No more files to download\r\n"))
        << ::testing::PrintToString(f.view.statuses);
    EXPECT_TRUE(f.prompter.shown.empty());
}

TEST(BeeFileDownload, RefusedLoginAndNoServerSayPleaseEnsureOnLine) {
    DownloadFixture f;
    // Run logs in as "anonymous" unless told otherwise, which this server refuses.
    test::FtpServer server(f.root.path(), {"--user", "teacher", "--password", "secret"});
    DownloadCounts c = f.Run(server);
    EXPECT_TRUE(c.failed);
    EXPECT_EQ(c.downloaded + c.notOverwritten, 0);
    ASSERT_EQ(f.prompter.shown.size(), 1u);
    EXPECT_EQ(f.prompter.shown[0].caption, "Please ensure you are on line!");
    EXPECT_FALSE(f.prompter.shown[0].text.empty());
    // The closing status comes even when the login fails, and it is the only one: "Connected" is
    // not reported before the login succeeds.
    EXPECT_EQ(f.view.statuses, (std::vector<std::string>{"Closed connection to ftp site"}));

    server.Stop();
    // The prompter still holds the message of the first run. Without this the count below would be
    // 2.
    f.prompter.shown.clear();
    c = f.Run(server);
    EXPECT_TRUE(c.failed);
    EXPECT_EQ(f.prompter.shown.size(), 1u);
}

TEST(BeeFileDownload, ServerStoppingMidTransferLeavesNoPartOfTheFile) {
    DownloadFixture f;
    // 4 MiB is 4194304 bytes, far more than the 100000 after which the server dies, so the break
    // falls inside this file. It is also below the 8 MiB cap, which would leave the file out for
    // another reason.
    test::WriteText(f.remote() / "alpha.txt", std::string(4 << 20, 'a'));
    test::FtpServer server(f.root.path(), {"--die-after", "100000"});
    const DownloadCounts c = f.Run(server);
    EXPECT_TRUE(c.failed);
    EXPECT_EQ(c.downloaded, 0);
    // Only the broken file is counted. The two after it are not tried once the connection is lost.
    EXPECT_EQ(c.notOverwritten, 1);
    EXPECT_TRUE(f.view.Said("alpha.txt could not be downloaded"));
    EXPECT_TRUE(f.LocalFiles().empty());
    EXPECT_EQ(f.view.statuses.back(), "Closed connection to ftp site");
}

TEST(BeeFileDownload, HostileNamesAreSkippedAndCounted) {
    DownloadFixture f;
    test::FtpServer server(f.root.path(), {"--hostile"});
    DownloadOptions all;
    all.newOnly = false;
    const DownloadCounts c = f.Run(server, all);
    EXPECT_EQ(c.downloaded, 3);
    EXPECT_EQ(c.notOverwritten, 6);
    EXPECT_TRUE(f.view.Said("../evil.txt skipped: not a plain file name"));
    EXPECT_TRUE(f.view.Said("bell?.txt skipped: not a plain file name"));
    EXPECT_EQ(f.LocalFiles(),
              (std::vector<std::string>{"alpha.txt", "beta.txt", "gamma list.txt"}));
    // From mydata/beefiles, the name ../evil.txt would lead one folder up, to this path.
    EXPECT_FALSE(fs::exists(f.program.path() / "mydata" / "evil.txt"));
    EXPECT_FALSE(fs::exists(f.program.path() / "mydata" / "beefiles" / "a"));
}

TEST(BeeFileDownload, CancelEndsTheDownloadAndClosesTheConnection) {
    DownloadFixture f;
    test::FtpServer server(f.root.path());
    // Set before the run starts, so the result does not depend on timing. A cancel counts as a
    // failed run, yet the connection is still closed and reported.
    f.cancel = true;
    const DownloadCounts c = f.Run(server);
    EXPECT_TRUE(c.failed);
    EXPECT_EQ(c.downloaded, 0);
    EXPECT_TRUE(f.view.Said("Download cancelled"));
    EXPECT_EQ(f.view.statuses.back(), "Closed connection to ftp site");
    EXPECT_TRUE(f.LocalFiles().empty());
}

// A file over 8 MiB is left out (an endless one fills no disk), one of exactly 8 MiB comes,
// and no part of the large one stays behind.
TEST(BeeFileDownload, AFileOverTheCapIsLeftOutAndTheOthersCome) {
    DownloadFixture f;
    // One byte over the cap, 8388609, beside a file of exactly 8388608. Together they pin the
    // limit as inclusive.
    test::WriteText(f.remote() / "alpha.txt", std::string((8u << 20) + 1, 'a'));
    test::WriteText(f.remote() / "beta.txt", std::string(8u << 20, 'b'));
    test::FtpServer server(f.root.path());
    const DownloadCounts c = f.Run(server);
    EXPECT_FALSE(c.failed);
    EXPECT_EQ(c.downloaded, 2);
    EXPECT_EQ(c.notOverwritten, 1);
    EXPECT_TRUE(f.view.Said("alpha.txt skipped: larger than 8 MiB"));
    EXPECT_EQ(f.LocalFiles(), (std::vector<std::string>{"beta.txt", "gamma list.txt"}));
    EXPECT_EQ(fs::file_size(f.local("beta.txt")), 8u << 20);
}

// A server that trickles its bytes never stalls, yet each file and the whole download end in
// their time: a slow file is left out and the next one tried; once the download's own time is
// over it stops. No part of a file stays behind.
TEST(BeeFileDownload, SlowFilesAndASlowRunEndInTheirTime) {
    {
        DownloadFixture f;
        test::FtpServer server(f.root.path(), {"--trickle", "0.4"});
        DownloadOptions options;
        // The limit applies to each file anew: all three reach it and are skipped in turn, so the
        // run outlasts 800 ms without being marked as failed.
        options.fileTimeLimit = std::chrono::milliseconds(800);
        const DownloadCounts c = f.Run(server, options);
        EXPECT_FALSE(c.failed);
        EXPECT_EQ(c.downloaded, 0);
        EXPECT_EQ(c.notOverwritten, 3);
        EXPECT_TRUE(f.view.Said("alpha.txt skipped: it took longer than its time limit"));
        EXPECT_TRUE(f.view.Said("gamma list.txt skipped: it took longer than its time limit"));
        EXPECT_TRUE(f.LocalFiles().empty());
    }
    {
        DownloadFixture f;
        test::FtpServer server(f.root.path(), {"--trickle", "0.4"});
        DownloadOptions options;
        // Here the limit is on the run as a whole. Passing it ends the download as failed instead
        // of moving on to the next file.
        options.runTimeLimit = std::chrono::milliseconds(1500);
        const DownloadCounts c = f.Run(server, options);
        EXPECT_TRUE(c.failed);
        EXPECT_EQ(c.downloaded, 0);
        EXPECT_TRUE(f.view.Said("Download stopped: it took longer than its time limit"));
        // The last file is not even begun, which shows that the run stopped rather than skipping
        // its way to the end.
        EXPECT_FALSE(f.view.Said("Fetching gamma list.txt"));
        EXPECT_TRUE(f.LocalFiles().empty());
        EXPECT_EQ(f.view.statuses.back(), "Closed connection to ftp site");
    }
}

// Names with a carriage return or a line feed in a listing are not fetched, and the other files
// still come.
TEST(BeeFileDownload, NamesWithLineBreaksAreSkippedAndTheRunGoesOn) {
    DownloadFixture f;
    test::FtpServer server(f.root.path(), {"--bad-names"});
    const DownloadCounts c = f.Run(server);
    EXPECT_FALSE(c.failed);
    EXPECT_EQ(c.downloaded, 3);
    EXPECT_FALSE(f.view.Said("Fetching return.txt"));
    EXPECT_FALSE(f.view.Said("Fetching feed.txt"));
    // The folder is compared as a whole, so a file stored under any altered form of a bad name
    // would fail here.
    EXPECT_EQ(f.LocalFiles(),
              (std::vector<std::string>{"alpha.txt", "beta.txt", "gamma list.txt"}));
}

}  // namespace
}  // namespace tavimo
