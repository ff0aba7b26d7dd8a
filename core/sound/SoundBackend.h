#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>

#include "insight/PhonemeSource.h"
#include "sound/RecordingSettings.h"
#include "sound/SoundError.h"
#include "sound/SoundSystem.h"
#include "sound/SpeechSettings.h"
#include "sound/WaveInput.h"
#include "sound/WaveOutput.h"

namespace tavimo {

// Recording with a length fixed beforehand, as `tavimo-admin sound record` asks.
class LimitedWaveInput : public WaveInput {
  public:
    // Makes the next recordings end by themselves after `frames` frames (0: no limit).
    virtual void setFrameLimit(std::int64_t frames) = 0;
    virtual std::int64_t framesRecorded() const = 0;
};

// The machine's sound behind core's interfaces: devices, playing, recording and speech. The
// program and tavimo-admin load it only when they first need sound, so that starting them does
// not load the sound libraries or look for devices. Its objects deliver their events through the
// event loop of the thread that made them: the program's, or RunEvents in a terminal.
class SoundBackend {
  public:
    virtual ~SoundBackend() = default;

    // The devices, looked for now.
    virtual std::unique_ptr<SoundSystem> NewSoundSystem() = 0;
    // Playing and recording through `system`, which must come from this backend's
    // NewSoundSystem and outlive them. Words are spoken at the rate and pitch of `speech`.
    virtual std::unique_ptr<WaveOutput> NewWaveOutput(SoundSystem& system,
                                                      const SpeechSettings& speech) = 0;
    virtual std::unique_ptr<LimitedWaveInput> NewWaveInput(SoundSystem& system) = 0;
    // The speech of `word` (code page 1252) written to `path` as a wave file in `format`. Other
    // when it cannot be synthesised, CannotWrite when the file cannot be written.
    virtual SoundError WriteSpeechFile(std::string_view word, bool englishUK,
                                       const SpeechSettings& speech,
                                       const RecordingSettings& format,
                                       const std::filesystem::path& path) = 0;
    // Handles the calling thread's events until `done` returns true or `timeoutMs` have passed.
    virtual void RunEvents(const std::function<bool()>& done, int timeoutMs) = 0;
    // The spoken form of words in the U.K. (`englishUK`) or U.S. English voice of the speech,
    // for telling which letters of a word are heard; null when the backend has no speech. It
    // needs no sound device, and goes before the backend like the other objects.
    virtual std::unique_ptr<PhonemeSource> NewPhonemeSource(bool englishUK) {
        (void)englishUK;
        return nullptr;
    }
};

}  // namespace tavimo
