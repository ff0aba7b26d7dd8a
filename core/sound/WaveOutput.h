#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

#include "sound/SoundError.h"

namespace tavimo {

// The sound system's playing side, one sound at a time: open a wave file (or synthesised speech),
// route it to an output device, play it to its end (returning only then), stop and close it.
class WaveOutput {
  public:
    virtual ~WaveOutput() = default;
    // Opens `path`; on success `id` is a non-zero identifier of the open file.
    virtual SoundError Open(const std::filesystem::path& path, std::uint32_t& id) = 0;
    // Opens speech of `word` (code page 1252) synthesised in memory in a U.K. (`englishUK`) or
    // U.S. English voice; it is then routed, played and closed like a file. A sound system
    // without speech returns Other.
    virtual SoundError OpenSpeech(std::string_view word, bool englishUK, std::uint32_t& id) {
        (void)word;
        (void)englishUK;
        (void)id;
        return SoundError::Other;
    }
    virtual SoundError Route(std::uint32_t id, std::uint32_t device) = 0;
    // Plays the open file from its start to its end and returns when the end has been heard.
    virtual SoundError PlayToEnd(std::uint32_t id) = 0;
    virtual SoundError Stop(std::uint32_t id) = 0;
    virtual SoundError Close(std::uint32_t id) = 0;
};

}  // namespace tavimo
