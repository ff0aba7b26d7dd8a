/*
 * Checks that each learner's two options are kept in that slot's own ini file, that reading falls
 * back to the defaults for a missing file or unknown text, and that writing keeps foreign keys.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "settings/LearnerSettings.h"
#include "support/TempFolder.h"

namespace tavimo {
namespace {

TEST(LearnerSettingsTest, FileIsNamedAfterTheSlotInProgdata) {
    EXPECT_EQ(LearnerSettingsPath("/inst", 3),
              std::filesystem::path("/inst/progdata/learner3.ini"));
}

TEST(LearnerSettingsTest, MissingOrDamagedFileReadsAsDefaults) {
    test::TempFolder dir;
    test::MakeInstallationFolders(dir.path(), false);
    const LearnerOptions defaults;
    EXPECT_TRUE(defaults.speakMissing);
    EXPECT_FALSE(defaults.dictation);
    EXPECT_EQ(ReadLearnerOptions(dir.path(), 2), defaults);

    struct Case {
        const char* name;
        const char* text;
    };
    // The last two texts would change the options if they were read too loosely: 1 does not count
    // as Yes for dictation, and a No outside the [Sound] section is ignored.
    const Case cases[] = {
        {"binary", "\x01\x02\xff\xfe[[[zz=\x7f"},
        {"other values",
         "[Sound]\nSpeak words that have no recording=perhaps\nHear only "
         "(dictation)=1\n"},
        {"other section", "[Other]\nSpeak words that have no recording=No\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::WriteText(LearnerSettingsPath(dir.path(), 2), c.text);
        EXPECT_EQ(ReadLearnerOptions(dir.path(), 2), defaults);
    }
}

TEST(LearnerSettingsTest, WriteThenReadKeepsEachLearnerApartAndOtherKeys) {
    test::TempFolder dir;
    test::MakeInstallationFolders(dir.path(), false);
    test::WriteText(LearnerSettingsPath(dir.path(), 1), "[Other]\nkept=1\n");
    // The file already has a foreign section, which the write must keep; slot 0 has no file and
    // still reads as the defaults.
    ASSERT_TRUE(WriteLearnerOptions(dir.path(), 1, {false, true}));
    EXPECT_EQ(ReadLearnerOptions(dir.path(), 1), (LearnerOptions{false, true}));
    EXPECT_EQ(ReadLearnerOptions(dir.path(), 0), LearnerOptions{});
    const std::string text = test::ReadText(LearnerSettingsPath(dir.path(), 1));
    EXPECT_NE(text.find("kept=1"), std::string::npos);
    EXPECT_NE(text.find("Speak words that have no recording=No"), std::string::npos);
    EXPECT_NE(text.find("Hear only (dictation)=Yes"), std::string::npos);

    // These values equal the defaults, so reading them back shows that the second write replaced
    // the No and Yes of the first.
    ASSERT_TRUE(WriteLearnerOptions(dir.path(), 1, {true, false}));
    EXPECT_EQ(ReadLearnerOptions(dir.path(), 1), LearnerOptions{});
}

TEST(LearnerSettingsTest, UnwritableFolderReportsFailure) {
    test::TempFolder dir;
    EXPECT_FALSE(WriteLearnerOptions(dir / "missing", 0, {false, false}));
}

}  // namespace
}  // namespace tavimo
