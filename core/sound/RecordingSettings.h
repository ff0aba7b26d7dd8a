#pragma once

#include <cstdint>
#include <filesystem>

#include "app/AppState.h"
#include "app/SettingsFile.h"

namespace tavimo {

// The format of new recordings, kept in the "Recording data" section of the settings file.
struct RecordingSettings {
    std::uint32_t sampleRate = 22050;  // 11025, 22050 or 44100
    std::uint16_t bitsPerSample = 8;   // 8 or 16
    std::uint16_t channels = 1;        // 1 or 2

    std::uint16_t blockAlign() const {
        return static_cast<std::uint16_t>(channels * bitsPerSample / 8);
    }
    std::uint32_t avgBytesPerSec() const { return blockAlign() * sampleRate; }
    bool operator==(const RecordingSettings&) const = default;
};

// Reads the three keys. False, with `settings` unchanged, when a key is missing or holds any
// text but its allowed values.
bool ReadRecordingSettings(const SettingsFile& file, RecordingSettings& settings);

// The settings the dictionary editor records with: the file's, or the defaults (not written)
// when they cannot be read.
RecordingSettings LoadRecordingSettings(const SettingsFile& file);

// The settings the recording setup dialog opens with: the file's, or the defaults, which are
// then written into the file.
RecordingSettings LoadRecordingSettingsWritingDefaults(const SettingsFile& file);

// Writes the three keys: "11025" and "22050" for those rates and "44100" for any other; "8" for 8
// bits and "16" otherwise; "1" for mono and "2" otherwise. False when the file cannot be written.
bool WriteRecordingSettings(const SettingsFile& file, const RecordingSettings& settings);

// dataFolder/mydata/newwave/recorded.wav, where new recordings are saved.
std::filesystem::path RecordedWavePath(const std::filesystem::path& dataFolder);

}  // namespace tavimo
