/*
 * Checks how SoundPlayer picks an output device and plays a wave file, with fakes in place of
 * sound hardware. The choosing tests list devices in a FakeSoundSystem and read back the index
 * taken, the timed notices and the message boxes. The playing tests set the device directly and
 * compare the ordered calls that FakeWaveOutput records, with errors injected at open, route,
 * play, stop or close. AppState carries the notice count and the missing-device flag from one
 * player to the next, so limits on repeated messages hold across dialogs.
 */
#include "sound/SoundPlayer.h"

#include <gtest/gtest.h>

#include "FakeSound.h"
#include "sound/DeviceQuality.h"
#include "support/ScriptedPrompter.h"

namespace tavimo {
namespace {

using test::FakeSoundSystem;
using test::GoodOutput;
using test::MonoOnlyOutput;

constexpr const char* kSorry =
    "Sorry, I cannot recognize your sound card. \r\n I must disable the sound";

// Each failing row breaks one condition only. "no mono" still offers k2M16, so another mono format
// does not stand in for k4M16, and "no volume" sets kPitch, so a non-zero support mask is not
// enough. "synchronous" has all that "good" has plus kSync, which alone must fail it.
TEST(DeviceQuality, NeedsBoth44k16FormatsAVolumeControlAndNoSynchronousPlaying) {
    struct Case {
        const char* name;
        std::uint32_t formats;
        std::uint32_t support;
        bool passes;
    } cases[] = {
        {"good", wave_format::k4M16 | wave_format::k4S16, wave_caps::kVolume, true},
        {"no stereo", wave_format::k4M16, wave_caps::kVolume, false},
        {"no mono", wave_format::k4S16 | wave_format::k2M16, wave_caps::kVolume, false},
        {"no volume", wave_format::k4M16 | wave_format::k4S16, wave_caps::kPitch, false},
        {"synchronous", wave_format::k4M16 | wave_format::k4S16,
         wave_caps::kVolume | wave_caps::kSync, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PassesQualityTest({"x", c.formats, 2, c.support}), c.passes) << c.name;
    }
}

struct ChooseCase {
    const char* name;
    std::vector<FakeSoundSystem::Output> devices;
    // Seeds the player's notice count, as if earlier dialogs had already shown that many.
    int warningsBefore;
    bool soundOn;
    bool noDevice;
    // Index into devices; not checked in rows where noDevice is true.
    std::uint32_t chosen;
    std::vector<std::string> notices;
    bool sorry;
};

// In "later failures give no notice" the count starts at 1, A's notice brings it to 2, B fails
// silently and C is taken as device 2. In "two notices already shown" A is still passed over for
// B, so the count limits the notices and not the search. With sound off, a missing device is
// recorded but no message box appears.
TEST(ChooseSoundDevice, FollowsTheQualityTestAndItsNotices) {
    // Starts with a space because the device name goes in front. A device that cannot be queried
    // has no name to give, so its notice is this text alone.
    const std::string poor = " sound device is poor quality - will try find a better one.";
    const ChooseCase cases[] = {
        {"only device lacks stereo, sound on",
         {{MonoOnlyOutput("Card")}},
         0,
         true,
         true,
         0,
         {"Card" + poor},
         true},
        {"only device lacks stereo, sound off",
         {{MonoOnlyOutput("Card")}},
         0,
         false,
         true,
         0,
         {"Card" + poor},
         false},
        {"second passes",
         {{MonoOnlyOutput("Old")}, {GoodOutput("New")}},
         0,
         true,
         false,
         1,
         {"Old" + poor},
         false},
        {"first passes", {{GoodOutput("A")}, {MonoOnlyOutput("B")}}, 0, true, false, 0, {}, false},
        {"later failures give no notice",
         {{MonoOnlyOutput("A")}, {MonoOnlyOutput("B")}, {GoodOutput("C")}},
         1,
         true,
         false,
         2,
         {"A" + poor},
         false},
        {"two notices already shown",
         {{MonoOnlyOutput("A")}, {GoodOutput("B")}},
         2,
         true,
         false,
         1,
         {},
         false},
        {"unreadable first device",
         {{GoodOutput("A"), DeviceQuery::NoDriver}, {GoodOutput("B")}},
         0,
         true,
         false,
         1,
         {poor},
         false},
        {"no devices", {}, 0, true, true, 0, {}, true},
    };
    for (const ChooseCase& c : cases) {
        FakeSoundSystem system;
        system.outputs = c.devices;
        test::RecordingNotice notice;
        test::ScriptedPrompter prompter;
        test::FakeWaveOutput output;
        SoundPlayer player(PlayerKind::Bee, output, prompter);
        player.setWarningsShown(c.warningsBefore);
        player.ChooseSoundDevice(system, notice, c.soundOn);

        EXPECT_EQ(player.noDevice(), c.noDevice) << c.name;
        if (!c.noDevice) {
            EXPECT_EQ(player.chosenDevice(), c.chosen) << c.name;
        }
        // Must be an ASSERT: the loop below indexes notice.shown by the expected count and would
        // read past its end if fewer were shown.
        ASSERT_EQ(notice.shown.size(), c.notices.size()) << c.name;
        for (std::size_t i = 0; i < c.notices.size(); ++i) {
            EXPECT_EQ(notice.shown[i].text, c.notices[i]) << c.name;
            EXPECT_EQ(notice.shown[i].ms, 3000) << c.name;
        }
        // The count grows by one for each notice shown: 1 before and one notice gives 2, while 2
        // before and none stays 2.
        EXPECT_EQ(player.warningsShown(), c.warningsBefore + static_cast<int>(c.notices.size()))
            << c.name;
        if (c.sorry) {
            ASSERT_EQ(prompter.shown.size(), 1u) << c.name;
            EXPECT_EQ(prompter.shown[0].text, kSorry);
            EXPECT_EQ(prompter.shown[0].caption, "Warning");
        } else {
            EXPECT_TRUE(prompter.shown.empty()) << c.name;
        }
    }
}

// Each pass makes a new player, as a newly opened dialog would, so only the AppState can remember
// earlier notices. Passes one and two show a notice; the third shows none but still skips the poor
// device and takes device 1.
TEST(ChooseSoundDevice, ProgramShowsThePoorQualityNoticeAtMostTwice) {
    AppState state;
    state.GetStartupInfo()->SetInt(rec::userSoundOn, 0, 1);
    FakeSoundSystem system;
    system.outputs = {{MonoOnlyOutput("Card")}, {GoodOutput("Other")}};
    test::RecordingNotice notice;
    test::ScriptedPrompter prompter;
    test::FakeWaveOutput output;
    for (int dialog = 0; dialog < 3; ++dialog) {
        SoundPlayer player(PlayerKind::Browse, output, prompter);
        player.ChooseSoundDevice(system, notice, state);
        EXPECT_EQ(player.chosenDevice(), 1u);
    }
    EXPECT_EQ(notice.shown.size(), 2u);
    EXPECT_EQ(state.poorDeviceNotices, 2);
}

TEST(ChooseSoundDevice, ProgramSaysOncePerRunThatNoDeviceWorks) {
    AppState state;
    // Sound has to be on here: with it off no message would be due, and a count of one could not
    // be reached.
    state.GetStartupInfo()->SetInt(rec::userSoundOn, 0, 1);
    FakeSoundSystem system;
    test::RecordingNotice notice;
    test::ScriptedPrompter prompter;
    test::FakeWaveOutput output;
    for (int dialog = 0; dialog < 3; ++dialog) {
        SoundPlayer player(PlayerKind::Bee, output, prompter);
        player.ChooseSoundDevice(system, notice, state);
        EXPECT_TRUE(player.noDevice());
        EXPECT_TRUE(state.soundDeviceMissing);
    }
    ASSERT_EQ(prompter.shown.size(), 1u);
    EXPECT_EQ(prompter.shown[0].text, kSorry);

    // Reuses the same state with a good device present: the flag follows the latest choice and
    // does not stay set for the rest of the run.
    system.outputs = {{GoodOutput("Plugged in")}};
    SoundPlayer player(PlayerKind::Bee, output, prompter);
    player.ChooseSoundDevice(system, notice, state);
    EXPECT_FALSE(state.soundDeviceMissing);
}

// Players from Make report into the fixture's own output and prompter. Tests that loop over rows
// must therefore clear both records before each row, or calls and messages of the row before would
// be counted again.
class PlayWaveformTest : public ::testing::Test {
  protected:
    SoundPlayer Make(PlayerKind kind) {
        SoundPlayer player(kind, output, prompter);
        // Skips the device search. A number other than zero makes "route 1" show that the chosen
        // device is really passed on.
        player.setChosenDevice(1);
        return player;
    }
    test::FakeWaveOutput output;
    test::ScriptedPrompter prompter;
};

TEST_F(PlayWaveformTest, PlaysThroughTheChosenDeviceAndCloses) {
    SoundPlayer player = Make(PlayerKind::Bee);
    EXPECT_TRUE(player.PlayWaveform("progdata/aplease.wav"));
    // The fake records the file name without its folder. Routing has to come after opening and
    // before playing.
    EXPECT_EQ(output.calls,
              (std::vector<std::string>{"open aplease.wav", "route 1", "play", "stop", "close"}));
    EXPECT_FALSE(player.fileOpen());
    EXPECT_TRUE(prompter.shown.empty());
}

// Doing nothing on purpose returns true, so a caller does not take silence for a failed sound.
TEST_F(PlayWaveformTest, DoesNothingWhileSoundIsOffOrWithoutDevice) {
    SoundPlayer off = Make(PlayerKind::Bee);
    off.setSoundEnabled(false);
    EXPECT_TRUE(off.PlayWaveform("a.wav"));

    test::FakeSoundSystem none;
    test::RecordingNotice notice;
    SoundPlayer silent = Make(PlayerKind::Bee);
    // Finding no device overrides the device 1 that Make had set. Sound is passed as off so that
    // the search itself shows no message, which the empty prompter check below relies on.
    silent.ChooseSoundDevice(none, notice, false);
    EXPECT_TRUE(silent.PlayWaveform("a.wav"));
    EXPECT_TRUE(output.calls.empty());
    EXPECT_TRUE(prompter.shown.empty());
}

// Only the editor passes over a missing file quietly and keeps its sound on. In the other rows the
// message and switching the sound off go together, and each row returns false whether or not a
// message was shown.
TEST_F(PlayWaveformTest, OpenErrorsByDialog) {
    struct Case {
        PlayerKind kind;
        SoundError error;
        bool message;
        bool soundStaysOn;
    } cases[] = {
        {PlayerKind::Editor, SoundError::FileNotFound, false, true},
        {PlayerKind::Editor, SoundError::BadFile, true, false},
        {PlayerKind::Bee, SoundError::FileNotFound, true, false},
        {PlayerKind::Browse, SoundError::FileNotFound, true, false},
    };
    for (const Case& c : cases) {
        prompter.shown.clear();
        output.calls.clear();
        output.failOpen = {{"a.wav", c.error}};
        SoundPlayer player = Make(c.kind);
        EXPECT_FALSE(player.PlayWaveform("a.wav"));
        EXPECT_EQ(player.soundEnabled(), c.soundStaysOn);
        // Nothing was opened, so neither routing nor closing may follow.
        EXPECT_EQ(output.calls, std::vector<std::string>{"open a.wav"});
        if (c.message) {
            ASSERT_EQ(prompter.shown.size(), 1u);
            EXPECT_EQ(prompter.shown[0].text, SoundErrorText(c.error));
            EXPECT_EQ(prompter.shown[0].caption, "Information.");
        } else {
            EXPECT_TRUE(prompter.shown.empty());
        }
    }
}

TEST_F(PlayWaveformTest, RoutingErrorShowsTheTextAndClosesTheFile) {
    // Browse's copy turns its sound off after the error; the bee's keeps it on.
    for (const PlayerKind kind : {PlayerKind::Bee, PlayerKind::Browse}) {
        prompter.shown.clear();
        output.calls.clear();
        output.failRoute = SoundError::NoSuchDevice;
        SoundPlayer player = Make(kind);
        EXPECT_FALSE(player.PlayWaveform("a.wav"));
        // The file is open by now, so it must be closed on this path too; there is no "stop"
        // because playing never began.
        EXPECT_EQ(output.calls, (std::vector<std::string>{"open a.wav", "route 1", "close"}));
        EXPECT_EQ(prompter.Texts(),
                  std::vector<std::string>{SoundErrorText(SoundError::NoSuchDevice)});
        EXPECT_EQ(player.soundEnabled(), kind == PlayerKind::Bee);
        EXPECT_FALSE(player.fileOpen());
    }
}

// DevicesInUse is treated as passing: no message, and sound stays enabled for the next attempt.
// DeviceFailed is shown and turns the sound off, under a caption that differs for the editor.
TEST_F(PlayWaveformTest, PlayErrorsByDialog) {
    struct Case {
        PlayerKind kind;
        SoundError error;
        bool message;
    } cases[] = {
        {PlayerKind::Editor, SoundError::DeviceFailed, true},
        {PlayerKind::Editor, SoundError::DevicesInUse, false},
        {PlayerKind::Bee, SoundError::DeviceFailed, true},
        {PlayerKind::Browse, SoundError::DeviceFailed, true},
        {PlayerKind::Bee, SoundError::DevicesInUse, false},
    };
    for (const Case& c : cases) {
        prompter.shown.clear();
        output.calls.clear();
        output.failPlay = c.error;
        SoundPlayer player = Make(c.kind);
        // Every dialog learns that the sound did not play, so it can play the follow sound.
        EXPECT_FALSE(player.PlayWaveform("a.wav"));
        // The open succeeded before playing failed, so the file must not be left open, even when
        // the error is not shown.
        EXPECT_EQ(output.calls.back(), "close");
        EXPECT_EQ(player.soundEnabled(), !c.message);
        if (c.message) {
            ASSERT_EQ(prompter.shown.size(), 1u);
            EXPECT_EQ(prompter.shown[0].caption, c.kind == PlayerKind::Editor
                                                     ? "Error playing sound waveform"
                                                     : "Information.");
        } else {
            EXPECT_TRUE(prompter.shown.empty());
        }
    }
}

// A stop error does not prevent the close, so both messages appear in that order. The result is
// still true because the sound itself was played.
TEST_F(PlayWaveformTest, StopAndCloseTellsItsErrorsAndAMissingFile) {
    output.failStop = SoundError::DeviceFailed;
    output.failClose = SoundError::NotOpen;
    SoundPlayer player = Make(PlayerKind::Bee);
    EXPECT_TRUE(player.PlayWaveform("a.wav"));
    ASSERT_EQ(prompter.shown.size(), 2u);
    EXPECT_EQ(prompter.shown[0].caption, "Problems stopping the sound.");
    EXPECT_EQ(prompter.shown[1].caption, "Problems closing the sound.");

    prompter.shown.clear();
    // Both injected errors are still set, yet the single message is about the missing identifier:
    // the player let go of the file even though closing it had failed.
    player.StopAndClose();
    ASSERT_EQ(prompter.shown.size(), 1u);
    EXPECT_EQ(prompter.shown[0].text, "No sound device identifier.");
    EXPECT_EQ(prompter.shown[0].caption, "Sound Warning!");
}

}  // namespace
}  // namespace tavimo
