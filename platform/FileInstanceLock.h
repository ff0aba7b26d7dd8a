#pragma once

#include <ctime>
#include <optional>
#include <string>

#include "platform/InstanceLock.h"
#include "platform/SystemFile.h"

namespace tavimo {

// Locks an installation for one process, two ways at once: an exclusive flock on the progdata
// folder itself (which removing or creating files cannot release, and which older versions of
// the program take), and an exclusive byte-range lock on the installation byte of
// progdata/tavimo.lock, which file servers that keep locks (NFSv4, SMB) hold for every machine.
// The holder then writes its machine name, process id and start time into the lock file, for
// the refusal of a second start to name. The system drops both locks when the process ends in
// any way; a lock file still naming a holder on this machine whose process is gone is taken
// over.
class FileInstanceLock final : public InstanceLock {
  public:
    FileInstanceLock() = default;
    FileInstanceLock(const FileInstanceLock&) = delete;
    FileInstanceLock& operator=(const FileInstanceLock&) = delete;
    ~FileInstanceLock() override { Release(); }

    LockResult Acquire(const std::filesystem::path& installFolder) override;
    void Release() override;
    std::optional<LockHolder> Holder() const override { return m_holder; }

    // The lock file's content for a holder, and back (nothing when it names none).
    static std::string DescribeHolder(const std::string& machine, long pid, std::time_t started);
    struct Described {
        std::string machine;
        long pid = 0;
        std::time_t started = 0;
    };
    static std::optional<Described> ReadHolder(const std::string& content);
    // This machine's name.
    static std::string MachineName();

  private:
    // The holder the lock file names, unless it is a process of this machine that is gone.
    std::optional<LockHolder> LiveHolder();

    int m_fd = -1;
    SystemFile m_lockFile;
    std::optional<LockHolder> m_holder;
};

}  // namespace tavimo
