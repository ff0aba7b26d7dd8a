#pragma once

#include "sound/SoundSystem.h"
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

}  // namespace tavimo
