#include "FileInstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace tavimo {

LockResult FileInstanceLock::Acquire(const std::filesystem::path& installFolder) {
    if (m_fd >= 0) {
        return LockResult::Acquired;
    }
    // The folder itself, not a file in it: nothing can be deleted or replaced to release it,
    // and a link in place of progdata is refused.
    const std::filesystem::path path = installFolder / "progdata";
    const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        return LockResult::Unavailable;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int err = errno;
        ::close(fd);
        return err == EWOULDBLOCK ? LockResult::HeldElsewhere : LockResult::Unavailable;
    }
    m_fd = fd;
    return LockResult::Acquired;
}

void FileInstanceLock::Release() {
    if (m_fd >= 0) {
        ::flock(m_fd, LOCK_UN);
        ::close(m_fd);
        m_fd = -1;
    }
}

}  // namespace tavimo
