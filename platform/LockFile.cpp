#include "platform/LockFile.h"

#include <unistd.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <string>
#include <utility>

namespace tavimo {
namespace {

// The process's lock of one byte of one lock file, shared by every hold on it.
struct Entry {
    SystemFile file;
    bool writable = false;
    int shared = 0;
    int exclusive = 0;
    long pid = 0;  // the process that opened `file`; a forked child opens its own
};

std::mutex& RegistryMutex() {
    static std::mutex mutex;
    return mutex;
}

std::map<std::pair<std::string, std::uint64_t>, Entry>& Registry() {
    static std::map<std::pair<std::string, std::uint64_t>, Entry> registry;
    return registry;
}

// Opens (or makes) the lock file for an entry no hold uses now. The file is opened again when
// it was removed or replaced since, so that this process locks the file the others lock.
LockFileHold::Outcome Prepare(Entry& entry, const std::filesystem::path& path, bool create) {
    const long pid = static_cast<long>(::getpid());
    if (entry.pid != pid) {
        // Inherited through a fork: the open file is the parent's, and so are its locks. It is
        // closed here, which leaves them alone (the parent still has it open).
        entry = Entry{};
        entry.pid = pid;
    }
    if (entry.file.isOpen() && entry.file.IsAt(path)) {
        return LockFileHold::Outcome::Held;
    }
    entry.file.Close();
    FileStatus status = FileStatus::Ok;
    for (int attempt = 0; attempt < 3; ++attempt) {
        entry.file = SystemFile::Open(path, SystemFile::Mode::ReadWrite, &status);
        if (entry.file.isOpen()) {
            entry.writable = true;
            return LockFileHold::Outcome::Held;
        }
        if (status == FileStatus::NotFound && create) {
            entry.file = SystemFile::Open(path, SystemFile::Mode::CreateNew, &status, 0666);
            if (entry.file.isOpen()) {
                entry.writable = true;
                return LockFileHold::Outcome::Held;
            }
            if (status == FileStatus::Exists) {
                continue;  // made by another process meanwhile, or a link placed there
            }
        }
        break;
    }
    if (status == FileStatus::Denied) {
        // A folder or file this process may not write: shared holds only.
        entry.file = SystemFile::Open(path, SystemFile::Mode::Read, &status);
        if (entry.file.isOpen()) {
            entry.writable = false;
            return LockFileHold::Outcome::Held;
        }
    }
    switch (status) {
        case FileStatus::NotFound:
        case FileStatus::Denied:
            return LockFileHold::Outcome::Unavailable;
        default:
            return LockFileHold::Outcome::Refused;
    }
}

}  // namespace

std::filesystem::path LockFileBeside(const std::filesystem::path& file) {
    return file.parent_path() / kLockFileName;
}

LockFileHold LockFileHold::Take(const std::filesystem::path& lockFile, std::uint64_t byte,
                                SystemFile::LockKind kind, int waitMs, bool create) {
    LockFileHold hold;
    hold.m_key = lockFile.lexically_normal();
    hold.m_byte = byte;
    hold.m_kind = kind;
    hold.m_pid = static_cast<long>(::getpid());
    const bool exclusive = kind == SystemFile::LockKind::Exclusive;
    // The lock is tried without waiting under the registry's mutex and the waits are spent
    // outside it, so that this process's other holds can end meanwhile.
    int stepMs = 1;
    for (int waited = 0;;) {
        {
            const std::lock_guard guard(RegistryMutex());
            Entry& entry = Registry()[{hold.m_key.string(), byte}];
            if (entry.pid == hold.m_pid &&
                (exclusive ? entry.exclusive > 0 : entry.shared + entry.exclusive > 0)) {
                ++(exclusive ? entry.exclusive : entry.shared);
                hold.m_outcome = Outcome::Held;
                return hold;
            }
            const bool idle = entry.pid != hold.m_pid || entry.shared + entry.exclusive == 0;
            if (idle) {
                hold.m_outcome = Prepare(entry, hold.m_key, create);
                if (hold.m_outcome != Outcome::Held) {
                    return hold;
                }
            }
            if (exclusive && !entry.writable) {
                hold.m_outcome = Outcome::Unavailable;
                return hold;
            }
            if (entry.file.LockByte(byte, kind, 0)) {
                ++(exclusive ? entry.exclusive : entry.shared);
                hold.m_outcome = Outcome::Held;
                return hold;
            }
        }
        if (waited >= waitMs) {
            hold.m_outcome = Outcome::Busy;
            return hold;
        }
        ::usleep(static_cast<useconds_t>(stepMs) * 1000);
        waited += stepMs;
        stepMs = std::min(stepMs * 2, 50);
    }
}

LockFileHold::LockFileHold(LockFileHold&& other) noexcept {
    *this = std::move(other);
}

LockFileHold& LockFileHold::operator=(LockFileHold&& other) noexcept {
    if (this != &other) {
        Release();
        m_key = std::move(other.m_key);
        m_byte = other.m_byte;
        m_kind = other.m_kind;
        m_pid = other.m_pid;
        m_outcome = std::exchange(other.m_outcome, Outcome::NotTaken);
    }
    return *this;
}

void LockFileHold::Release() {
    if (m_outcome != Outcome::Held) {
        return;
    }
    m_outcome = Outcome::NotTaken;
    if (m_pid != static_cast<long>(::getpid())) {
        return;  // the parent's hold, seen in a forked child
    }
    const std::lock_guard guard(RegistryMutex());
    const auto found = Registry().find({m_key.string(), m_byte});
    if (found == Registry().end() || found->second.pid != m_pid) {
        return;
    }
    Entry& entry = found->second;
    if (m_kind == SystemFile::LockKind::Exclusive) {
        if (--entry.exclusive == 0) {
            if (entry.shared > 0) {
                entry.file.LockByte(m_byte, SystemFile::LockKind::Shared, 0);
            } else {
                entry.file.UnlockByte(m_byte);
            }
        }
    } else if (--entry.shared == 0 && entry.exclusive == 0) {
        entry.file.UnlockByte(m_byte);
    }
}

}  // namespace tavimo
