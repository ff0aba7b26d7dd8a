#pragma once

#include <filesystem>
#include <string_view>

namespace tavimo {

// The number of the next report window, whose title and file are `stem` and the number
// ("Stats3", "Stats3.txt"): one past `running` (the windows numbered since the last report
// window closed), and past the number of every such file already in `folder` (the name matched
// without regard to case), so that a report's Save never replaces the file of an earlier one.
int NextReportNumber(int running, const std::filesystem::path& folder, std::string_view stem,
                     std::string_view extension);

}  // namespace tavimo
