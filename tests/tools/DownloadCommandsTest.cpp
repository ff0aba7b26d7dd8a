/*
 * Runs the admin program's download command against a local FTP server and checks its exit code,
 * its output and the files it leaves. Each test builds its own AdminDownload, so no downloaded
 * file carries over from one test to another. The program learns the server's address only from
 * the Tvmix.ini written there, so the fixture must be complete before RunAdmin is called.
 */
#include <gtest/gtest.h>

#include "support/FtpServer.h"
#include "support/RunProgram.h"
#include "support/TempFolder.h"

namespace tavimo {
namespace {

namespace fs = std::filesystem;
using test::RunAdmin;

// An installation whose Tvmix.ini names a local server with two lists.
struct AdminDownload {
    AdminDownload() {
        // The server is already constructed when this body runs, so its port can be written into
        // the settings.
        test::MakeInstallationFolders(install.path(), false);
        fs::create_directories(remote.path() / "textfile");
        test::WriteText(remote.path() / "textfile" / "one.txt", "ONE\n");
        test::WriteText(remote.path() / "textfile" / "two.txt", "TWO\n");
        test::WriteText(install.path() / "Tvmix.ini", "[Download settings]\nHost=127.0.0.1\nPort=" +
                                                          std::to_string(server.port()) + "\n");
    }
    // The order matters: members are initialized as declared, and server takes remote's path.
    // Destruction runs in reverse, so the server goes before the folder it was given.
    test::TempFolder install;
    test::TempFolder remote;
    test::FtpServer server{remote.path()};
};

TEST(AdminDownloadCommand, PrintsEachStatusAndTheCounts) {
    AdminDownload d;
    ASSERT_NE(d.server.port(), 0);
    auto r = RunAdmin(d.install.path(), {"download", "--active"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out,
              "Connected to norvail ftp site\nOpened text file directory\nRetrieving text files\n"
              "Fetching one.txt\none.txt downloaded\nFetching two.txt\ntwo.txt downloaded\n"
              "Closed connection to ftp site\nSuccessfully downloaded: 2\n"
              "Files not overwritten: 0\n");
    EXPECT_EQ(test::ReadText(d.install.path() / "mydata" / "beefiles" / "two.txt"), "TWO\n");

    // Both files remain from the first run, so without --all the counts turn from 2 and 0 to 0 and
    // 2.
    r = RunAdmin(d.install.path(), {"download"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("one.txt exists!\n"), std::string::npos);
    EXPECT_NE(r.out.find("Successfully downloaded: 0\nFiles not overwritten: 2\n"),
              std::string::npos);

    // With --all the existing copies no longer hold a file back, so both count as downloaded
    // again.
    r = RunAdmin(d.install.path(), {"download", "--all"});
    EXPECT_NE(r.out.find("Successfully downloaded: 2\n"), std::string::npos);
}

// A file that could not be downloaded (here: a folder stands where it belongs) is a failure
// with its reason, while the other files still come.
TEST(AdminDownloadCommand, AFileThatDidNotComeIsAFailure) {
    AdminDownload d;
    fs::create_directories(d.install.path() / "mydata" / "beefiles" / "one.txt");
    const auto r = RunAdmin(d.install.path(), {"download", "--all"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.out.find("one.txt could not be downloaded\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("two.txt downloaded\n"), std::string::npos) << r.out;
    EXPECT_NE(r.err.find("1 file could not be downloaded into " +
                         (d.install.path() / "mydata" / "beefiles").string()),
              std::string::npos)
        << r.err;
}

TEST(AdminDownloadCommand, NoServerFailsWithTheMessage) {
    AdminDownload d;
    // Stopping after construction leaves Tvmix.ini naming a port where this server no longer
    // answers.
    d.server.Stop();
    const auto r = RunAdmin(d.install.path(), {"download"});
    EXPECT_EQ(r.exitCode, 1);
    // Searching from position 0 for a result of 0 checks only how the message starts, leaving its
    // ending free.
    EXPECT_EQ(r.err.rfind("Please ensure you are on line! ", 0), 0u) << r.err;
    EXPECT_EQ(r.out,
              "Closed connection to ftp site\nSuccessfully downloaded: 0\n"
              "Files not overwritten: 0\n");
    // A wrong option exits with 2, which sets it apart from a download that failed with 1.
    const auto bad = RunAdmin(d.install.path(), {"download", "--everything"});
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_NE(bad.err.find("unknown option --everything"), std::string::npos) << bad.err;
}

}  // namespace
}  // namespace tavimo
