#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "WaveFileReader.h"
#include "sound/RecordingSettings.h"

typedef struct sf_private_tag SNDFILE;

namespace tavimo::sound {

// Writes a PCM wave file in the format of the recording settings (8-bit unsigned or 16-bit
// little-endian samples) from raw bytes in that same format.
class WaveFileWriter {
  public:
    WaveFileWriter() = default;
    ~WaveFileWriter();
    WaveFileWriter(const WaveFileWriter&) = delete;
    WaveFileWriter& operator=(const WaveFileWriter&) = delete;

    bool Open(const std::filesystem::path& path, const RecordingSettings& settings);
    // Appends whole frames of `bytes`; a partial frame waits for the next call. At most
    // `frameLimit` frames are written when a limit is set.
    bool Write(const char* bytes, std::size_t size);
    // Finishes the header and closes the file.
    bool Close();

    bool isOpen() const { return m_file != nullptr; }
    std::int64_t framesWritten() const { return m_frames; }
    void setFrameLimit(std::int64_t frames) { m_frameLimit = frames; }
    bool limitReached() const { return m_frameLimit > 0 && m_frames >= m_frameLimit; }

  private:
    SNDFILE* m_file = nullptr;
    std::size_t m_frameBytes = 0;
    std::vector<char> m_pending;
    std::int64_t m_frames = 0;
    std::int64_t m_frameLimit = 0;
    bool m_failed = false;
};

// Writes `sound` as a whole wave file in the format of `settings` (converted in rate and channels,
// and to 8-bit unsigned samples when asked). False when the file cannot be written.
bool WriteWaveSamples(const std::filesystem::path& path, const WaveSamples& sound,
                      const RecordingSettings& settings);

}  // namespace tavimo::sound
