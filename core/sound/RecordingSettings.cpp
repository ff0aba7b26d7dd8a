/*
 * Converts the recording format between the settings file's texts and numbers, and builds the path
 * of a new recording. Reading accepts a key only when its text matches one of a short list, and
 * the three keys succeed or fail together. Writing picks from the same texts, so what
 * WriteRecordingSettings stores can be read back.
 */
#include "sound/RecordingSettings.h"

#include <optional>
#include <string>

#include "app/Paths.h"
#include "strings/AppStrings.h"
#include "strings/SoundDeviceStrings.h"

namespace tavimo {
namespace {

// The value of `key` among the allowed texts, or none for a missing key or any other text.
std::optional<int> ReadChoice(const SettingsFile& file, int key,
                              std::initializer_list<std::pair<int, int>> allowed) {
    // The marker is passed as the fallback text, so getting it back means the key is missing.
    const std::string marker = LoadString(ids::kMissingKeyMarker);
    const std::string text =
        file.GetString(LoadString(ids::kSectionRecording), LoadString(key), marker);
    if (text == marker) {
        return std::nullopt;
    }
    for (const auto& [valueId, value] : allowed) {
        // The whole text must match: a rate of "12000" equals no allowed text, so it gives none
        // and is not rounded to a near rate.
        if (text == LoadString(valueId)) {
            return value;
        }
    }
    return std::nullopt;
}

}  // namespace

bool ReadRecordingSettings(const SettingsFile& file, RecordingSettings& settings) {
    const auto rate = ReadChoice(file, ids::kKeySampleRate,
                                 {{ids::kValueRate11025, 11025},
                                  {ids::kValueRate22050, 22050},
                                  {ids::kValueRate44100, 44100}});
    const auto size =
        ReadChoice(file, ids::kKeySampleSize, {{ids::kValueSize8, 8}, {ids::kValueSize16, 16}});
    const auto channels =
        ReadChoice(file, ids::kKeyChannels, {{ids::kValueChannels1, 1}, {ids::kValueChannels2, 2}});
    // `settings` is touched only after all three values are known. A file with rate 44100 and size
    // 16 but no channels therefore leaves the caller's format whole instead of mixing it with
    // defaults.
    if (!rate || !size || !channels) {
        return false;
    }
    settings.sampleRate = static_cast<std::uint32_t>(*rate);
    settings.bitsPerSample = static_cast<std::uint16_t>(*size);
    settings.channels = static_cast<std::uint16_t>(*channels);
    return true;
}

RecordingSettings LoadRecordingSettings(const SettingsFile& file) {
    RecordingSettings settings;
    // The result can be ignored because a failed read leaves the defaults in place: 22050, 8 bits,
    // mono.
    ReadRecordingSettings(file, settings);
    return settings;
}

RecordingSettings LoadRecordingSettingsWritingDefaults(const SettingsFile& file) {
    RecordingSettings settings;
    if (!ReadRecordingSettings(file, settings)) {
        // One bad key is enough to have all three rewritten with defaults. The defaults are
        // returned even when this write fails.
        WriteRecordingSettings(file, settings);
    }
    return settings;
}

bool WriteRecordingSettings(const SettingsFile& file, const RecordingSettings& settings) {
    const std::string section = LoadString(ids::kSectionRecording);
    const int rate = settings.sampleRate == 11025   ? ids::kValueRate11025
                     : settings.sampleRate == 22050 ? ids::kValueRate22050
                                                    : ids::kValueRate44100;
    const int size = settings.bitsPerSample == 8 ? ids::kValueSize8 : ids::kValueSize16;
    const int channels = settings.channels == 1 ? ids::kValueChannels1 : ids::kValueChannels2;
    bool ok = file.WriteString(section, LoadString(ids::kKeySampleRate), LoadString(rate));
    // The write stands before `&& ok` so that it still runs after an earlier failure; the other
    // way round, short-circuiting would skip it.
    ok = file.WriteString(section, LoadString(ids::kKeySampleSize), LoadString(size)) && ok;
    ok = file.WriteString(section, LoadString(ids::kKeyChannels), LoadString(channels)) && ok;
    return ok;
}

std::filesystem::path RecordedWavePath(const std::filesystem::path& dataFolder) {
    return DocumentedPath(dataFolder,
                          {LoadString(ids::kMydataFolder), LoadString(ids::kNewwaveFolder),
                           LoadString(ids::kRecordedFileName)});
}

}  // namespace tavimo
