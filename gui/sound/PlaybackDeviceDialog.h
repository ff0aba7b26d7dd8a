#pragma once

#include <QDialog>
#include <cstdint>

#include "platform/Prompter.h"
#include "sound/PlaybackDeviceChoice.h"
#include "sound/SoundSystem.h"

class QComboBox;
class QLabel;

namespace tavimo {

// "Select Playback device" (dialog 114): picks the output device a dialog plays through and
// shows what the selected device can do. exec() returns Rejected at once, after its message,
// when there are no devices or the given index is not below their count.
class PlaybackDeviceDialog : public QDialog {
    Q_OBJECT
  public:
    PlaybackDeviceDialog(SoundSystem& system, Prompter& prompter, std::uint32_t index,
                         QWidget* parent = nullptr);

    int exec() override;
    // The selected device; the caller takes it after Accepted.
    std::uint32_t index() const { return m_choice.index(); }

  private:
    void createWidgets();
    void connectWidgets();
    void loadFromRecord();
    void showDevice(int index);

    SoundSystem& m_system;
    Prompter& m_prompter;
    PlaybackDeviceChoice m_choice;
    QComboBox* m_devices = nullptr;
    QLabel* m_quality = nullptr;
    QLabel* m_volume = nullptr;
    QLabel* m_sync = nullptr;
    QLabel* m_mono = nullptr;
};

}  // namespace tavimo
