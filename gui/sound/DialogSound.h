#pragma once

#include <filesystem>
#include <memory>

#include "sound/SoundBackend.h"
#include "sound/SoundSystem.h"
#include "sound/WaveInput.h"
#include "sound/WaveOutput.h"

namespace tavimo {

class Prompter;

// The sound devices and output (and input, for recording) a sound dialog uses: the ones it was
// given (tests, benchmarks), or else its own from the sound module, loaded and its devices
// looked for when the first such dialog opens; the output speaks words at the rate and pitch of
// the settings file `settings`. Without the module the dialog is silent, with no devices, and
// `prompter` says why the first time.
class DialogSound {
  public:
    DialogSound(SoundSystem* system, WaveOutput* output, Prompter& prompter,
                const std::filesystem::path& settings = {}, WaveInput* input = nullptr,
                bool withInput = false);
    ~DialogSound();

    SoundSystem& system() { return *m_system; }
    WaveOutput& output() { return *m_output; }
    // Only when made with input.
    WaveInput& input() { return *m_input; }

  private:
    std::unique_ptr<SoundBackend> m_backend;
    std::unique_ptr<SoundSystem> m_ownSystem;
    std::unique_ptr<WaveOutput> m_ownOutput;
    std::unique_ptr<WaveInput> m_ownInput;
    SoundSystem* m_system = nullptr;
    WaveOutput* m_output = nullptr;
    WaveInput* m_input = nullptr;
};

}  // namespace tavimo
