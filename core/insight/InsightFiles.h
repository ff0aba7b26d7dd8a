#pragma once

#include <filesystem>

#include "app/AppState.h"

namespace tavimo {

// installFolder/progdata/progress.sqlite, the answer log kept beside the documented files; an
// empty path when the record has no installation folder.
std::filesystem::path AnswerLogPath(AppState& state);

}  // namespace tavimo
