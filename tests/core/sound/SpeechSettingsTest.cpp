/*
 * Runs LoadSpeechSettings on a real ini file in a temporary folder. The first load finds no file
 * and must write the defaults; each later row overwrites both keys and loads again.
 */
#include <gtest/gtest.h>

#include "app/SettingsFile.h"
#include "sound/SpeechSettings.h"
#include "support/TempFolder.h"

namespace tavimo {
namespace {

TEST(SpeechSettingsTest, MissingKeysGetTheirDefaultsWrittenAndBadValuesTheDefault) {
    test::TempFolder dir;
    const SettingsFile file(dir / "Tvmix.ini");
    EXPECT_EQ(LoadSpeechSettings(file), SpeechSettings{});
    const std::string written = test::ReadText(dir / "Tvmix.ini");
    EXPECT_NE(written.find("[Speech]"), std::string::npos);
    EXPECT_NE(written.find("Rate=135"), std::string::npos);
    EXPECT_NE(written.find("Pitch=50"), std::string::npos);

    struct Case {
        const char* rate;
        const char* pitch;
        SpeechSettings read;
    };
    // An expected {} stands for both defaults, 135 and 50. Rate 80 is accepted while 79 falls
    // back, and trailing letters as in "150x" spoil the whole number.
    const Case cases[] = {
        {"160", "30", {160, 30}}, {"80", "0", {80, 0}}, {"79", "100", {}},
        {"fast", "", {}},         {"150x", "-1", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rate);
        ASSERT_TRUE(file.WriteString("Speech", "Rate", c.rate));
        ASSERT_TRUE(file.WriteString("Speech", "Pitch", c.pitch));
        EXPECT_EQ(LoadSpeechSettings(file), c.read);
    }
}

}  // namespace
}  // namespace tavimo
