// The installation's safety rules as a user of tavimo-admin meets them: the lock fails closed
// and holds the progdata folder itself; special files, links, folders the record cannot hold
// and short records are refused with a message, never waited on or written through.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <ctime>

#include "FileInstanceLock.h"
#include "platform/LockFile.h"
#include "support/LearnerInstallation.h"
#include "support/RunProgram.h"
#include "support/TempFolder.h"

namespace tavimo {
namespace {

using test::RunAdmin;

// Making or removing files in progdata while the lock is held lets no second writer in.
TEST(InstallationLock, HoldsTheFolderItselfNotAFileInIt) {
    test::TempFolder dir;
    ASSERT_TRUE(test::MakeAdminInstallation(dir.path()));
    FileInstanceLock running;
    ASSERT_EQ(running.Acquire(dir.path()), LockResult::Acquired);
    // Files made and removed in progdata (the name of an old lock file among them).
    test::WriteText(dir / "progdata/tavimo.lock", "");
    std::filesystem::remove(dir / "progdata/tavimo.lock");
    FileInstanceLock second;
    EXPECT_EQ(second.Acquire(dir.path()), LockResult::HeldElsewhere);
    const auto before = test::ReadBytes(dir / "progdata/sonddict.dis");
    const auto r = RunAdmin(dir.path(), {"dict", "add", "word"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("already running"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find((dir / "progdata").string()), std::string::npos) << r.err;
    EXPECT_EQ(test::ReadBytes(dir / "progdata/sonddict.dis"), before);
    running.Release();
    EXPECT_EQ(RunAdmin(dir.path(), {"dict", "add", "word"}).exitCode, 0);
}

// The local time `hour`:`minute` of today.
std::time_t TodayAt(int hour, int minute) {
    const std::time_t now = std::time(nullptr);
    std::tm t{};
    localtime_r(&now, &t);
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = 0;
    return std::mktime(&t);
}

// A holder on another machine keeps only the byte-range lock of the lock file (its folder lock
// is that machine's own): a start here is refused with the machine and the start time the
// holder wrote, and so is every writing command; a reading one still works.
TEST(InstallationLock, ARefusalNamesTheMachineAndTheStartOfTheHolder) {
    test::TempFolder dir;
    ASSERT_TRUE(test::MakeAdminInstallation(dir.path()));
    const auto lockFile = dir / "progdata/tavimo.lock";
    test::WriteText(lockFile, FileInstanceLock::DescribeHolder("PC-12", 4242, TodayAt(10, 32)));
    int ready[2];
    int done[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(done), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(ready[0]);
        ::close(done[1]);
        SystemFile f = SystemFile::Open(lockFile, SystemFile::Mode::ReadWrite);
        const char c =
            f.LockByte(kInstallationLockByte, SystemFile::LockKind::Exclusive, 0) ? 'y' : 'n';
        [[maybe_unused]] auto n = ::write(ready[1], &c, 1);
        char wait = 0;
        n = ::read(done[0], &wait, 1);
        ::_exit(0);
    }
    ::close(ready[1]);
    ::close(done[0]);
    char c = 0;
    ASSERT_EQ(::read(ready[0], &c, 1), 1);
    ASSERT_EQ(c, 'y');

    FileInstanceLock second;
    EXPECT_EQ(second.Acquire(dir.path()), LockResult::HeldElsewhere);
    ASSERT_TRUE(second.Holder());
    EXPECT_EQ(second.Holder()->machine, "PC-12");
    EXPECT_EQ(second.Holder()->since, "10:32");
    const auto before = test::ReadBytes(dir / "progdata/sonddict.dis");
    const auto r = RunAdmin(dir.path(), {"dict", "add", "word"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("Tavimo is already running from this folder on PC-12 since 10:32."),
              std::string::npos)
        << r.err;
    EXPECT_EQ(test::ReadBytes(dir / "progdata/sonddict.dis"), before);
    EXPECT_EQ(RunAdmin(dir.path(), {"dict", "find", "aardvark"}).exitCode, 0);

    ::close(done[1]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ::close(ready[0]);
    // The holder gone, the next start takes over and names itself.
    FileInstanceLock third;
    ASSERT_EQ(third.Acquire(dir.path()), LockResult::Acquired);
    const auto named = FileInstanceLock::ReadHolder(test::ReadText(lockFile));
    ASSERT_TRUE(named);
    EXPECT_EQ(named->machine, FileInstanceLock::MachineName());
    EXPECT_EQ(named->pid, static_cast<long>(::getpid()));
}

// A lock file naming a holder of this machine whose process is gone (left by a crash) is taken
// over; one naming a live holder here is named in the refusal.
TEST(InstallationLock, AStaleHolderOfThisMachineIsTakenOver) {
    test::TempFolder dir;
    ASSERT_TRUE(test::MakeAdminInstallation(dir.path()));
    const pid_t gone = ::fork();
    ASSERT_GE(gone, 0);
    if (gone == 0) {
        ::_exit(0);
    }
    ASSERT_EQ(::waitpid(gone, nullptr, 0), gone);
    const auto lockFile = dir / "progdata/tavimo.lock";
    test::WriteText(lockFile, FileInstanceLock::DescribeHolder(FileInstanceLock::MachineName(),
                                                               gone, TodayAt(8, 5)));
    EXPECT_EQ(RunAdmin(dir.path(), {"dict", "add", "zorblat"}).exitCode, 0);

    FileInstanceLock running;
    ASSERT_EQ(running.Acquire(dir.path()), LockResult::Acquired);
    FileInstanceLock second;
    EXPECT_EQ(second.Acquire(dir.path()), LockResult::HeldElsewhere);
    ASSERT_TRUE(second.Holder());
    EXPECT_EQ(second.Holder()->machine, FileInstanceLock::MachineName());
    EXPECT_EQ(second.Holder()->pid, static_cast<long>(::getpid()));
    const auto r = RunAdmin(dir.path(), {"dict", "add", "word"});
    EXPECT_NE(r.err.find("Tavimo is already running from this folder on " +
                         FileInstanceLock::MachineName() + " since "),
              std::string::npos)
        << r.err;
}

// Whatever keeps the lock from being taken keeps every writing command from writing.
TEST(InstallationLock, FailsClosedWithAMessageNamingTheFolder) {
    struct Case {
        const char* name;
        void (*spoil)(const test::TempFolder&);
    };
    const Case cases[] = {
        {"progdata is a link",
         [](const test::TempFolder& dir) {
             std::filesystem::rename(dir / "progdata", dir / "elsewhere");
             std::filesystem::create_directory_symlink(dir / "elsewhere", dir / "progdata");
         }},
        {"progdata is a file",
         [](const test::TempFolder& dir) {
             std::filesystem::rename(dir / "progdata", dir / "elsewhere");
             test::WriteText(dir / "progdata", "x");
         }},
        {"progdata is missing",
         [](const test::TempFolder& dir) {
             std::filesystem::rename(dir / "progdata", dir / "elsewhere");
         }},
        {"the lock file is a link",
         [](const test::TempFolder& dir) {
             test::WriteText(dir / "target.lock", "");
             std::filesystem::remove(dir / "progdata/tavimo.lock");
             std::filesystem::create_symlink(dir / "target.lock", dir / "progdata/tavimo.lock");
             std::filesystem::create_directory_symlink(dir / "progdata", dir / "elsewhere");
         }},
        {"the lock file is a folder",
         [](const test::TempFolder& dir) {
             std::filesystem::remove(dir / "progdata/tavimo.lock");
             std::filesystem::create_directory(dir / "progdata/tavimo.lock");
             std::filesystem::create_directory_symlink(dir / "progdata", dir / "elsewhere");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempFolder dir;
        ASSERT_TRUE(test::MakeAdminInstallation(dir.path()));
        c.spoil(dir);
        const auto before = test::ReadBytes(dir / "elsewhere/sonddict.dis");
        const auto r = RunAdmin(dir.path(), {"dict", "add", "word"});
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_NE(r.err.find("cannot be locked"), std::string::npos) << r.err;
        EXPECT_NE(r.err.find((dir / "progdata").string()), std::string::npos) << r.err;
        EXPECT_EQ(test::ReadBytes(dir / "elsewhere/sonddict.dis"), before);
    }
}

// A folder, a FIFO or a device where a file belongs is refused at once (never read forever,
// never waited on), and so is a text list over 8 MiB.
TEST(SpecialFiles, AreRefusedPromptly) {
    struct Case {
        const char* name;
        const char* file;  // below the installation
        std::vector<std::string> args;
        void (*place)(const std::filesystem::path&);
    };
    const auto fifo = [](const std::filesystem::path& p) {
        ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0);
    };
    const auto folder = [](const std::filesystem::path& p) {
        std::filesystem::create_directory(p);
    };
    const auto zero = [](const std::filesystem::path& p) {
        std::filesystem::create_symlink("/dev/zero", p);
    };
    const auto big = [](const std::filesystem::path& p) {
        test::WriteText(p, std::string((8u << 20) + 1, 'a'));
    };
    const Case cases[] = {
        {"dictionary is a folder", "progdata/sonddict.dis", {"dict", "check"}, folder},
        {"dictionary is a FIFO", "progdata/sonddict.dis", {"dict", "check"}, fifo},
        {"dictionary links to /dev/zero", "progdata/sonddict.dis", {"dict", "check"}, zero},
        {"record is a FIFO", "progdata/tvminf32.cfg", {"record", "show"}, fifo},
        {"text list is /dev/zero", "list.txt", {"list", "text", "LIST"}, zero},
        {"text list is a FIFO", "list.txt", {"list", "text", "LIST"}, fifo},
        {"text list over 8 MiB", "list.txt", {"list", "text", "LIST"}, big},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempFolder dir;
        ASSERT_TRUE(test::MakeAdminInstallation(dir.path()));
        std::filesystem::remove(dir / c.file);
        c.place(dir / c.file);
        std::vector<std::string> args = c.args;
        if (args.back() == "LIST") {
            args.back() = (dir / c.file).string();
        }
        const auto r = RunAdmin(dir.path(), args);
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_FALSE(r.err.empty());
    }
}

// The record stores the installation folder as 255 bytes of code page 1252 text: a folder it
// cannot hold exactly is refused before anything is written.
TEST(InstallationFolder, ThatTheRecordCannotHoldIsRefusedBeforeWriting) {
    test::TempFolder dir;
    std::filesystem::path longPath = dir.path();
    while (longPath.string().size() < 322) {
        longPath /= std::string(60, 'l');
    }
    for (const auto& folder : {dir / "\xd0\x9f\xd0\xb0\xd0\xbf\xd0\xba\xd0\xb0", longPath}) {
        SCOPED_TRACE(folder.string());
        const auto r = RunAdmin(folder, {"make-installation"});
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_NE(r.err.find("cannot be used"), std::string::npos) << r.err;
        EXPECT_FALSE(std::filesystem::exists(folder));
        EXPECT_EQ(RunAdmin(folder, {"dict", "add", "word"}).exitCode, 1);
        EXPECT_FALSE(std::filesystem::exists(folder));
    }
    // Accented letters of code page 1252 are stored exactly.
    const auto accented = dir / "caf\xc3\xa9";
    std::filesystem::create_directories(accented / "progdata");
    EXPECT_EQ(RunAdmin(accented, {"dict", "create"}).exitCode, 0);
    EXPECT_TRUE(std::filesystem::exists(accented / "progdata/sonddict.dis"));
}

// A record cut short, or a file longer than the record, is reported; nothing works from it and
// nothing is saved over it.
TEST(ShortRecord, IsReportedAndNotSavedOver) {
    for (const std::size_t length : {std::size_t{3000}, std::size_t{6665}, std::size_t{9000}}) {
        SCOPED_TRACE(length);
        test::TempFolder dir;
        ASSERT_TRUE(test::MakeAdminInstallation(dir.path()));
        auto record = test::ReadBytes(dir / "progdata/tvminf32.cfg");
        record.resize(length, 0x41);
        test::WriteBytes(dir / "progdata/tvminf32.cfg", record);
        auto r = RunAdmin(dir.path(), {"record", "show"});
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_NE(r.err.find(std::to_string(length) + " of 6664 bytes"), std::string::npos)
            << r.err;
        r = RunAdmin(dir.path(), {"dict", "add", "word"});
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_NE(r.err.find("damaged"), std::string::npos) << r.err;
        EXPECT_EQ(test::ReadBytes(dir / "progdata/tvminf32.cfg"), record);
    }
}

// Links placed inside the installation are never written through: a history file that is a
// link is replaced whole, and a link at the temporary name is refused.
TEST(Links, InsideTheInstallationAreNotWrittenThrough) {
    test::LearnerInstallation inst;
    ASSERT_TRUE(SaveStartupInfo(inst.state));
    const auto outside = inst.folder / "outside.txt";
    test::WriteText(outside, "not the program's");
    std::filesystem::create_symlink(outside, inst.progdata("histuseX.his"));
    auto r = RunAdmin(inst.folder.path(), {"history", "create", "--user", "1", "--count", "5"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(test::ReadText(outside), "not the program's");
    std::filesystem::remove(inst.progdata("histuseX.his"));

    std::filesystem::create_symlink(outside, inst.progdata("histuse1.his"));
    r = RunAdmin(inst.folder.path(), {"history", "create", "--user", "1", "--count", "5"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(test::ReadText(outside), "not the program's");
    EXPECT_FALSE(std::filesystem::is_symlink(inst.progdata("histuse1.his")));
    EXPECT_EQ(test::ReadBytes(inst.progdata("histuse1.his")).size(), 56u * 6);

    // A damaged ring is a failure of the report, not an empty report.
    auto history = test::ReadBytes(inst.progdata("histuse1.his"));
    history.resize(80);
    test::WriteBytes(inst.progdata("histuse1.his"), history);
    r = RunAdmin(inst.folder.path(), {"report", "history", "--user", "1"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("damaged"), std::string::npos) << r.err;
}

// A folder below the installation that is a link to a folder elsewhere is neither read nor
// written through: the command fails with a message naming the link, and nothing outside
// changes.
TEST(Links, AFolderLinkInsideTheInstallationIsRefusedAndNamed) {
    test::TempFolder made;
    ASSERT_EQ(RunAdmin(made / "install", {"make-installation"}).exitCode, 0);
    ASSERT_EQ(RunAdmin(made / "install", {"record", "init"}).exitCode, 0);
    struct Case {
        const char* folder;
        std::vector<std::string> args;
    };
    const Case cases[] = {
        {"backup", {"backup"}},
        {"progdata", {"dict", "find", "ONE"}},
        {"importdr", {"import", "list"}},
        {"importdr/Number words", {"import", "Number words", "--destination", "13"}},
        {"waveform", {"import", "Number words", "--destination", "13"}},
        {"waveform/Owavefrm", {"import", "Number words", "--destination", "13"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        test::TempFolder dir;
        const auto install = dir / "install";
        std::filesystem::copy(made / "install", install, std::filesystem::copy_options::recursive);
        const auto linked = install / c.folder;
        const auto outside = dir / "outside";
        std::filesystem::create_directories(linked);
        std::filesystem::rename(linked, outside);
        std::filesystem::create_directory_symlink(outside, linked);
        const auto before = test::TreeContents(outside);
        const auto r = RunAdmin(install, c.args);
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_NE(r.err.find(linked.string() + " is a link to another folder"), std::string::npos)
            << r.err;
        EXPECT_EQ(test::TreeContents(outside), before);
    }
}

}  // namespace
}  // namespace tavimo
