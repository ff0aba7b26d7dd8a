#include "app/FileSystemSafety.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "strings/FileSafetyStrings.h"
#include "strings/StringTable.h"
#include "text/CodePage1252.h"

namespace tavimo {
namespace {

// statfs magic numbers (linux/magic.h and the file systems' own sources).
constexpr std::uint64_t kNfs = 0x6969;
constexpr std::uint64_t kSmb2 = 0xFE534D42;
constexpr std::uint64_t kCifs = 0xFF534D42;
constexpr std::uint64_t kSmbOld = 0x517B;
constexpr std::uint64_t kFuse = 0x65735546;
constexpr std::uint64_t kNineP = 0x01021997;

struct Known {
    std::uint64_t magic;
    const char* name;
};

// Disks of this machine and file systems in memory: every process that can reach them runs
// here, and the system keeps their locks.
constexpr Known kLocal[] = {
    {0xEF53, "ext4"},
    {0x58465342, "xfs"},
    {0x9123683E, "btrfs"},
    {0x01021994, "tmpfs"},
    {0x858458F6, "ramfs"},
    {0x794C7630, "overlay"},
    {0x4D44, "vfat"},
    {0x2011BAB0, "exfat"},
    {0x5346544E, "ntfs"},
    {0x7366746E, "ntfs3"},
    {0xF2F52010, "f2fs"},
    {0x2FC12FC1, "zfs"},
    {0x52654973, "reiserfs"},
    {0x3153464A, "jfs"},
    {0x9660, "iso9660"},
    {0x15013346, "udf"},
    {0x73717368, "squashfs"},
    {0xE0F5E1E2, "erofs"},
    {0x4244, "hfs"},
    {0x482B, "hfsplus"},
    {0x137D, "ext"},
    {0xCA451A4E, "bcachefs"},
    // Cluster file systems whose locks their lock managers keep for every machine.
    {0x01161970, "gfs2"},
    {0x7461636F, "ocfs2"},
    {0x00C36400, "ceph"},
};

// Network and shared file systems that do not pass locks on, or whose locks no one can vouch
// for: every one of them is refused, with its name.
constexpr Known kUnsafe[] = {
    {kSmbOld, "smbfs"},       {0x564C, "ncpfs"},      {0x73757245, "coda"},
    {0x5346414F, "afs"},      {0x6B414653, "afs"},    {0x786F4256, "vboxsf"},
    {0x6A656A63, "virtiofs"}, {0x0BD00BD0, "lustre"}, {kNineP, "9p"},
};

// FUSE subtypes that sit on a disk of this machine: their locks are the local system's.
constexpr std::string_view kLocalFuse[] = {"fuseblk", "fuse.ntfs-3g", "fuse.fuse-overlayfs",
                                           "fuse.exfat", "fuse.lxcfs"};

bool HasOption(std::string_view options, std::string_view name) {
    while (!options.empty()) {
        const auto comma = options.find(',');
        const std::string_view one = options.substr(0, comma);
        if (one == name || (name.back() == '=' && one.substr(0, name.size()) == name)) {
            return true;
        }
        if (comma == std::string_view::npos) {
            break;
        }
        options.remove_prefix(comma + 1);
    }
    return false;
}

std::string OptionValue(std::string_view options, std::string_view key) {
    while (!options.empty()) {
        const auto comma = options.find(',');
        const std::string_view one = options.substr(0, comma);
        if (one.size() > key.size() && one.substr(0, key.size()) == key && one[key.size()] == '=') {
            return std::string(one.substr(key.size() + 1));
        }
        if (comma == std::string_view::npos) {
            break;
        }
        options.remove_prefix(comma + 1);
    }
    return {};
}

bool Option(const MountFacts& f, std::string_view name) {
    return HasOption(f.superOptions, name) || HasOption(f.mountOptions, name);
}

std::string Value(const MountFacts& f, std::string_view key) {
    std::string v = OptionValue(f.superOptions, key);
    return v.empty() ? OptionValue(f.mountOptions, key) : v;
}

// A mount source that names another machine: "host:/path", "//host/share", "host@..." and the
// like; a device path or a name without them is taken for this machine.
bool RemoteSource(std::string_view source) {
    if (source.starts_with("//") || source.starts_with("\\\\")) {
        return true;
    }
    if (source.starts_with("/")) {
        return false;
    }
    return source.find(':') != std::string_view::npos || source.find('@') != std::string_view::npos;
}

FileSystemVerdict Nfs(const MountFacts& f) {
    const bool v4 = f.type == "nfs4" || Value(f, "vers").starts_with("4");
    const std::string name = v4 ? "NFSv4" : "NFS";
    // nolock, and local_lock=posix or all, keep byte-range locks on the client.
    const std::string localLock = Value(f, "local_lock");
    if (Option(f, "nolock") || localLock == "posix" || localLock == "all") {
        return {false, name + " (locks kept on this machine only)"};
    }
    return {true, name};
}

}  // namespace

FileSystemVerdict ClassifyFileSystem(const MountFacts& f) {
    switch (f.magic) {
        case kNfs:
            return Nfs(f);
        case kSmb2:
        case kCifs:
            if (Option(f, "nobrl")) {
                return {false, "SMB/CIFS (mounted without byte-range locks, nobrl)"};
            }
            return {true, "SMB/CIFS"};
        case kFuse: {
            if (std::find(std::begin(kLocalFuse), std::end(kLocalFuse), f.type) !=
                std::end(kLocalFuse)) {
                return {true, f.type};
            }
            const std::string_view sub = std::string_view(f.type).starts_with("fuse.")
                                             ? std::string_view(f.type).substr(5)
                                             : std::string_view("unknown");
            return {false, std::string(sub) + " (FUSE)"};
        }
        default:
            break;
    }
    for (const Known& k : kUnsafe) {
        if (k.magic == f.magic) {
            return {false, f.type.empty() ? k.name : f.type};
        }
    }
    for (const Known& k : kLocal) {
        if (k.magic == f.magic) {
            return {true, k.name};
        }
    }
    // Not known: a local disk keeps its locks whatever its kind; an unknown network file
    // system cannot be trusted to.
    const std::string name = f.type.empty() ? "unknown" : f.type;
    if (RemoteSource(f.source)) {
        return {false, name};
    }
    return {true, name};
}

namespace {

// mountinfo writes a blank, tab, newline and backslash in a name as \040, \011, \012, \134.
std::string Unescape(std::string_view field) {
    std::string out;
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 3 < field.size()) {
            const auto digit = [&](std::size_t k) { return field[k] >= '0' && field[k] <= '7'; };
            if (digit(i + 1) && digit(i + 2) && digit(i + 3)) {
                out += static_cast<char>((field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 +
                                         (field[i + 3] - '0'));
                i += 3;
                continue;
            }
        }
        out += field[i];
    }
    return out;
}

std::vector<std::string_view> Fields(std::string_view line) {
    std::vector<std::string_view> fields;
    while (!line.empty()) {
        const auto start = line.find_first_not_of(' ');
        if (start == std::string_view::npos) {
            break;
        }
        line.remove_prefix(start);
        const auto end = line.find(' ');
        fields.push_back(line.substr(0, end));
        if (end == std::string_view::npos) {
            break;
        }
        line.remove_prefix(end);
    }
    return fields;
}

bool Under(const std::string& folder, const std::string& mountPoint) {
    if (mountPoint == "/") {
        return true;
    }
    return folder == mountPoint ||
           (folder.size() > mountPoint.size() && folder.starts_with(mountPoint) &&
            folder[mountPoint.size()] == '/');
}

}  // namespace

std::optional<MountFacts> MountOf(std::string_view mountInfo, unsigned major, unsigned minor,
                                  const std::string& folder, std::uint64_t magic) {
    const std::string device = std::to_string(major) + ":" + std::to_string(minor);
    std::optional<MountFacts> best;
    std::size_t bestLength = 0;
    while (!mountInfo.empty()) {
        const auto newline = mountInfo.find('\n');
        const std::string_view line = mountInfo.substr(0, newline);
        mountInfo.remove_prefix(newline == std::string_view::npos ? mountInfo.size() : newline + 1);
        const std::vector<std::string_view> f = Fields(line);
        // id parent major:minor root mount-point options [optional fields] - type source super
        const auto dash = std::find(f.begin(), f.end(), std::string_view("-"));
        if (f.size() < 6 || dash == f.end() || f.end() - dash < 4 || dash - f.begin() < 6 ||
            f[2] != device) {
            continue;
        }
        const std::string mountPoint = Unescape(f[4]);
        if (!Under(folder, mountPoint) || (best && mountPoint.size() < bestLength)) {
            continue;
        }
        MountFacts facts;
        facts.magic = magic;
        facts.mountOptions = std::string(f[5]);
        facts.type = Unescape(dash[1]);
        facts.source = Unescape(dash[2]);
        facts.superOptions = std::string(dash[3]);
        best = std::move(facts);
        bestLength = mountPoint.size();
    }
    return best;
}

std::string FileSystemRefusalText(const std::filesystem::path& installFolder,
                                  const FileSystemVerdict& verdict) {
    return FormatText(LoadMessageText(ids::kFileSystemKeepsNoLocks),
                      std::vector{Utf8ToCp1252(installFolder.string()), verdict.name});
}

}  // namespace tavimo
