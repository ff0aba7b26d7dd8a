/*
 * Settles once, in the constructor, whether a sound dialog borrows the devices passed in or gets a
 * complete set of its own. m_system, m_output and m_input then point at the chosen objects for the
 * accessors; the m_own members stay empty when the devices are borrowed.
 */
#include "sound/DialogSound.h"

#include "ModuleLoader.h"
#include "app/SettingsFile.h"
#include "platform/Prompter.h"
#include "sound/SilentSound.h"
#include "sound/SpeechSettings.h"
#include "strings/AppStrings.h"

namespace tavimo {

DialogSound::DialogSound(SoundSystem* system, WaveOutput* output, Prompter& prompter,
                         const std::filesystem::path& settings, WaveInput* input, bool withInput)
    : m_system(system), m_output(output), m_input(input) {
    // The set is borrowed whole or not at all: when withInput is true and input is null, a given
    // system and output are replaced too.
    if (m_system != nullptr && m_output != nullptr && (!withInput || m_input != nullptr)) {
        return;
    }
    ModuleObject<SoundBackend> backend = NewSoundBackend();
    m_backend = std::move(backend.object);
    if (m_backend) {
        m_ownSystem = m_backend->NewSoundSystem();
        m_ownOutput = m_backend->NewWaveOutput(
            *m_ownSystem,
            settings.empty() ? SpeechSettings{} : LoadSpeechSettings(SettingsFile(settings)));
        if (withInput) {
            m_ownInput = m_backend->NewWaveInput(*m_ownSystem);
        }
    } else {
        if (backend.firstFailure) {
            prompter.Inform(backend.message, LoadString(ids::kApplicationTitle),
                            MessageIcon::Exclamation);
        }
        m_ownSystem = std::make_unique<NoSoundSystem>();
        m_ownOutput = std::make_unique<SilentWaveOutput>();
        if (withInput) {
            m_ownInput = std::make_unique<SilentWaveInput>();
        }
    }
    m_system = m_ownSystem.get();
    m_output = m_ownOutput.get();
    m_input = m_ownInput.get();
}

DialogSound::~DialogSound() {
    // The backend's objects go before the backend.
    m_ownInput.reset();
    m_ownOutput.reset();
    // The input and output were made from this system, so it goes after them.
    m_ownSystem.reset();
}

}  // namespace tavimo
