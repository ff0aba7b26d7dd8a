// Whole-file saves: the old file's mode kept, a temporary file of each writer's own, and a save
// that fails at any step leaving the old file whole with no temporary file behind.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <string>

#include "app/AtomicFile.h"
#include "platform/SystemFile.h"
#include "support/TempFolder.h"

namespace tavimo {
namespace {

unsigned ModeOf(const std::filesystem::path& path) {
    struct stat st {};
    EXPECT_EQ(::stat(path.c_str(), &st), 0);
    return static_cast<unsigned>(st.st_mode & 07777);
}

std::size_t Entries(const std::filesystem::path& folder) {
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder),
                                                  std::filesystem::directory_iterator{}));
}

TEST(AtomicFile, TheOldFilesModeIsKept) {
    test::TempFolder dir;
    const auto path = dir / "Tvmix.ini";
    for (const unsigned mode : {0640u, 0600u, 0664u, 0444u}) {
        SCOPED_TRACE(mode);
        test::WriteText(path, "old");
        ASSERT_EQ(::chmod(path.c_str(), mode), 0);
        ASSERT_TRUE(WriteFileAtomically(path, "new"));
        EXPECT_EQ(test::ReadText(path), "new");
        EXPECT_EQ(ModeOf(path), mode);
        ASSERT_EQ(::chmod(path.c_str(), 0644), 0);
    }
    EXPECT_EQ(Entries(dir.path()), 1u);
    // A new file is made as any program makes one: 0644 less the umask.
    const mode_t umask = ::umask(0);
    ::umask(umask);
    ASSERT_TRUE(WriteFileAtomically(dir / "new.ini", "new"));
    EXPECT_EQ(ModeOf(dir / "new.ini"), 0644u & ~static_cast<unsigned>(umask));
}

// A second save of the same file starts while the first has made its temporary file and not yet
// written it (from inside the first one's write): each writes its own temporary file, both
// succeed, and the file holds the later rename's bytes whole.
TEST(AtomicFile, TwoWritersNeverShareATemporaryFile) {
    test::TempFolder dir;
    const auto path = dir / "history.txt";
    test::WriteText(path, "old");
    const std::string first(200000, 'a');
    const std::string second(300000, 'b');
    bool secondDone = false;
    bool inside = false;
    SetWriteHookForTesting([&](WriteEvent event) {
        if (event == WriteEvent::Write && !inside && !secondDone) {
            inside = true;
            EXPECT_EQ(Entries(dir.path()), 2u);  // the file and the first writer's temporary
            secondDone = WriteFileAtomically(path, second);
            inside = false;
            EXPECT_EQ(test::ReadText(path), second);
        }
        return 0;
    });
    const bool firstDone = WriteFileAtomically(path, first);
    SetWriteHookForTesting(nullptr);
    EXPECT_TRUE(secondDone);
    EXPECT_TRUE(firstDone);
    EXPECT_EQ(test::ReadText(path), first);
    EXPECT_EQ(Entries(dir.path()), 1u);
}

// A full disk or an I/O error at the temporary file's write or its sync: the old file keeps
// every byte, and no temporary file is left.
TEST(AtomicFile, ASaveThatFailsMidwayLeavesTheOldFileWhole) {
    test::TempFolder dir;
    const auto path = dir / "tvminf32.cfg";
    const std::string old(5000, 'o');
    test::WriteText(path, old);
    const struct {
        WriteEvent event;
        int error;
    } cases[] = {
        {WriteEvent::Write, ENOSPC},
        {WriteEvent::Write, EIO},
        {WriteEvent::Sync, EIO},
        {WriteEvent::Sync, ENOSPC},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        SetWriteHookForTesting([&](WriteEvent event) { return event == c.event ? c.error : 0; });
        EXPECT_FALSE(WriteFileAtomically(path, std::string(9000, 'n')));
        SetWriteHookForTesting(nullptr);
        EXPECT_EQ(test::ReadText(path), old);
        EXPECT_EQ(Entries(dir.path()), 1u);
    }
    EXPECT_TRUE(WriteFileAtomically(path, "n"));
    EXPECT_EQ(test::ReadText(path), "n");
}

}  // namespace
}  // namespace tavimo
