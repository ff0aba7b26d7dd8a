#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>

#include "platform/Prompter.h"
#include "sound/RecordingSettings.h"
#include "sound/SoundSystem.h"
#include "sound/WaveInput.h"

namespace tavimo {

// The dictionary editor's recorder: idle -> recording (after a successful start) -> idle (after
// a stop or when it gives up). Recordings are saved to one file, replaced each time.
class SoundRecorder {
  public:
    // The pictures of the record button.
    enum class Button { StopRecording = 1, StartRecording = 2 };

    SoundRecorder(WaveInput& input, Prompter& prompter, std::filesystem::path recordedFile)
        : m_input(input), m_prompter(prompter), m_recordedFile(std::move(recordedFile)) {}
    SoundRecorder(const SoundRecorder&) = delete;
    SoundRecorder& operator=(const SoundRecorder&) = delete;

    // Takes the first input device from index 0 upwards whose capabilities can be read and that
    // passes the acceptance rule, then loads the recording settings (defaults, not written, when
    // the file cannot be read). No accepted device: canRecord stays false.
    void ChooseInputDevice(SoundSystem& system, const SettingsFile& settingsFile);
    // Loads the recording settings again (after the setup dialog); a running recording keeps its
    // format.
    void LoadSettings(const SettingsFile& settingsFile);

    // The record button: stops a running recording, or starts one, or says that the device
    // cannot record.
    void RecordButton();
    void StartRecording();
    // Saves the recording to the recorded file and closes the device. Also what Done and the end
    // of the recording by itself do; without an open recording it only resets the flags.
    void StopRecording();

    // Called after the recording ended by itself and was stopped, so the window can redraw.
    void setEndedHandler(std::function<void()> handler) { m_endedHandler = std::move(handler); }

    bool recording() const { return m_recording; }
    bool canRecord() const { return m_canRecord; }
    std::uint32_t inputDevice() const { return m_inputDevice; }
    Button button() const { return m_button; }
    const RecordingSettings& settings() const { return m_settings; }
    const std::filesystem::path& recordedFile() const { return m_recordedFile; }
    // The path of the last recording saved, for the waveform box.
    const std::optional<std::filesystem::path>& savedPath() const { return m_savedPath; }

  private:
    void GiveUp();

    WaveInput& m_input;
    Prompter& m_prompter;
    std::filesystem::path m_recordedFile;
    std::function<void()> m_endedHandler;
    RecordingSettings m_settings;
    std::optional<std::filesystem::path> m_savedPath;
    std::uint32_t m_inputDevice = 0;
    std::uint32_t m_recordDevice = 0;
    // Counts recordings, so that an end notice of an earlier recording is recognised as stale.
    std::uint32_t m_generation = 0;
    bool m_canRecord = false;
    bool m_recording = false;
    Button m_button = Button::StartRecording;
};

}  // namespace tavimo
