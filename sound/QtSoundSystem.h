#pragma once

#include <QAudioDevice>
#include <QList>

#include "sound/SoundSystem.h"

namespace tavimo::sound {

// The platform's wave devices through Qt Multimedia, listed once when the object is made: the
// system's default device first, then the others in the system's order. Needs a
// QCoreApplication.
class QtSoundSystem final : public SoundSystem {
  public:
    QtSoundSystem();

    int OutputDeviceCount() override;
    DeviceQuery GetOutputCaps(int index, OutputDeviceCaps& caps) override;
    int InputDeviceCount() override;
    DeviceQuery GetInputCaps(int index, InputDeviceCaps& caps) override;

    // The device of an index, or a null device for an index out of range.
    QAudioDevice OutputDevice(int index) const;
    QAudioDevice InputDevice(int index) const;

  private:
    QList<QAudioDevice> m_outputs;
    QList<QAudioDevice> m_inputs;
};

}  // namespace tavimo::sound
