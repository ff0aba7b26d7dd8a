#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

#include "app/AppState.h"
#include "platform/Prompter.h"
#include "sound/SoundSystem.h"
#include "sound/TimedNotice.h"
#include "sound/WaveOutput.h"

namespace tavimo {

// Which dialog a player belongs to: they differ in how they treat errors of the open and play
// steps.
enum class PlayerKind { Editor, Bee, Browse };

// The small player each sound-playing dialog holds: it picks an output device that passes the
// quality test and plays each wave file to its end in one step, which returns when the sound has
// been heard (the output's SoundWait keeps the window alive meanwhile).
class SoundPlayer {
  public:
    static constexpr int kMaxPoorDeviceNotices = 2;
    static constexpr int kPoorDeviceNoticeMs = 3000;

    SoundPlayer(PlayerKind kind, WaveOutput& output, Prompter& prompter)
        : m_kind(kind), m_output(output), m_prompter(prompter) {}

    // Tries the output devices from index 0 upwards and takes the first that passes the quality
    // test. A failing device 0 gives the poor-quality notice while fewer than two have been
    // shown; no passing device sets noDevice, telling the user first when `userSoundOn` and
    // this player has not told them yet.
    void ChooseSoundDevice(SoundSystem& system, TimedNotice& notice, bool userSoundOn);
    // The same with the current user's sound switch and the program's notice counts of `state`,
    // which are taken before and stored back after, so the no-device message is shown once per
    // run; the outcome goes into `state.soundDeviceMissing`.
    void ChooseSoundDevice(SoundSystem& system, TimedNotice& notice, AppState& state);

    // Plays `path` to its end through the chosen device and closes it. Does nothing and reports
    // success while sound is off or there is no device.
    bool PlayWaveform(const std::filesystem::path& path);
    // Speaks `word` in a U.K. or U.S. English voice through the chosen device, played and closed
    // as a file is, so the caller's timing is the same. When speech cannot be made nobody is told
    // and sound stays on: the caller falls back (false). Success while sound is off.
    bool SpeakWord(std::string_view word, bool englishUK);
    // Stops and closes the open file; tells the user when none is open.
    void StopAndClose();

    std::uint32_t chosenDevice() const { return m_chosenDevice; }
    // A device chosen by the user; it is readied for playing at once.
    void setChosenDevice(std::uint32_t device) {
        m_chosenDevice = device;
        m_output.Prepare(device);
    }
    bool soundEnabled() const { return m_soundEnabled; }
    void setSoundEnabled(bool on) { m_soundEnabled = on; }
    bool noDevice() const { return m_noDevice; }
    int warningsShown() const { return m_warningsShown; }
    void setWarningsShown(int count) { m_warningsShown = count; }
    bool noDeviceNoticeShown() const { return m_noDeviceNoticeShown; }
    void setNoDeviceNoticeShown(bool shown) { m_noDeviceNoticeShown = shown; }
    bool fileOpen() const { return m_openDevice != 0; }
    // True when sounds would play now: sound on and a device chosen.
    bool CanPlay() const { return m_soundEnabled && !m_noDevice; }

  private:
    // Routes, plays and closes the sound opened as `id`.
    bool PlayOpened(std::uint32_t id);

    PlayerKind m_kind;
    WaveOutput& m_output;
    Prompter& m_prompter;
    std::uint32_t m_chosenDevice = 0;
    bool m_soundEnabled = true;
    bool m_noDevice = false;
    int m_warningsShown = 0;
    bool m_noDeviceNoticeShown = false;
    std::uint32_t m_openDevice = 0;
};

// The current user's sound switch (`userSoundOn`) in the record of `state`.
bool UserSoundOn(AppState& state);

}  // namespace tavimo
