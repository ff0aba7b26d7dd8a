// The sound module, tavimo-sound.so: the Qt sound backend behind core's SoundBackend, loaded by
// the program and tavimo-admin when they first need sound.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <memory>

#include "QtSoundSystem.h"
#include "QtWaveInput.h"
#include "QtWaveOutput.h"
#include "SpeechSynthesizer.h"
#include "TerminalQtApplication.h"
#include "WaveFileWriter.h"
#include "sound/SoundBackend.h"

namespace tavimo::sound {
namespace {

// The speech's phonemes of words in one voice. Holds nothing of the backend's.
class EspeakPhonemes final : public PhonemeSource {
  public:
    explicit EspeakPhonemes(bool englishUK) : m_englishUK(englishUK) {}
    // The voice is selected anew for each word, so sources for the two voices can be used in turn.
    std::string Phonemes(std::string_view word) override { return WordPhonemes(word, m_englishUK); }

  private:
    bool m_englishUK;
};

// Hands out the Qt implementations behind core's interfaces; each object made here belongs to the
// caller. m_app supplies the application object that the devices and event loops need in a
// terminal, so the backend should outlive what it makes.
class QtSoundBackend final : public SoundBackend {
  public:
    std::unique_ptr<SoundSystem> NewSoundSystem() override {
        return std::make_unique<QtSoundSystem>();
    }
    std::unique_ptr<WaveOutput> NewWaveOutput(SoundSystem& system,
                                              const SpeechSettings& speech) override {
        // The cast is unchecked: `system` must come from NewSoundSystem. The output keeps a
        // reference to it, so the system must outlive the output.
        auto output = std::make_unique<QtWaveOutput>(static_cast<QtSoundSystem&>(system));
        output->setSpeechSettings(speech);
        return output;
    }
    std::unique_ptr<LimitedWaveInput> NewWaveInput(SoundSystem& system) override {
        // The same rule holds as for the output: a QtSoundSystem that outlives the input.
        return std::make_unique<QtWaveInput>(static_cast<QtSoundSystem&>(system));
    }
    SoundError WriteSpeechFile(std::string_view word, bool englishUK, const SpeechSettings& speech,
                               const RecordingSettings& format,
                               const std::filesystem::path& path) override {
        // Synthesis gives mono at the library's own rate, and WriteWaveSamples converts that to
        // `format`. A failed synthesis returns before the file is touched.
        WaveSamples samples;
        const SoundError error = SynthesizeSpeech(word, englishUK, speech, samples);
        if (error != SoundError::None) {
            return error;
        }
        return WriteWaveSamples(path, samples, format) ? SoundError::None : SoundError::CannotWrite;
    }
    std::unique_ptr<PhonemeSource> NewPhonemeSource(bool englishUK) override {
        return std::make_unique<EspeakPhonemes>(englishUK);
    }
    // Runs the calling thread's events until done() is true or the time is up. It does not report
    // which of the two happened, so the caller has to ask.
    void RunEvents(const std::function<bool()>& done, int timeoutMs) override {
        QEventLoop loop;
        QElapsedTimer elapsed;
        elapsed.start();
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
            // The time is checked only on a tick: with a timeout of 25 ms the loop ends at about
            // 30 ms.
            if (done() || elapsed.elapsed() >= timeoutMs) {
                loop.quit();
            }
        });
        poll.start(10);
        // When done() is already true, no events are run at all.
        if (!done()) {
            loop.exec();
        }
    }

  private:
    // In a terminal, a core application object for as long as the backend.
    TerminalQtApplication<QCoreApplication> m_app;
};

}  // namespace
}  // namespace tavimo::sound

// C linkage keeps the symbol name unmangled, so that it can be looked up by name in the loaded
// module. The caller owns the returned backend.
extern "C" __attribute__((visibility("default"))) tavimo::SoundBackend* tavimo_new_sound_backend() {
    return new tavimo::sound::QtSoundBackend;
}
