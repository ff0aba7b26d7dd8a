#pragma once

#include <filesystem>
#include <optional>

#include "app/FileSystemSafety.h"

namespace tavimo {

// The facts of the file system under `folder`: statfs's magic number, and the folder's mount
// from /proc/self/mountinfo (found by the folder's device and the deepest mount point above
// it). Nothing when the folder cannot be looked at. Implemented in platform/.
std::optional<MountFacts> ProbeFileSystem(const std::filesystem::path& folder);

}  // namespace tavimo
