#pragma once

#include <filesystem>

namespace tavimo {

enum class LockResult {
    Acquired,       // this process now holds the folder
    HeldElsewhere,  // another process holds it
    Unavailable,    // no lock file could be made there (no such folder, read-only medium)
};

// An exclusive lock on an installation folder, held by a lock file in its progdata folder for as
// long as the object lives; the system releases it when the process dies.
class InstanceLock {
  public:
    virtual ~InstanceLock() = default;
    virtual LockResult Acquire(const std::filesystem::path& installFolder) = 0;
    virtual void Release() = 0;
};

}  // namespace tavimo
