#pragma once

#include <cstdint>
#include <filesystem>

#include "platform/SystemFile.h"

// The lock file beside the dictionary, progdata/tavimo.lock: one byte of it is the
// installation's lock (held exclusively by the program or a changing tavimo-admin command for
// as long as it runs), another orders the dictionary's readers and writers (every opening of the
// dictionary holds it shared while it reads; a commit or a rollback holds it exclusively). Both
// are open-file-description byte-range locks, which NFSv4 and SMB keep on the file server. The
// file's content is the installation holder's description (see InstanceLock.h); the locks do
// not depend on it. Implemented by the system in platform/LockFile.cpp.
namespace tavimo {

inline constexpr const char* kLockFileName = "tavimo.lock";
inline constexpr std::uint64_t kInstallationLockByte = 0;
inline constexpr std::uint64_t kDictionaryLockByte = 1;

// The lock file of the folder that holds `file`.
std::filesystem::path LockFileBeside(const std::filesystem::path& file);

// A hold on one byte of a lock file. Within one process the holds on the same byte share one
// lock, counted: shared holds are given at once while the process holds the byte in either
// kind, and an exclusive hold converts the process's lock (waiting only for other processes'
// shared ones) and turns it back to shared when it ends while shared holds remain. Between
// processes (and machines, where the file server keeps locks) the kinds exclude each other as
// usual. A hold made before a fork is the parent's: the child neither uses nor releases it.
class LockFileHold {
  public:
    enum class Outcome {
        NotTaken,  // a hold made empty, or released
        Held,
        Busy,         // another process held a conflicting lock for the whole wait
        Unavailable,  // no lock file, and none can be made (a read-only folder or file)
        Refused,      // a link, a folder or a special file at the lock file's name; other failures
    };

    // Takes the hold, waiting up to `waitMs` milliseconds. `create` makes a missing lock file
    // (0666 less the umask: every user of a shared installation must be able to lock it); without
    // it a missing file is Unavailable. An exclusive hold needs a lock file this process may write
    // (Unavailable otherwise).
    static LockFileHold Take(const std::filesystem::path& lockFile, std::uint64_t byte,
                             SystemFile::LockKind kind, int waitMs, bool create = true);

    LockFileHold() = default;
    LockFileHold(LockFileHold&& other) noexcept;
    LockFileHold& operator=(LockFileHold&& other) noexcept;
    LockFileHold(const LockFileHold&) = delete;
    LockFileHold& operator=(const LockFileHold&) = delete;
    ~LockFileHold() { Release(); }

    bool held() const { return m_outcome == Outcome::Held; }
    Outcome outcome() const { return m_outcome; }
    void Release();

  private:
    std::filesystem::path m_key;
    std::uint64_t m_byte = 0;
    SystemFile::LockKind m_kind = SystemFile::LockKind::Shared;
    long m_pid = 0;
    Outcome m_outcome = Outcome::NotTaken;
};

}  // namespace tavimo
