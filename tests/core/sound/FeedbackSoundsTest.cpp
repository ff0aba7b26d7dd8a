#include "sound/FeedbackSounds.h"

#include <gtest/gtest.h>

#include <set>

#include "FakeSound.h"
#include "support/ScriptedPrompter.h"

namespace tavimo {
namespace {

class CountingRandom final : public Random {
  public:
    void Reseed() override {}
    std::int32_t Next() override { return m_next++; }

  private:
    std::int32_t m_next = 0;
};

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
    for (int i = 0; i < 8; ++i) {
        const auto path = FeedbackSoundPath("/inst", FeedbackSound::Success, false, random);
        EXPECT_EQ(path.parent_path(), std::filesystem::path("/inst/progdata"));
        names.insert(path.filename().string());
    }
    EXPECT_EQ(names, (std::set<std::string>{"usuccess.wav", "vsuccess.wav", "wsuccess.wav",
                                            "xsuccess.wav"}));
}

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
    test::FakeWaveOutput output;
    test::ScriptedPrompter prompter;
    SoundPlayer player{PlayerKind::Editor, output, prompter};
};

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
        EXPECT_EQ(output.calls.size(), 5u) << c.word;
    }
}

TEST_F(PlayWordRecordingTest, FallsBackToTheFollowSoundWhenTheRecordingDoesNotPlay) {
    output.failOpen = {{"ABAC0012.wav", SoundError::FileNotFound}};
    PlayWordRecording(player, "/inst", "ABACUS", 12, true);
    EXPECT_EQ(output.calls, (std::vector<std::string>{"open ABAC0012.wav", "open afollow.wav",
                                                      "route 0", "play", "stop", "close"}));
}

TEST_F(PlayWordRecordingTest, SilentWithSoundOffOrWithoutDevice) {
    CountingRandom random;
    player.setSoundEnabled(false);
    PlayWordRecording(player, "/inst", "CAT", 7, true);
    PlayFeedback(player, "/inst", FeedbackSound::Please, true, random);
    PlayLetterSound(player, "/inst", 'c', false);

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
