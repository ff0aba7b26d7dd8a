#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "sound/SoundError.h"

namespace tavimo::sound {

// The sound of a wave file as interleaved 16-bit samples.
struct WaveSamples {
    int sampleRate = 0;
    int channels = 0;
    std::vector<std::int16_t> samples;

    std::int64_t frames() const {
        return channels > 0 ? static_cast<std::int64_t>(samples.size()) / channels : 0;
    }
};

// Reads a whole wave file. FileNotFound when there is no such file, BadFile when it is not a
// sound file that can be read (or it has no channels or no rate).
SoundError ReadWaveFile(const std::filesystem::path& path, WaveSamples& out);

// The sound converted to `rate` and `channels` (linear interpolation; a mono sound is copied to
// every channel, several channels are mixed down to one by averaging).
WaveSamples ConvertWave(const WaveSamples& in, int rate, int channels);

}  // namespace tavimo::sound
