#pragma once

#include "sound/SoundSystem.h"
#include "sound/WaveInput.h"
#include "sound/WaveOutput.h"

namespace tavimo {

// A machine without a sound system: no devices at all.
class NoSoundSystem final : public SoundSystem {
  public:
    int OutputDeviceCount() override { return 0; }
    DeviceQuery GetOutputCaps(int, OutputDeviceCaps&) override { return DeviceQuery::BadDeviceId; }
    int InputDeviceCount() override { return 0; }
    DeviceQuery GetInputCaps(int, InputDeviceCaps&) override { return DeviceQuery::BadDeviceId; }
};

// An output on which nothing opens: a dialog that plays through it runs silent.
class SilentWaveOutput final : public WaveOutput {
  public:
    SoundError Open(const std::filesystem::path&, std::uint32_t&) override {
        return SoundError::NoSuchDevice;
    }
    SoundError Route(std::uint32_t, std::uint32_t) override { return SoundError::NotOpen; }
    SoundError PlayToEnd(std::uint32_t) override { return SoundError::NotOpen; }
    SoundError Stop(std::uint32_t) override { return SoundError::NotOpen; }
    SoundError Close(std::uint32_t) override { return SoundError::NotOpen; }
};

// An input on which nothing opens: recording through it fails at once.
class SilentWaveInput final : public WaveInput {
  public:
    SoundError Open(std::uint32_t&) override { return SoundError::NoSuchDevice; }
    SoundError CanRecord(std::uint32_t, bool& canRecord) override {
        canRecord = false;
        return SoundError::NotOpen;
    }
    SoundError SetInputDevice(std::uint32_t, std::uint32_t) override { return SoundError::NotOpen; }
    SoundError SetFormat(std::uint32_t, const RecordingSettings&) override {
        return SoundError::NotOpen;
    }
    SoundError Record(std::uint32_t, std::function<void()>) override { return SoundError::NotOpen; }
    SoundError Save(std::uint32_t, const std::filesystem::path&) override {
        return SoundError::NotOpen;
    }
    SoundError Stop(std::uint32_t) override { return SoundError::NotOpen; }
    SoundError Close(std::uint32_t) override { return SoundError::NotOpen; }
};

}  // namespace tavimo
