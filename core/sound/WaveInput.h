#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>

#include "sound/RecordingSettings.h"
#include "sound/SoundError.h"

namespace tavimo {

// The sound system's recording side: a new, unnamed wave document that is given an input device
// and a format, records until stopped and is saved to a file.
class WaveInput {
  public:
    virtual ~WaveInput() = default;
    // Opens a new document; on success `id` is a non-zero identifier of it.
    virtual SoundError Open(std::uint32_t& id) = 0;
    virtual SoundError CanRecord(std::uint32_t id, bool& canRecord) = 0;
    virtual SoundError SetInputDevice(std::uint32_t id, std::uint32_t device) = 0;
    virtual SoundError SetFormat(std::uint32_t id, const RecordingSettings& settings) = 0;
    // Starts recording and returns at once. When the recording ends by itself (the device fails
    // or goes away), `ended` is called later from the caller's event loop, never from inside
    // this or another call of this interface.
    virtual SoundError Record(std::uint32_t id, std::function<void()> ended) = 0;
    // Saves what was recorded so far to `path`, replacing a file of that name.
    virtual SoundError Save(std::uint32_t id, const std::filesystem::path& path) = 0;
    virtual SoundError Stop(std::uint32_t id) = 0;
    virtual SoundError Close(std::uint32_t id) = 0;
};

}  // namespace tavimo
