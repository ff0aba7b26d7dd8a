#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace tavimo {

enum class LockResult {
    Acquired,       // this process now holds the folder
    HeldElsewhere,  // another process holds it
    Unavailable,    // the progdata folder cannot be locked (missing, a link, no access)
};

// Who holds an installation, as its holder wrote it beside the lock.
struct LockHolder {
    std::string machine;  // the holder's host name
    long pid = 0;
    std::string since;  // its start in local time: "10:32" today, "2027-01-03 10:32" before
};

// An exclusive lock on an installation folder, held on its progdata folder for as long as the
// object lives; the system releases it when the process dies. Anything but Acquired means no
// writer may go ahead.
class InstanceLock {
  public:
    virtual ~InstanceLock() = default;
    virtual LockResult Acquire(const std::filesystem::path& installFolder) = 0;
    virtual void Release() = 0;
    // After HeldElsewhere: the holder, when the lock file names one.
    virtual std::optional<LockHolder> Holder() const { return std::nullopt; }
};

}  // namespace tavimo
