/*
 * Stands in for the sound devices, the timed notice and the wave input and output, so sound code
 * can be tested without hardware. The device list answers from vectors that a test fills in. The
 * wave classes append each call to a list of text lines and then return the error the test has
 * set, or None, so both the order of calls and the handling of failures can be checked. Nothing is
 * played, recorded or written to disk.
 */
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "sound/SoundSystem.h"
#include "sound/TimedNotice.h"
#include "sound/WaveInput.h"
#include "sound/WaveOutput.h"

namespace tavimo::test {

// A list of devices given by the test; a device whose query result is not Ok cannot be read.
class FakeSoundSystem final : public SoundSystem {
  public:
    struct Output {
        OutputDeviceCaps caps;
        DeviceQuery query = DeviceQuery::Ok;
    };
    struct Input {
        InputDeviceCaps caps;
        DeviceQuery query = DeviceQuery::Ok;
    };
    // The position in the vector is the device index that callers pass.
    std::vector<Output> outputs;
    std::vector<Input> inputs;

    int OutputDeviceCount() override { return static_cast<int>(outputs.size()); }
    DeviceQuery GetOutputCaps(int index, OutputDeviceCaps& caps) override {
        if (index < 0 || index >= OutputDeviceCount()) {
            return DeviceQuery::BadDeviceId;
        }
        // The caller's caps are written only when the query is Ok. An unreadable device therefore
        // leaves them as they were, even if the test gave it a name.
        if (outputs[index].query == DeviceQuery::Ok) {
            caps = outputs[index].caps;
        }
        return outputs[index].query;
    }
    int InputDeviceCount() override { return static_cast<int>(inputs.size()); }
    DeviceQuery GetInputCaps(int index, InputDeviceCaps& caps) override {
        if (index < 0 || index >= InputDeviceCount()) {
            return DeviceQuery::BadDeviceId;
        }
        if (inputs[index].query == DeviceQuery::Ok) {
            caps = inputs[index].caps;
        }
        return inputs[index].query;
    }
};

// A device that passes the quality test, and one that lacks 44.1 kHz 16-bit stereo.
inline OutputDeviceCaps GoodOutput(std::string name) {
    return {std::move(name), wave_format::k4M16 | wave_format::k4S16 | wave_format::k2M08, 2,
            wave_caps::kVolume};
}
// Differs from GoodOutput in having one channel and no k4S16 format. It can still adjust the
// volume.
inline OutputDeviceCaps MonoOnlyOutput(std::string name) {
    return {std::move(name), wave_format::k4M16 | wave_format::k2M16, 1, wave_caps::kVolume};
}

// Keeps each notice with its duration and returns at once, so tests do not wait. The text is
// copied because a string_view need not outlive the call.
class RecordingNotice final : public TimedNotice {
  public:
    struct Shown {
        std::string text;
        int ms;
    };
    std::vector<Shown> shown;
    void Show(std::string_view text, int milliseconds) override {
        shown.push_back({std::string(text), milliseconds});
    }
};

// Records every call as a line ("open x.wav", "speak CAT uk", "route 1", "play", "stop", "close")
// and fails the calls the test names.
class FakeWaveOutput final : public WaveOutput {
  public:
    std::vector<std::string> calls;
    // Names are compared without their folder. A file not listed here opens normally.
    std::map<std::string, SoundError> failOpen;  // by file name
    SoundError failSpeech = SoundError::None;
    SoundError failRoute = SoundError::None;
    SoundError failPlay = SoundError::None;
    SoundError failStop = SoundError::None;
    SoundError failClose = SoundError::None;

    SoundError Open(const std::filesystem::path& path, std::uint32_t& id) override {
        // The call is noted before the failure is looked up, so failed attempts appear in the list
        // too.
        calls.push_back("open " + path.filename().string());
        const auto it = failOpen.find(path.filename().string());
        if (it != failOpen.end()) {
            return it->second;
        }
        // The id is set only on success. Files get 7 and speech gets 8, which keeps the two apart.
        id = 7;
        return SoundError::None;
    }
    SoundError OpenSpeech(std::string_view word, bool englishUK, std::uint32_t& id) override {
        calls.push_back("speak " + std::string(word) + (englishUK ? " uk" : " us"));
        if (failSpeech != SoundError::None) {
            return failSpeech;
        }
        id = 8;
        return SoundError::None;
    }
    // The sound id is ignored, so the list shows the device but not which sound was routed to it.
    SoundError Route(std::uint32_t, std::uint32_t device) override {
        calls.push_back("route " + std::to_string(device));
        return failRoute;
    }
    SoundError PlayToEnd(std::uint32_t) override {
        // Returns immediately, as if the sound had already reached its end.
        calls.push_back("play");
        return failPlay;
    }
    SoundError Stop(std::uint32_t) override {
        calls.push_back("stop");
        return failStop;
    }
    SoundError Close(std::uint32_t) override {
        calls.push_back("close");
        return failClose;
    }
};

// Records calls like FakeWaveOutput; the test ends a recording by itself with Finish().
class FakeWaveInput final : public WaveInput {
  public:
    std::vector<std::string> calls;
    SoundError failOpen = SoundError::None;
    SoundError failCanRecord = SoundError::None;
    // The answer given by CanRecord, separate from failCanRecord: a test can have the question
    // itself fail, or have it succeed with the answer no.
    bool canRecord = true;
    SoundError failDevice = SoundError::None;
    SoundError failFormat = SoundError::None;
    SoundError failRecord = SoundError::None;
    SoundError failSave = SoundError::None;
    RecordingSettings format;
    // Empty until Record is called, so a test must not call it earlier.
    std::function<void()> ended;

    SoundError Open(std::uint32_t& id) override {
        calls.push_back("open");
        // Unlike the output, the id is set even when failOpen makes the call fail.
        id = 3;
        return failOpen;
    }
    SoundError CanRecord(std::uint32_t, bool& can) override {
        calls.push_back("can record");
        can = canRecord;
        return failCanRecord;
    }
    SoundError SetInputDevice(std::uint32_t, std::uint32_t device) override {
        calls.push_back("device " + std::to_string(device));
        return failDevice;
    }
    SoundError SetFormat(std::uint32_t, const RecordingSettings& settings) override {
        calls.push_back("format");
        // Kept so that a test can compare the settings that were passed, since the line in calls
        // does not show them.
        format = settings;
        return failFormat;
    }
    SoundError Record(std::uint32_t, std::function<void()> onEnded) override {
        calls.push_back("record");
        // The callback is stored and not run, so a recording goes on until the test calls ended.
        // It is stored even when failRecord is set.
        ended = std::move(onEnded);
        return failRecord;
    }
    SoundError Save(std::uint32_t, const std::filesystem::path& path) override {
        // Only the file name is noted and no file is created.
        calls.push_back("save " + path.filename().string());
        return failSave;
    }
    SoundError Stop(std::uint32_t) override {
        // Does not run the stored callback: stopping and ending by itself stay separate events.
        calls.push_back("stop");
        return SoundError::None;
    }
    SoundError Close(std::uint32_t) override {
        calls.push_back("close");
        return SoundError::None;
    }
};

}  // namespace tavimo::test
