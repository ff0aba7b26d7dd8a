/*
 * Checks the two rules a download depends on: which names sent by a server may become local file
 * names, and how the connection settings are read from the ini file with defaults for what is
 * missing or out of range.
 */
#include <gtest/gtest.h>

#include "support/TempFolder.h"
#include "transfer/BeeFileDownload.h"

namespace tavimo {
namespace {

TEST(DownloadRules, OnlyPlainNamesMayBecomeLocalFiles) {
    struct Row {
        std::string name;
        bool safe;
    };
    // Separators of both kinds, a percent sign, control characters and the dot folders are
    // refused, while spaces, a leading dot and bytes above 0x7F pass. The last row gives its
    // length, 8, because the string would otherwise end at the zero byte.
    const Row rows[] = {
        {"animals.txt", true},
        {"days and months.txt", true},
        {".hidden.txt", true},
        {"caf\xe9.txt", true},
        {"", false},
        {".", false},
        {"..", false},
        {"../evil.txt", false},
        {"a/b.txt", false},
        {"/etc/evil.txt", false},
        {"..\\evil.txt", false},
        {"..%2Fevil.txt", false},
        {"tab\there.txt", false},
        {"line\n.txt", false},
        {"del\x7f.txt", false},
        {std::string("nul\0.txt", 8), false},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(IsSafeRemoteName(row.name), row.safe) << row.name;
    }
}

TEST(DownloadRules, SettingsTakeTheirDefaultsAndTheFileOverrides) {
    test::TempFolder folder;
    const SettingsFile file(folder / "Tvmix.ini");
    DownloadSettings s = ReadDownloadSettings(file);
    EXPECT_EQ(s.host, "ftp.norvail.example");
    EXPECT_EQ(s.port, 21);
    EXPECT_EQ(s.remoteFolder, "/textfile/");
    EXPECT_EQ(s.fileMask, "*.txt");
    EXPECT_EQ(s.userName, "anonymous");
    EXPECT_FALSE(s.password.empty());

    // The spaces around the first equals sign must not become part of the host.
    test::WriteText(folder / "Tvmix.ini",
                    "[Download settings]\nHost = lists.example.org\nPort=2121\n"
                    "Remote folder=/bee/\nFile mask=*.lst\nUser name=guest\nPassword=me@x\n");
    s = ReadDownloadSettings(file);
    EXPECT_EQ(s.host, "lists.example.org");
    EXPECT_EQ(s.port, 2121);
    EXPECT_EQ(s.remoteFolder, "/bee/");
    EXPECT_EQ(s.fileMask, "*.lst");
    EXPECT_EQ(s.userName, "guest");
    EXPECT_EQ(s.password, "me@x");

    // Zero, a number above 65535 and a word all fall back to port 21.
    for (const char* port : {"0", "70000", "ftp"}) {
        test::WriteText(folder / "Tvmix.ini", std::string("[Download settings]\nPort=") + port);
        EXPECT_EQ(ReadDownloadSettings(file).port, 21) << port;
    }
}

}  // namespace
}  // namespace tavimo
