#include "settings/LearnerSettings.h"

#include <charconv>
#include <string>

#include "app/SettingsFile.h"
#include "records/LearnerPaths.h"
#include "strings/InsightStrings.h"

namespace tavimo {

std::filesystem::path LearnerSettingsPath(AppState& state, int slot) {
    if (slot < 0 || slot > 9) {
        return {};
    }
    return LearnerFilePath(state, LoadString(ids::kLearnerSettingsStem),
                           static_cast<char>('0' + slot),
                           LoadString(ids::kLearnerSettingsExtension));
}

int TroubleWordBees(AppState& state, int slot) {
    const std::filesystem::path path = LearnerSettingsPath(state, slot);
    if (path.empty()) {
        return kDefaultTroubleWordBees;
    }
    const std::string text = SettingsFile(path).GetString(
        LoadString(ids::kLearnerSettingsInsight), LoadString(ids::kLearnerSettingsTroubleBees), "");
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < 1 || value > 1000) {
        return kDefaultTroubleWordBees;
    }
    return value;
}

}  // namespace tavimo
