#pragma once

#include <filesystem>

namespace tavimo {

enum class LockResult {
    Acquired,       // this process now holds the folder
    HeldElsewhere,  // another process holds it
    Unavailable,    // the progdata folder cannot be locked (missing, a link, no access)
};

// An exclusive lock on an installation folder, held on its progdata folder for as long as the
// object lives; the system releases it when the process dies. Anything but Acquired means no
// writer may go ahead.
class InstanceLock {
  public:
    virtual ~InstanceLock() = default;
    virtual LockResult Acquire(const std::filesystem::path& installFolder) = 0;
    virtual void Release() = 0;
};

}  // namespace tavimo
