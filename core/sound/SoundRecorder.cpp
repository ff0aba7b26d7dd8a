/*
 * Drives one recording at a time through a WaveInput document: open, check, choose device, set
 * format, record, then save, stop and close. RecordButton decides between starting and stopping,
 * and every failure after a successful open ends in GiveUp, which closes the document and tells
 * the user. A non-zero m_recordDevice marks an open document, while m_generation ties each end
 * notice to the recording that asked for it.
 */
#include "sound/SoundRecorder.h"

#include "sound/DeviceQuality.h"
#include "strings/AppStrings.h"
#include "strings/SoundDeviceStrings.h"
#include "strings/SoundStrings.h"

namespace tavimo {

void SoundRecorder::ChooseInputDevice(SoundSystem& system, const SettingsFile& settingsFile) {
    // Cleared first, so that choosing again with no accepted device does not leave an earlier true
    // behind.
    m_canRecord = false;
    const int count = system.InputDeviceCount();
    for (int i = 0; i < count; ++i) {
        InputDeviceCaps caps;
        if (system.GetInputCaps(i, caps) == DeviceQuery::Ok && AcceptsInputDevice(caps)) {
            m_inputDevice = static_cast<std::uint32_t>(i);
            LoadSettings(settingsFile);
            m_canRecord = true;
            return;
        }
    }
}

void SoundRecorder::LoadSettings(const SettingsFile& settingsFile) {
    m_settings = LoadRecordingSettings(settingsFile);
}

void SoundRecorder::RecordButton() {
    if (m_recording) {
        m_button = Button::StartRecording;
        StopRecording();
        return;
    }
    if (!m_canRecord) {
        m_prompter.Inform(LoadMessageText(ids::kInputCannotRecord),
                          LoadCaption(ids::kWarningCaption), MessageIcon::Exclamation);
        m_button = Button::StartRecording;
        return;
    }
    m_button = Button::StopRecording;
    StartRecording();
}

void SoundRecorder::StartRecording() {
    std::uint32_t id = 0;
    const SoundError opened = m_input.Open(id);
    if (opened != SoundError::None) {
        m_prompter.Inform(SoundErrorText(opened), LoadCaption(ids::kInformationCaption),
                          MessageIcon::Information);
        // Nothing records, so the button must not offer to stop.
        m_button = Button::StartRecording;
        return;
    }
    m_recordDevice = id;

    bool can = false;
    if (m_input.CanRecord(id, can) != SoundError::None) {
        m_prompter.Inform(LoadMessageText(ids::kUnableToCheckRecord),
                          LoadCaption(ids::kWarningCaption), MessageIcon::Exclamation);
        // A failed query is not a refusal: the user is told, but recording is still attempted.
        // Only a clear "no" from the device gives up.
        can = true;
    }
    if (!can) {
        GiveUp();
        return;
    }
    const SoundError device = m_input.SetInputDevice(id, m_inputDevice);
    if (device != SoundError::None) {
        m_prompter.Inform(SoundErrorText(device), LoadCaption(ids::kApplicationTitle),
                          MessageIcon::None);
        GiveUp();
        return;
    }
    if (m_input.SetFormat(id, m_settings) != SoundError::None) {
        GiveUp();
        return;
    }
    // The callback keeps its own copy of the number. If this recording is 1 and the user stops it,
    // the counter becomes 2, so a late notice carrying 1 no longer matches and cannot stop a newer
    // recording.
    const std::uint32_t generation = ++m_generation;
    const SoundError started = m_input.Record(id, [this, generation] {
        if (generation != m_generation) {
            return;
        }
        StopRecording();
        if (m_endedHandler) {
            m_endedHandler();
        }
    });
    if (started != SoundError::None) {
        GiveUp();
        return;
    }
    // Set only once Record has succeeded. The end notice comes later from the event loop, so it
    // cannot run before this line.
    m_recording = true;
}

void SoundRecorder::StopRecording() {
    if (m_recordDevice != 0) {
        // Saving needs the document still open, so it comes before Stop and Close. If it fails,
        // m_savedPath keeps the previous recording's path.
        if (m_input.Save(m_recordDevice, m_recordedFile) != SoundError::None) {
            m_input.Stop(m_recordDevice);
            GiveUp();
            return;
        }
        m_savedPath = m_recordedFile;
        m_input.Stop(m_recordDevice);
        m_input.Close(m_recordDevice);
        m_recordDevice = 0;
    }
    // Also makes a pending end notice of the recording just stopped stale.
    ++m_generation;
    m_recording = false;
    m_button = Button::StartRecording;
}

void SoundRecorder::GiveUp() {
    m_input.Close(m_recordDevice);
    m_recordDevice = 0;
    ++m_generation;
    m_recording = false;
    m_prompter.Inform(LoadMessageText(ids::kUnableToRecord), LoadCaption(ids::kWarningCaption),
                      MessageIcon::Exclamation);
    m_button = Button::StartRecording;
}

}  // namespace tavimo
