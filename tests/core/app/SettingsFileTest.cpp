#include <gtest/gtest.h>

#include "app/SettingsFile.h"
#include "support/TempFolder.h"

namespace tavimo {
namespace {

class SettingsFileTest : public ::testing::Test {
  protected:
    test::TempFolder dir;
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
    EXPECT_EQ(test::ReadText(file.path()),
              "; comment\r\n[Startup]\r\nfirst time=No\r\nOther=1\r\n\r\n[Recording data]\r\n"
              "Sample rate=11025\r\nChannels=1\r\n[Bulk Editor settings]\r\nLanguage=Both\r\n");
    EXPECT_EQ(file.GetString("Startup", "First time", ""), "No");
}

TEST_F(SettingsFileTest, NewKeyGoesAtTheEndOfItsSectionBeforeBlankLines) {
    test::WriteText(file.path(), "[A]\nx=1\n\n[B]\ny=2\n");
    ASSERT_TRUE(file.WriteString("A", "z", "3"));
    EXPECT_EQ(test::ReadText(file.path()), "[A]\nx=1\nz=3\n\n[B]\ny=2\n");
}

TEST_F(SettingsFileTest, WriteFailsWhenTheFolderIsMissing) {
    SettingsFile nowhere(dir / "missing" / "Tvmix.ini");
    EXPECT_FALSE(nowhere.WriteString("Startup", "First time", "No"));
}

}  // namespace
}  // namespace tavimo
