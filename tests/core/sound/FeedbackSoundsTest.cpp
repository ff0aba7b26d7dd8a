/*
 * Checks which sound file is chosen for feedback, for a letter and for a word, and what happens
 * when the choice cannot be played. The naming tests compare names and paths alone. The others run
 * a SoundPlayer on a FakeWaveOutput and read the list of calls, where the first line shows the
 * file that was tried and later ones show any fallback. Two random groups, Success and Failed,
 * have four variants, and a counting generator makes their choice predictable.
 */
#include "sound/FeedbackSounds.h"

#include <gtest/gtest.h>

#include <set>

#include "FakeSound.h"
#include "support/ScriptedPrompter.h"

namespace tavimo {
namespace {

// Yields 0, 1, 2 and so on, so that repeated choices pass through every variant. Reseeding does
// nothing and the count simply goes on.
class CountingRandom final : public Random {
  public:
    void Reseed() override {}
    std::int32_t Next() override { return m_next++; }

  private:
    std::int32_t m_next = 0;
};

// The variant runs from 0 to 3. For Failed it gives the digit, so 3 becomes "failed4". For Success
// it moves the first letter instead: 3 turns "a" into "d" for U.K. and "u" into "x" for U.S. The
// level and no-word sounds have one name for both sets.
TEST(FeedbackSounds, NamesOfTheUkAndUsSets) {
    struct Case {
        FeedbackSound sound;
        int variant;
        const char* uk;
        const char* us;
    } cases[] = {
        {FeedbackSound::Please, 0, "aplease.wav", "uplease.wav"},
        {FeedbackSound::Failed, 0, "afailed1.wav", "ufailed1.wav"},
        {FeedbackSound::Failed, 3, "afailed4.wav", "ufailed4.wav"},
        {FeedbackSound::Success, 0, "asuccess.wav", "usuccess.wav"},
        {FeedbackSound::Success, 3, "dsuccess.wav", "xsuccess.wav"},
        {FeedbackSound::EnterAnswer, 0, "aenteran.wav", "uenteran.wav"},
        {FeedbackSound::Follow, 0, "afollow.wav", "ufollow.wav"},
        {FeedbackSound::AdvanceLevel, 0, "advlevel.wav", "advlevel.wav"},
        {FeedbackSound::DownLevel, 0, "dwnlevel.wav", "dwnlevel.wav"},
        {FeedbackSound::NoWordIn, 0, "nowordin.wav", "nowordin.wav"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FeedbackSoundName(c.sound, true, c.variant), c.uk);
        EXPECT_EQ(FeedbackSoundName(c.sound, false, c.variant), c.us);
    }
}

TEST(FeedbackSounds, RandomGroupsUseAllFourFilesInProgdata) {
    CountingRandom random;
    std::set<std::string> names;
    // Eight rounds take the counter past 3, so larger numbers must fold back onto the same four
    // names.
    for (int i = 0; i < 8; ++i) {
        const auto path = FeedbackSoundPath("/inst", FeedbackSound::Success, false, random);
        EXPECT_EQ(path.parent_path(), std::filesystem::path("/inst/progdata"));
        names.insert(path.filename().string());
    }
    EXPECT_EQ(names, (std::set<std::string>{"usuccess.wav", "vsuccess.wav", "wsuccess.wav",
                                            "xsuccess.wav"}));
}

// Capital and small letters share a file. Only U.S. "z" is shown with a name of its own,
// "squarezz.wav". A hyphen or a character outside ASCII gives a path without a file name.
TEST(FeedbackSounds, LetterSounds) {
    struct Case {
        char letter;
        bool us;
        const char* name;  // empty: no sound
    } cases[] = {
        {'a', false, "squarea.wav"}, {'C', false, "squarec.wav"}, {'z', false, "squarez.wav"},
        {'Z', true, "squarezz.wav"}, {'o', true, "squareo.wav"},  {'-', false, ""},
        {'\xE9', false, ""},
    };
    for (const Case& c : cases) {
        const auto path = LetterSoundPath("/inst", c.letter, c.us);
        EXPECT_EQ(path.filename().string(), c.name) << c.letter;
    }
}

class PlayWordRecordingTest : public ::testing::Test {
  protected:
    // The output and prompter are declared before the player because they are passed to its
    // constructor, and members are built in order of declaration.
    test::FakeWaveOutput output;
    test::ScriptedPrompter prompter;
    SoundPlayer player{PlayerKind::Editor, output, prompter};
};

// A recording's name is four letters and four digits: "CAT" is filled up with X, so number 7 gives
// CATX0007.wav. Number 0 means no recording, 10000 does not fit four digits, and "A1" gets none
// either. These open the follow sound of the chosen variant.
TEST_F(PlayWordRecordingTest, PlaysTheLinkedFileOrTheFollowSound) {
    struct Case {
        const char* word;
        unsigned number;
        bool uk;
        const char* opened;
    } cases[] = {
        {"CAT", 7, true, "open CATX0007.wav"},
        {"CAT", 0, true, "open afollow.wav"},
        {"CAT", 10000, false, "open ufollow.wav"},
        {"A1", 5, true, "open afollow.wav"},
    };
    for (const Case& c : cases) {
        output.calls.clear();
        PlayWordRecording(player, "/inst", c.word, c.number, c.uk);
        ASSERT_FALSE(output.calls.empty()) << c.word;
        EXPECT_EQ(output.calls.front(), c.opened) << c.word;
        // One complete playback is open, route, play, stop and close. A sixth call would mean that
        // something else was tried as well.
        EXPECT_EQ(output.calls.size(), 5u) << c.word;
    }
}

TEST_F(PlayWordRecordingTest, FallsBackToTheFollowSoundWhenTheRecordingDoesNotPlay) {
    // The longer word is cut to its first four letters, giving ABAC0012.wav. Its failed open is
    // followed by no stop or close, and the follow sound then goes through the full five calls.
    output.failOpen = {{"ABAC0012.wav", SoundError::FileNotFound}};
    PlayWordRecording(player, "/inst", "ABACUS", 12, true);
    EXPECT_EQ(output.calls, (std::vector<std::string>{"open ABAC0012.wav", "open afollow.wav",
                                                      "route 0", "play", "stop", "close"}));
}

// The word's recording when it has a usable one; otherwise the follow sound, its speech (the
// follow sound when speech cannot be made, without a message and with sound left on), or
// nothing when it is to be said again.
TEST_F(PlayWordRecordingTest, PlayWordSoundSpeaksOrFollowsForAWordWithoutARecording) {
    struct Case {
        const char* name;
        unsigned number;
        MissingRecording missing;
        SoundError speech;
        std::vector<std::string> opened;
        // True only when the word itself sounded, as a recording or as speech. The follow sound
        // counts as not heard.
        bool heard;
    } cases[] = {
        {"recording", 7, MissingRecording::Speak, SoundError::None, {"open CATX0007.wav"}, true},
        {"follow", 0, MissingRecording::Follow, SoundError::None, {"open afollow.wav"}, false},
        {"speech", 0, MissingRecording::Speak, SoundError::None, {"speak CAT uk"}, true},
        {"recording fails, speech",
         3,
         MissingRecording::Speak,
         SoundError::None,
         {"open CATX0003.wav", "speak CAT uk"},
         true},
        {"no speech",
         10000,
         MissingRecording::Speak,
         SoundError::Other,
         {"speak CAT uk", "open afollow.wav"},
         false},
        {"nothing to say", 0, MissingRecording::Nothing, SoundError::None, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        output.calls.clear();
        output.failSpeech = c.speech;
        // Only number 3 has a recording that fails to open, so the same setting serves all the
        // cases.
        output.failOpen = {{"CATX0003.wav", SoundError::FileNotFound}};
        EXPECT_EQ(PlayWordSound(player, "/inst", "CAT", c.number, true, c.missing), c.heard);
        std::vector<std::string> opened;
        // Keeps just the attempts to open or speak. Route, play, stop and close would only blur
        // the order of the fallbacks.
        for (const std::string& call : output.calls) {
            if (call.rfind("open ", 0) == 0 || call.rfind("speak ", 0) == 0) {
                opened.push_back(call);
            }
        }
        EXPECT_EQ(opened, c.opened);
        EXPECT_TRUE(prompter.shown.empty());
        EXPECT_TRUE(player.soundEnabled());
    }
}

TEST_F(PlayWordRecordingTest, SilentWithSoundOffOrWithoutDevice) {
    CountingRandom random;
    player.setSoundEnabled(false);
    PlayWordRecording(player, "/inst", "CAT", 7, true);
    PlayFeedback(player, "/inst", FeedbackSound::Please, true, random);
    PlayLetterSound(player, "/inst", 'c', false);

    // With no outputs listed, the second player finds no device although its sound was not
    // switched off. Both players share one output, so the empty call list at the end covers the
    // two situations together.
    test::FakeSoundSystem none;
    test::RecordingNotice notice;
    SoundPlayer noDevice(PlayerKind::Bee, output, prompter);
    noDevice.ChooseSoundDevice(none, notice, false);
    PlayWordRecording(noDevice, "/inst", "CAT", 7, true);
    PlayFeedback(noDevice, "/inst", FeedbackSound::Please, true, random);
    EXPECT_TRUE(output.calls.empty());
    EXPECT_TRUE(prompter.shown.empty());
}

}  // namespace
}  // namespace tavimo
