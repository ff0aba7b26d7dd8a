/*
 * Checks how the recording format is kept in an ini file and where recordings are stored. Reading
 * is all or nothing: one missing or unaccepted key makes the read fail, and the loading functions
 * then give the defaults of 22050 Hz, 8 bits and mono. Writing rounds unknown values to a
 * supported choice, so whatever was written can be read back.
 */
#include "sound/RecordingSettings.h"

#include <gtest/gtest.h>

#include "support/TempFolder.h"

namespace tavimo {
namespace {

class RecordingSettingsTest : public ::testing::Test {
  protected:
    // Must come before file, whose path is built from it.
    test::TempFolder dir;
    SettingsFile file{dir / "Tvmix.ini"};
};

TEST_F(RecordingSettingsTest, WithoutFileTheEditorUsesDefaultsAndTheSetupWritesThem) {
    EXPECT_EQ(LoadRecordingSettings(file), (RecordingSettings{22050, 8, 1}));
    // Plain loading leaves the disk alone. Only the variant called next creates the file.
    EXPECT_FALSE(std::filesystem::exists(file.path()));

    EXPECT_EQ(LoadRecordingSettingsWritingDefaults(file), (RecordingSettings{22050, 8, 1}));
    EXPECT_EQ(file.GetString("Recording data", "Sample rate", "-"), "22050");
    EXPECT_EQ(file.GetString("Recording data", "Sample size", "-"), "8");
    EXPECT_EQ(file.GetString("Recording data", "Channels", "-"), "1");
}

// Every row spoils a single key and keeps the other two valid, so each key is shown to be enough
// to reject the whole set. A null entry leaves the Channels line out.
TEST_F(RecordingSettingsTest, AnyUnreadableKeyGivesAllDefaults) {
    struct Case {
        const char* rate;
        const char* size;
        const char* channels;
    } cases[] = {
        {"48000", "16", "2"}, {"44100Hz", "16", "2"}, {"N283G32", "16", "2"},
        {"44100", "12", "2"}, {"44100", "16", "3"},   {"44100", "16", nullptr},
    };
    for (const Case& c : cases) {
        std::string text = "[Recording data]\r\nSample rate=" + std::string(c.rate) +
                           "\r\nSample size=" + c.size + "\r\n";
        if (c.channels != nullptr) {
            text += "Channels=" + std::string(c.channels) + "\r\n";
        }
        test::WriteText(file.path(), text);
        // Starts with values that differ from the defaults, to show that a failed read leaves the
        // caller's settings untouched.
        RecordingSettings kept{11025, 16, 2};
        EXPECT_FALSE(ReadRecordingSettings(file, kept)) << c.rate << c.size;
        EXPECT_EQ(kept, (RecordingSettings{11025, 16, 2}));
        EXPECT_EQ(LoadRecordingSettings(file), RecordingSettings{}) << c.rate << c.size;
    }
}

TEST_F(RecordingSettingsTest, WritesTheThreeKeysAndReadsThemBack) {
    struct Case {
        RecordingSettings written;
        RecordingSettings read;
    } cases[] = {
        {{11025, 16, 2}, {11025, 16, 2}},
        {{44100, 8, 1}, {44100, 8, 1}},
        // Anything but the two lower rates, 8 bits and mono is written as the highest choice.
        {{48000, 24, 6}, {44100, 16, 2}},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(WriteRecordingSettings(file, c.written));
        RecordingSettings read;
        ASSERT_TRUE(ReadRecordingSettings(file, read));
        EXPECT_EQ(read, c.read);
    }
    const std::string text = test::ReadText(file.path());
    // The first and last match are the same, so the section appears once although the file was
    // written three times.
    EXPECT_EQ(text.find("[Recording data]"), text.rfind("[Recording data]"));
}

TEST_F(RecordingSettingsTest, RecordingsGoToTheNewwaveFolder) {
    EXPECT_EQ(RecordedWavePath(dir.path()), dir / "mydata" / "newwave" / "recorded.wav");
}

}  // namespace
}  // namespace tavimo
