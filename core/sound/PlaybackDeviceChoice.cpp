/*
 * Queries the output devices into two parallel lists, names and capabilities, and keeps the index
 * of the chosen one. Open must succeed before Select can find anything.
 */
#include "sound/PlaybackDeviceChoice.h"

#include "strings/AppStrings.h"
#include "strings/SoundDeviceStrings.h"

namespace tavimo {

bool PlaybackDeviceChoice::Open(SoundSystem& system, Prompter& prompter) {
    const int count = system.OutputDeviceCount();
    const std::string caption = LoadCaption(ids::kApplicationTitle);
    if (count <= 0) {
        prompter.Inform(LoadMessageText(ids::kNoPlaybackDevices), caption,
                        MessageIcon::Exclamation);
        return false;
    }
    // The remembered device is gone. The index returns to 0 and this call fails, so a later Open
    // can go on.
    if (m_index >= static_cast<std::uint32_t>(count)) {
        prompter.Inform(LoadMessageText(ids::kMakingFirstDevice), caption,
                        MessageIcon::Exclamation);
        m_index = 0;
        return false;
    }
    m_names.clear();
    m_caps.clear();
    for (int i = 0; i < count; ++i) {
        OutputDeviceCaps caps;
        const DeviceQuery result = system.GetOutputCaps(i, caps);
        if (result == DeviceQuery::Ok) {
            // The name is copied before caps is moved from.
            m_names.push_back(caps.productName);
            m_caps.emplace_back(std::move(caps));
        } else {
            prompter.Inform(DeviceQueryErrorText(result), caption, MessageIcon::Exclamation);
            // Empty entries keep list position i equal to device number i.
            m_names.emplace_back();
            m_caps.emplace_back();
        }
    }
    return true;
}

std::optional<PlaybackDeviceLines> PlaybackDeviceChoice::Select(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= m_caps.size()) {
        return std::nullopt;
    }
    // The choice is kept even when the device has no capabilities to describe.
    m_index = static_cast<std::uint32_t>(index);
    if (!m_caps[m_index]) {
        return std::nullopt;
    }
    return DescribeOutputDevice(*m_caps[m_index]);
}

}  // namespace tavimo
