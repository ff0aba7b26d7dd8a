/*
 * Does the program's file work through descriptors: opening, reading, writing, locking, listing
 * and replacing. For a path below a folder registered with AddInstallationFolder, Locate resolves
 * the parent folder without following links and gives its descriptor with the last name, and
 * opening, listing and replacing then act on that pair. A path outside these folders goes to the
 * system as it is, so the folders have to be registered before files in them are used.
 * ReplacingFile builds on SystemFile: it writes a temporary file beside the target, and Commit
 * renames it into place. The registered folders and the refused links are shared between threads
 * under one mutex.
 */
#include "platform/SystemFile.h"

#include "platform/LockFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>

namespace tavimo {
namespace {

// No lock guards the hook, so it has to be set while no other thread is writing.
std::function<int(WriteEvent)>& Hook() {
    static std::function<int(WriteEvent)> hook;
    return hook;
}

// The hook's verdict for one call: 0 to go on, or the error to fail with.
int Injected(WriteEvent event) {
    const auto& hook = Hook();
    return hook ? hook(event) : 0;
}

namespace fs = std::filesystem;

// A descriptor closed with the object; AT_FDCWD (negative) is never closed.
class Fd {
  public:
    Fd() = default;
    explicit Fd(int fd) : m_fd(fd) {}
    Fd(Fd&& other) noexcept : m_fd(std::exchange(other.m_fd, -1)) {}
    Fd& operator=(Fd&& other) noexcept {
        if (this != &other) {
            Reset();
            m_fd = std::exchange(other.m_fd, -1);
        }
        return *this;
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    ~Fd() { Reset(); }
    int get() const { return m_fd; }
    int Release() { return std::exchange(m_fd, -1); }
    // AT_FDCWD is negative yet counts as valid here; code that needs a descriptor of its own tests
    // get() >= 0 instead.
    bool valid() const { return m_fd >= 0 || m_fd == AT_FDCWD; }
    void Reset() {
        if (m_fd >= 0) {
            ::close(m_fd);
        }
        m_fd = -1;
    }

  private:
    int m_fd = -1;
};

// The registered installation folders and the links met inside them, both guarded by `mutex`. The
// mutex is not recursive, so InsideOf, NoteRefused and LinkOnPath must not be called while it is
// held.
struct Confinement {
    std::mutex mutex;
    std::vector<fs::path> folders;
    std::vector<fs::path> refused;
};

Confinement& Confined() {
    static Confinement confinement;
    return confinement;
}

// Set for a run that may only read its installations.
std::atomic<bool> g_readOnlyInstallations{false};

// Makes OpenBeneath skip openat2, so that the walk can be exercised on a kernel that has the call.
std::atomic<bool> g_walkOnly{false};

// `path` made absolute and lexically normal, without a trailing separator.
fs::path Normal(const fs::path& path) {
    std::error_code ec;
    fs::path out = fs::absolute(path, ec);
    if (ec) {
        out = path;
    }
    out = out.lexically_normal();
    // "/a/b/" has an empty last name and becomes "/a/b"; "/" has no relative part and stays as it
    // is. Without this the same folder could be registered twice, and the last name of a path
    // could come out empty.
    if (!out.has_filename() && out.has_relative_path()) {
        out = out.parent_path();
    }
    return out;
}

// The innermost installation folder strictly above `path`, with the names below it.
struct Inside {
    fs::path root;
    fs::path rest;
};

// The comparison is by text alone and touches no file, so it works for paths that do not exist
// yet. The folder itself is not inside: its relative path is ".".
std::optional<Inside> InsideOf(const fs::path& path) {
    const fs::path normal = Normal(path);
    std::optional<Inside> best;
    Confinement& c = Confined();
    const std::lock_guard lock(c.mutex);
    for (const fs::path& folder : c.folders) {
        fs::path rest = normal.lexically_relative(folder);
        if (rest.empty() || rest == "." || *rest.begin() == "..") {
            continue;
        }
        // All matching folders are prefixes of the same path, so the longest text is the
        // innermost. With /opt/t and /opt/t/data registered, /opt/t/data/x.bin gives the root
        // /opt/t/data and the rest x.bin.
        if (!best || folder.native().size() > best->root.native().size()) {
            best = Inside{folder, std::move(rest)};
        }
    }
    return best;
}

void NoteRefused(const fs::path& link) {
    Confinement& c = Confined();
    const std::lock_guard lock(c.mutex);
    // A link met many times is kept once, until TakeRefusedFolderLinks empties the list.
    if (std::find(c.refused.begin(), c.refused.end(), link) == c.refused.end()) {
        c.refused.push_back(link);
    }
}

// Opens the folder `rest` below the folder `root` one name at a time, refusing a link at any
// name (ELOOP), optionally making missing folders: the walk for systems without openat2.
int WalkBeneath(int root, const fs::path& rest, int flags, bool make) {
    // A duplicate, so that the walk can close each folder as it steps down while `root` stays the
    // caller's.
    Fd current(::fcntl(root, F_DUPFD_CLOEXEC, 0));
    if (!current.valid()) {
        return -1;
    }
    std::vector<fs::path> names;
    for (const fs::path& name : rest) {
        if (name != "." && !name.empty()) {
            names.push_back(name);
        }
    }
    for (std::size_t i = 0; i < names.size(); ++i) {
        const char* name = names[i].c_str();
        // Going up could leave the root, so it is refused with the error that openat2 gives for
        // the same case under RESOLVE_BENEATH.
        if (names[i] == "..") {
            errno = EXDEV;
            return -1;
        }
        // A name that exists already is fine here, whatever it is: the open below demands a real
        // folder and fails for a file or a link.
        if (make && ::mkdirat(current.get(), name, 0777) != 0 && errno != EEXIST) {
            return -1;
        }
        // Folders on the way are only passed through, which O_PATH allows without read permission;
        // the caller's flags apply to the last name.
        const int open = i + 1 == names.size() ? flags : O_PATH;
        Fd next(::openat(current.get(), name, open | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (!next.valid()) {
            // With O_DIRECTORY a link can be reported as ENOTDIR, which would later read as "not
            // found". The name is looked at again so that a link gives ELOOP, and the first error
            // is saved because fstatat may overwrite errno.
            const int err = errno;
            struct stat st {};
            if (::fstatat(current.get(), name, &st, AT_SYMLINK_NOFOLLOW) == 0 &&
                S_ISLNK(st.st_mode)) {
                errno = ELOOP;
            } else {
                errno = err;
            }
            return -1;
        }
        current = std::move(next);
    }
    // No names were left, so `current` is still the duplicate of the root, with the root's own
    // access mode. Opening "." gives a descriptor with the flags asked for.
    if (names.empty() && flags != O_PATH) {
        return ::openat(current.get(), ".", flags | O_DIRECTORY | O_CLOEXEC);
    }
    return current.Release();
}

// The same with openat2, which refuses a link at any name in one call; falls back to the walk
// where the kernel lacks it (before 5.6) or a filter forbids it.
int OpenBeneath(int root, const fs::path& rest, int flags) {
    if (!g_walkOnly.load()) {
        struct open_how how {};
        how.flags = static_cast<std::uint64_t>(flags | O_DIRECTORY | O_CLOEXEC);
        how.resolve = RESOLVE_NO_SYMLINKS | RESOLVE_BENEATH;
        const long fd = ::syscall(SYS_openat2, root, rest.c_str(), &how, sizeof how);
        // These four errors can mean that the call or its arguments are not supported or not
        // permitted, so the walk gets its turn. Others, such as ELOOP or ENOENT, are the answer
        // about the path itself and are returned with errno untouched.
        if (fd >= 0 || (errno != ENOSYS && errno != EPERM && errno != E2BIG && errno != EINVAL)) {
            return static_cast<int>(fd);
        }
    }
    return WalkBeneath(root, rest, flags, false);
}

// Where the last name of a path is resolved: the folder descriptor (AT_FDCWD for a path below
// no installation, whose whole text is then the name) and the name.
struct Place {
    Fd folder;
    std::string name;
    int error = 0;  // errno of a failed resolution
    bool ok() const { return error == 0; }
};

// Only the folders above the last name are resolved. The last name may be missing or a link, so
// callers pass O_NOFOLLOW or AT_SYMLINK_NOFOLLOW themselves, and they test ok() before using the
// folder.
Place Locate(const fs::path& path) {
    Place place;
    const std::optional<Inside> inside = InsideOf(path);
    if (!inside) {
        place.folder = Fd(AT_FDCWD);
        place.name = path.native();
        return place;
    }
    // The installation folder itself is opened the ordinary way, so it may be reached through
    // links; the refusal of links starts below it.
    Fd root(::open(inside->root.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!root.valid()) {
        place.error = errno;
        return place;
    }
    place.name = inside->rest.filename().native();
    const fs::path parent = inside->rest.parent_path();
    // The file lies directly in the installation folder, so there is nothing to walk and the root
    // descriptor is the folder.
    if (parent.empty()) {
        place.folder = std::move(root);
        return place;
    }
    place.folder = Fd(OpenBeneath(root.get(), parent, O_PATH));
    if (!place.folder.valid()) {
        place.error = errno;
        // ELOOP does not say which name was the link, so the path is searched again to note it.
        // The link may be gone by then; nothing is noted in that case, but the error stays.
        if (place.error == ELOOP) {
            if (const auto link = LinkOnPath(path)) {
                NoteRefused(*link);
            }
        }
    }
    return place;
}

constexpr char kTemporaryMark[] = ".new~";
constexpr std::size_t kTemporaryMarkSize = sizeof kTemporaryMark - 1;

// The writer's process id in a temporary file's name "<name>.new~<id>" or "<name>.new~<id>.<n>".
std::optional<long> WriterOf(std::string_view name) {
    // "a.dat.new~812" and "a.dat.new~812.3" both give 812. The last mark counts, and a name that
    // starts with the mark names no target file and is left alone.
    const std::size_t mark = name.rfind(kTemporaryMark);
    if (mark == std::string_view::npos || mark == 0) {
        return std::nullopt;
    }
    std::string_view rest = name.substr(mark + kTemporaryMarkSize);
    if (const std::size_t dot = rest.find('.'); dot != std::string_view::npos) {
        const std::string_view count = rest.substr(dot + 1);
        if (count.empty() || count.find_first_not_of("0123456789") != std::string_view::npos) {
            return std::nullopt;
        }
        rest = rest.substr(0, dot);
    }
    // Nine digits at most keep the number within the range of a 32-bit pid_t, and the digit check
    // means that stol cannot throw.
    if (rest.empty() || rest.size() > 9 ||
        rest.find_first_not_of("0123456789") != std::string_view::npos) {
        return std::nullopt;
    }
    return std::stol(std::string(rest));
}

// Removes, from the folder of `path`, the temporary files of replacing writers that were
// killed: the writer's process is gone and no one holds the file locked. A regular file only.
void RemoveAbandonedTemporaries(const fs::path& path) {
    const Place place = Locate(path);
    if (!place.ok()) {
        return;
    }
    // The descriptor from Locate may be O_PATH, which cannot be listed, so the folder is opened
    // once more for reading through it.
    Fd folder(place.folder.get() == AT_FDCWD
                  ? ::open(path.has_parent_path() ? path.parent_path().c_str() : ".",
                           O_RDONLY | O_DIRECTORY | O_CLOEXEC)
                  : ::openat(place.folder.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.get() < 0) {
        return;
    }
    // fdopendir takes over the descriptor it is given and closedir closes it. The listing gets a
    // duplicate, because `folder` is still needed to open and unlink the names found.
    const int listFd = ::fcntl(folder.get(), F_DUPFD_CLOEXEC, 0);
    DIR* list = listFd >= 0 ? ::fdopendir(listFd) : nullptr;
    if (list == nullptr) {
        if (listFd >= 0) {
            ::close(listFd);
        }
        return;
    }
    std::vector<std::string> abandoned;
    while (const dirent* entry = ::readdir(list)) {
        const std::optional<long> writer = WriterOf(entry->d_name);
        // EPERM too says that the process is there.
        if (!writer || *writer <= 0 || ::kill(static_cast<pid_t>(*writer), 0) == 0 ||
            errno != ESRCH) {
            continue;
        }
        abandoned.emplace_back(entry->d_name);
    }
    ::closedir(list);
    // Removal waits until the listing is closed, so that the folder is not changed while readdir
    // goes through it.
    for (const std::string& name : abandoned) {
        const Fd file(::openat(folder.get(), name.c_str(),
                               O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
        struct stat st {};
        // A writer that is alive holds the lock taken in ReplacingFile::Create, so getting it here
        // shows that the file is abandoned. The lock is kept until `file` closes, after the
        // unlink.
        if (file.get() >= 0 && ::fstat(file.get(), &st) == 0 && S_ISREG(st.st_mode) &&
            ::flock(file.get(), LOCK_EX | LOCK_NB) == 0) {
            ::unlinkat(folder.get(), name.c_str(), 0);
        }
    }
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
        // Comes from a path that tries to climb out of its installation folder through "..".
        case EXDEV:
            return FileStatus::Denied;
        case EISDIR:
        // Opening a socket, or a device with nothing behind it, gives ENXIO; opening a folder for
        // writing gives EISDIR.
        case ENXIO:
            return FileStatus::NotRegular;
        default:
            return FileStatus::Failed;
    }
}

// Reads a whole file of at most `cap` bytes into a vector or a string. A negative lockWaitMs reads
// without locks; otherwise a shared byte lock on the lock file and then a shared flock on the file
// itself are taken first. `out` is empty after a failure.
template <class Buffer>
FileStatus ReadInto(const std::filesystem::path& path, std::size_t cap, Buffer& out,
                    int lockWaitMs = -1) {
    out.clear();
    FileStatus status = FileStatus::Ok;
    // The readers' byte of the lock file beside it (which file servers keep for every machine),
    // where one is; none is made for a read.
    LockFileHold hold;
    if (lockWaitMs >= 0) {
        hold = LockFileHold::Take(LockFileBeside(path), kDictionaryLockByte,
                                  SystemFile::LockKind::Shared, lockWaitMs, false);
        // Unavailable means that there is no lock file or that it may not be opened, and the flock
        // below then has to do alone. Busy or Refused ends the read, since a writer may be at
        // work.
        if (!hold.held() && hold.outcome() != LockFileHold::Outcome::Unavailable) {
            return FileStatus::Failed;
        }
    }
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
        // The buffer is full, so the file is longer than its size said. With a cap of 10 the
        // buffer never passes 11 bytes: once the 11th is filled, the file is too large. Below that
        // it grows by 4096 bytes at a time, up to cap + 1.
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
        // Closing the old descriptor first also gives up the locks that belong to it, unless a
        // duplicate still keeps them.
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
    // Refused before anything is opened, so that a read-only run neither creates nor truncates.
    // The status is Denied, upon which the lock file code tries again with Mode::Read and settles
    // for shared locks.
    if (mode != Mode::Read && g_readOnlyInstallations.load() && InsideOf(path)) {
        if (status != nullptr) {
            *status = FileStatus::Denied;
        }
        file.m_status = FileStatus::Denied;
        return file;
    }
    const Place place = Locate(path);
    const int fd = place.ok() ? ::openat(place.folder.get(), place.name.c_str(), flags,
                                         static_cast<mode_t>(permissions))
                              : -1;
    if (fd < 0) {
        result = FromErrno(place.ok() ? errno : place.error);
    } else {
        // The checks run on the open descriptor, not on the path, so the file checked is the file
        // used even if the name is given to another meanwhile.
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
    // A read may return fewer bytes than asked for, so it goes on until all are there. Reaching
    // the end of the file first is a failure, and the buffer may then be partly filled.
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
        // pread leaves the descriptor's own position alone, so reads at different offsets do not
        // disturb one another. A result of 0 is the end of the file, not an error; a signal just
        // repeats the call.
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
    // The hook is asked once for a whole call, before any byte is written, so an injected failure
    // leaves the file as it was.
    if (const int err = Injected(WriteEvent::Write); err != 0) {
        m_status = FromErrno(err);
        return false;
    }
    // pwrite may take only part of the bytes; the rest follows at the offset moved on by `done`.
    // When a later part fails, the earlier parts stay in the file.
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
    // fdatasync writes the data and what is needed to read it back, such as a changed size, but
    // may leave out the times. The name in the folder is not covered; SyncFolder is for that.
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
    // Counts as a write for the hook, so there is no separate event for a change of length.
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
    // Keeps the permission bits with set-user-ID, set-group-ID and sticky, and drops the file type
    // that st_mode also holds.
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
    // With waitMs 12 the lock is tried at 0, 5, 10 and 15 ms and then given up, so the wait can
    // run over by less than one step. With 0 it is tried once. An error other than EWOULDBLOCK
    // ends the wait at once.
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

namespace {

// Describes one byte counted from the start of the file. `struct` has to be written out because
// the plain name flock is the function. The byte need not exist: a lock past the end of the file
// is allowed and does not make it longer.
struct flock ByteRange(std::uint64_t offset, short type) {
    struct flock range {};
    range.l_type = type;
    range.l_whence = SEEK_SET;
    range.l_start = static_cast<off_t>(offset);
    range.l_len = 1;
    range.l_pid = 0;  // required by open-file-description locks
    return range;
}

}  // namespace

bool SystemFile::LockByte(std::uint64_t offset, LockKind kind, int waitMs) {
    if (m_fd < 0) {
        return false;
    }
    // A shared lock needs a descriptor open for reading and an exclusive one a descriptor open for
    // writing; otherwise fcntl fails and the loop ends without waiting.
    struct flock range = ByteRange(offset, kind == LockKind::Shared ? F_RDLCK : F_WRLCK);
    // Polled rather than blocking, so that a holder that never lets go costs a bounded wait;
    // the steps grow, so that a lock kept by a file server is not asked for every few ms.
    int stepMs = 1;
    // The pauses are 1, 2, 4, 8, 16, 32 and then 50 ms. With waitMs 10 the lock is tried after 0,
    // 1, 3, 7 and 15 ms, so the last pause may run past the limit.
    for (int waited = 0;;) {
        // The lock belongs to the open file description, not to the process: closing another
        // descriptor of the same file does not drop it, and two separate opens in one process do
        // conflict.
        if (::fcntl(m_fd, F_OFD_SETLK, &range) == 0) {
            return true;
        }
        if ((errno != EAGAIN && errno != EACCES && errno != EINTR) || waited >= waitMs) {
            return false;
        }
        ::usleep(static_cast<useconds_t>(stepMs) * 1000);
        waited += stepMs;
        stepMs = std::min(stepMs * 2, 50);
    }
}

void SystemFile::UnlockByte(std::uint64_t offset) {
    if (m_fd >= 0) {
        struct flock range = ByteRange(offset, F_UNLCK);
        ::fcntl(m_fd, F_OFD_SETLK, &range);
    }
}

bool SystemFile::ByteLockedElsewhere(std::uint64_t offset, LockKind kind) {
    if (m_fd < 0) {
        return false;
    }
    // F_OFD_GETLK sets no lock. It turns l_type into F_UNLCK when the lock asked about could be
    // had, and otherwise describes one that stands in the way. Locks held through this descriptor
    // do not count, a Shared question finds exclusive locks only, and a failed call gives false.
    struct flock range = ByteRange(offset, kind == LockKind::Shared ? F_RDLCK : F_WRLCK);
    return ::fcntl(m_fd, F_OFD_GETLK, &range) == 0 && range.l_type != F_UNLCK;
}

// Tells whether the path still names the open file, by device and inode number. After the file was
// removed or replaced it gives false, and so does a link at the path, even one that leads to this
// file.
bool SystemFile::IsAt(const std::filesystem::path& path) {
    struct stat mine {};
    struct stat there {};
    const Place place = Locate(path);
    return m_fd >= 0 && place.ok() && ::fstat(m_fd, &mine) == 0 &&
           ::fstatat(place.folder.get(), place.name.c_str(), &there, AT_SYMLINK_NOFOLLOW) == 0 &&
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
    // Each of the two locks may wait up to waitMs, so the whole call can take about twice as long.
    return ReadInto(path, cap, out, waitMs);
}

// Describes the last name itself without opening it, so no read permission on the file is needed.
// A folder gives NotRegular, which MakeFolders relies on.
FileStatus StatusOf(const std::filesystem::path& path) {
    struct stat st {};
    const Place place = Locate(path);
    if (!place.ok()) {
        return FromErrno(place.error);
    }
    if (::fstatat(place.folder.get(), place.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
        return FromErrno(errno);
    }
    if (S_ISLNK(st.st_mode)) {
        return FileStatus::Link;
    }
    return S_ISREG(st.st_mode) ? FileStatus::Ok : FileStatus::NotRegular;
}

std::optional<FileIdentity> IdentityOf(const std::filesystem::path& path) {
    struct stat st {};
    const Place place = Locate(path);
    if (!place.ok() ||
        ::fstatat(place.folder.get(), place.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 ||
        !S_ISREG(st.st_mode)) {
        return std::nullopt;
    }
    // Whole nanoseconds in one number: 2 s and 5 ns become 2000000005. Two changes within the same
    // second can so be told apart where the file system keeps finer times.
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
    Fd fd;
    // An installation folder is not inside itself, so it is opened here by its path like a folder
    // elsewhere. An empty path, the parent of a bare file name, stands for the current directory.
    if (folder.empty() || !InsideOf(folder)) {
        fd = Fd(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    } else {
        const Place place = Locate(folder);
        if (place.ok()) {
            fd = Fd(::openat(place.folder.get(), place.name.c_str(),
                             O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        }
    }
    return fd.get() >= 0 && ::fsync(fd.get()) == 0;
}

void AddInstallationFolder(const std::filesystem::path& folder) {
    // Stored in the same form that InsideOf gives the paths it compares; a folder kept as it was
    // typed, relative or with "..", would not match.
    const fs::path normal = Normal(folder);
    Confinement& c = Confined();
    const std::lock_guard lock(c.mutex);
    if (std::find(c.folders.begin(), c.folders.end(), normal) == c.folders.end()) {
        c.folders.push_back(normal);
    }
}

// Gives the link nearest to the installation folder, looking at one name after another from there
// down. A name that cannot be looked at ends the search with nothing, since what lies below it
// cannot be reached either.
std::optional<std::filesystem::path> LinkOnPath(const std::filesystem::path& path) {
    const std::optional<Inside> inside = InsideOf(path);
    if (!inside) {
        return std::nullopt;
    }
    fs::path at = inside->root;
    for (const fs::path& name : inside->rest) {
        at /= name;
        struct stat st {};
        if (::lstat(at.c_str(), &st) != 0) {
            return std::nullopt;
        }
        if (S_ISLNK(st.st_mode)) {
            return at;
        }
    }
    return std::nullopt;
}

std::vector<std::filesystem::path> TakeRefusedFolderLinks() {
    Confinement& c = Confined();
    const std::lock_guard lock(c.mutex);
    // Hands over the list and leaves an empty one in a single step under the mutex, so that each
    // noted link is reported once.
    return std::exchange(c.refused, {});
}

FileStatus MakeFolders(const std::filesystem::path& folder) {
    const std::optional<Inside> inside = InsideOf(folder);
    if (inside && g_readOnlyInstallations.load()) {
        // Nothing may be made in a read-only run, so a folder that is already there is the only
        // success. StatusOf does not follow a link at the last name, so such a link gives Denied
        // although is_directory would accept it.
        return StatusOf(folder) == FileStatus::NotRegular && fs::is_directory(folder)
                   ? FileStatus::Ok
                   : FileStatus::Denied;
    }
    if (!inside) {
        std::error_code ec;
        fs::create_directories(folder, ec);
        // What counts is that the folder is there afterwards, so the error of create_directories
        // is not looked at by itself.
        return fs::is_directory(folder, ec) ? FileStatus::Ok : FileStatus::Failed;
    }
    Fd root(::open(inside->root.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!root.valid()) {
        return FromErrno(errno);
    }
    // Makes and enters one folder at a time. When it fails half way, the folders made so far stay.
    const Fd made(WalkBeneath(root.get(), inside->rest, O_PATH, true));
    if (!made.valid()) {
        const int err = errno;
        if (err == ELOOP) {
            if (const auto link = LinkOnPath(folder)) {
                NoteRefused(*link);
            }
        }
        return FromErrno(err);
    }
    return FileStatus::Ok;
}

std::optional<std::vector<FolderEntry>> ListFolder(const std::filesystem::path& folder,
                                                   FileStatus* status) {
    FileStatus result = FileStatus::Ok;
    Fd fd;
    if (!InsideOf(folder)) {
        fd = Fd(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (fd.get() < 0) {
            result = FromErrno(errno);
        }
    } else {
        const Place place = Locate(folder);
        if (!place.ok()) {
            result = FromErrno(place.error);
        } else {
            fd = Fd(::openat(place.folder.get(), place.name.c_str(),
                             O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
            if (fd.get() < 0) {
                // Kept before fstatat can change errno. The folder's own name is the one that
                // Locate leaves unchecked, so a link there has to be noted here.
                const int err = errno;
                struct stat st {};
                if (::fstatat(place.folder.get(), place.name.c_str(), &st, AT_SYMLINK_NOFOLLOW) ==
                        0 &&
                    S_ISLNK(st.st_mode)) {
                    NoteRefused(Normal(folder));
                    result = FileStatus::Link;
                } else {
                    result = FromErrno(err);
                }
            }
        }
    }
    if (status != nullptr) {
        *status = result;
    }
    if (result != FileStatus::Ok) {
        return std::nullopt;
    }
    // On success the listing owns the descriptor, which is why `fd` lets go of it below; on
    // failure `fd` still owns it and closes it on return.
    DIR* list = ::fdopendir(fd.get());
    if (list == nullptr) {
        if (status != nullptr) {
            *status = FileStatus::Failed;
        }
        return std::nullopt;
    }
    fd.Release();  // closed with the listing
    std::vector<FolderEntry> entries;
    while (const dirent* entry = ::readdir(list)) {
        const std::string_view name = entry->d_name;
        if (name == "." || name == "..") {
            continue;
        }
        struct stat st {};
        // The entry is looked at without following links, so a link to a folder is listed as not
        // being one, and a recursive caller does not descend through it. An entry that vanished
        // meanwhile is listed the same way.
        const bool isFolder =
            ::fstatat(::dirfd(list), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISDIR(st.st_mode);
        entries.push_back({std::string(name), isFolder});
    }
    ::closedir(list);
    return entries;
}

void SetInstallationsReadOnly(bool readOnly) {
    g_readOnlyInstallations.store(readOnly);
}

bool InstallationsReadOnly() {
    return g_readOnlyInstallations.load();
}

void UseNameByNameWalkForTesting(bool walk) {
    g_walkOnly.store(walk);
}

bool RemoveFile(const std::filesystem::path& path) {
    if (const int err = Injected(WriteEvent::Remove); err != 0) {
        return false;
    }
    if (g_readOnlyInstallations.load() && InsideOf(path)) {
        return false;
    }
    // A file that is already gone counts as removed.
    return ::unlink(path.c_str()) == 0 || errno == ENOENT;
}

// Starts a replacement: the target stays untouched until Commit, and all writes go to a temporary
// file in the same folder, because a rename cannot cross file systems. The caller learns of a
// failure here from the status, or from Commit, which returns it.
ReplacingFile ReplacingFile::Create(const std::filesystem::path& path) {
    ReplacingFile out;
    out.m_path = path;
    const FileStatus existing = StatusOf(path);
    // A folder, FIFO or device is not replaced. A link as the last name passes: the rename in
    // Commit then puts the new file in place of the link and leaves the file it led to alone.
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
    RemoveAbandonedTemporaries(path);
    // A name nobody else is using: created exclusively, so a link or file placed there
    // beforehand is never written through, and two writers never share one. The process id
    // comes first, so that a later writer can tell whether the writer is still running; a
    // second writer of the same process adds a count.
    const std::string base = path.filename().string() + kTemporaryMark + std::to_string(::getpid());
    FileStatus status = FileStatus::Failed;
    for (unsigned tries = 0; tries < 100; ++tries) {
        std::filesystem::path temp = path;
        // For a.dat and process 812 the names tried are a.dat.new~812, a.dat.new~812.1,
        // a.dat.new~812.2 and so on, in the form that WriterOf takes apart.
        temp.replace_filename(tries == 0 ? base : base + "." + std::to_string(tries));
        // When an old mode is to be copied, the file starts as 0600, so that no other user can
        // open it before that mode is set.
        SystemFile file =
            SystemFile::Open(temp, SystemFile::Mode::CreateNew, &status, permissions ? 0600 : 0644);
        if (status == FileStatus::Exists) {
            continue;
        }
        if (file.isOpen()) {
            // Held until the file is closed: a writer in another process namespace, whose id
            // means nothing here, is still seen as alive.
            file.TryLock();
            out.m_file = std::move(file);
            out.m_temp = std::move(temp);
            // A replacement that cannot get the old file's mode is given up, since it might be
            // readable by more or fewer users than before.
            if (permissions && !out.m_file.SetPermissions(*permissions)) {
                out.Fail(FileStatus::Failed);
                return out;
            }
        }
        break;
    }
    // Ok if a temporary file was opened; otherwise the error of the last try, which is Exists when
    // all 100 names were taken.
    out.m_status = status;
    return out;
}

// The path of the temporary file is exchanged for an empty one, because a moved-from path need not
// be empty and the other object's destructor would then remove the file that this one now owns.
ReplacingFile::ReplacingFile(ReplacingFile&& other) noexcept
    : m_file(std::move(other.m_file)),
      m_path(std::move(other.m_path)),
      m_temp(std::exchange(other.m_temp, {})),
      m_size(other.m_size),
      m_status(other.m_status) {}

ReplacingFile& ReplacingFile::operator=(ReplacingFile&& other) noexcept {
    if (this != &other) {
        // The replacement this object was writing is dropped uncommitted before the other one is
        // taken over.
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
    // Appends at m_size, the number of bytes written so far. A failure closes and removes the
    // temporary file, so later writes return false and Commit reports the first error.
    if (!m_file.WriteAt(m_size, bytes)) {
        Fail(m_file.lastStatus());
        return false;
    }
    m_size += bytes.size();
    return true;
}

FileStatus ReplacingFile::Commit() {
    // Nothing is open after a failure, a commit or a move. A second Commit after a successful one
    // gives Failed, as m_status is still Ok then.
    if (!m_file.isOpen()) {
        return m_status == FileStatus::Ok ? FileStatus::Failed : m_status;
    }
    // The data must be on the disk before the rename. In the other order a power cut could leave
    // the target's name on an empty or partial file, with the old content gone.
    if (!m_file.Sync()) {
        Fail(m_file.lastStatus());
        return m_status;
    }
    m_file.Close();
    const Place from = Locate(m_temp);
    const Place to = Locate(m_path);
    if (!from.ok() || !to.ok() ||
        ::renameat(from.folder.get(), from.name.c_str(), to.folder.get(), to.name.c_str()) != 0) {
        // Fail removes the temporary file through m_temp, which is still set here; the old target
        // is as it was.
        Fail(FileStatus::Failed);
        return m_status;
    }
    // The name now belongs to no temporary file, so Discard has nothing to remove.
    m_temp.clear();
    // Makes the rename itself last through a power cut. Its result does not change the outcome,
    // since the new file is already in place.
    SyncFolder(m_path.parent_path());
    return FileStatus::Ok;
}

// Runs from the destructor, from move assignment and from Fail, and may run more than once: after
// the first time no file is open and m_temp is empty. This is how a replacement without a Commit
// leaves the old file as it was.
void ReplacingFile::Discard() {
    m_file.Close();
    if (!m_temp.empty()) {
        const Place place = Locate(m_temp);
        if (place.ok()) {
            ::unlinkat(place.folder.get(), place.name.c_str(), 0);
        }
        m_temp.clear();
    }
}

void ReplacingFile::Fail(FileStatus status) {
    // Ok is turned into Failed, so that Commit cannot report success for a replacement that was
    // given up.
    m_status = status == FileStatus::Ok ? FileStatus::Failed : status;
    Discard();
}

FileStatus ReplaceFile(const std::filesystem::path& path, std::span<const std::uint8_t> data) {
    ReplacingFile file = ReplacingFile::Create(path);
    // The result need not be tested: a failed write closes the file and keeps its status, and
    // Commit then returns that status without renaming.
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
    // An empty function takes the hook away, and writes then go straight to the system.
    Hook() = std::move(hook);
}

}  // namespace tavimo
