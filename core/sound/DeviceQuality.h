#pragma once

#include <string>

#include "sound/SoundSystem.h"

namespace tavimo {

// The quality test of an output device: both 44.1 kHz 16-bit formats (mono and stereo), a volume
// control, and no synchronous playing.
bool PassesQualityTest(const OutputDeviceCaps& caps);

// The acceptance rule of an input device: any 44.1 kHz format, or 22.05 kHz 16-bit mono.
bool AcceptsInputDevice(const InputDeviceCaps& caps);

// The four lines the playback device dialog shows for a device.
struct PlaybackDeviceLines {
    std::string quality;
    std::string volume;
    std::string synchronisation;
    std::string monoStatus;
};
PlaybackDeviceLines DescribeOutputDevice(const OutputDeviceCaps& caps);

// The message for a capability query that failed.
std::string DeviceQueryErrorText(DeviceQuery result);

}  // namespace tavimo
