#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include <QAudioDevice>

#include "PlaybackStream.h"
#include "QtSoundSystem.h"
#include "WaveFileReader.h"
#include "sound/SpeechSettings.h"
#include "sound/WaveOutput.h"

namespace tavimo::sound {

// Plays wave files and speech through a device of a QtSoundSystem. Each device has one
// long-lived stream (PlaybackStream), opened when the device is prepared or first played on,
// fed sound after sound on the thread that made this output; nothing is made or torn down per
// sound. PlayToEnd returns once the sound has been heard: it waits through the SoundWait it was
// given (the window's, which keeps it painting and holds back its input), or else in a local
// event loop of its own.
class QtWaveOutput final : public WaveOutput {
  public:
    explicit QtWaveOutput(QtSoundSystem& system) : m_system(system) {}
    ~QtWaveOutput() override;

    SoundError Open(const std::filesystem::path& path, std::uint32_t& id) override;
    // Speech synthesised in memory (SpeechSynthesizer), then played like a file.
    SoundError OpenSpeech(std::string_view word, bool englishUK, std::uint32_t& id) override;
    SoundError Route(std::uint32_t id, std::uint32_t device) override;
    SoundError PlayToEnd(std::uint32_t id) override;
    SoundError Stop(std::uint32_t id) override;
    SoundError Close(std::uint32_t id) override;
    void Prepare(std::uint32_t device) override;
    void SetSoundWait(SoundWait* wait) override { m_wait = wait; }

    // The rate and pitch of speech (the "Speech" section of the settings file); defaults until set.
    void setSpeechSettings(const SpeechSettings& settings) { m_speech = settings; }
    const SpeechSettings& speechSettings() const { return m_speech; }
    // Told when the sound system takes the first samples of each sound: the moment a sound
    // starts reaching the output (for measuring how soon playing starts).
    void setFirstSampleObserver(std::function<void()> observer) {
        m_firstSample = std::move(observer);
    }

  private:
    SoundError Hold(WaveSamples sound, std::uint32_t& id);
    // The stream of `device`, held by this output while it is the one in use.
    PlaybackStream* StreamFor(const QAudioDevice& device);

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
    SoundWait* m_wait = nullptr;
    PlaybackStream* m_stream = nullptr;
};

}  // namespace tavimo::sound
