/*
 * Streams raw PCM bytes into a wave file through libsndfile, and builds a whole file from 16-bit
 * samples on top of that stream. A writer is used in the order Open, Write as often as needed,
 * Close. Bytes gather in m_pending until they make whole frames, and one failed write makes the
 * later ones fail until the next Open.
 */
#include "WaveFileWriter.h"

#include <sndfile.h>

#include <algorithm>

namespace tavimo::sound {

WaveFileWriter::~WaveFileWriter() {
    Close();
}

bool WaveFileWriter::Open(const std::filesystem::path& path, const RecordingSettings& settings) {
    // Reopening finishes the previous file first. The frame limit is not reset here, so a limit
    // set before Open still holds for the new file.
    Close();
    SF_INFO info{};
    info.samplerate = static_cast<int>(settings.sampleRate);
    info.channels = settings.channels;
    info.format =
        SF_FORMAT_WAV | (settings.bitsPerSample == 8 ? SF_FORMAT_PCM_U8 : SF_FORMAT_PCM_16);
    m_file = sf_open(path.c_str(), SFM_WRITE, &info);
    m_frameBytes = settings.blockAlign();
    m_pending.clear();
    m_frames = 0;
    m_failed = false;
    return m_file != nullptr && m_frameBytes > 0;
}

bool WaveFileWriter::Write(const char* bytes, std::size_t size) {
    if (m_file == nullptr || m_failed) {
        return false;
    }
    m_pending.insert(m_pending.end(), bytes, bytes + size);
    // With 4-byte frames, 10 pending bytes give 2 frames; the other 2 bytes stay for the next
    // call.
    auto frames = static_cast<std::int64_t>(m_pending.size() / m_frameBytes);
    if (m_frameLimit > 0) {
        frames = std::min(frames, m_frameLimit - m_frames);
    }
    // Too few bytes for a frame and a reached limit both count as success.
    if (frames <= 0) {
        if (limitReached()) {
            m_pending.clear();
        }
        return true;
    }
    const auto count = static_cast<sf_count_t>(static_cast<std::size_t>(frames) * m_frameBytes);
    if (sf_write_raw(m_file, m_pending.data(), count) != count) {
        m_failed = true;
        return false;
    }
    m_frames += frames;
    m_pending.erase(m_pending.begin(), m_pending.begin() + static_cast<std::ptrdiff_t>(count));
    if (limitReached()) {
        m_pending.clear();
    }
    return true;
}

bool WaveFileWriter::Close() {
    if (m_file == nullptr) {
        return true;
    }
    const bool closed = sf_close(m_file) == 0;
    m_file = nullptr;
    return closed && !m_failed;
}

bool WriteWaveSamples(const std::filesystem::path& path, const WaveSamples& sound,
                      const RecordingSettings& settings) {
    const WaveSamples converted =
        ConvertWave(sound, static_cast<int>(settings.sampleRate), settings.channels);
    std::vector<char> bytes;
    if (settings.bitsPerSample == 8) {
        bytes.reserve(converted.samples.size());
        for (const std::int16_t s : converted.samples) {
            // The shift gives -128..127 and the offset 0..255, so silence (0) becomes 128.
            bytes.push_back(static_cast<char>(static_cast<std::uint8_t>((s >> 8) + 128)));
        }
    } else {
        bytes.reserve(converted.samples.size() * 2);
        for (const std::int16_t s : converted.samples) {
            const auto u = static_cast<std::uint16_t>(s);
            bytes.push_back(static_cast<char>(u & 0xFF));
            bytes.push_back(static_cast<char>(u >> 8));
        }
    }
    WaveFileWriter writer;
    if (!writer.Open(path, settings)) {
        return false;
    }
    const bool written = writer.Write(bytes.data(), bytes.size());
    // Close stands first so that it runs even after a failed write.
    return writer.Close() && written;
}

}  // namespace tavimo::sound
