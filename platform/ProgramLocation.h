#pragma once

#include <filesystem>
#include <optional>

namespace tavimo {

// The folder of the running program file.
std::filesystem::path ProgramFolder();

// The current directory, or nothing when it cannot be read (removed, no access).
std::optional<std::filesystem::path> ReadCurrentDirectory();

}  // namespace tavimo
