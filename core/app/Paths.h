#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

namespace tavimo {

// Builds a path below `base` from documented fragments such as "\progdata\" and "tvminf32.cfg":
// the backslashes become the platform's separator and the 8-bit text becomes a file name.
std::filesystem::path DocumentedPath(const std::filesystem::path& base,
                                     std::initializer_list<std::string_view> fragments);

// A folder stored as 8-bit text in the record, and back.
std::filesystem::path PathFromRecordText(std::string_view text);
std::string RecordTextFromPath(const std::filesystem::path& path);

// Finds `relative` (fragments separated by '/' or '\') below `base`, matching each name without
// regard to case when the exact name is not there. Returns the path as spelt on disk, or the
// exact-case path when nothing matches.
std::filesystem::path ResolveCaseInsensitive(const std::filesystem::path& base,
                                             std::string_view relative);

}  // namespace tavimo
