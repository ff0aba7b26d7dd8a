/*
 * Finds an error's text by adding its enum value to a base id: BadFile (2) loads kSoundErrorBase +
 * 2.
 */
#include "sound/SoundError.h"

#include "strings/SoundDeviceStrings.h"

namespace tavimo {

std::string SoundErrorText(SoundError error) {
    std::string text = LoadMessageText(ids::kSoundErrorBase + static_cast<int>(error));
    if (text.size() > 159) {
        text.resize(159);
    }
    return text;
}

}  // namespace tavimo
