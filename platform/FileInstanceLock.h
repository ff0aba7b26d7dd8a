#pragma once

#include "platform/InstanceLock.h"

namespace tavimo {

// Locks the progdata folder itself with an exclusive advisory lock (flock on an open directory
// descriptor). Removing or creating files in the folder does not release it; the system drops
// it when the process ends in any way.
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
