#pragma once

#include <filesystem>
#include <memory>

#include "sound/SoundSystem.h"
#include "sound/WaveOutput.h"

namespace tavimo {

// The sound devices and output a sound-playing dialog uses: the ones it was given (tests,
// benchmarks), or else its own Qt sound system and output (silent ones when the sound backend
// is not built), which speaks words at the rate and pitch of the settings file `settings`.
class DialogSound {
  public:
    DialogSound(SoundSystem* system, WaveOutput* output,
                const std::filesystem::path& settings = {});
    ~DialogSound();

    SoundSystem& system() { return *m_system; }
    WaveOutput& output() { return *m_output; }

  private:
    std::unique_ptr<SoundSystem> m_ownSystem;
    std::unique_ptr<WaveOutput> m_ownOutput;
    SoundSystem* m_system = nullptr;
    WaveOutput* m_output = nullptr;
};

}  // namespace tavimo
