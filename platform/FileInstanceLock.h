#pragma once

#include "platform/InstanceLock.h"

namespace tavimo {

// Locks progdata/tavimo.lock with an exclusive advisory lock (flock). The lock belongs to the
// open file, so the system drops it when the process ends in any way.
class FileInstanceLock final : public InstanceLock {
  public:
    FileInstanceLock() = default;
    FileInstanceLock(const FileInstanceLock&) = delete;
    FileInstanceLock& operator=(const FileInstanceLock&) = delete;
    ~FileInstanceLock() override { Release(); }

    LockResult Acquire(const std::filesystem::path& installFolder) override;
    void Release() override;

  private:
    int m_fd = -1;
};

}  // namespace tavimo
