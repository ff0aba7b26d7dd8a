#include "sound/DialogSound.h"

#include "sound/SilentSound.h"

#if __has_include("QtWaveOutput.h")
#include "QtSoundSystem.h"
#include "QtWaveOutput.h"
#include "app/SettingsFile.h"
#include "sound/SpeechSettings.h"
#define TAVIMO_DIALOG_QT_SOUND 1
#endif

namespace tavimo {

DialogSound::DialogSound(SoundSystem* system, WaveOutput* output,
                         [[maybe_unused]] const std::filesystem::path& settings)
    : m_system(system), m_output(output) {
    if (m_system != nullptr && m_output != nullptr) {
        return;
    }
#ifdef TAVIMO_DIALOG_QT_SOUND
    auto qtSystem = std::make_unique<sound::QtSoundSystem>();
    auto qtOutput = std::make_unique<sound::QtWaveOutput>(*qtSystem);
    if (!settings.empty()) {
        qtOutput->setSpeechSettings(LoadSpeechSettings(SettingsFile(settings)));
    }
    m_ownOutput = std::move(qtOutput);
    m_ownSystem = std::move(qtSystem);
#else
    m_ownSystem = std::make_unique<NoSoundSystem>();
    m_ownOutput = std::make_unique<SilentWaveOutput>();
#endif
    m_system = m_ownSystem.get();
    m_output = m_ownOutput.get();
}

DialogSound::~DialogSound() = default;

}  // namespace tavimo
