/*
 * Builds the names of the per-learner files from the install folder held in the startup record.
 * HistoryPath and WordUsePath check the slot and choose a stem and extension; Build loads both as
 * strings, and LearnerFilePath joins them around the slot character. An empty path is the failure
 * result of all three, which OpenWordUse tests before it opens anything.
 */
#include "records/LearnerPaths.h"

#include <string>
#include <string_view>

#include "app/Paths.h"
#include "strings/RecordsStrings.h"

namespace tavimo {
namespace {

// A string id with the literal that Load uses when FindString has no text for that id.
struct NamePart {
    int id;
    std::string_view fallback;
};

std::string Load(NamePart part) {
    return std::string(FindString(part.id).value_or(part.fallback));
}

std::filesystem::path Build(AppState& state, NamePart stem, NamePart extension, char digit) {
    return LearnerFilePath(state, Load(stem), digit, Load(extension));
}

}  // namespace

std::filesystem::path LearnerFilePath(AppState& state, std::string_view stem, char digit,
                                      std::string_view extension) {
    const StartupInfo* info = state.GetStartupInfo();
    if (info == nullptr) {
        return {};
    }
    const std::string folder = info->Text(rec::installFolder);
    if (folder.empty()) {
        return {};
    }
    const std::string name = std::string(stem) + digit + std::string(extension);
    return DocumentedPath(PathFromRecordText(folder), {name});
}

std::filesystem::path HistoryPath(AppState& state, int slot) {
    if (slot < 0 || slot > kTemporaryHistorySlot) {
        return {};
    }
    // Slot 7 gives '7', but '0' + 10 would run past '9', so the temporary slot needs its own
    // letter.
    const char digit = slot == kTemporaryHistorySlot ? 'X' : static_cast<char>('0' + slot);
    return Build(state, {ids::kHistoryFileStem, "\\progdata\\histuse"},
                 {ids::kHistoryExtension, ".his"}, digit);
}

std::filesystem::path WordUsePath(AppState& state, int slot, bool text) {
    if (slot < 0 || slot > 9) {
        return {};
    }
    const NamePart stem = text ? NamePart{ids::kTextUseFileStem, "\\progdata\\wordtxt"}
                               : NamePart{ids::kWordUseFileStem, "\\progdata\\worduse"};
    return Build(state, stem, {ids::kWordUseExtension, ".wrd"}, static_cast<char>('0' + slot));
}

}  // namespace tavimo
