/*
 * Checks how a dictionary word gains and loses its sound: choosing a spare sound number, moving a
 * wave file into the word's folder and back out, and the questions and refusals on the way. The
 * tests build their own installation, script the user's answers and the random numbers, and run
 * the operation. They then compare the files on disk, the word's stored fields and the texts
 * shown. The number tests open the dictionary file themselves, while the linking tests hand over
 * the installation's state and let the operation find the dictionary.
 */
#include "sound/SoundLinking.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>

#include "sound/SpareNumbers.h"
#include "support/DictionaryInstallation.h"
#include "support/ScriptedPrompter.h"

namespace tavimo {
namespace {

namespace fs = std::filesystem;

// Gives the listed numbers in turn, then repeats the last one; counts reseeds.
class ListedRandom final : public Random {
  public:
    // The list must hold at least one value, because Next reads the front without looking whether
    // there is one.
    explicit ListedRandom(std::deque<std::int32_t> values) : m_values(std::move(values)) {}
    void Reseed() override { ++reseeds; }
    std::int32_t Next() override {
        ++draws;
        const std::int32_t v = m_values.front();
        // The last value stays in the queue, so {20000, 5} gives 20000, 5, 5 and so on. A search
        // can then draw thousands of times without emptying the list.
        if (m_values.size() > 1) {
            m_values.pop_front();
        }
        return v;
    }
    int reseeds = 0;
    long draws = 0;

  private:
    std::deque<std::int32_t> m_values;
};

// Adds the folders that sounds move between. Only the wave folder for the letter C is made, so the
// words linked in these tests start with C.
struct SoundInstallation : test::DictionaryInstallation {
    SoundInstallation() {
        fs::create_directories(folder.path() / "waveform" / "Cwavefrm");
        fs::create_directories(folder.path() / "mydata" / "oldwave");
        fs::create_directories(folder.path() / "mydata" / "newwave");
    }
    // The content is plain text and marks the file, so a test can tell after a move which file
    // ended up under a name. Linking accepts it because it goes by the extension, not by what is
    // inside.
    fs::path Wave(const std::string& name, const std::string& content = "RIFF") {
        const fs::path p = folder.path() / "mydata" / "newwave" / name;
        test::WriteText(p, content);
        return p;
    }
    fs::path Linked(const std::string& name) const {
        return folder.path() / "waveform" / "Cwavefrm" / name;
    }
};

// The prefix is the first four letters in upper case. ABACUS, ABACA and ABACK share ABAC, so 5 and
// 8 are taken for ABACK. Number 6 belongs to ABANDON, whose prefix is ABAN, so it would give a
// different file name and stays spare. AB is too short for a prefix, and AB-ACK has a character
// that is not a letter among its first four.
TEST(SpareNumbers, NumberOfAWordWithTheSamePrefixIsInUseInEitherTable) {
    test::DictionaryInstallation inst;
    inst.Add("ABACUS", 4, 5);   // category table
    inst.Add("ABANDON", 0, 6);  // other prefix, same bucket
    inst.Add("ABACA", 0, 8);    // main table
    auto file = DictionaryFile::Open(inst.state);
    ASSERT_TRUE(file);
    EXPECT_EQ(IsSpareNumber(*file, "aback", 5), kSoundNumberInUse);
    EXPECT_EQ(IsSpareNumber(*file, "ABACK", 8), kSoundNumberInUse);
    EXPECT_EQ(IsSpareNumber(*file, "ABACK", 6), kSoundNumberSpare);
    EXPECT_EQ(IsSpareNumber(*file, "ABACK", 7), kSoundNumberSpare);
    EXPECT_EQ(IsSpareNumber(*file, "AB", 7), kSoundNumberUnsuitableWord);
    EXPECT_EQ(IsSpareNumber(*file, "AB-ACK", 7), kSoundNumberUnsuitableWord);
}

// CAT is filled up to CATX, which is also the start of CATXYZ, so both would name their file
// CATX0003.wav. CATS has the prefix CATS, and its number 4 therefore blocks neither of them.
TEST(SpareNumbers, ThreeLetterWordSharesItsPrefixWithWordsStartingWithItAndX) {
    test::DictionaryInstallation inst;
    inst.Add("CAT", 0, 3);
    inst.Add("CATS", 0, 4);
    auto file = DictionaryFile::Open(inst.state);
    ASSERT_TRUE(file);
    EXPECT_EQ(IsSpareNumber(*file, "CATXYZ", 3), kSoundNumberInUse);
    EXPECT_EQ(IsSpareNumber(*file, "CATXYZ", 4), kSoundNumberSpare);
    EXPECT_EQ(IsSpareNumber(*file, "CAT", 4), kSoundNumberSpare);
}

TEST(SpareNumbers, DamagedBucketIsAFileError) {
    test::DictionaryInstallation inst;
    inst.Add("ABACUS");
    auto bytes = test::ReadBytes(inst.dictionaryPath());
    const std::uint32_t mainTable = test::Le32(bytes, 0);
    // Slots are four bytes wide, so index 1 lies four bytes past the start of the table, whose own
    // offset is read from the first four bytes of the file.
    const std::uint32_t slot = mainTable + 4 * 1;  // bucket AB
    const std::uint32_t record = test::Le32(bytes, slot);
    // Following this link would never reach an end, so the walk has to give up with an error
    // instead of looping.
    test::SetLe32(bytes, record, record);  // the record points at itself
    test::WriteBytes(inst.dictionaryPath(), bytes);
    auto file = DictionaryFile::Open(inst.state);
    ASSERT_TRUE(file);
    EXPECT_EQ(IsSpareNumber(*file, "ABACK", 5), kSoundNumberFileError);
    ListedRandom random({5});
    EXPECT_EQ(ChooseSpareNumber(*file, "ABACK", random), 0u);
    // A single draw shows that a file error ends the search at once. Only a zero or a number in
    // use leads to another draw.
    EXPECT_EQ(random.draws, 1);
}

TEST(SpareNumbers, ChooseSkipsZeroAndNumbersInUse) {
    test::DictionaryInstallation inst;
    inst.Add("ABACUS", 0, 5);
    auto file = DictionaryFile::Open(inst.state);
    ASSERT_TRUE(file);
    // Draws are reduced to their last four digits. 20000 becomes 0 and is skipped, 10005 and 5
    // both become 5, which ABACUS has, and 123457 becomes 3457, which is spare. The generator is
    // reseeded once for the whole search, not for each draw.
    ListedRandom random({20000, 10005, 5, 123457});
    EXPECT_EQ(ChooseSpareNumber(*file, "ABACK", random), 3457u);
    EXPECT_EQ(random.reseeds, 1);

    // The same taken number comes up again and again, so only the limit of 10000 draws ends the
    // search. The result 0 then means that no number was found.
    ListedRandom stuck({10005});
    EXPECT_EQ(ChooseSpareNumber(*file, "ABACK", stuck), 0u);
    EXPECT_EQ(stuck.draws, 10000);

    // Zero stands for a word without a sound, so it is not handed out even when nothing else is
    // drawn.
    ListedRandom zeros({0});
    EXPECT_EQ(ChooseSpareNumber(*file, "ABACK", zeros), 0u);

    ListedRandom any({77});
    EXPECT_EQ(ChooseSpareNumber(*file, "A1", any), 0u);
}

// The word is typed in lower case and the file ends in .WAV, yet the new name has the prefix in
// capitals and a small extension. Number 7 is padded to four digits, giving CATX0007.wav.
TEST(SoundLinking, LinkMovesTheFileAndSetsTheWordsSound) {
    SoundInstallation inst;
    inst.Add("CAT", 2);
    const fs::path wave = inst.Wave("take1.WAV", "first");
    test::ScriptedPrompter prompter;
    ListedRandom random({7});
    const auto out = LinkSound(inst.state, prompter, random, "cat", wave.string());
    // The streamed part is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(prompter.shown.empty()) << prompter.shown.front().text;
    EXPECT_TRUE(out.found);
    EXPECT_TRUE(out.clearWavePath);
    EXPECT_EQ(out.soundStatus, "CATX0007.wav");
    EXPECT_TRUE(out.messageLine.empty());
    EXPECT_FALSE(fs::exists(wave));
    EXPECT_EQ(test::ReadText(inst.Linked("CATX0007.wav")), "first");
    const CurrentWord w = inst.Fields("CAT");
    EXPECT_EQ(w.soundNumber(), 7u);
    EXPECT_EQ(w.soundOn(), 1u);
    // Writing the sound number and its switch must leave the word's other fields as they were.
    EXPECT_EQ(w.category(), 2u);
}

// Two of the refusals are silent: a word too short for a prefix and one with a character that is
// not a letter. The others show exactly one message.
TEST(SoundLinking, LinkRefusals) {
    struct Case {
        const char* name;
        const char* word;
        const char* file;
        bool wordKnown;
        std::uint16_t sound;
        const char* message;  // nullptr: nothing shown
    } cases[] = {
        {"unknown word", "DOG", "a.wav", false, 0, "First add the word to the dictionary"},
        {"word with a sound", "CAT", "a.wav", true, 12,
         "Delete old sound before trying to add new one"},
        {"not a wave file", "CAT", "SONG.MP3", true, 0, "Only waveforms please"},
        {"too short", "CA", "a.wav", true, 0, nullptr},
        {"not a word", "C-T", "a.wav", true, 0, nullptr},
    };
    for (const Case& c : cases) {
        SoundInstallation inst;
        // The word added is CAT whatever the case asks for, so "CA" and "C-T" are tried against a
        // dictionary that does hold a word.
        if (c.wordKnown) {
            inst.Add("CAT", 0, c.sound);
        }
        const fs::path wave = inst.Wave(c.file);
        test::ScriptedPrompter prompter;
        ListedRandom random({7});
        const auto out = LinkSound(inst.state, prompter, random, c.word, wave.string());
        if (c.message == nullptr) {
            EXPECT_TRUE(prompter.shown.empty()) << c.name;
        } else {
            ASSERT_EQ(prompter.shown.size(), 1u) << c.name;
            EXPECT_EQ(prompter.shown[0].text, c.message) << c.name;
            EXPECT_EQ(prompter.shown[0].caption, "Information.") << c.name;
        }
        // After a refusal nothing has moved: the wave file is still in its place, and the name
        // that number 7 would have given does not exist.
        EXPECT_FALSE(out.clearWavePath) << c.name;
        EXPECT_TRUE(fs::exists(wave)) << c.name;
        EXPECT_FALSE(fs::exists(inst.Linked("CATX0007.wav"))) << c.name;
    }
}

TEST(SoundLinking, LinkAsksBeforeReplacingAnExistingFile) {
    for (const Answer answer : {Answer::No, Answer::Yes}) {
        SoundInstallation inst;
        inst.Add("CAT");
        // No word uses number 7, so the dictionary calls it spare, but a file of that name is on
        // the disk. The two can disagree, which is why linking asks before it moves the new file
        // over the old one.
        test::WriteText(inst.Linked("CATX0007.wav"), "orphan");
        const fs::path wave = inst.Wave("new.wav", "new");
        test::ScriptedPrompter prompter({answer});
        ListedRandom random({7});
        LinkSound(inst.state, prompter, random, "CAT", wave.string());
        ASSERT_EQ(prompter.shown.size(), 1u);
        EXPECT_TRUE(prompter.shown[0].question);
        EXPECT_EQ(prompter.shown[0].text,
                  "A sound already exists with that name - do you want to overwrite it?");
        EXPECT_EQ(prompter.shown[0].caption, "Existing Filename = CATX0007.wav");
        const bool replaced = answer == Answer::Yes;
        EXPECT_EQ(test::ReadText(inst.Linked("CATX0007.wav")), replaced ? "new" : "orphan");
        // On No the word stays without a number, because otherwise it would point at the old file.
        EXPECT_EQ(inst.Fields("CAT").soundNumber(), replaced ? 7u : 0u);
    }
}

TEST(SoundLinking, FailedMoveShowsTheSystemsTextAndLeavesTheWord) {
    SoundInstallation inst;
    inst.Add("CAT");
    test::ScriptedPrompter prompter;
    ListedRandom random({7});
    // This file is never created. The name, the word and the number all pass, so it is the move
    // itself that fails, and the word may be written only after the move has worked.
    const fs::path missing = inst.folder.path() / "mydata" / "newwave" / "gone.wav";
    const auto out = LinkSound(inst.state, prompter, random, "CAT", missing.string());
    ASSERT_EQ(prompter.shown.size(), 1u);
    // The expected text is taken from the error code because its wording differs between
    // platforms.
    EXPECT_EQ(prompter.shown[0].text,
              std::make_error_code(std::errc::no_such_file_or_directory).message());
    EXPECT_FALSE(out.clearWavePath);
    EXPECT_EQ(inst.Fields("CAT").soundNumber(), 0u);
}

// Unlinking moves the file to another folder under the same name and clears both the number and
// the switch, so the recording survives.
TEST(SoundLinking, UnlinkKeepsTheFileInOldwave) {
    SoundInstallation inst;
    inst.Add("CAT", 0, 7);
    test::WriteText(inst.Linked("CATX0007.wav"), "voice");
    test::ScriptedPrompter prompter({Answer::Yes});
    const auto out = UnlinkSound(inst.state, prompter, "Cat");
    ASSERT_EQ(prompter.shown.size(), 1u);
    EXPECT_EQ(prompter.shown[0].text, "Are you sure you want to unlink waveform?");
    EXPECT_EQ(prompter.shown[0].caption, "Warning");
    EXPECT_FALSE(fs::exists(inst.Linked("CATX0007.wav")));
    EXPECT_EQ(test::ReadText(inst.folder.path() / "mydata" / "oldwave" / "CATX0007.wav"), "voice");
    const CurrentWord w = inst.Fields("CAT");
    EXPECT_EQ(w.soundNumber(), 0u);
    EXPECT_EQ(w.soundOn(), 0u);
    // The flag tells a status that was set to empty from one that was left alone.
    EXPECT_TRUE(out.soundStatusChanged);
    EXPECT_EQ(out.soundStatus, "");
}

TEST(SoundLinking, UnlinkStopsOnNoOrWithoutASound) {
    SoundInstallation inst;
    inst.Add("CAT", 0, 7);
    inst.Add("COW");
    test::WriteText(inst.Linked("CATX0007.wav"), "voice");
    test::ScriptedPrompter no({Answer::No});
    UnlinkSound(inst.state, no, "CAT");
    EXPECT_TRUE(fs::exists(inst.Linked("CATX0007.wav")));
    EXPECT_EQ(inst.Fields("CAT").soundNumber(), 7u);

    // No answers are scripted here, since both runs stop with their message before the question is
    // asked.
    test::ScriptedPrompter none;
    UnlinkSound(inst.state, none, "COW");
    EXPECT_EQ(none.Texts(), std::vector<std::string>{"Sorry no sound to unlink"});

    test::ScriptedPrompter unknown;
    UnlinkSound(inst.state, unknown, "DOG");
    EXPECT_EQ(unknown.Texts(), std::vector<std::string>{"First add the word to the dictionary"});
}

// The first entry is the question and the second is the report of the failed move. The number
// stays at 7 because the file has to move before the word is changed.
TEST(SoundLinking, UnlinkOfAMissingFileKeepsTheLink) {
    SoundInstallation inst;
    inst.Add("CAT", 0, 7);
    test::ScriptedPrompter prompter({Answer::Yes});
    UnlinkSound(inst.state, prompter, "CAT");
    ASSERT_EQ(prompter.shown.size(), 2u);
    EXPECT_FALSE(prompter.shown[1].question);
    EXPECT_EQ(inst.Fields("CAT").soundNumber(), 7u);
}

TEST(SoundLinking, UnlinkAndDeleteRemovesTheFile) {
    SoundInstallation inst;
    inst.Add("CAT", 0, 7);
    test::WriteText(inst.Linked("CATX0007.wav"), "voice");
    test::ScriptedPrompter prompter({Answer::Yes});
    UnlinkAndDeleteSound(inst.state, prompter, "CAT");
    EXPECT_EQ(prompter.Texts(), std::vector<std::string>{"Are you sure you want to delete sound?"});
    EXPECT_FALSE(fs::exists(inst.Linked("CATX0007.wav")));
    // The empty folder tells deleting from unlinking, which would have kept a copy here.
    EXPECT_TRUE(fs::is_empty(inst.folder.path() / "mydata" / "oldwave"));
    EXPECT_EQ(inst.Fields("CAT").soundNumber(), 0u);
    EXPECT_EQ(inst.Fields("CAT").soundOn(), 0u);
}

// The wave file is never written, so removing it fails and a second question follows. Yes clears
// the number anyway, and No leaves it at 7.
TEST(SoundLinking, UnlinkAndDeleteAsksToGoOnWhenTheFileCannotBeRemoved) {
    for (const Answer answer : {Answer::No, Answer::Yes}) {
        SoundInstallation inst;
        inst.Add("CAT", 0, 7);
        test::ScriptedPrompter prompter({Answer::Yes, answer});
        UnlinkAndDeleteSound(inst.state, prompter, "CAT");
        ASSERT_EQ(prompter.shown.size(), 2u);
        EXPECT_EQ(prompter.shown[1].text, "Unable to remove the sound waveform file, continue?");
        EXPECT_EQ(inst.Fields("CAT").soundNumber(), answer == Answer::Yes ? 0u : 7u);
    }
    // A sound number without a file name (10,000 or more) can still be dropped this way.
    SoundInstallation inst;
    inst.Add("CAT", 0, 12345);
    test::ScriptedPrompter prompter({Answer::Yes, Answer::Yes});
    UnlinkAndDeleteSound(inst.state, prompter, "CAT");
    EXPECT_EQ(inst.Fields("CAT").soundNumber(), 0u);
}

// A known word without a sound is passed over in silence here, while UnlinkSound shows a message
// for it.
TEST(SoundLinking, UnlinkAndDeleteOfAnUnknownWordOrWithoutSound) {
    SoundInstallation inst;
    inst.Add("COW");
    test::ScriptedPrompter prompter;
    UnlinkAndDeleteSound(inst.state, prompter, "DOG");
    EXPECT_EQ(prompter.Texts(), std::vector<std::string>{"No word, so can not delete sound"});
    test::ScriptedPrompter silent;
    UnlinkAndDeleteSound(inst.state, silent, "COW");
    EXPECT_TRUE(silent.shown.empty());
}

// All three operations share one prompter, so the single check at the end shows that none of them
// said anything.
TEST(SoundLinking, NothingHappensWithoutADictionary) {
    SoundInstallation inst;
    fs::remove(inst.dictionaryPath());
    const fs::path wave = inst.Wave("a.wav");
    test::ScriptedPrompter prompter;
    ListedRandom random({7});
    EXPECT_FALSE(LinkSound(inst.state, prompter, random, "CAT", wave.string()).found);
    UnlinkSound(inst.state, prompter, "CAT");
    UnlinkAndDeleteSound(inst.state, prompter, "CAT");
    EXPECT_TRUE(prompter.shown.empty());
    EXPECT_TRUE(fs::exists(wave));
}

}  // namespace
}  // namespace tavimo
