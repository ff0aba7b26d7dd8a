#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include <QAudioDevice>

#include "QtSoundSystem.h"
#include "WaveFileReader.h"
#include "sound/SpeechSettings.h"
#include "sound/WaveOutput.h"

namespace tavimo::sound {

// Plays wave files through a device of a QtSoundSystem. PlayToEnd blocks the calling thread until
// the sound has been heard to its end: the sink runs on a thread of its own, so none of the
// caller's timers or posted events run meanwhile.
class QtWaveOutput final : public WaveOutput {
  public:
    explicit QtWaveOutput(QtSoundSystem& system) : m_system(system) {}

    SoundError Open(const std::filesystem::path& path, std::uint32_t& id) override;
    // Speech synthesised in memory (SpeechSynthesizer), then played like a file.
    SoundError OpenSpeech(std::string_view word, bool englishUK, std::uint32_t& id) override;
    SoundError Route(std::uint32_t id, std::uint32_t device) override;
    SoundError PlayToEnd(std::uint32_t id) override;
    SoundError Stop(std::uint32_t id) override;
    SoundError Close(std::uint32_t id) override;

    // The rate and pitch of speech (the "Speech" section of the settings file); defaults until set.
    void setSpeechSettings(const SpeechSettings& settings) { m_speech = settings; }
    const SpeechSettings& speechSettings() const { return m_speech; }
    // Told, on the sink's thread, when the sound system takes the first samples of each sound:
    // the moment a sound starts reaching the output (for measuring how soon playing starts).
    void setFirstSampleObserver(std::function<void()> observer) {
        m_firstSample = std::move(observer);
    }

  private:
    SoundError Hold(WaveSamples sound, std::uint32_t& id);

    struct OpenFile {
        std::uint32_t id = 0;
        WaveSamples sound;
        QAudioDevice device;
    };

    QtSoundSystem& m_system;
    std::optional<OpenFile> m_open;
    std::uint32_t m_nextId = 1;
    SpeechSettings m_speech;
    std::function<void()> m_firstSample;
};

}  // namespace tavimo::sound
