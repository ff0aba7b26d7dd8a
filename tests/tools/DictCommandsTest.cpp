#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <iostream>
#include <sstream>

#include "dictionary/DictionaryFormat.h"
#include "support/RunProgram.h"
#include "support/TempFolder.h"
#include "text/ByteIo.h"

namespace tavimo {
namespace {

using test::RunAdmin;

constexpr const char* kDamagedNote =
    "The dictionary is damaged. It can be read but not changed until it is restored from the "
    "backup copy or rebuilt.\n";

TEST(AdminDict, CreateRefusesToReplaceAFile) {
    test::TempFolder dir;
    ASSERT_TRUE(test::MakeAdminInstallation(dir.path()));
    EXPECT_EQ(std::filesystem::file_size(dir / "progdata/sonddict.dis"), 5428u);
    // The added word makes the file differ from a newly created one, so a create that replaced it
    // would show in the byte comparison.
    RunAdmin(dir.path(), {"dict", "add", "word"});
    const auto before = test::ReadBytes(dir / "progdata/sonddict.dis");
    EXPECT_EQ(RunAdmin(dir.path(), {"dict", "create"}).exitCode, 1);
    EXPECT_EQ(test::ReadBytes(dir / "progdata/sonddict.dis"), before);
}

// A change command exits 0 only when every word was changed; a word that is no word is
// InvalidWord for every command.
TEST(AdminDict, BatchCommandsPrintOneLinePerWord) {
    test::TempFolder dir;
    ASSERT_TRUE(test::MakeAdminInstallation(dir.path()));
    auto r = RunAdmin(dir.path(), {"dict", "add", "--category", "5", "--sound-on", "1", "-"},
                      "violin\nab\ncello\r\nviolin\n");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.out, "VIOLIN Ok\nab InvalidWord\nCELLO Ok\nVIOLIN AlreadyPresent\n");
    // Exit 1 says why on standard error.
    EXPECT_EQ(r.err,
              "tavimo-admin: 2 of 4 words were not changed (the result follows each word above)\n");
    r = RunAdmin(dir.path(), {"dict", "add", "--language", "1", "zzz", "apple"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "ZZZ Ok\nAPPLE Ok\n");
    EXPECT_EQ(r.err, "");
    r = RunAdmin(dir.path(), {"dict", "add", "apple"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.out, "APPLE AlreadyPresent\n");
    EXPECT_NE(r.err.find("1 of 1 word was not changed"), std::string::npos) << r.err;

    r = RunAdmin(dir.path(), {"dict", "set-status", "--user", "9", "--status", "0", "apple"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "APPLE Ok\n");
    r = RunAdmin(dir.path(), {"dict", "amend", "--category", "0", "violin", "nothere", "x"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.out, "VIOLIN Ok\nNOTHERE NotFound\nx InvalidWord\n");
    r = RunAdmin(dir.path(), {"dict", "find", "violin", "apple", "cello", "nothere", "a-b"});
    EXPECT_EQ(r.exitCode, 0) << r.err;  // every word looked up: a word not found is an answer
    EXPECT_EQ(r.out,
              "VIOLIN Ok 0 3 0 1 1 1 1 1 1 1 1 1 1 1 1 1\n"
              "APPLE Ok 0 1 0 0 1 1 1 1 1 1 1 1 1 1 1 0\n"
              "CELLO FoundInCategory 5 3 0 1 1 1 1 1 1 1 1 1 1 1 1 1\n"
              "NOTHERE NotFound\n"
              "a-b InvalidWord\n");

    r = RunAdmin(dir.path(), {"dict", "list"});
    EXPECT_EQ(r.out, "APPLE\nVIOLIN\nCELLO\n");  // ZZZ lies in bucket ZZ: not walked
    EXPECT_EQ(RunAdmin(dir.path(), {"dict", "list", "--table", "category"}).out, "CELLO\n");
    EXPECT_EQ(RunAdmin(dir.path(), {"dict", "list", "--category", "4"}).out, "");

    r = RunAdmin(dir.path(), {"dict", "remove", "cello", "cello", "zzz"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.out, "CELLO Ok\nCELLO NotFound\nZZZ Ok\n");
    r = RunAdmin(dir.path(), {"dict", "check"});
    EXPECT_EQ(r.exitCode, 0) << r.out;
    EXPECT_EQ(r.out, "dictionary sound: 2 main words, 0 category words, 2 free records\n");

    r = RunAdmin(dir.path(), {"dict", "rebuild", (dir / "new.dis").string()});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "rebuilt: 2 words, 0 dropped\n");
    EXPECT_EQ(std::filesystem::file_size(dir / "new.dis"), 5428u + 14 + 15);
}

// Distinct words of letters only: `prefix` and `i` in base 26.
std::string LetterWord(const std::string& prefix, int i) {
    std::string w = prefix;
    for (int k = 0; k < 4; ++k, i /= 26) {
        w += static_cast<char>('A' + i % 26);
    }
    return w;
}

// dict check and dict find in one process race dict add in another: a reader waits for a
// commit rather than read it half-way (never a false "damaged", never a FileError), and never
// undoes it (every word the writer was told Ok of is there at the end).
TEST(AdminDict, ReadersRacingAWriterInAnotherProcessSeeNoDamageAndUndoNothing) {
    test::TempFolder dir;
    ASSERT_TRUE(test::MakeAdminInstallation(dir.path()));
    std::string seed;
    for (int i = 0; i < 3000; ++i) {
        seed += LetterWord("SEED", i * 7) + "\n";
    }
    ASSERT_EQ(RunAdmin(dir.path(), {"dict", "add", "-"}, seed).exitCode, 0);
    constexpr int kRounds = 8;
    constexpr int kPerRound = 300;

    int told[2];
    ASSERT_EQ(::pipe(told), 0);
    const pid_t writer = ::fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
        ::close(told[0]);
        int failures = 0;
        for (int round = 0; round < kRounds; ++round) {
            std::string words;
            for (int i = 0; i < kPerRound; ++i) {
                words += LetterWord("NEW", round * kPerRound + i) + "\n";
            }
            const auto r = RunAdmin(dir.path(), {"dict", "add", "-"}, words);
            failures += r.exitCode != 0 || r.out.find(" Ok\n") == std::string::npos;
            // Each round's words are told once the writer says they are in.
            const char c = r.exitCode == 0 ? 'y' : 'n';
            [[maybe_unused]] const auto n = ::write(told[1], &c, 1);
        }
        ::_exit(failures == 0 ? 0 : 1);
    }
    ::close(told[1]);

    std::string probe;
    for (int i = 0; i < 3000; i += 150) {
        probe += LetterWord("SEED", i * 7) + "\n";
    }
    int checks = 0;
    int status = 0;
    while (::waitpid(writer, &status, WNOHANG) == 0) {
        const auto check = RunAdmin(dir.path(), {"dict", "check"});
        EXPECT_EQ(check.exitCode, 0) << check.out << check.err;
        EXPECT_EQ(check.out.rfind("dictionary sound:", 0), 0u) << check.out;
        const auto find = RunAdmin(dir.path(), {"dict", "find", "-"}, probe);
        EXPECT_EQ(find.exitCode, 0) << find.out << find.err;
        EXPECT_EQ(find.out.find("FileError"), std::string::npos) << find.out;
        EXPECT_EQ(find.out.find("NotFound"), std::string::npos) << find.out;
        ++checks;
    }
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_GT(checks, 0);
    std::string allTold;
    char c = 0;
    while (::read(told[0], &c, 1) == 1) {
        allTold += c;
    }
    ::close(told[0]);
    EXPECT_EQ(allTold, std::string(kRounds, 'y'));
    std::string every;
    for (int i = 0; i < kRounds * kPerRound; ++i) {
        every += LetterWord("NEW", i) + "\n";
    }
    const auto found = RunAdmin(dir.path(), {"dict", "find", "-"}, every);
    EXPECT_EQ(found.exitCode, 0);
    EXPECT_EQ(found.out.find("NotFound"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(dir / "progdata/sonddict.dis-journal"));
    std::cout << checks << " checks and finds ran during " << kRounds << " commits\n";
}

// A looping chain and a slot past the end: every command ends with an error at once.
TEST(AdminDict, DamagedFilesEndEveryCommandQuickly) {
    test::TempFolder dir;
    ASSERT_TRUE(test::MakeAdminInstallation(dir.path()));
    ASSERT_EQ(RunAdmin(dir.path(), {"dict", "add", "cat", "car", "dog"}).exitCode, 0);
    auto bytes = test::ReadBytes(dir / "progdata/sonddict.dis");
    // A slot is found from a word's first two letters, counted from 0, after 20 bytes at the start
    // of the file. CA gives 2 * 26 + 0 = 52, so its four-byte slot lies at 20 + 208 = 228.
    const std::uint32_t bucketCA = 20 + 4 * 52;
    // CAR heads the chain although CAT was added first. The next step relies on that order.
    const std::uint32_t car = bytes::GetU32(bytes.data() + bucketCA);
    // A record begins with the link to the next one, so reading at car gives the place of CAT,
    // whose own link is then turned back to CAR.
    bytes::PutU32(bytes.data() + bytes::GetU32(bytes.data() + car), car);  // CAT -> CAR again
    bytes::PutU32(bytes.data() + 20 + 4 * (3 * 26 + 14), 1u << 30);        // DO: past the end
    test::WriteBytes(dir / "progdata/sonddict.dis", bytes);

    const auto start = std::chrono::steady_clock::now();
    // CAX sorts after both CAR and CAT, so the search cannot stop early at a greater word and has
    // to notice the loop.
    EXPECT_EQ(RunAdmin(dir.path(), {"dict", "find", "cax"}).out, "CAX FileError\n");
    EXPECT_EQ(RunAdmin(dir.path(), {"dict", "add", "cax", "doe"}).out,
              "CAX FileError\nDOE FileError\n");
    EXPECT_EQ(RunAdmin(dir.path(), {"dict", "remove", "cax"}).exitCode, 1);
    EXPECT_EQ(RunAdmin(dir.path(), {"dict", "amend", "dog"}).out, "DOG FileError\n");
    EXPECT_EQ(RunAdmin(dir.path(), {"dict", "list"}).exitCode, 1);
    const auto check = RunAdmin(dir.path(), {"dict", "check"});
    EXPECT_EQ(check.exitCode, 1);
    EXPECT_NE(check.out.find("comes back on itself"), std::string::npos) << check.out;
    // 1073741824 is the 1 << 30 written into the DO slot. The check goes on after the first damage
    // and reports both.
    EXPECT_NE(check.out.find("link to 1073741824 is not a record"), std::string::npos);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    EXPECT_EQ(test::ReadBytes(dir / "progdata/sonddict.dis"), bytes);

    // The rebuild keeps what can be reached.
    const auto rebuilt = RunAdmin(dir.path(), {"dict", "rebuild", (dir / "fixed.dis").string()});
    // CAR and CAT are still reachable. DOG hung on the overwritten slot, so it is lost without
    // being counted as dropped.
    EXPECT_EQ(rebuilt.out, "rebuilt: 2 words, 0 dropped\n");
}

TEST(AdminDict, MissingDictionaryIsReported) {
    test::TempFolder dir;
    test::MakeInstallationFolders(dir.path(), false);
    test::WriteText(dir / "progdata/sonddict.dis", "");  // an empty file, not a dictionary
    ASSERT_EQ(RunAdmin(dir.path(), {"record", "init"}).exitCode, 0);
    const auto r = RunAdmin(dir.path(), {"dict", "find", "cat"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err, std::string(kDamagedNote) + "Unable to open Dictionary file\n");
}

// A file the check finds damaged is only read, also where a write would not meet the damage:
// every change is refused, with the reason; reads go on.
TEST(AdminDict, ADamagedDictionaryIsReadOnly) {
    test::TempFolder dir;
    ASSERT_TRUE(test::MakeAdminInstallation(dir.path()));
    ASSERT_EQ(RunAdmin(dir.path(), {"dict", "add", "cat", "dog"}).exitCode, 0);
    EXPECT_EQ(RunAdmin(dir.path(), {"dict", "find", "cat"}).err, "");
    auto bytes = test::ReadBytes(dir / "progdata/sonddict.dis");
    bytes::PutU32(bytes.data() + 20 + 4 * (3 * 26 + 14), 1u << 30);  // DO: past the end
    test::WriteBytes(dir / "progdata/sonddict.dis", bytes);

    const auto add = RunAdmin(dir.path(), {"dict", "add", "emu"});
    EXPECT_EQ(add.out, "EMU FileError\n");
    EXPECT_EQ(add.exitCode, 1);
    EXPECT_EQ(add.err.rfind(kDamagedNote, 0), 0u) << add.err;
    EXPECT_EQ(RunAdmin(dir.path(), {"dict", "remove", "cat"}).exitCode, 1);
    const auto find = RunAdmin(dir.path(), {"dict", "find", "cat"});
    EXPECT_EQ(find.exitCode, 0);
    EXPECT_EQ(find.out.rfind("CAT Ok", 0), 0u) << find.out;
    EXPECT_EQ(test::ReadBytes(dir / "progdata/sonddict.dis"), bytes);
}

// A file past the largest dictionary taken (a sparse one here) is damage, never read whole.
TEST(AdminDict, ADictionaryPastTheCapIsDamaged) {
    test::TempFolder dir;
    ASSERT_TRUE(test::MakeAdminInstallation(dir.path()));
    ASSERT_EQ(RunAdmin(dir.path(), {"dict", "add", "cat"}).exitCode, 0);
    std::filesystem::resize_file(dir / "progdata/sonddict.dis", dict::kMaxFileSize + 1);
    const auto check = RunAdmin(dir.path(), {"dict", "check"});
    EXPECT_EQ(check.exitCode, 1);
    EXPECT_NE(check.err.find(kDamagedNote), std::string::npos) << check.err;
    EXPECT_NE(check.err.find("is too large to be read"), std::string::npos) << check.err;
    EXPECT_EQ(RunAdmin(dir.path(), {"dict", "find", "cat"}).exitCode, 1);
    EXPECT_EQ(std::filesystem::file_size(dir / "progdata/sonddict.dis"), dict::kMaxFileSize + 1);
}

}  // namespace
}  // namespace tavimo
