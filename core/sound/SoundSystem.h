#pragma once

#include <cstdint>
#include <string>

namespace tavimo {

// Format bits of a wave device, with the sound system's classic values: 1 = 11.025 kHz,
// 2 = 22.05 kHz, 4 = 44.1 kHz; M/S mono or stereo; 08/16 bits per sample.
namespace wave_format {
inline constexpr std::uint32_t k1M08 = 0x0001;
inline constexpr std::uint32_t k1S08 = 0x0002;
inline constexpr std::uint32_t k1M16 = 0x0004;
inline constexpr std::uint32_t k1S16 = 0x0008;
inline constexpr std::uint32_t k2M08 = 0x0010;
inline constexpr std::uint32_t k2S08 = 0x0020;
inline constexpr std::uint32_t k2M16 = 0x0040;
inline constexpr std::uint32_t k2S16 = 0x0080;
inline constexpr std::uint32_t k4M08 = 0x0100;
inline constexpr std::uint32_t k4S08 = 0x0200;
inline constexpr std::uint32_t k4M16 = 0x0400;
inline constexpr std::uint32_t k4S16 = 0x0800;

// The bit of one of the twelve standard formats, or 0 when it is not one of them.
constexpr std::uint32_t Bit(std::uint32_t rate, int bits, int channels) {
    const int r = rate == 11025 ? 0 : rate == 22050 ? 1 : rate == 44100 ? 2 : -1;
    if (r < 0 || (bits != 8 && bits != 16) || (channels != 1 && channels != 2)) {
        return 0;
    }
    return 1u << (r * 4 + (bits == 16 ? 2 : 0) + (channels == 2 ? 1 : 0));
}
}  // namespace wave_format

// Support bits of an output device.
namespace wave_caps {
inline constexpr std::uint32_t kPitch = 0x0001;
inline constexpr std::uint32_t kPlaybackRate = 0x0002;
inline constexpr std::uint32_t kVolume = 0x0004;
inline constexpr std::uint32_t kLeftRightVolume = 0x0008;
inline constexpr std::uint32_t kSync = 0x0010;  // plays synchronously: blocks while playing
}  // namespace wave_caps

// What an output device can do.
struct OutputDeviceCaps {
    std::string productName;  // code page 1252
    std::uint32_t formats = 0;
    std::uint16_t channels = 0;
    std::uint32_t support = 0;
};

// What an input device can do.
struct InputDeviceCaps {
    std::string productName;  // code page 1252
    std::uint32_t formats = 0;
    std::uint16_t channels = 0;
};

// Results of a capability query, with the sound system's numbers.
enum class DeviceQuery {
    Ok = 0,
    Error = 1,        // any other failure
    BadDeviceId = 2,  // no device of that index
    NoDriver = 6,     // no driver is present
    NoMemory = 7,     // memory could not be allocated or locked
};

// The machine's wave devices, counted and queried by index from 0. Indexes stay the same for the
// life of the object.
class SoundSystem {
  public:
    virtual ~SoundSystem() = default;
    virtual int OutputDeviceCount() = 0;
    virtual DeviceQuery GetOutputCaps(int index, OutputDeviceCaps& caps) = 0;
    virtual int InputDeviceCount() = 0;
    virtual DeviceQuery GetInputCaps(int index, InputDeviceCaps& caps) = 0;
};

}  // namespace tavimo
