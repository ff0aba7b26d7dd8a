#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

#include "bee/SimulatedScheduler.h"
#include "sound/WaveOutput.h"

namespace tavimo {

// Plays wave files in simulated time: a file that exists and has a readable wave header
// "plays" by moving the scheduler's clock on by its length.
class SimulatedWaveOutput final : public WaveOutput {
  public:
    explicit SimulatedWaveOutput(SimulatedScheduler& scheduler) : m_scheduler(scheduler) {}

    SoundError Open(const std::filesystem::path& path, std::uint32_t& id) override;
    // Speech "plays" for SimulatedSpeechMs(word); onPlay is told its SpeechSoundName.
    SoundError OpenSpeech(std::string_view word, bool englishUK, std::uint32_t& id) override;
    SoundError Route(std::uint32_t id, std::uint32_t device) override;
    SoundError PlayToEnd(std::uint32_t id) override;
    SoundError Stop(std::uint32_t id) override;
    SoundError Close(std::uint32_t id) override;

    // Told of every file as it starts playing.
    std::function<void(const std::filesystem::path&)> onPlay;
    // False: speech cannot be made, as on a machine without the synthesiser.
    bool speechAvailable = true;

  private:
    SimulatedScheduler& m_scheduler;
    std::uint32_t m_nextId = 1;
    std::uint32_t m_openId = 0;
    std::filesystem::path m_openPath;
    std::uint32_t m_openMs = 0;
};

// The simulated length of the speech of `word`: about what the synthesiser takes at its default
// rate.
std::uint32_t SimulatedSpeechMs(std::string_view word);

// The playing time of a RIFF wave file in ms (data bytes over bytes per second), or none when
// its header cannot be read: every chunk is checked against the file's size.
std::optional<std::uint32_t> WaveFileDurationMs(const std::filesystem::path& path);

}  // namespace tavimo
