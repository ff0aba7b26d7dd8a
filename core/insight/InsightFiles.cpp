/*
 * Builds the path of the answer log from the installation folder in the startup record, or an
 * empty path when either is absent.
 */
#include "insight/InsightFiles.h"

#include "app/Paths.h"
#include "strings/InsightStrings.h"

namespace tavimo {

std::filesystem::path AnswerLogPath(AppState& state) {
    const StartupInfo* info = state.GetStartupInfo();
    if (info == nullptr) {
        return {};
    }
    const std::string folder = info->Text(rec::installFolder);
    if (folder.empty()) {
        return {};
    }
    return DocumentedPath(PathFromRecordText(folder), {LoadString(ids::kInsightLogFile)});
}

}  // namespace tavimo
