/*
 * Checks how the recorder picks an input device and how its one button starts and ends a
 * recording. A first press opens the device, checks it, sets device and format and records; a
 * second press, or the end of the recording by itself, saves the file and closes the device. The
 * fake input logs these calls and can be told to fail at a given step. The tests follow the button
 * state, the saved path and the messages.
 */
#include "sound/SoundRecorder.h"

#include <gtest/gtest.h>

#include "FakeSound.h"
#include "sound/DeviceQuality.h"
#include "support/ScriptedPrompter.h"
#include "support/TempFolder.h"

namespace tavimo {
namespace {

using Button = SoundRecorder::Button;

// One accepted format is enough: any of the four at 44 kHz, or 16-bit mono at 22 kHz. The row with
// three bits shows that several formats which are not accepted do not add up to a pass.
TEST(InputDeviceAcceptance, AnyFormatAt44kOr22kSixteenBitMono) {
    using namespace wave_format;
    struct Case {
        std::uint32_t formats;
        bool accepted;
    } cases[] = {
        {k4M08, true}, {k4S08, true},  {k4M16, true},  {k4S16, true},
        {k2M16, true}, {k2M08, false}, {k2S16, false}, {k1M16 | k1S16 | k2S08, false},
        {0, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AcceptsInputDevice({"mic", c.formats, 1}), c.accepted) << c.formats;
    }
}

class SoundRecorderTest : public ::testing::Test {
  protected:
    // The first device offers a good format but cannot be read, the second can be read but offers
    // too little, and the third is fine. The right answer is therefore number 2, and skipped
    // devices still count.
    void SetUp() override {
        system.inputs = {{{"Unreadable", wave_format::k4M16, 1}, DeviceQuery::NoDriver},
                         {{"Old", wave_format::k1M08, 1}},
                         {{"Mic", wave_format::k2M16, 1}}};
        test::WriteText(dir / "Tvmix.ini",
                        "[Recording data]\r\nSample rate=44100\r\nSample size=16\r\n"
                        "Channels=2\r\n");
    }
    void Choose() { recorder.ChooseInputDevice(system, settings); }

    // The folder comes first because the members below build their paths from it, and members are
    // constructed in this order.
    test::TempFolder dir;
    SettingsFile settings{dir / "Tvmix.ini"};
    test::FakeSoundSystem system;
    test::FakeWaveInput input;
    test::ScriptedPrompter prompter;
    SoundRecorder recorder{input, prompter, dir / "recorded.wav"};
};

TEST_F(SoundRecorderTest, ChoosesTheFirstAcceptedReadableDeviceAndLoadsTheSettings) {
    Choose();
    EXPECT_TRUE(recorder.canRecord());
    EXPECT_EQ(recorder.inputDevice(), 2u);
    EXPECT_EQ(recorder.settings(), (RecordingSettings{44100, 16, 2}));
}

TEST_F(SoundRecorderTest, WithoutAcceptedDeviceTheButtonOnlyWarns) {
    // Without the last device neither of the others will do. The button then warns before it
    // touches the input, so the call log stays empty.
    system.inputs.pop_back();
    Choose();
    EXPECT_FALSE(recorder.canRecord());
    recorder.RecordButton();
    EXPECT_EQ(prompter.Texts(), std::vector<std::string>{
                                    "Your default input device cannot record - select another."});
    EXPECT_EQ(prompter.shown[0].caption, "Warning");
    EXPECT_EQ(recorder.button(), Button::StartRecording);
    EXPECT_TRUE(input.calls.empty());
}

TEST_F(SoundRecorderTest, RecordsWithTheSettingsAndSavesOnTheSecondPress) {
    Choose();
    recorder.RecordButton();
    EXPECT_TRUE(recorder.recording());
    EXPECT_EQ(recorder.button(), Button::StopRecording);
    // The device is set before the format, and recording starts only after both.
    EXPECT_EQ(input.calls,
              (std::vector<std::string>{"open", "can record", "device 2", "format", "record"}));
    EXPECT_EQ(input.format, (RecordingSettings{44100, 16, 2}));
    // Two channels of 16 bits take 2 x 2 = 4 bytes per sample frame, and 44100 frames a second
    // make 176400 bytes.
    EXPECT_EQ(input.format.blockAlign(), 4);
    EXPECT_EQ(input.format.avgBytesPerSec(), 176400u);

    input.calls.clear();
    recorder.RecordButton();
    EXPECT_FALSE(recorder.recording());
    EXPECT_EQ(recorder.button(), Button::StartRecording);
    // Saving comes first, while the recording is still open.
    EXPECT_EQ(input.calls, (std::vector<std::string>{"save recorded.wav", "stop", "close"}));
    ASSERT_TRUE(recorder.savedPath().has_value());
    EXPECT_EQ(*recorder.savedPath(), dir / "recorded.wav");
    EXPECT_TRUE(prompter.shown.empty());
}

TEST_F(SoundRecorderTest, EndOfTheRecordingByItselfStopsAndSaves) {
    Choose();
    int redraws = 0;
    recorder.setEndedHandler([&] { ++redraws; });
    recorder.RecordButton();
    // Calls the notice that the input would send when a recording ends without the button. The
    // handler runs once, after which the recorder is ready to start again.
    input.ended();
    EXPECT_FALSE(recorder.recording());
    EXPECT_EQ(redraws, 1);
    EXPECT_TRUE(recorder.savedPath().has_value());

    // A notice that arrives after the button stopped the recording touches nothing, not even a
    // recording started since.
    recorder.RecordButton();
    // Copied now, because starting the next recording may put a new callback in its place. The two
    // presses below stop this recording and start another, so the copy belongs to one that is
    // over.
    const auto late = input.ended;
    recorder.RecordButton();
    recorder.RecordButton();
    input.calls.clear();
    late();
    EXPECT_TRUE(recorder.recording());
    EXPECT_TRUE(input.calls.empty());
    EXPECT_EQ(redraws, 1);
}

// A refused device is the only case with two messages, the device's own error and then the general
// one. In all four cases the input was already open, so closing it must be the last call.
TEST_F(SoundRecorderTest, GivesUpWithItsMessages) {
    struct Case {
        const char* name;
        std::function<void(test::FakeWaveInput&)> fail;
        std::vector<std::string> texts;
    } cases[] = {
        {"cannot record", [](auto& in) { in.canRecord = false; }, {"Unable to record"}},
        {"device refused",
         [](auto& in) { in.failDevice = SoundError::NoSuchDevice; },
         {SoundErrorText(SoundError::NoSuchDevice), "Unable to record"}},
        {"format refused",
         [](auto& in) { in.failFormat = SoundError::FormatNotSupported; },
         {"Unable to record"}},
        {"record refused",
         [](auto& in) { in.failRecord = SoundError::DeviceFailed; },
         {"Unable to record"}},
    };
    for (const Case& c : cases) {
        test::FakeWaveInput failing;
        c.fail(failing);
        test::ScriptedPrompter shown;
        SoundRecorder r(failing, shown, dir / "recorded.wav");
        r.ChooseInputDevice(system, settings);
        r.RecordButton();
        EXPECT_FALSE(r.recording()) << c.name;
        EXPECT_EQ(r.button(), Button::StartRecording) << c.name;
        EXPECT_EQ(shown.Texts(), c.texts) << c.name;
        EXPECT_EQ(failing.calls.back(), "close") << c.name;
    }
}

// A check that fails is not the same as the answer no: the user is told, and recording goes on.
TEST_F(SoundRecorderTest, UncheckableDeviceStillRecords) {
    input.failCanRecord = SoundError::Other;
    Choose();
    recorder.RecordButton();
    EXPECT_TRUE(recorder.recording());
    EXPECT_EQ(prompter.Texts(), std::vector<std::string>{"Unable to check if can record"});
}

TEST_F(SoundRecorderTest, FailedOpenOrSaveLeavesTheButtonOnStart) {
    input.failOpen = SoundError::DevicesInUse;
    Choose();
    recorder.RecordButton();
    EXPECT_FALSE(recorder.recording());
    EXPECT_EQ(recorder.button(), Button::StartRecording);
    EXPECT_EQ(prompter.shown.at(0).caption, "Information.");

    // The same recorder is used again, which shows that a failed open does not block later tries.
    // Now the start works and the save on the second press fails, so no path is kept and the
    // button still returns to start.
    input.failOpen = SoundError::None;
    input.failSave = SoundError::CannotWrite;
    prompter.shown.clear();
    recorder.RecordButton();
    recorder.RecordButton();
    EXPECT_FALSE(recorder.recording());
    EXPECT_FALSE(recorder.savedPath().has_value());
    EXPECT_EQ(prompter.Texts(), std::vector<std::string>{"Unable to record"});
    EXPECT_EQ(recorder.button(), Button::StartRecording);
}

}  // namespace
}  // namespace tavimo
