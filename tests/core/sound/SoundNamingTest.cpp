/*
 * Checks how a word and a sound number turn into a file name and a folder, and how wave files are
 * recognised by name. The steps build on one another: the prefix comes from the word, the digits
 * from the number and the folder from the first letter, and the full path joins them under the
 * root.
 */
#include "sound/SoundNaming.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/TempFolder.h"

namespace tavimo {
namespace {

// X is added only to words of exactly three letters. "ABC-" has a fourth character, so it is
// refused rather than turned into ABCX. A letter outside A to Z, such as the byte C9, does not
// count as a letter.
TEST(SoundNaming, PrefixTakesFourLettersOrThreeAndX) {
    struct Case {
        const char* word;
        const char* prefix;  // nullptr: no prefix
    } cases[] = {
        {"CAT", "CATX"},     {"cat", "CATX"},   {"abacus", "ABAC"},    {"Aback", "ABAC"},
        {"ABCD", "ABCD"},    {"AB", nullptr},   {"", nullptr},         {"A-BC", nullptr},
        {"AB1DEF", nullptr}, {"ABC-", nullptr}, {"\xC9TUDE", nullptr},
    };
    for (const Case& c : cases) {
        const auto prefix = SoundPrefix(c.word);
        if (c.prefix == nullptr) {
            EXPECT_FALSE(prefix.has_value()) << c.word;
        } else {
            ASSERT_TRUE(prefix.has_value()) << c.word;
            EXPECT_EQ(*prefix, c.prefix) << c.word;
        }
    }
}

// 10000 would need a fifth digit, and the prefix must be exactly four characters long, so "CAT"
// has to be filled up before it comes here.
TEST(SoundNaming, FileNameHasFourDigitsAndFailsOutsideThem) {
    EXPECT_EQ(BuildSoundFileName("ABAC", 123).value(), "ABAC0123.wav");
    EXPECT_EQ(BuildSoundFileName("CATX", 7).value(), "CATX0007.wav");
    EXPECT_EQ(BuildSoundFileName("ZZZZ", 9999).value(), "ZZZZ9999.wav");
    EXPECT_FALSE(BuildSoundFileName("ZZZZ", 10000));
    EXPECT_FALSE(BuildSoundFileName("CAT", 7));
    EXPECT_FALSE(BuildSoundFileName("ABACU", 7));
}

TEST(SoundNaming, FolderNameFromFirstLetter) {
    EXPECT_EQ(BuildSoundFolderName("abacus").value(), "Awavefrm");
    EXPECT_EQ(BuildSoundFolderName("Zebra").value(), "Zwavefrm");
    EXPECT_FALSE(BuildSoundFolderName("1abc"));
    EXPECT_FALSE(BuildSoundFolderName(""));
}

TEST(SoundNaming, LinkedPathFollowsFolderCaseOnDisk) {
    test::TempFolder root;
    // No folders yet: the documented spelling.
    EXPECT_EQ(LinkedSoundPath(root.path(), "cat", 7),
              root.path() / "waveform" / "Cwavefrm" / "CATX0007.wav");
    // A package may spell the folders differently; the path follows the disk.
    std::filesystem::create_directories(root.path() / "WAVEFORM" / "cwavefrm");
    EXPECT_EQ(LinkedSoundPath(root.path(), "CAT", 7),
              root.path() / "WAVEFORM" / "cwavefrm" / "CATX0007.wav");
}

// Zero means no sound, 10000 does not fit the file name and C4T has no prefix. The answer in these
// cases is an empty path.
TEST(SoundNaming, NoLinkedPathWithoutAUsableNumberOrWord) {
    test::TempFolder root;
    EXPECT_TRUE(LinkedSoundPath(root.path(), "CAT", 0).empty());
    EXPECT_TRUE(LinkedSoundPath(root.path(), "CAT", 10000).empty());
    EXPECT_TRUE(LinkedSoundPath(root.path(), "C4T", 5).empty());
}

TEST(SoundNaming, WaveFileByExtensionInAnyCase) {
    EXPECT_TRUE(IsWaveFile("SONG.WAV"));
    EXPECT_TRUE(IsWaveFile("a.wav"));
    EXPECT_TRUE(IsWaveFile("/x/y/Song.WaV"));
    // A name whose only dot comes first counts as having no extension, as in std::filesystem.
    EXPECT_FALSE(IsWaveFile(".wav"));
    EXPECT_FALSE(IsWaveFile("SONG.MP3"));
    EXPECT_FALSE(IsWaveFile("wav"));
    EXPECT_FALSE(IsWaveFile("song.wave"));
}

}  // namespace
}  // namespace tavimo
