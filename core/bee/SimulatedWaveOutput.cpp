/*
 * Stands in for a sound device by moving the scheduler's clock on for as long as a sound would
 * last. Open reads the length from the wave header, OpenSpeech works it out from the word, and
 * PlayToEnd spends it. One sound is open at a time: each successful opening hands out a new id,
 * and the other calls answer NotOpen to any id but the current one.
 */
#include "bee/SimulatedWaveOutput.h"

#include <algorithm>
#include <array>
#include <fstream>

#include "sound/FeedbackSounds.h"
#include "text/ByteIo.h"

namespace tavimo {

std::optional<std::uint32_t> WaveFileDurationMs(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    in.seekg(0);
    std::array<std::uint8_t, 12> riff{};
    if (size < 12 || !in.read(reinterpret_cast<char*>(riff.data()), 12) ||
        std::string_view(reinterpret_cast<const char*>(riff.data()), 4) != "RIFF" ||
        std::string_view(reinterpret_cast<const char*>(riff.data() + 8), 4) != "WAVE") {
        return std::nullopt;
    }
    std::uint32_t byteRate = 0;
    std::streamoff at = 12;
    // Each chunk is at least 8 bytes, so the walk ends within size / 8 chunks.
    while (at + 8 <= size) {
        std::array<std::uint8_t, 8> head{};
        in.seekg(at);
        if (!in.read(reinterpret_cast<char*>(head.data()), 8)) {
            return std::nullopt;
        }
        const std::string_view id(reinterpret_cast<const char*>(head.data()), 4);
        const std::uint32_t length = bytes::GetU32(head.data() + 4);
        const std::streamoff body = at + 8;
        if (id == "fmt ") {
            // The byte rate lies in the first 16 bytes of the chunk's body, so a shorter one
            // cannot be used.
            if (length < 16 || body + 16 > size) {
                return std::nullopt;
            }
            std::array<std::uint8_t, 16> fmt{};
            if (!in.read(reinterpret_cast<char*>(fmt.data()), 16)) {
                return std::nullopt;
            }
            byteRate = bytes::GetU32(fmt.data() + 8);
        } else if (id == "data") {
            // Without a rate from an earlier fmt chunk the length cannot be worked out, and this
            // also keeps the division below from dividing by zero.
            if (byteRate == 0) {
                return std::nullopt;
            }
            // The header may claim more data than the file holds; the smaller amount counts. The
            // product is made in 64 bits, as 1,000 times a large size would overflow 32. For
            // example, 44,100 bytes at 22,050 bytes a second give 2,000 ms.
            const std::streamoff available = size - body;
            const std::uint64_t bytes =
                std::min<std::uint64_t>(length, static_cast<std::uint64_t>(available));
            return static_cast<std::uint32_t>(bytes * 1000 / byteRate);
        }
        // Chunks start at even offsets, so a body of 5 bytes is followed by one pad byte.
        at = body + length + (length & 1u);
    }
    return std::nullopt;
}

SoundError SimulatedWaveOutput::Open(const std::filesystem::path& path, std::uint32_t& id) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        return SoundError::FileNotFound;
    }
    const auto ms = WaveFileDurationMs(path);
    if (!ms) {
        return SoundError::BadFile;
    }
    m_openId = m_nextId++;
    m_openPath = path;
    m_openMs = *ms;
    id = m_openId;
    return SoundError::None;
}

std::uint32_t SimulatedSpeechMs(std::string_view word) {
    // A word of three letters takes 250 + 70 x 3 = 460 ms.
    return 250 + 70 * static_cast<std::uint32_t>(word.size());
}

SoundError SimulatedWaveOutput::OpenSpeech(std::string_view word, bool englishUK,
                                           std::uint32_t& id) {
    if (!speechAvailable || word.empty()) {
        return SoundError::Other;
    }
    m_openId = m_nextId++;
    m_openPath = SpeechSoundName(word, englishUK);
    m_openMs = SimulatedSpeechMs(word);
    id = m_openId;
    return SoundError::None;
}

SoundError SimulatedWaveOutput::Route(std::uint32_t id, std::uint32_t) {
    // The id 0 stands for nothing open, so it is refused even when m_openId is 0 as well.
    return id == m_openId && id != 0 ? SoundError::None : SoundError::NotOpen;
}

SoundError SimulatedWaveOutput::PlayToEnd(std::uint32_t id) {
    if (id != m_openId || id == 0) {
        return SoundError::NotOpen;
    }
    // Called before the clock moves, so a listener that reads the time gets the tick at which the
    // sound starts.
    if (onPlay) {
        onPlay(m_openPath);
    }
    m_scheduler.Advance(m_openMs);
    return SoundError::None;
}

SoundError SimulatedWaveOutput::Stop(std::uint32_t id) {
    return id == m_openId && id != 0 ? SoundError::None : SoundError::NotOpen;
}

SoundError SimulatedWaveOutput::Close(std::uint32_t id) {
    if (id != m_openId || id == 0) {
        return SoundError::NotOpen;
    }
    m_openId = 0;
    return SoundError::None;
}

}  // namespace tavimo
