/*
 * Claims an installation for one process with two locks held together: a flock on the progdata
 * folder and a byte lock in a lock file inside it. Acquire takes the folder lock first, then the
 * byte lock, and then writes machine, pid and start time into the file as text. When either lock
 * is refused because another holds it, that text is read back to tell the caller who the holder
 * is. The locks alone decide ownership: Release leaves the text in place, so a description may
 * outlive its holder.
 */
#include "FileInstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <sstream>
#include <thread>
#include <vector>

#include "platform/LockFile.h"

namespace tavimo {
namespace {

constexpr const char* kHolderHeading = "Tavimo installation lock";
constexpr std::size_t kHolderCap = 4096;

// The start as the refusal shows it: the time alone today, the date before it otherwise.
std::string SinceText(std::time_t started) {
    std::tm then{};
    std::tm today{};
    const std::time_t now = std::time(nullptr);
    if (localtime_r(&started, &then) == nullptr || localtime_r(&now, &today) == nullptr) {
        return {};
    }
    char text[96];
    // Both the year and the day of the year must match, since day 40 of last year is not today.
    if (then.tm_year == today.tm_year && then.tm_yday == today.tm_yday) {
        std::snprintf(text, sizeof text, "%02d:%02d", then.tm_hour, then.tm_min);
    } else {
        std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d", then.tm_year + 1900,
                      then.tm_mon + 1, then.tm_mday, then.tm_hour, then.tm_min);
    }
    return text;
}

// Signal 0 delivers nothing and only tests that the process exists. Only ESRCH counts as gone, so
// a process of another user (EPERM) is still alive. The check for a positive pid matters because
// kill takes zero and negative numbers as process groups.
bool ProcessGone(long pid) {
    return pid > 0 && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

}  // namespace

std::string FileInstanceLock::DescribeHolder(const std::string& machine, long pid,
                                             std::time_t started) {
    std::ostringstream out;
    out << kHolderHeading << "\nmachine=" << machine << "\npid=" << pid
        << "\nstarted=" << static_cast<long long>(started) << '\n';
    return out.str();
}

// Reads back what DescribeHolder writes. The heading must match exactly and all three values must
// be present, so an empty or half-written file gives no holder; unknown keys and lines without '='
// are skipped.
std::optional<FileInstanceLock::Described> FileInstanceLock::ReadHolder(
    const std::string& content) {
    std::istringstream in(content);
    std::string line;
    if (!std::getline(in, line) || line != kHolderHeading) {
        return std::nullopt;
    }
    Described d;
    bool haveMachine = false;
    bool havePid = false;
    bool haveStart = false;
    while (std::getline(in, line)) {
        const auto eq = line.find('=');
        if (eq == std::string::npos) {
            continue;
        }
        const std::string key = line.substr(0, eq);
        const std::string value = line.substr(eq + 1);
        try {
            if (key == "machine" && !value.empty() && value.size() <= 255) {
                d.machine = value;
                haveMachine = true;
            } else if (key == "pid") {
                // stol throws on text that is no number or is out of range, which the catch below
                // turns into no holder.
                d.pid = std::stol(value);
                havePid = d.pid > 0;
            } else if (key == "started") {
                d.started = static_cast<std::time_t>(std::stoll(value));
                haveStart = true;
            }
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }
    if (!haveMachine || !havePid || !haveStart) {
        return std::nullopt;
    }
    return d;
}

std::string FileInstanceLock::MachineName() {
    char name[256] = {};
    if (::gethostname(name, sizeof name - 1) != 0 || name[0] == '\0') {
        return "localhost";
    }
    return name;
}

std::optional<LockHolder> FileInstanceLock::LiveHolder() {
    if (!m_lockFile.isOpen()) {
        return std::nullopt;
    }
    std::vector<char> bytes(kHolderCap);
    const auto got = m_lockFile.ReadSome(0, bytes.data(), bytes.size());
    if (!got) {
        return std::nullopt;
    }
    const auto d = ReadHolder(std::string(bytes.data(), *got));
    // A pid means something only on its own machine, so a description from another machine is
    // taken as live without a test.
    if (!d || (d->machine == MachineName() && ProcessGone(d->pid))) {
        return std::nullopt;
    }
    return LockHolder{d->machine, d->pid, SinceText(d->started)};
}

LockResult FileInstanceLock::Acquire(const std::filesystem::path& installFolder) {
    // m_fd is set only once both locks are held, so a repeated call changes nothing.
    if (m_fd >= 0) {
        return LockResult::Acquired;
    }
    m_holder.reset();
    // The folder itself, not a file in it: nothing can be deleted or replaced to release it,
    // and a link in place of progdata is refused.
    const std::filesystem::path path = installFolder / "progdata";
    const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        return LockResult::Unavailable;
    }
    // The lock file, opened without following a link and only as a regular file; made when
    // missing (another process making it at the same moment is met as Exists and opened).
    const std::filesystem::path lockPath = path / kLockFileName;
    FileStatus status = FileStatus::Ok;
    // If the file is missing and another process creates it first, CreateNew reports Exists and
    // the next round opens that file.
    for (int attempt = 0; attempt < 3 && !m_lockFile.isOpen(); ++attempt) {
        m_lockFile = SystemFile::Open(lockPath, SystemFile::Mode::ReadWrite, &status);
        if (!m_lockFile.isOpen() && status == FileStatus::NotFound) {
            m_lockFile = SystemFile::Open(lockPath, SystemFile::Mode::CreateNew, &status, 0666);
        }
        if (status != FileStatus::NotFound && status != FileStatus::Exists) {
            break;
        }
    }
    if (!m_lockFile.isOpen()) {
        ::close(fd);
        return LockResult::Unavailable;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved at once, because close may change errno.
        const int err = errno;
        ::close(fd);
        if (err == EWOULDBLOCK) {
            // Must come before the lock file is closed, since LiveHolder reads through it.
            m_holder = LiveHolder();
        }
        m_lockFile.Close();
        return err == EWOULDBLOCK ? LockResult::HeldElsewhere : LockResult::Unavailable;
    }
    // A holder of this machine that is ending lets go within moments; one of another machine
    // (or a live one here) keeps the installation.
    bool locked = m_lockFile.LockByte(kInstallationLockByte, SystemFile::LockKind::Exclusive, 0);
    if (!locked && !LiveHolder()) {
        locked = m_lockFile.LockByte(kInstallationLockByte, SystemFile::LockKind::Exclusive, 1000);
    }
    if (!locked) {
        m_holder = LiveHolder();
        ::flock(fd, LOCK_UN);
        ::close(fd);
        m_lockFile.Close();
        return LockResult::HeldElsewhere;
    }
    m_fd = fd;
    // Whatever an earlier holder left in the file is replaced by this one.
    const std::string description =
        DescribeHolder(MachineName(), static_cast<long>(::getpid()),
                       std::chrono::system_clock::to_time_t(std::chrono::system_clock::now()));
    // Emptied first, or a shorter description would leave the tail of a longer one behind it.
    m_lockFile.Truncate(0);
    m_lockFile.WriteAt(
        0, {reinterpret_cast<const std::uint8_t*>(description.data()), description.size()});
    m_lockFile.Sync();
    return LockResult::Acquired;
}

void FileInstanceLock::Release() {
    if (m_fd >= 0) {
        m_lockFile.UnlockByte(kInstallationLockByte);
        m_lockFile.Close();
        ::flock(m_fd, LOCK_UN);
        ::close(m_fd);
        m_fd = -1;
    }
}

}  // namespace tavimo
