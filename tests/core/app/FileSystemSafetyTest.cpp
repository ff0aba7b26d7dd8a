// Which file systems keep an installation's locks for every machine: the decision from statfs's
// magic number and the mount's type and options, and the finding of a folder's mount in
// /proc/self/mountinfo.
#include <gtest/gtest.h>

#include "app/FileSystemSafety.h"

namespace tavimo {
namespace {

// Rows sit in near-pairs where one fact flips the verdict. With magic 0x6969 and type nfs4,
// local_lock=flock still counts as keeping locks and local_lock=posix does not. The facts are
// given in the order magic, type, source, the mount's own options, the file system's options, and
// nobrl is tried in both option fields.
TEST(FileSystemSafety, TellsWhereLocksReachEveryMachine) {
    struct Case {
        const char* name;
        MountFacts facts;
        bool keepsLocks;
        // The verdict's name carries the reason in parentheses when an option is what loses the
        // locks, so a changed wording fails here as well as a changed decision.
        const char* shownAs;
    };
    // For a type and magic that are not known, the shape of the source decides: weirdfs from
    // "srv:/x" or "//srv/x" is taken as remote and refused, while weirdfs from "/dev/sdc1" is
    // accepted. With the text fields empty the magic must be enough, so 0xEF53 alone still gives
    // ext4.
    const Case cases[] = {
        {"ext4", {0xEF53, "ext4", "/dev/sda1", "rw,relatime", "rw"}, true, "ext4"},
        {"tmpfs", {0x01021994, "tmpfs", "tmpfs", "rw", "rw,size=100k"}, true, "tmpfs"},
        {"overlay", {0x794C7630, "overlay", "overlay", "rw", "rw,lowerdir=/a"}, true, "overlay"},
        {"btrfs", {0x9123683E, "btrfs", "/dev/nvme0n1p2", "rw", "rw,ssd"}, true, "btrfs"},
        {"NFSv4",
         {0x6969, "nfs4", "srv:/export", "rw", "rw,vers=4.2,local_lock=none"},
         true,
         "NFSv4"},
        {"NFSv3 with the lock manager",
         {0x6969, "nfs", "srv:/export", "rw", "rw,vers=3,local_lock=none"},
         true,
         "NFS"},
        {"NFSv3 nolock",
         {0x6969, "nfs", "srv:/export", "rw", "rw,vers=3,nolock"},
         false,
         "NFS (locks kept on this machine only)"},
        {"NFSv3 local_lock=all",
         {0x6969, "nfs", "srv:/export", "rw", "rw,vers=3,local_lock=all"},
         false,
         "NFS (locks kept on this machine only)"},
        {"NFSv4 local_lock=posix",
         {0x6969, "nfs4", "srv:/export", "rw", "rw,vers=4.1,local_lock=posix"},
         false,
         "NFSv4 (locks kept on this machine only)"},
        {"NFSv4 local_lock=flock (byte-range locks still reach the server)",
         {0x6969, "nfs4", "srv:/export", "rw", "rw,vers=4.1,local_lock=flock"},
         true,
         "NFSv4"},
        {"SMB3",
         {0xFE534D42, "smb3", "//srv/share", "rw", "rw,vers=3.1.1,cache=strict"},
         true,
         "SMB/CIFS"},
        {"CIFS", {0xFF534D42, "cifs", "//srv/share", "rw", "rw,vers=2.0"}, true, "SMB/CIFS"},
        {"SMB nobrl",
         {0xFE534D42, "cifs", "//srv/share", "rw", "rw,vers=3.0,nobrl"},
         false,
         "SMB/CIFS (mounted without byte-range locks, nobrl)"},
        {"nobrl among the mount's own options",
         {0xFF534D42, "cifs", "//srv/share", "rw,nobrl", "rw"},
         false,
         "SMB/CIFS (mounted without byte-range locks, nobrl)"},
        {"a look-alike option is not nobrl",
         {0xFF534D42, "cifs", "//srv/share", "rw", "rw,nobrlx"},
         true,
         "SMB/CIFS"},
        {"sshfs",
         {0x65735546, "fuse.sshfs", "me@srv:/home", "rw", "rw,user_id=0"},
         false,
         "sshfs (FUSE)"},
        {"rclone", {0x65735546, "fuse.rclone", "remote:", "rw", "rw"}, false, "rclone (FUSE)"},
        {"FUSE without a subtype", {0x65735546, "fuse", "x", "rw", "rw"}, false, "unknown (FUSE)"},
        {"NTFS on a disk here through FUSE",
         {0x65735546, "fuseblk", "/dev/sdb1", "rw", "rw"},
         true,
         "fuseblk"},
        {"9p", {0x01021997, "9p", "drvfs", "rw", "rw,trans=virtio"}, false, "9p"},
        {"VirtualBox shared folder", {0x786F4256, "vboxsf", "share", "rw", "rw"}, false, "vboxsf"},
        {"an unknown network file system",
         {0x12345678, "weirdfs", "srv:/x", "rw", "rw"},
         false,
         "weirdfs"},
        {"an unknown share", {0x12345678, "weirdfs", "//srv/x", "rw", "rw"}, false, "weirdfs"},
        {"an unknown disk here", {0x12345678, "weirdfs", "/dev/sdc1", "rw", "rw"}, true, "weirdfs"},
        {"the magic alone, a disk", {0xEF53, "", "", "", ""}, true, "ext4"},
        {"the magic alone, FUSE", {0x65735546, "", "", "", ""}, false, "unknown (FUSE)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FileSystemVerdict v = ClassifyFileSystem(c.facts);
        EXPECT_EQ(v.keepsLocks, c.keepsLocks);
        EXPECT_EQ(v.name, c.shownAs);
    }
}

// The table puts two mounts on device 0:46, one inside the other and with different local_lock
// values, so choosing the wrong one also turns the verdict round. The first two lines have an
// optional shared field before the dash and the next two have none, so the type has to be found
// from the dash and not by counting fields. The last line has no fields to parse and must not
// disturb the rest.
TEST(FileSystemSafety, FindsTheFoldersMountByDeviceAndDeepestMountPoint) {
    const std::string info =
        "22 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw\n"
        "30 22 0:45 / /mnt/class rw,nosuid,nodev,relatime shared:9 - fuse.sshfs "
        "teacher@srv:/srv/tavimo rw,user_id=0,group_id=0\n"
        "31 22 0:46 / /mnt/class\\040room rw,relatime - nfs4 srv:/export "
        "rw,vers=4.2,local_lock=none\n"
        "32 31 0:46 /sub /mnt/class\\040room/deep rw,relatime - nfs4 srv:/export/sub "
        "rw,vers=4.2,local_lock=posix\n"
        "garbage line\n";
    // The numbers after the table are the device's major and minor. The mount table has no magic
    // number, so the caller passes the one it got from statfs and finds it again in the returned
    // facts.
    const auto sshfs = MountOf(info, 0, 45, "/mnt/class/tavimo", 0x65735546);
    ASSERT_TRUE(sshfs);
    EXPECT_EQ(sshfs->type, "fuse.sshfs");
    EXPECT_EQ(sshfs->source, "teacher@srv:/srv/tavimo");
    // These are the options before the dash; user_id=0,group_id=0 stand after the source and
    // belong to the other option field.
    EXPECT_EQ(sshfs->mountOptions, "rw,nosuid,nodev,relatime");
    EXPECT_EQ(sshfs->magic, 0x65735546u);
    EXPECT_FALSE(ClassifyFileSystem(*sshfs).keepsLocks);

    // An escaped blank in the mount point, and the deeper of two mounts of one device.
    const auto deep = MountOf(info, 0, 46, "/mnt/class room/deep/tavimo", 0x6969);
    ASSERT_TRUE(deep);
    EXPECT_EQ(deep->source, "srv:/export/sub");
    EXPECT_FALSE(ClassifyFileSystem(*deep).keepsLocks);
    // This path is not below the inner mount point "/mnt/class room/deep", so the outer mount with
    // local_lock=none is chosen and the locks count as kept.
    const auto shallow = MountOf(info, 0, 46, "/mnt/class room/tavimo", 0x6969);
    ASSERT_TRUE(shallow);
    EXPECT_TRUE(ClassifyFileSystem(*shallow).keepsLocks);
    // A mount point is a whole name: /mnt/classroom is not below /mnt/class.
    EXPECT_FALSE(MountOf(info, 0, 45, "/mnt/classroom", 0x65735546));
    // The root mount covers any absolute path, so device 8:1 is found for /home/x. Device 9:9 is
    // not in the table, and the lookup then gives nothing and does not fall back to the mount at
    // "/".
    EXPECT_TRUE(MountOf(info, 8, 1, "/home/x", 0xEF53));
    EXPECT_FALSE(MountOf(info, 9, 9, "/home/x", 0xEF53));
}

}  // namespace
}  // namespace tavimo
