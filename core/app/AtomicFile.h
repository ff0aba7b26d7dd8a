#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>

namespace tavimo {

// Writes a file that the program rewrites whole: the bytes go to a temporary file in the same
// folder, which is then renamed over `path`, so a crash or a full disk never leaves a short or
// empty file behind. Returns false (and leaves the old file as it was) when any step fails.
bool WriteFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> data);
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view data);

}  // namespace tavimo
