#include "sound/SoundPlayer.h"

#include <array>
#include <string>

#include "sound/DeviceQuality.h"
#include "strings/AppStrings.h"
#include "strings/SoundDeviceStrings.h"
#include "strings/SoundStrings.h"

namespace tavimo {

void SoundPlayer::ChooseSoundDevice(SoundSystem& system, TimedNotice& notice, bool userSoundOn) {
    const int count = system.OutputDeviceCount();
    for (int i = 0; i < count; ++i) {
        OutputDeviceCaps caps;
        const bool read = system.GetOutputCaps(i, caps) == DeviceQuery::Ok;
        if (read && PassesQualityTest(caps)) {
            m_chosenDevice = static_cast<std::uint32_t>(i);
            m_noDevice = false;
            // Opened now, so that the dialog's first sound starts at once.
            if (userSoundOn) {
                m_output.Prepare(m_chosenDevice);
            }
            return;
        }
        if (i == 0 && m_warningsShown < kMaxPoorDeviceNotices) {
            const std::array<std::string, 1> name{caps.productName};
            notice.Show(FormatText(LoadMessageText(ids::kPoorQualityDevice), name),
                        kPoorDeviceNoticeMs);
            ++m_warningsShown;
        }
    }
    if (userSoundOn && !m_noDeviceNoticeShown) {
        m_noDeviceNoticeShown = true;
        m_prompter.Inform(LoadMessageText(ids::kCannotRecognizeSoundCard),
                          LoadCaption(ids::kWarningCaption), MessageIcon::Exclamation);
    }
    m_noDevice = true;
}

void SoundPlayer::ChooseSoundDevice(SoundSystem& system, TimedNotice& notice, AppState& state) {
    // The counts are taken from the state and put back afterwards, so the notice limits hold
    // across players that share it.
    m_warningsShown = state.poorDeviceNotices;
    m_noDeviceNoticeShown = state.noDeviceNoticeShown;
    ChooseSoundDevice(system, notice, UserSoundOn(state));
    state.poorDeviceNotices = m_warningsShown;
    state.noDeviceNoticeShown = m_noDeviceNoticeShown;
    state.soundDeviceMissing = m_noDevice;
}

bool SoundPlayer::PlayWaveform(const std::filesystem::path& path) {
    // Without a device nothing can play; the user has been told once when the device was chosen.
    if (!CanPlay()) {
        // True keeps a caller from treating a missing device as a failed play and trying a
        // substitute sound.
        return true;
    }
    std::uint32_t id = 0;
    const SoundError opened = m_output.Open(path, id);
    if (opened != SoundError::None) {
        // For the editor a missing file is a plain false, without a message and with sound left
        // enabled. Other open errors are shown and disable it.
        if (m_kind == PlayerKind::Editor && opened == SoundError::FileNotFound) {
            return false;
        }
        m_prompter.Inform(SoundErrorText(opened), LoadCaption(ids::kInformationCaption),
                          MessageIcon::Information);
        m_soundEnabled = false;
        return false;
    }
    return PlayOpened(id);
}

bool SoundPlayer::SpeakWord(std::string_view word, bool englishUK) {
    if (!CanPlay()) {
        return true;
    }
    std::uint32_t id = 0;
    if (m_output.OpenSpeech(word, englishUK, id) != SoundError::None) {
        return false;
    }
    return PlayOpened(id);
}

bool SoundPlayer::PlayOpened(std::uint32_t id) {
    m_openDevice = id;
    const SoundError routed = m_output.Route(id, m_chosenDevice);
    if (routed != SoundError::None) {
        m_prompter.Inform(SoundErrorText(routed), LoadCaption(ids::kApplicationTitle),
                          MessageIcon::None);
        m_output.Close(id);
        m_openDevice = 0;
        // Browse plays nothing more in the dialog once a sound could not be routed.
        if (m_kind == PlayerKind::Browse) {
            m_soundEnabled = false;
        }
        return false;
    }

    const SoundError played = m_output.PlayToEnd(id);
    if (played != SoundError::None && m_kind == PlayerKind::Editor &&
        played != SoundError::DevicesInUse) {
        m_prompter.Inform(SoundErrorText(played), LoadCaption(ids::kErrorPlayingCaption),
                          MessageIcon::Exclamation);
        m_soundEnabled = false;
    } else if (played == SoundError::DeviceFailed) {
        // The device went away or stopped taking sound in the middle of a bee or a browse show:
        // told once, as a file that cannot be opened is, and the dialog goes on silent rather
        // than waiting out every later sound on a dead device.
        m_prompter.Inform(SoundErrorText(played), LoadCaption(ids::kInformationCaption),
                          MessageIcon::Information);
        m_soundEnabled = false;
    }
    StopAndClose();
    // A failed play is reported as such in every dialog, so that a caller can fall back (the
    // bee plays the follow sound instead of a word's recording that did not play).
    return played == SoundError::None;
}

void SoundPlayer::StopAndClose() {
    if (m_openDevice == 0) {
        m_prompter.Inform(LoadMessageText(ids::kNoSoundDeviceId),
                          LoadCaption(ids::kSoundWarningCaption), MessageIcon::Information);
        return;
    }
    const SoundError stopped = m_output.Stop(m_openDevice);
    if (stopped != SoundError::None) {
        m_prompter.Inform(SoundErrorText(stopped), LoadCaption(ids::kProblemsStoppingCaption),
                          MessageIcon::Exclamation);
    }
    // Close is tried even when Stop failed, and the id is cleared whatever both return, so a later
    // call does not close the same id again.
    const SoundError closed = m_output.Close(m_openDevice);
    if (closed != SoundError::None) {
        m_prompter.Inform(SoundErrorText(closed), LoadCaption(ids::kProblemsClosingCaption),
                          MessageIcon::Exclamation);
    }
    m_openDevice = 0;
}

bool UserSoundOn(AppState& state) {
    StartupInfo* info = state.GetStartupInfo();
    // Without startup info there is no user flag to read, and sound counts as on.
    if (info == nullptr) {
        return true;
    }
    return info->Flag(rec::userSoundOn, state.GetCurrentUser());
}

}  // namespace tavimo
