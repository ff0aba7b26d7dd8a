/*
 * Turns a sound file into interleaved 16-bit samples and adapts such samples to another rate and
 * channel count. ReadWaveFile leaves the decoding to libsndfile and fills its result only on
 * success. ConvertWave works purely in memory, first mapping channels and then interpolating
 * between neighbouring frames.
 */
#include "WaveFileReader.h"

#include <sndfile.h>

#include <cmath>
#include <system_error>

namespace tavimo::sound {

SoundError ReadWaveFile(const std::filesystem::path& path, WaveSamples& out) {
    std::error_code ec;
    // Tells a missing path, or one that is a directory, from a file that exists but cannot be
    // decoded.
    if (!std::filesystem::is_regular_file(path, ec)) {
        return SoundError::FileNotFound;
    }
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (file == nullptr) {
        return SoundError::BadFile;
    }
    // A damaged header may claim any size: read in chunks and stop at the real end.
    constexpr std::int64_t kMaxFrames = 48000LL * 60 * 30;
    // The channel count sizes the buffer below and the rate is later a divisor, so both are
    // bounded before use.
    if (info.channels <= 0 || info.channels > 8 || info.samplerate <= 0 ||
        info.samplerate > 384000) {
        sf_close(file);
        return SoundError::BadFile;
    }
    WaveSamples result;
    result.sampleRate = info.samplerate;
    result.channels = info.channels;
    std::vector<std::int16_t> chunk(static_cast<std::size_t>(4096 * info.channels));
    for (;;) {
        // Counts frames, not samples: 4096 stereo frames fill 8192 values, hence the factor at the
        // insert.
        const sf_count_t got = sf_readf_short(file, chunk.data(), 4096);
        if (got <= 0) {
            break;
        }
        result.samples.insert(result.samples.end(), chunk.begin(),
                              chunk.begin() + static_cast<std::ptrdiff_t>(got * info.channels));
        // The limit is 86400000 frames, 30 minutes at 48000 Hz. A longer sound is cut shortly
        // after it, not refused.
        if (result.frames() > kMaxFrames) {
            break;
        }
    }
    // Must be read before the file is closed. An error midway rejects the whole file, even though
    // some samples were read.
    const int error = sf_error(file);
    sf_close(file);
    if (error != SF_ERR_NO_ERROR) {
        return SoundError::BadFile;
    }
    out = std::move(result);
    return SoundError::None;
}

WaveSamples ConvertWave(const WaveSamples& in, int rate, int channels) {
    WaveSamples out;
    out.sampleRate = rate;
    out.channels = channels;
    const std::int64_t inFrames = in.frames();
    // Nothing to convert, or an impossible target: the result has the requested format and no
    // samples.
    if (inFrames == 0 || rate <= 0 || channels <= 0) {
        return out;
    }
    // One value per input frame and output channel, before the rate changes.
    const auto sampleAt = [&](std::int64_t frame, int channel) -> double {
        const std::int16_t* f = in.samples.data() + frame * in.channels;
        if (channels == in.channels) {
            return f[channel];
        }
        if (in.channels == 1) {
            return f[0];
        }
        if (channels == 1) {
            double sum = 0;
            for (int c = 0; c < in.channels; ++c) {
                sum += f[c];
            }
            return sum / in.channels;
        }
        // Extra output channels repeat the last input channel, so stereo to four channels gives 0,
        // 1, 1, 1. With fewer outputs, but more than one, the first channels are kept.
        return f[channel < in.channels ? channel : in.channels - 1];
    };
    const auto outFrames = static_cast<std::int64_t>(
        std::llround(static_cast<double>(inFrames) * rate / in.sampleRate));
    out.samples.resize(static_cast<std::size_t>(outFrames * channels));
    const double step = static_cast<double>(in.sampleRate) / rate;
    // Linear interpolation. From 22050 to 44100 Hz, 3 frames become 6 and `step` is 0.5: output 3
    // lies at 1.5, halfway between frames 1 and 2, and output 5 at 2.5, where `b` stays on the
    // last frame and its value is held.
    for (std::int64_t i = 0; i < outFrames; ++i) {
        const double pos = static_cast<double>(i) * step;
        auto a = static_cast<std::int64_t>(pos);
        if (a >= inFrames) {
            a = inFrames - 1;
        }
        const std::int64_t b = a + 1 < inFrames ? a + 1 : a;
        const double t = pos - static_cast<double>(a);
        for (int c = 0; c < channels; ++c) {
            // The weights add up to 1, so the value stays within the 16-bit range and needs no
            // clipping.
            const double v = sampleAt(a, c) * (1 - t) + sampleAt(b, c) * t;
            out.samples[static_cast<std::size_t>(i * channels + c)] =
                static_cast<std::int16_t>(std::lround(v));
        }
    }
    return out;
}

}  // namespace tavimo::sound
