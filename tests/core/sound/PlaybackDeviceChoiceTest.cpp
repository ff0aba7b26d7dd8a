/*
 * Checks the choice of a playback device: opening the list, moving the selection and describing
 * the selected device. Open reads every device from a FakeSoundSystem and reports problems through
 * the prompter, and its result tells whether the choice can go on. Select then works on the opened
 * list and returns the descriptive lines, or nothing when there are none to show. The texts are
 * compared whole, spaces included.
 */
#include "sound/PlaybackDeviceChoice.h"

#include <gtest/gtest.h>

#include "FakeSound.h"
#include "support/ScriptedPrompter.h"

namespace tavimo {
namespace {

using test::GoodOutput;
using test::MonoOnlyOutput;

TEST(PlaybackDeviceChoice, NoDevicesClosesAsCancelled) {
    test::FakeSoundSystem system;
    test::ScriptedPrompter prompter;
    PlaybackDeviceChoice choice(0);
    EXPECT_FALSE(choice.Open(system, prompter));
    EXPECT_EQ(prompter.Texts(), std::vector<std::string>{"No Playback devices found!"});
}

TEST(PlaybackDeviceChoice, IndexNotBelowTheCountBecomesZeroAndCancels) {
    test::FakeSoundSystem system;
    system.outputs = {{GoodOutput("A")}, {GoodOutput("B")}};
    test::ScriptedPrompter prompter;
    // Two devices have the indexes 0 and 1, so 2 is the first one out of range. The index is
    // corrected to 0, yet Open still returns false.
    PlaybackDeviceChoice choice(2);
    EXPECT_FALSE(choice.Open(system, prompter));
    EXPECT_EQ(choice.index(), 0u);
    EXPECT_EQ(prompter.Texts(),
              std::vector<std::string>{"Making your selected Playback devices ID the first one"});
}

TEST(PlaybackDeviceChoice, UnreadableDevicesAreToldAndListedWithoutName) {
    test::FakeSoundSystem system;
    system.outputs = {{GoodOutput("A")},
                      {GoodOutput("x"), DeviceQuery::BadDeviceId},
                      {GoodOutput("x"), DeviceQuery::NoDriver},
                      {GoodOutput("x"), DeviceQuery::NoMemory},
                      {GoodOutput("x"), DeviceQuery::Error},
                      {MonoOnlyOutput("F")}};
    test::ScriptedPrompter prompter;
    // Device 1 cannot be read, but being within the count is enough for Open to succeed.
    // Unreadable devices keep an empty entry in the list, so a row number remains equal to the
    // device index.
    PlaybackDeviceChoice choice(1);
    ASSERT_TRUE(choice.Open(system, prompter));
    EXPECT_EQ(choice.names(), (std::vector<std::string>{"A", "", "", "", "", "F"}));
    EXPECT_EQ(prompter.Texts(), (std::vector<std::string>{
                                    "Specified device identifier is out of range.",
                                    "No device driver is present.",
                                    "Unable to allocate or lock memory.",
                                    "Error attempting to get waveform apabilities.",
                                }));

    // The selection moves to an unreadable device, whose lines stay as they were.
    EXPECT_FALSE(choice.Select(2).has_value());
    EXPECT_EQ(choice.index(), 2u);
    // The six devices end at index 5. Selecting 6 returns nothing, as for device 2, but here the
    // selection does not move.
    EXPECT_FALSE(choice.Select(6).has_value());
    EXPECT_EQ(choice.index(), 2u);
}

TEST(PlaybackDeviceChoice, LinesDescribeTheSelectedDevice) {
    test::FakeSoundSystem system;
    // The second device is the opposite of the first on each line: a lower format only, one
    // channel, no volume flag, and the kSync flag that marks it as blocking.
    system.outputs = {{GoodOutput("Good")}, {{"Poor", wave_format::k2M16, 1, wave_caps::kSync}}};
    test::ScriptedPrompter prompter;
    PlaybackDeviceChoice choice(0);
    ASSERT_TRUE(choice.Open(system, prompter));
    const auto good = choice.Select(0);
    ASSERT_TRUE(good.has_value());
    EXPECT_EQ(good->quality, "High quality playback on this sound device. [ Good ]");
    EXPECT_EQ(good->volume, "Can adjust the volume on this sound device. [ Good ]");
    EXPECT_EQ(good->synchronisation, "This sound device will not block while playing. [ Good ]");
    EXPECT_EQ(good->monoStatus, "Stereo play back or greater.");

    const auto poor = choice.Select(1);
    ASSERT_TRUE(poor.has_value());
    EXPECT_EQ(choice.index(), 1u);
    EXPECT_EQ(poor->quality, "Low quality playback on this sound device. [ Bad ]");
    EXPECT_EQ(poor->volume, "Fixed volume on this sound device. [ Bad ]");
    EXPECT_EQ(poor->synchronisation, "This sound device will block while playing. [ Bad ] ");
    EXPECT_EQ(poor->monoStatus, "Mono play back only.");
}

}  // namespace
}  // namespace tavimo
