#pragma once

#include "app/SettingsFile.h"

namespace tavimo {

// How the speech synthesiser speaks a word, kept in the "Speech" section of the settings file.
// The defaults are slower than ordinary speech, so that a child hears every sound of the word.
struct SpeechSettings {
    static constexpr int kMinRate = 80;  // words per minute
    static constexpr int kMaxRate = 300;
    static constexpr int kMinPitch = 0;
    static constexpr int kMaxPitch = 99;

    int rate = 135;
    int pitch = 50;

    bool operator==(const SpeechSettings&) const = default;
};

// The file's rate and pitch; a key that is missing or holds no number in its range gives the
// default. When a key is missing, its default is written into the file so it can be edited.
SpeechSettings LoadSpeechSettings(const SettingsFile& file);

}  // namespace tavimo
