#include "platform/SystemFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <utility>

namespace tavimo {
namespace {

std::function<int(WriteEvent)>& Hook() {
    static std::function<int(WriteEvent)> hook;
    return hook;
}

// The hook's verdict for one call: 0 to go on, or the error to fail with.
int Injected(WriteEvent event) {
    const auto& hook = Hook();
    return hook ? hook(event) : 0;
}

FileStatus FromErrno(int err) {
    switch (err) {
        case ENOENT:
        case ENOTDIR:
            return FileStatus::NotFound;
        case EEXIST:
            return FileStatus::Exists;
        case ELOOP:
            return FileStatus::Link;
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return FileStatus::NoSpace;
        case EACCES:
        case EPERM:
        case EROFS:
            return FileStatus::Denied;
        case EISDIR:
        case ENXIO:
            return FileStatus::NotRegular;
        default:
            return FileStatus::Failed;
    }
}

template <class Buffer>
FileStatus ReadInto(const std::filesystem::path& path, std::size_t cap, Buffer& out,
                    int lockWaitMs = -1) {
    out.clear();
    FileStatus status = FileStatus::Ok;
    SystemFile file = SystemFile::Open(path, SystemFile::Mode::Read, &status);
    if (!file.isOpen()) {
        return status;
    }
    if (lockWaitMs >= 0 && !file.LockWaiting(SystemFile::LockKind::Shared, lockWaitMs)) {
        return FileStatus::Failed;
    }
    const auto size = file.Size();
    if (!size) {
        return FileStatus::Failed;
    }
    if (*size > cap) {
        return FileStatus::TooLarge;
    }
    // The size is only a hint for a file that another program is writing: read at most one
    // byte past the cap, whatever the file turns out to hold. One byte more than the size lets
    // the end show without growing the buffer.
    out.resize(static_cast<std::size_t>(*size) + 1);
    std::size_t have = 0;
    for (;;) {
        if (have == out.size()) {
            if (out.size() > cap) {
                out.clear();
                return FileStatus::TooLarge;
            }
            out.resize(std::min(cap + 1, out.size() + 4096));
        }
        const auto got = file.ReadSome(have, out.data() + have, out.size() - have);
        if (!got) {
            out.clear();
            return FileStatus::Failed;
        }
        if (*got == 0) {
            break;
        }
        have += *got;
    }
    out.resize(have);
    return FileStatus::Ok;
}

}  // namespace

SystemFile::SystemFile(SystemFile&& other) noexcept
    : m_fd(std::exchange(other.m_fd, -1)), m_status(other.m_status) {}

SystemFile& SystemFile::operator=(SystemFile&& other) noexcept {
    if (this != &other) {
        Close();
        m_fd = std::exchange(other.m_fd, -1);
        m_status = other.m_status;
    }
    return *this;
}

SystemFile::~SystemFile() {
    Close();
}

void SystemFile::Close() {
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
}

SystemFile SystemFile::Open(const std::filesystem::path& path, Mode mode, FileStatus* status,
                            unsigned permissions) {
    SystemFile file;
    FileStatus result = FileStatus::Ok;
    // O_NONBLOCK: opening a FIFO never waits for a writer; it is refused below in any case.
    int flags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY;
    switch (mode) {
        case Mode::Read:
            flags |= O_RDONLY;
            break;
        case Mode::ReadWrite:
            flags |= O_RDWR;
            break;
        case Mode::CreateNew:
            flags |= O_RDWR | O_CREAT | O_EXCL;
            break;
        case Mode::CreateOrTruncate:
            flags |= O_RDWR | O_CREAT;
            break;
    }
    const int fd = ::open(path.c_str(), flags, static_cast<mode_t>(permissions));
    if (fd < 0) {
        result = FromErrno(errno);
    } else {
        struct stat st {};
        if (::fstat(fd, &st) != 0) {
            result = FileStatus::Failed;
        } else if (!S_ISREG(st.st_mode)) {
            result = FileStatus::NotRegular;
        } else if (::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
            result = FileStatus::Failed;
        } else if (mode == Mode::CreateOrTruncate && ::ftruncate(fd, 0) != 0) {
            result = FromErrno(errno);
        }
        if (result == FileStatus::Ok) {
            file.m_fd = fd;
        } else {
            ::close(fd);
        }
    }
    if (status != nullptr) {
        *status = result;
    }
    file.m_status = result;
    return file;
}

bool SystemFile::ReadAt(std::uint64_t offset, void* buffer, std::size_t length) {
    auto* p = static_cast<std::uint8_t*>(buffer);
    std::size_t done = 0;
    while (done < length) {
        const auto got = ReadSome(offset + done, p + done, length - done);
        if (!got || *got == 0) {
            return false;
        }
        done += *got;
    }
    return true;
}

std::optional<std::size_t> SystemFile::ReadSome(std::uint64_t offset, void* buffer,
                                                std::size_t length) {
    if (m_fd < 0) {
        return std::nullopt;
    }
    for (;;) {
        const ssize_t n = ::pread(m_fd, buffer, length, static_cast<off_t>(offset));
        if (n >= 0) {
            return static_cast<std::size_t>(n);
        }
        if (errno != EINTR) {
            m_status = FromErrno(errno);
            return std::nullopt;
        }
    }
}

bool SystemFile::WriteAt(std::uint64_t offset, std::span<const std::uint8_t> bytes) {
    if (m_fd < 0) {
        return false;
    }
    if (const int err = Injected(WriteEvent::Write); err != 0) {
        m_status = FromErrno(err);
        return false;
    }
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::pwrite(m_fd, bytes.data() + done, bytes.size() - done,
                                   static_cast<off_t>(offset + done));
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            m_status = FromErrno(errno);
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

bool SystemFile::Sync() {
    if (m_fd < 0) {
        return false;
    }
    if (const int err = Injected(WriteEvent::Sync); err != 0) {
        m_status = FromErrno(err);
        return false;
    }
    if (::fdatasync(m_fd) != 0) {
        m_status = FromErrno(errno);
        return false;
    }
    return true;
}

bool SystemFile::Truncate(std::uint64_t length) {
    if (m_fd < 0) {
        return false;
    }
    if (const int err = Injected(WriteEvent::Write); err != 0) {
        m_status = FromErrno(err);
        return false;
    }
    if (::ftruncate(m_fd, static_cast<off_t>(length)) != 0) {
        m_status = FromErrno(errno);
        return false;
    }
    return true;
}

std::optional<std::uint64_t> SystemFile::Size() {
    struct stat st {};
    if (m_fd < 0 || ::fstat(m_fd, &st) != 0) {
        return std::nullopt;
    }
    return static_cast<std::uint64_t>(st.st_size);
}

std::optional<unsigned> SystemFile::Permissions() {
    struct stat st {};
    if (m_fd < 0 || ::fstat(m_fd, &st) != 0) {
        return std::nullopt;
    }
    return static_cast<unsigned>(st.st_mode & 07777);
}

bool SystemFile::SetPermissions(unsigned permissions) {
    return m_fd >= 0 && ::fchmod(m_fd, static_cast<mode_t>(permissions)) == 0;
}

bool SystemFile::TryLock() {
    return m_fd >= 0 && ::flock(m_fd, LOCK_EX | LOCK_NB) == 0;
}

bool SystemFile::LockWaiting(LockKind kind, int waitMs) {
    if (m_fd < 0) {
        return false;
    }
    const int operation = (kind == LockKind::Shared ? LOCK_SH : LOCK_EX) | LOCK_NB;
    // Polled rather than blocking, so that a holder that never lets go costs a bounded wait.
    constexpr int kStepMs = 5;
    for (int waited = 0;; waited += kStepMs) {
        if (::flock(m_fd, operation) == 0) {
            return true;
        }
        if (errno != EWOULDBLOCK || waited >= waitMs) {
            return false;
        }
        ::usleep(kStepMs * 1000);
    }
}

void SystemFile::Unlock() {
    if (m_fd >= 0) {
        ::flock(m_fd, LOCK_UN);
    }
}

bool SystemFile::IsAt(const std::filesystem::path& path) {
    struct stat mine {};
    struct stat there {};
    return m_fd >= 0 && ::fstat(m_fd, &mine) == 0 && ::lstat(path.c_str(), &there) == 0 &&
           mine.st_dev == there.st_dev && mine.st_ino == there.st_ino;
}

FileStatus ReadRegularFile(const std::filesystem::path& path, std::size_t cap,
                           std::vector<std::uint8_t>& out) {
    return ReadInto(path, cap, out);
}

FileStatus ReadRegularFile(const std::filesystem::path& path, std::size_t cap, std::string& out) {
    return ReadInto(path, cap, out);
}

FileStatus ReadRegularFileLocked(const std::filesystem::path& path, std::size_t cap,
                                 std::vector<std::uint8_t>& out, int waitMs) {
    return ReadInto(path, cap, out, waitMs);
}

FileStatus StatusOf(const std::filesystem::path& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) {
        return FromErrno(errno);
    }
    if (S_ISLNK(st.st_mode)) {
        return FileStatus::Link;
    }
    return S_ISREG(st.st_mode) ? FileStatus::Ok : FileStatus::NotRegular;
}

std::optional<FileIdentity> IdentityOf(const std::filesystem::path& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
        return std::nullopt;
    }
    const auto ns = [](const timespec& t) {
        return static_cast<std::int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
    };
    return FileIdentity{static_cast<std::uint64_t>(st.st_dev),
                        static_cast<std::uint64_t>(st.st_ino),
                        static_cast<std::uint64_t>(st.st_size), ns(st.st_mtim), ns(st.st_ctim)};
}

bool SyncFolder(const std::filesystem::path& folder) {
    if (const int err = Injected(WriteEvent::Sync); err != 0) {
        return false;
    }
    const int fd =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

bool RemoveFile(const std::filesystem::path& path) {
    if (const int err = Injected(WriteEvent::Remove); err != 0) {
        return false;
    }
    return ::unlink(path.c_str()) == 0 || errno == ENOENT;
}

ReplacingFile ReplacingFile::Create(const std::filesystem::path& path) {
    ReplacingFile out;
    out.m_path = path;
    const FileStatus existing = StatusOf(path);
    if (existing == FileStatus::NotRegular) {
        out.m_status = existing;
        return out;
    }
    // The old file's mode, given to the new one; a new file is made 0644 less the umask.
    std::optional<unsigned> permissions;
    if (existing == FileStatus::Ok) {
        SystemFile old = SystemFile::Open(path, SystemFile::Mode::Read);
        if (old.isOpen()) {
            permissions = old.Permissions();
        }
    }
    // A name nobody else is using: created exclusively, so a link or file placed there
    // beforehand is never written through, and two writers never share one.
    const std::string base = path.filename().string() + ".new~";
    FileStatus status = FileStatus::Failed;
    for (unsigned n = static_cast<unsigned>(::getpid()) % 100000, tries = 0; tries < 100;
         ++n, ++tries) {
        std::filesystem::path temp = path;
        temp.replace_filename(base + std::to_string(n));
        SystemFile file =
            SystemFile::Open(temp, SystemFile::Mode::CreateNew, &status, permissions ? 0600 : 0644);
        if (status == FileStatus::Exists) {
            continue;
        }
        if (file.isOpen()) {
            out.m_file = std::move(file);
            out.m_temp = std::move(temp);
            if (permissions && !out.m_file.SetPermissions(*permissions)) {
                out.Fail(FileStatus::Failed);
                return out;
            }
        }
        break;
    }
    out.m_status = status;
    return out;
}

ReplacingFile::ReplacingFile(ReplacingFile&& other) noexcept
    : m_file(std::move(other.m_file)),
      m_path(std::move(other.m_path)),
      m_temp(std::exchange(other.m_temp, {})),
      m_size(other.m_size),
      m_status(other.m_status) {}

ReplacingFile& ReplacingFile::operator=(ReplacingFile&& other) noexcept {
    if (this != &other) {
        Discard();
        m_file = std::move(other.m_file);
        m_path = std::move(other.m_path);
        m_temp = std::exchange(other.m_temp, {});
        m_size = other.m_size;
        m_status = other.m_status;
    }
    return *this;
}

ReplacingFile::~ReplacingFile() {
    Discard();
}

bool ReplacingFile::Write(std::span<const std::uint8_t> bytes) {
    if (!m_file.isOpen()) {
        return false;
    }
    if (!m_file.WriteAt(m_size, bytes)) {
        Fail(m_file.lastStatus());
        return false;
    }
    m_size += bytes.size();
    return true;
}

FileStatus ReplacingFile::Commit() {
    if (!m_file.isOpen()) {
        return m_status == FileStatus::Ok ? FileStatus::Failed : m_status;
    }
    if (!m_file.Sync()) {
        Fail(m_file.lastStatus());
        return m_status;
    }
    m_file.Close();
    std::error_code ec;
    std::filesystem::rename(m_temp, m_path, ec);
    if (ec) {
        Fail(FileStatus::Failed);
        return m_status;
    }
    m_temp.clear();
    SyncFolder(m_path.parent_path());
    return FileStatus::Ok;
}

void ReplacingFile::Discard() {
    m_file.Close();
    if (!m_temp.empty()) {
        std::error_code ec;
        std::filesystem::remove(m_temp, ec);
        m_temp.clear();
    }
}

void ReplacingFile::Fail(FileStatus status) {
    m_status = status == FileStatus::Ok ? FileStatus::Failed : status;
    Discard();
}

FileStatus ReplaceFile(const std::filesystem::path& path, std::span<const std::uint8_t> data) {
    ReplacingFile file = ReplacingFile::Create(path);
    file.Write(data);
    return file.Commit();
}

FileStatus ReplaceFileWithCopy(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::vector<std::uint8_t> bytes;
    // A dictionary cannot pass 4 GiB; the copy is held in memory whole.
    const FileStatus read = ReadRegularFile(from, std::size_t{0xFFFFFFFFu}, bytes);
    if (read != FileStatus::Ok) {
        return read;
    }
    return ReplaceFile(to, bytes);
}

void SetWriteHookForTesting(std::function<int(WriteEvent)> hook) {
    Hook() = std::move(hook);
}

}  // namespace tavimo
