/*
 * Checks SettingsFile on real files in a temporary folder: the tests put text at the path, call
 * GetString or WriteString, and compare the value returned or the exact bytes left on disk. Whole
 * files are compared because a write must change one line and keep comments, blank lines and line
 * ends. GetString shows absence by returning the caller's default, and WriteString shows refusal
 * by returning false.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "app/SettingsFile.h"
#include "support/TempFolder.h"

namespace tavimo {
namespace {

class SettingsFileTest : public ::testing::Test {
  protected:
    test::TempFolder dir;
    // Declared after dir because its initialiser uses dir, and members are built in the order of
    // declaration. The path has no file until a test writes one.
    SettingsFile file{dir / "Tvmix.ini"};
};

TEST_F(SettingsFileTest, ReadsWithoutRegardToCaseAndKeepsBlanksInsideNames) {
    test::WriteText(file.path(),
                    "; machine settings\r\n"
                    "[Recording Data]\r\n"
                    "Sample rate = 44100 \r\n"
                    "Channels=\"2\"\r\n"
                    "[Bulk Editor settings]\r\n"
                    "Lock words linked to sounds=No\r\n");
    struct Case {
        const char* section;
        const char* key;
        const char* value;
    };
    // The last three rows expect the default passed to GetString. In the final one the key exists,
    // but under another section, so a lookup must not run on past its own section. The first rows
    // also show the blank after 44100 and the quotes around 2 being dropped.
    const Case cases[] = {
        {"Recording data", "Sample rate", "44100"},
        {"RECORDING DATA", "sample RATE", "44100"},
        {"Recording data", "Channels", "2"},
        {"bulk editor settings", "Lock words linked to sounds", "No"},
        {"Recording data", "Sample size", "N283G32"},
        {"No such section", "Sample rate", "N283G32"},
        {"Recording data", "Lock words linked to sounds", "N283G32"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(file.GetString(c.section, c.key, "N283G32"), c.value)
            << c.section << " / " << c.key;
    }
}

TEST_F(SettingsFileTest, MissingFileGivesTheDefault) {
    EXPECT_EQ(file.GetString("Startup", "First time", "dflt"), "dflt");
}

TEST_F(SettingsFileTest, WritingOneKeyPreservesTheRestOfTheFile) {
    test::WriteText(
        file.path(),
        "; comment\r\n[Startup]\r\nFirst time=Yes\r\nOther=1\r\n\r\n[Recording data]\r\n"
        "Sample rate=11025\r\n");
    ASSERT_TRUE(file.WriteString("startup", "first time", "No"));
    ASSERT_TRUE(file.WriteString("Recording data", "Channels", "1"));
    ASSERT_TRUE(file.WriteString("Bulk Editor settings", "Language", "Both"));
    // The key line takes the caller's spelling (first time), while the header keeps the file's own
    // ([Startup]). Channels joins its existing section, and the unknown section is added at the
    // end with its header.
    EXPECT_EQ(test::ReadText(file.path()),
              "; comment\r\n[Startup]\r\nfirst time=No\r\nOther=1\r\n\r\n[Recording data]\r\n"
              "Sample rate=11025\r\nChannels=1\r\n[Bulk Editor settings]\r\nLanguage=Both\r\n");
    EXPECT_EQ(file.GetString("Startup", "First time", ""), "No");
}

// The program writes some keys at every start: a value the file holds already, spelt as the
// write would spell it, leaves the file as it is (the same file, not a new copy of it).
TEST_F(SettingsFileTest, WritingTheValueTheFileHoldsLeavesTheFileAlone) {
    test::WriteText(file.path(), "[Startup]\r\nFirst time=No\r\n");
    // A file written anew and renamed over the old one has another inode number, so this tells a
    // replaced file from one left alone even when the bytes are equal.
    const auto inode = [&] {
        struct stat st {};
        EXPECT_EQ(::stat(file.path().c_str(), &st), 0);
        return st.st_ino;
    };
    const auto before = inode();
    ASSERT_TRUE(file.WriteString("Startup", "First time", "No"));
    EXPECT_EQ(inode(), before);
    // Same value, but the key is spelt with a small f, so the line differs and the file is
    // replaced.
    ASSERT_TRUE(file.WriteString("Startup", "first time", "No"));
    EXPECT_NE(inode(), before);
    EXPECT_EQ(test::ReadText(file.path()), "[Startup]\r\nfirst time=No\r\n");
}

TEST_F(SettingsFileTest, NewKeyGoesAtTheEndOfItsSectionBeforeBlankLines) {
    test::WriteText(file.path(), "[A]\nx=1\n\n[B]\ny=2\n");
    // The file ends its lines with \n alone, and the added line must do so too.
    ASSERT_TRUE(file.WriteString("A", "z", "3"));
    EXPECT_EQ(test::ReadText(file.path()), "[A]\nx=1\nz=3\n\n[B]\ny=2\n");
}

TEST_F(SettingsFileTest, WriteFailsWhenTheFolderIsMissing) {
    SettingsFile nowhere(dir / "missing" / "Tvmix.ini");
    EXPECT_FALSE(nowhere.WriteString("Startup", "First time", "No"));
}

// A folder, a FIFO or a link in place of the file: read as missing at once (never waited on),
// never written into or through.
TEST_F(SettingsFileTest, SpecialFilesAreReadAsMissingAndNeverWritten) {
    const auto outside = dir / "outside.ini";
    test::WriteText(outside, "[Startup]\r\nFirst time=Yes\r\n");
    const struct {
        const char* name;
        void (*place)(const std::filesystem::path& at, const std::filesystem::path& outside);
    } cases[] = {
        {"folder", [](const auto& at, const auto&) { std::filesystem::create_directory(at); }},
        {"fifo", [](const auto& at, const auto&) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); }},
        {"link", [](const auto& at, const auto& out) { std::filesystem::create_symlink(out, at); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes a link itself and not its target, so outside.ini lasts through the loop.
        std::filesystem::remove_all(file.path());
        c.place(file.path(), outside);
        EXPECT_EQ(file.GetString("Startup", "First time", "?"), "?");
        const bool written = file.WriteString("Startup", "First time", "No");
        EXPECT_EQ(test::ReadText(outside), "[Startup]\r\nFirst time=Yes\r\n");
        // A link is replaced by the new file; a folder or FIFO is refused.
        EXPECT_EQ(written, std::string(c.name) == "link");
    }
}

}  // namespace
}  // namespace tavimo
