/*
 * Reads the speaking rate and pitch from the settings file, passing each through ReadNumber with
 * its limits and the default already held by a fresh SpeechSettings.
 */
#include "sound/SpeechSettings.h"

#include <charconv>
#include <string>

#include "strings/SoundDeviceStrings.h"
#include "strings/SpeechStrings.h"

namespace tavimo {
namespace {

int ReadNumber(const SettingsFile& file, int key, int low, int high, int fallback) {
    const std::string section = LoadString(ids::kSectionSpeech);
    const std::string marker = LoadString(ids::kMissingKeyMarker);
    const std::string text = file.GetString(section, LoadString(key), marker);
    // The marker is what GetString hands back for an absent key, so only then is the file written;
    // a bad value is left as it stands.
    if (text == marker) {
        file.WriteString(section, LoadString(key), std::to_string(fallback));
        return fallback;
    }
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number: "135x" or " 135" gives the fallback. A rate of 301 is
    // replaced by the default 135, not cut to 300.
    if (error != std::errc{} || end != text.data() + text.size() || value < low || value > high) {
        return fallback;
    }
    return value;
}

}  // namespace

SpeechSettings LoadSpeechSettings(const SettingsFile& file) {
    SpeechSettings settings;
    settings.rate = ReadNumber(file, ids::kKeySpeechRate, SpeechSettings::kMinRate,
                               SpeechSettings::kMaxRate, settings.rate);
    settings.pitch = ReadNumber(file, ids::kKeySpeechPitch, SpeechSettings::kMinPitch,
                                SpeechSettings::kMaxPitch, settings.pitch);
    return settings;
}

}  // namespace tavimo
