#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string_view>

#include "sound/SoundError.h"

namespace tavimo {

// How a playing sound is waited for on the thread that asked for it. The sound plays on the sound
// system's own schedule; the wait keeps the caller's window alive meanwhile (painting, answering
// the accessibility bridge) without letting it act on its input.
class SoundWait {
  public:
    virtual ~SoundWait() = default;
    // Returns once `heard` (polled) answers true, or early when the user asked to stop: then
    // true, and the rest of the sound is to be dropped.
    virtual bool WaitForSound(const std::function<bool()>& heard) = 0;
};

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
    // Plays the open file from its start to its end and returns when the end has been heard (or
    // when the wait given by SetSoundWait ended it early, which counts as played).
    virtual SoundError PlayToEnd(std::uint32_t id) = 0;
    virtual SoundError Stop(std::uint32_t id) = 0;
    virtual SoundError Close(std::uint32_t id) = 0;

    // Readies `device` for playing, so that the first sound on it starts at once. Outputs that
    // need no preparation ignore it.
    virtual void Prepare(std::uint32_t device) { (void)device; }
    // How PlayToEnd waits from now on; null for the output's own wait, which handles the
    // calling thread's events and nothing else. The wait must outlive its use.
    virtual void SetSoundWait(SoundWait* wait) { (void)wait; }
};

}  // namespace tavimo
