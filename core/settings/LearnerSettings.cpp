/*
 * Keeps a learner's extra options in a settings file of their own, one per slot. Section names,
 * keys and values come from the string table, so reading and writing must use the same ids.
 * Reading starts from the defaults of LearnerOptions and replaces only what is valid.
 */
#include "settings/LearnerSettings.h"

#include <charconv>
#include <string>

#include "app/Paths.h"
#include "app/SettingsFile.h"
#include "strings/AppStrings.h"
#include "strings/InsightStrings.h"
#include "strings/SpeechStrings.h"

namespace tavimo {
namespace {

bool ReadYesNo(const SettingsFile& file, int key, bool fallback) {
    const std::string text =
        file.GetString(LoadString(ids::kLearnerSectionSound), LoadString(key), "");
    // The match is exact, so a value in other letter case gives the fallback.
    if (text == LoadString(ids::kLearnerValueYes)) {
        return true;
    }
    if (text == LoadString(ids::kLearnerValueNo)) {
        return false;
    }
    return fallback;
}

}  // namespace

std::filesystem::path LearnerSettingsPath(const std::filesystem::path& dataFolder, int user) {
    // A user outside 0 to 9 shares slot 0's file, for reading and for writing.
    const int slot = user < 0 || user > 9 ? 0 : user;
    const std::string name = LoadString(ids::kLearnerFileStem) + std::to_string(slot) +
                             LoadString(ids::kLearnerFileExtension);
    return DocumentedPath(dataFolder, {LoadString(ids::kProgdataFolder), name});
}

LearnerOptions ReadLearnerOptions(const std::filesystem::path& dataFolder, int user) {
    const SettingsFile file(LearnerSettingsPath(dataFolder, user));
    const LearnerOptions defaults;
    LearnerOptions options;
    options.speakMissing = ReadYesNo(file, ids::kLearnerKeySpeakMissing, defaults.speakMissing);
    options.dictation = ReadYesNo(file, ids::kLearnerKeyDictation, defaults.dictation);
    const std::string bees = file.GetString(LoadString(ids::kLearnerSettingsInsight),
                                            LoadString(ids::kLearnerSettingsTroubleBees), "");
    int value = 0;
    const auto [end, ec] = std::from_chars(bees.data(), bees.data() + bees.size(), value);
    // The number must fill the whole value: "20" is taken, while "20x", an empty text, "0", "1001"
    // or an overflowing number keeps the default.
    if (ec == std::errc() && end == bees.data() + bees.size() && value >= 1 && value <= 1000) {
        options.troubleWordBees = value;
    }
    return options;
}

int TroubleWordBees(AppState& state, int slot) {
    // Checked here because LearnerSettingsPath would otherwise answer with slot 0's setting.
    if (slot < 0 || slot > 9) {
        return kDefaultTroubleWordBees;
    }
    return ReadLearnerOptions(state.DataFolder(), slot).troubleWordBees;
}

bool WriteLearnerOptions(const std::filesystem::path& dataFolder, int user,
                         const LearnerOptions& options) {
    const SettingsFile file(LearnerSettingsPath(dataFolder, user));
    const std::string section = LoadString(ids::kLearnerSectionSound);
    const auto value = [](bool on) {
        return LoadString(on ? ids::kLearnerValueYes : ids::kLearnerValueNo);
    };
    bool ok = file.WriteString(section, LoadString(ids::kLearnerKeySpeakMissing),
                               value(options.speakMissing));
    // The call stands before `&& ok` so that the second key is written even when the first write
    // failed. The look-back count is not written here.
    ok = file.WriteString(section, LoadString(ids::kLearnerKeyDictation),
                          value(options.dictation)) &&
         ok;
    return ok;
}

}  // namespace tavimo
