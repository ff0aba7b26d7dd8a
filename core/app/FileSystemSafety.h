#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Whether the file system under an installation keeps its locks for every machine that uses it.
// The program's two locks (the installation's and the dictionary's readers and writer, see
// platform/LockFile.h) are byte-range locks: on a local disk and on network file systems that
// pass them to the server (NFSv4; NFSv3 with the lock manager; SMB with byte-range locks) they
// keep a second machine out; where they stay on each client (sshfs and other user-space file
// systems, NFS mounted nolock or with local locks, SMB mounted nobrl) they do not, and nothing
// may be changed there.
namespace tavimo {

// What the system tells of the file system under a folder: statfs's magic number and the
// folder's mount as /proc/self/mountinfo gives it.
struct MountFacts {
    std::uint64_t magic = 0;
    std::string type;          // the file system type field: "ext4", "nfs4", "cifs", "fuse.sshfs"
    std::string source;        // the mount source: "/dev/sda1", "server:/export", "//server/share"
    std::string mountOptions;  // the per-mount options: "rw,relatime"
    std::string superOptions;  // the file system's own options: "rw,vers=4.2,...,local_lock=none"
};

struct FileSystemVerdict {
    bool keepsLocks = true;  // false: the installation is read-only there
    std::string name;        // the file system as the refusal names it: "sshfs (FUSE)", "NFS"
};

// The decision, from the facts alone (a table of magic numbers, types and options).
FileSystemVerdict ClassifyFileSystem(const MountFacts& facts);

// The mount of `folder` (an absolute path without links) among the lines of a
// /proc/self/mountinfo whose device is `major`:`minor`: the deepest mount point above it.
// Nothing when no line fits. `magic` is carried into the facts.
std::optional<MountFacts> MountOf(std::string_view mountInfo, unsigned major, unsigned minor,
                                  const std::string& folder, std::uint64_t magic);

// The refusal for an installation on a file system that does not keep locks: it names the
// folder and the file system.
std::string FileSystemRefusalText(const std::filesystem::path& installFolder,
                                  const FileSystemVerdict& verdict);

}  // namespace tavimo
