#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>

namespace tavimo {

// Writes a file that the program rewrites whole: the bytes go to a new temporary file in the
// same folder (created exclusively, with the old file's permissions, synced), which is then
// renamed over `path`, so a crash or a full disk never leaves a short or empty file behind and
// a link placed at `path` is replaced, never written through. Returns false (and leaves the old
// file as it was) when any step fails or `path` is a folder or special file.
bool WriteFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> data);
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view data);

}  // namespace tavimo
