#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/Prompter.h"
#include "sound/DeviceQuality.h"
#include "sound/SoundSystem.h"

namespace tavimo {

// The rules of the playback device dialog: the checks when it opens, the device names of its
// list and the four lines that describe the selected device.
class PlaybackDeviceChoice {
  public:
    explicit PlaybackDeviceChoice(std::uint32_t index) : m_index(index) {}

    // Counts the devices and reads their capabilities. Returns false when the dialog is to close
    // as if cancelled, after its message: no devices, or a given index not below the count (the
    // index is then 0). A device whose capabilities cannot be read is told about and listed with
    // an empty name.
    bool Open(SoundSystem& system, Prompter& prompter);

    // Makes a valid `index` the dialog's index; returns the lines of that device, or none (the
    // lines stay as they are) when its capabilities could not be read or the index is invalid.
    std::optional<PlaybackDeviceLines> Select(int index);

    std::uint32_t index() const { return m_index; }
    const std::vector<std::string>& names() const { return m_names; }

  private:
    std::uint32_t m_index;
    std::vector<std::string> m_names;
    std::vector<std::optional<OutputDeviceCaps>> m_caps;
};

}  // namespace tavimo
