// Paths inside an installation reach nothing through a link at any name: every folder below
// the installation, linked to a folder outside, is refused for reads, writes, whole-file saves
// and folder making, by openat2 and by the name-by-name walk alike, and the link is named.
// Killed writers' temporary files are removed by the next writer of the folder.
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <string>
#include <vector>

#include "app/FileSafety.h"
#include "platform/SystemFile.h"
#include "support/TempFolder.h"

namespace tavimo {
namespace {

namespace fs = std::filesystem;

std::span<const std::uint8_t> Bytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// Every folder below the installation that the program reads or writes in.
const char* const kFolders[] = {
    "progdata",        "backup",   "waveform",      "waveform/Awavefrm",   "mydata",
    "mydata/beefiles", "importdr", "importdr/pack", "mydata/stats folder", "oldwave",
};

class InstallationLinks : public ::testing::TestWithParam<bool> {
  protected:
    void SetUp() override {
        UseNameByNameWalkForTesting(GetParam());
        install = dir / "install";
        fs::create_directories(install);
        AddInstallationFolder(install);
        TakeRefusedFolderLinks();
    }
    void TearDown() override { UseNameByNameWalkForTesting(false); }

    test::TempFolder dir;
    fs::path install;
};

TEST_P(InstallationLinks, AFolderLinkAtAnyNameIsRefusedAndNamed) {
    for (const char* folder : kFolders) {
        SCOPED_TRACE(folder);
        const fs::path real = install / folder;
        const fs::path outside = dir / "outside" / folder;
        fs::create_directories(real.parent_path());
        fs::create_directories(outside / "deeper");
        test::WriteText(outside / "file.dat", "outside");
        fs::create_directory_symlink(outside, real);
        const auto before = test::TreeContents(dir / "outside");

        std::string read;
        EXPECT_EQ(ReadRegularFile(real / "file.dat", 1000, read), FileStatus::Link);
        EXPECT_EQ(read, "");
        EXPECT_EQ(StatusOf(real / "file.dat"), FileStatus::Link);
        EXPECT_FALSE(IdentityOf(real / "file.dat"));
        EXPECT_EQ(ReplaceFile(real / "file.dat", Bytes("written")), FileStatus::Link);
        EXPECT_EQ(ReplaceFile(real / "deeper/new.dat", Bytes("written")), FileStatus::Link);
        EXPECT_FALSE(SystemFile::Open(real / "new.dat", SystemFile::Mode::CreateNew).isOpen());
        EXPECT_EQ(MakeFolders(real / "made"), FileStatus::Link);
        EXPECT_EQ(MakeFolders(real), FileStatus::Link);
        FileStatus listed = FileStatus::Ok;
        EXPECT_FALSE(ListFolder(real, &listed));
        EXPECT_EQ(listed, FileStatus::Link);
        EXPECT_FALSE(ListFolder(real / "deeper"));
        EXPECT_EQ(test::TreeContents(dir / "outside"), before);

        EXPECT_EQ(LinkOnPath(real / "deeper/new.dat"), real);
        EXPECT_EQ(TakeRefusedFolderLinks(), std::vector<fs::path>{real});
        EXPECT_NE(FileStatusText(FileStatus::Link, real / "file.dat").find(real.string()),
                  std::string::npos);
        fs::remove(real);
    }
}

// The rules of the installation's own folders are kept: its own path may go through a link,
// a link at the file's name is refused as before, and paths elsewhere are untouched.
TEST_P(InstallationLinks, OnlyNamesBelowTheInstallationAreChecked) {
    fs::create_directory_symlink(install, dir / "via-link");
    AddInstallationFolder(dir / "via-link");
    fs::create_directories(install / "progdata");
    EXPECT_EQ(ReplaceFile(dir / "via-link/progdata/tvminf32.cfg", Bytes("record")), FileStatus::Ok);
    EXPECT_EQ(test::ReadText(install / "progdata/tvminf32.cfg"), "record");
    std::string read;
    EXPECT_EQ(ReadRegularFile(install / "progdata/tvminf32.cfg", 100, read), FileStatus::Ok);
    EXPECT_EQ(read, "record");
    EXPECT_EQ(MakeFolders(install / "waveform/Bwavefrm"), FileStatus::Ok);
    EXPECT_TRUE(fs::is_directory(install / "waveform/Bwavefrm"));
    EXPECT_TRUE(SyncFolder(install / "waveform/Bwavefrm"));
    const auto listed = ListFolder(install / "waveform");
    ASSERT_TRUE(listed);
    ASSERT_EQ(listed->size(), 1u);
    EXPECT_EQ(listed->front().name, "Bwavefrm");
    EXPECT_TRUE(listed->front().folder);

    test::WriteText(dir / "other.txt", "other");
    fs::create_symlink(dir / "other.txt", install / "progdata/linked.txt");
    EXPECT_EQ(ReadRegularFile(install / "progdata/linked.txt", 100, read), FileStatus::Link);
    EXPECT_EQ(LinkOnPath(install / "progdata/linked.txt"), install / "progdata/linked.txt");
    EXPECT_TRUE(TakeRefusedFolderLinks().empty());

    // Outside every installation a linked folder is followed, as any program follows it.
    fs::create_directories(dir / "real");
    fs::create_directory_symlink(dir / "real", dir / "linked");
    EXPECT_EQ(ReplaceFile(dir / "linked/a.txt", Bytes("a")), FileStatus::Ok);
    EXPECT_EQ(test::ReadText(dir / "real/a.txt"), "a");
    EXPECT_FALSE(LinkOnPath(dir / "linked/a.txt"));
}

INSTANTIATE_TEST_SUITE_P(Resolution, InstallationLinks, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Walk" : "Openat2"; });

// A process id that no running process has: a child that has already been waited for.
pid_t GonePid() {
    const pid_t child = ::fork();
    if (child == 0) {
        ::_exit(0);
    }
    ::waitpid(child, nullptr, 0);
    return child;
}

TEST(AbandonedTemporaries, AKilledWritersFileIsRemovedByTheNextWriter) {
    test::TempFolder dir;
    const fs::path path = dir / "Tvmix.ini";
    test::WriteText(path, "old");
    // A writer killed in the middle of its write leaves its temporary file.
    const pid_t child = ::fork();
    if (child == 0) {
        SetWriteHookForTesting([](WriteEvent) {
            ::_exit(9);
            return 0;
        });
        ReplaceFile(path, Bytes("half"));
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_EQ(WEXITSTATUS(status), 9);
    const fs::path killed = dir / ("Tvmix.ini.new~" + std::to_string(child));
    ASSERT_TRUE(fs::exists(killed));

    // Kept: a running writer's file (this process), a gone process's file that someone holds
    // locked, another file's name that only looks alike, and a folder.
    const pid_t gone = GonePid();
    const fs::path running = dir / ("Tvmix.ini.new~" + std::to_string(::getpid()) + ".7");
    const fs::path locked = dir / ("history.txt.new~" + std::to_string(gone));
    const fs::path alike = dir / "notes.new~12ab";
    const fs::path folder = dir / ("saved.new~" + std::to_string(gone) + ".2");
    const fs::path otherGone = dir / ("history.txt.new~" + std::to_string(gone) + ".3");
    for (const fs::path& p : {running, locked, alike, otherGone}) {
        test::WriteText(p, "x");
    }
    fs::create_directory(folder);
    const int held = ::open(locked.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);

    EXPECT_EQ(ReplaceFile(path, Bytes("new")), FileStatus::Ok);
    EXPECT_EQ(test::ReadText(path), "new");
    EXPECT_FALSE(fs::exists(killed));
    EXPECT_FALSE(fs::exists(otherGone));
    EXPECT_TRUE(fs::exists(running));
    EXPECT_TRUE(fs::exists(locked));
    EXPECT_TRUE(fs::exists(alike));
    EXPECT_TRUE(fs::is_directory(folder));
    ::close(held);
}

}  // namespace
}  // namespace tavimo
