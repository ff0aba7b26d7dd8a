#pragma once

#include <string>

namespace tavimo {

// Results of the sound backend's calls. The player and the recorder show the text of an error
// the way the program shows the sound system's own error texts.
enum class SoundError {
    None = 0,
    FileNotFound = 1,        // the file to play does not exist
    BadFile = 2,             // not a wave file that can be read
    NoSuchDevice = 3,        // the device index names no device
    DevicesInUse = 4,        // every device able to play the format is busy
    DeviceFailed = 5,        // the device stopped with an error
    NotOpen = 6,             // no file or recording is open
    CannotWrite = 7,         // the recording could not be saved
    FormatNotSupported = 8,  // the device cannot record or play this format
    Other = 9,
};

// The text of `error`, at most 159 characters, as the sound system's error texts are.
std::string SoundErrorText(SoundError error);

}  // namespace tavimo
