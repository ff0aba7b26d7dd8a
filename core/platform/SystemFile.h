#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

// The file calls core needs beyond the standard library: opening without following links and
// without blocking, refusing anything but regular files, syncing, exclusive creation and
// advisory locks. Declared here, implemented by the system in platform/SystemFile.cpp.
namespace tavimo {

enum class FileStatus {
    Ok,
    NotFound,
    Exists,      // exclusive creation met a file or a link
    Link,        // a symbolic link where a file should be
    NotRegular,  // a directory, FIFO, device or socket
    TooLarge,    // over the reader's cap
    NoSpace,     // the disk (or the quota) is full
    Denied,
    Failed,
};

// The installation folders: below each, every path is resolved one name at a time without
// following a link at any name (a folder as much as the file itself), so that a linked
// backup, waveform or progdata folder never sends a read or a write outside the installation.
// Such a path meets Link. The folder's own path may hold links; paths outside every folder
// registered here keep the rule of the last name only. Registered once per installation a
// process works on; a path below several uses the innermost folder.
void AddInstallationFolder(const std::filesystem::path& folder);

// A run that may only read its installations (one on a file system that keeps no locks for
// other machines): from here on, every opening for writing, every creation and removal of a
// file and every new folder below a registered installation folder is refused (Denied).
void SetInstallationsReadOnly(bool readOnly);
bool InstallationsReadOnly();

// The first name on the way from its installation folder to `path` that is a symbolic link
// (a folder or the file itself), or nothing when none is (or `path` is below no installation).
std::optional<std::filesystem::path> LinkOnPath(const std::filesystem::path& path);

// The linked folders met (and refused) inside an installation since the last call, each once,
// in the order met; the list is emptied. A command uses it to name the link that stopped it.
std::vector<std::filesystem::path> TakeRefusedFolderLinks();

// The names in a folder (without "." and ".."), each with whether it is a folder itself (a
// link is not, whatever it points to); below an installation no link is followed, the folder's
// own name included (Link). Nothing, with the status, when the folder cannot be read.
struct FolderEntry {
    std::string name;
    bool folder = false;
};
std::optional<std::vector<FolderEntry>> ListFolder(const std::filesystem::path& folder,
                                                   FileStatus* status = nullptr);

// Makes `folder` and any missing folders above it; below an installation no link is followed
// (Link). Ok when the folder is there afterwards.
FileStatus MakeFolders(const std::filesystem::path& folder);

// An open file (never a link, always a regular file), closed with the object.
class SystemFile {
  public:
    enum class Mode {
        Read,              // an existing file, read only
        ReadWrite,         // an existing file, read and written in place
        CreateNew,         // a new file; fails with Exists when anything is at the path
        CreateOrTruncate,  // a new or emptied file; a link at the path is refused
    };

    SystemFile() = default;
    SystemFile(SystemFile&& other) noexcept;
    SystemFile& operator=(SystemFile&& other) noexcept;
    SystemFile(const SystemFile&) = delete;
    SystemFile& operator=(const SystemFile&) = delete;
    ~SystemFile();

    // `permissions` applies to created files (before the umask).
    static SystemFile Open(const std::filesystem::path& path, Mode mode,
                           FileStatus* status = nullptr, unsigned permissions = 0644);

    bool isOpen() const { return m_fd >= 0; }
    FileStatus lastStatus() const { return m_status; }
    void Close();

    // The whole span at `offset`; false on a failed or short read.
    bool ReadAt(std::uint64_t offset, void* buffer, std::size_t length);
    // Up to `length` bytes; the count read, or nothing on failure.
    std::optional<std::size_t> ReadSome(std::uint64_t offset, void* buffer, std::size_t length);
    // The whole span at `offset`, retrying short writes; false on failure (lastStatus() says
    // NoSpace for a full disk).
    bool WriteAt(std::uint64_t offset, std::span<const std::uint8_t> bytes);
    bool Sync();
    bool Truncate(std::uint64_t length);
    std::optional<std::uint64_t> Size();
    // The file's permission bits.
    std::optional<unsigned> Permissions();
    bool SetPermissions(unsigned permissions);
    // An exclusive advisory lock, without waiting; false when another open file holds it.
    bool TryLock();
    // A shared or an exclusive advisory lock, waited for up to `waitMs` milliseconds; false when
    // another open file still holds a conflicting one. Taken on a file that holds a lock already,
    // it converts that lock. Unlock gives it up (closing does too).
    enum class LockKind { Shared, Exclusive };
    bool LockWaiting(LockKind kind, int waitMs);
    void Unlock();
    // A shared or an exclusive lock on the one byte at `offset`, waited for up to `waitMs`
    // milliseconds: an open-file-description byte-range lock, which network file systems that
    // keep locks (NFSv4, SMB) pass to the server, where a whole-file lock above stays on the
    // client. It belongs to this open file, not to the process: another opening of the same file
    // in this process conflicts with it too. Taken on a byte this file holds, it converts the
    // lock (an exclusive one waits for every other holder of a shared one). A shared lock needs
    // the file open for reading, an exclusive one for writing. False when not had.
    bool LockByte(std::uint64_t offset, LockKind kind, int waitMs);
    void UnlockByte(std::uint64_t offset);
    // Whether another open file holds a lock on the byte at `offset` that conflicts with `kind`.
    bool ByteLockedElsewhere(std::uint64_t offset, LockKind kind);
    // True when `path` still names this very file (not removed or replaced meanwhile).
    bool IsAt(const std::filesystem::path& path);

  private:
    int m_fd = -1;
    FileStatus m_status = FileStatus::Ok;
};

// Reads a whole regular file of at most `cap` bytes, without following a link or waiting on a
// FIFO; TooLarge (and nothing read) past the cap.
FileStatus ReadRegularFile(const std::filesystem::path& path, std::size_t cap,
                           std::vector<std::uint8_t>& out);
FileStatus ReadRegularFile(const std::filesystem::path& path, std::size_t cap, std::string& out);
// The same under a shared advisory lock on the file, waited for up to `waitMs` milliseconds
// (Failed when not had): a writer that changes the file under an exclusive lock is never seen
// half-way.
FileStatus ReadRegularFileLocked(const std::filesystem::path& path, std::size_t cap,
                                 std::vector<std::uint8_t>& out, int waitMs);

// What is at `path` without following a link: NotFound, Link, NotRegular (a folder or a special
// file) or Ok for a regular file.
FileStatus StatusOf(const std::filesystem::path& path);

// Which file is at `path` (without following a link) and the marks every change to it moves:
// equal identities mean the same file, unchanged, as far as the system tells. Nothing when no
// regular file is there.
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::uint64_t size = 0;
    std::int64_t modifiedNs = 0;  // the content's last change, since the epoch
    std::int64_t changedNs = 0;   // the last change to the content or the file's entry
    bool operator==(const FileIdentity&) const = default;
};
std::optional<FileIdentity> IdentityOf(const std::filesystem::path& path);

// Makes the folder's entries (a new, renamed or removed file) durable.
bool SyncFolder(const std::filesystem::path& folder);

// Removes the file or link at `path` (never a folder, never what a link points at). True when
// it was removed or nothing was there.
bool RemoveFile(const std::filesystem::path& path);

// A file written whole and put in place of `path` at Commit, so that a crash, a full disk or a
// failed write never leaves a short file there: the bytes go to a temporary file in the same
// folder, of a name no other writer is using (created exclusively, so a link placed there is
// never written through), with the old file's mode (a new file 0644 less the umask); the
// temporary file is named "<name>.new~<process id>" and locked while it is written, and
// Create first removes the temporary files of that form in the folder whose process is gone
// and that no one holds locked (what a killed writer left behind); Commit
// syncs it, renames it over `path` (a link at `path` is replaced) and syncs the folder. Until
// then, and after any failure, the old file is untouched; a failed step, Discard or the
// destructor removes the temporary file. A folder or special file at `path` is refused.
class ReplacingFile {
  public:
    static ReplacingFile Create(const std::filesystem::path& path);
    ReplacingFile(ReplacingFile&& other) noexcept;
    ReplacingFile& operator=(ReplacingFile&& other) noexcept;
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;
    ~ReplacingFile();

    // Open until Commit or a failure; status() says why not.
    bool isOpen() const { return m_file.isOpen(); }
    FileStatus status() const { return m_status; }
    // Appends to the new file; false (and the temporary file gone) on failure.
    bool Write(std::span<const std::uint8_t> bytes);
    // Ok once the new file is in place of the old one.
    FileStatus Commit();
    void Discard();

  private:
    ReplacingFile() = default;
    void Fail(FileStatus status);

    SystemFile m_file;
    std::filesystem::path m_path;
    std::filesystem::path m_temp;
    std::uint64_t m_size = 0;
    FileStatus m_status = FileStatus::Ok;
};

// Writes `data` through a ReplacingFile: the old file at `path` stays whole unless the new one
// is complete, synced and in its place.
FileStatus ReplaceFile(const std::filesystem::path& path, std::span<const std::uint8_t> data);
// The same with the bytes of the regular file `from` (read without following a link).
FileStatus ReplaceFileWithCopy(const std::filesystem::path& from, const std::filesystem::path& to);

// The point of a file operation a write hook sees.
enum class WriteEvent { Write, Sync, Remove };
// Test seam: when set, called before every SystemFile write and sync (and RemoveFile) of this
// process; a
// non-zero return is taken as that system error number (ENOSPC, EIO ...) and the call fails
// without touching the file. Tests use it to inject a full disk or to end the process at the
// Nth write. Not for use by the program.
void SetWriteHookForTesting(std::function<int(WriteEvent)> hook);
// Test seam: resolves paths inside an installation by the name-by-name walk that stands in for
// openat2 on older kernels, so that both ways can be tested on one machine.
void UseNameByNameWalkForTesting(bool walk);

}  // namespace tavimo
