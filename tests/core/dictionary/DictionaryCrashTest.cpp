// Dictionary changes are all or nothing: a process killed at any write or sync of a change, or a
// full disk at any of them, leaves a file that (after the next opening rolls back the journal)
// passes the check, holds every word exactly once, and shows the change whole or not at all.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "app/FileSafety.h"
#include "app/Recovery.h"
#include "dictionary/BucketWalk.h"
#include "dictionary/Categories.h"
#include "dictionary/DictionaryCheck.h"
#include "dictionary/RollbackJournal.h"
#include "dictionary/StatusReset.h"
#include "platform/LockFile.h"
#include "platform/SystemFile.h"
#include "support/DictionaryInstallation.h"
#include "support/ScriptedPrompter.h"

namespace tavimo {
namespace {

// Runs `run` in a child process that is killed at its nth write, sync or removal; false when
// `run` ended first (or the child could not be made).
bool KilledAtWrite(int n, const std::function<void()>& run) {
    const pid_t child = ::fork();
    if (child < 0) {
        return false;
    }
    if (child == 0) {
        int seen = 0;
        SetWriteHookForTesting([&](WriteEvent) {
            if (++seen == n) {
                ::kill(::getpid(), SIGKILL);
            }
            return 0;
        });
        run();
        ::_exit(3);
    }
    int status = 0;
    return ::waitpid(child, &status, 0) == child && WIFSIGNALED(status) &&
           WTERMSIG(status) == SIGKILL;
}

// Word -> its category and statuses, read from both tables; `twice` lists words met more than
// once.
struct Snapshot {
    std::map<std::string, std::uint64_t> words;
    std::vector<std::string> twice;
    bool readable = false;
    bool sound = false;
};

Snapshot Read(const std::filesystem::path& path) {
    Snapshot out;
    auto file = DictionaryFile::OpenPath(path, true);
    if (!file) {
        return out;
    }
    const auto tables = file->Tables();
    if (!tables) {
        return out;
    }
    out.sound = CheckDictionary(file->LoadAll()).Sound();
    out.readable = true;
    for (const std::uint32_t table : {tables->first, tables->second}) {
        const DictResult r = WalkEveryWord(*file, table, [&](const WalkedRecord& rec) {
            const auto letters = dict::LettersOfBucket(rec.bucketOffset);
            const std::string word = std::string(letters->data(), 2) + std::string(rec.tail);
            const std::uint64_t fields = std::uint64_t{rec.head.Category()} << 32 |
                                         std::uint64_t{rec.head.flags} << 16 | rec.head.statusLow;
            if (!out.words.emplace(word, fields).second) {
                out.twice.push_back(word);
            }
            return true;
        });
        out.readable = out.readable && r == DictResult::Ok;
    }
    return out;
}

std::string Word(int i, char first) {
    std::string w(1, first);
    for (int v = i, k = 0; k < 3; ++k, v /= 26) {
        w.push_back(static_cast<char>('A' + v % 26));
    }
    return w;
}

struct Scenario {
    const char* name;
    // Fills the installation's dictionary and record before the change.
    std::function<void(test::DictionaryInstallation&)> prepare;
    // The change; true when it reported success.
    std::function<bool(test::DictionaryInstallation&)> run;
    // False where the reported result covers another file as well, whose failure the next
    // start completes (the category table below checks that pair).
    bool reportsTheDictionaryAlone = true;
};

CurrentWord InCategory(unsigned category) {
    CurrentWord w;
    w.setCategory(category);
    w.setLanguage(3);
    w.setKindCode(1);
    return w;
}

// Fills the dictionary with `perLetter` words under each first letter C to T in one batch:
// chains all over the file, so that a later change's commit writes many runs apart.
void FillAcrossTheFile(test::DictionaryInstallation& inst, int perLetter) {
    auto file = DictionaryFile::Open(inst.state);
    ASSERT_TRUE(file);
    file->BeginBatch();
    for (char first = 'C'; first <= 'T'; ++first) {
        for (int i = 0; i < perLetter; ++i) {
            ASSERT_EQ(InsertWord(*file, InCategory(0), Word(i, first)), DictResult::Ok);
        }
    }
    ASSERT_TRUE(file->CommitBatch());
}

const Scenario kScenarios[] = {
    {"AmendAcrossTables",
     [](test::DictionaryInstallation& inst) {
         for (const char* w : {"DOG", "DOGS", "DOE", "CAT"}) {
             inst.Add(w);
         }
         inst.Add("DOLL", 5);
         inst.Add("COW");
         auto file = DictionaryFile::Open(inst.state);
         ASSERT_EQ(RemoveWord(*file, "COW"), DictResult::Ok);  // a free record to reuse
     },
     [](test::DictionaryInstallation& inst) {
         auto file = DictionaryFile::Open(inst.state);
         return file && AmendWord(*file, InCategory(5), "DOG", false) == DictResult::Ok;
     }},
    {"CategoryCombine",
     [](test::DictionaryInstallation& inst) {
         for (int i = 0; i < 40; ++i) {
             inst.Add(Word(i, 'M'), i % 3 == 0 ? 22 : 0);
         }
         inst.info().SetText(rec::categoryName, 22, "Music");
         ASSERT_TRUE(SaveStartupInfo(inst.state));
     },
     [](test::DictionaryInstallation& inst) {
         test::ScriptedPrompter prompter;  // answers Yes
         return CombineCategories(inst.state, prompter, 22, 0, "Music") == CategoryOutcome::Changed;
     },
     false},
    // Both tables in one change: a kill between them must not leave one reset.
    {"StatusResetOfBothTables",
     [](test::DictionaryInstallation& inst) {
         for (int i = 0; i < 60; ++i) {
             inst.Add(Word(i, 'R'), i % 2 == 0 ? 6 : 0);
         }
     },
     [](test::DictionaryInstallation& inst) {
         test::ScriptedPrompter prompter;  // answers Yes
         return ResetUserStatus(inst.state, prompter, 4, kResetSuccessLevel);
     }},
    {"BatchOf2000Words",
     [](test::DictionaryInstallation& inst) {
         for (int i = 0; i < 50; ++i) {
             inst.Add(Word(i, 'B'));
         }
     },
     [](test::DictionaryInstallation& inst) {
         auto file = DictionaryFile::Open(inst.state);
         if (!file) {
             return false;
         }
         file->BeginBatch();
         for (int i = 0; i < 2000; ++i) {
             if (InsertWord(*file, InCategory(i % 4 == 0 ? 7 : 0), Word(i + 25, 'B')) ==
                 DictResult::FileError) {
                 return false;
             }
         }
         return file->CommitBatch();
     }},
    // Words linked in all over a larger file: the commit writes many runs apart from each
    // other, each a point where a kill or a full disk may fall.
    {"BatchAcrossTheFile", [](test::DictionaryInstallation& inst) { FillAcrossTheFile(inst, 200); },
     [](test::DictionaryInstallation& inst) {
         auto file = DictionaryFile::Open(inst.state);
         if (!file) {
             return false;
         }
         file->BeginBatch();
         for (char first = 'C'; first <= 'T'; ++first) {
             if (InsertWord(*file, InCategory(0), Word(300 + first, first)) != DictResult::Ok) {
                 return false;
             }
         }
         return file->CommitBatch();
     }},
};

// Every installation of one scenario starts from the same files.
struct Start {
    std::vector<std::uint8_t> dictionary;
    std::vector<std::uint8_t> record;
};

void Restore(test::DictionaryInstallation& inst, const Start& start) {
    test::WriteBytes(inst.dictionaryPath(), start.dictionary);
    test::WriteBytes(inst.progdata("tvminf32.cfg"), start.record);
    ASSERT_EQ(ReadStartupInfo(inst.state, inst.folder.path()), 1);
    ASSERT_EQ(CheckDictionaryFile(inst.state, inst.folder.path()), 0);  // the folders name it
}

class DictionaryCrash : public ::testing::TestWithParam<Scenario> {
  protected:
    void SetUp() override {
        test::DictionaryInstallation seed;
        ASSERT_TRUE(SaveStartupInfo(seed.state));
        GetParam().prepare(seed);
        m_start = {test::ReadBytes(seed.dictionaryPath()),
                   test::ReadBytes(seed.progdata("tvminf32.cfg"))};
        m_before = Read(seed.dictionaryPath());
        ASSERT_TRUE(m_before.sound);
        // One undisturbed run gives the state after the change and the number of writes and
        // syncs it makes.
        int events = 0;
        SetWriteHookForTesting([&](WriteEvent) {
            ++events;
            return 0;
        });
        const bool ok = GetParam().run(seed);
        SetWriteHookForTesting(nullptr);
        ASSERT_TRUE(ok);
        m_events = events;
        m_after = Read(seed.dictionaryPath());
        ASSERT_TRUE(m_after.sound);
        ASSERT_NE(m_after.words, m_before.words);
    }

    // The file after an interrupted change: sound, each word once, before or after; after
    // exactly when the change was reported done (where it reported at all).
    void ExpectWholeOrNothing(const std::filesystem::path& path, std::optional<bool> reportedOk) {
        const Snapshot s = Read(path);
        EXPECT_FALSE(std::filesystem::exists(DictionaryFile::JournalPathFor(path)));
        auto temp = DictionaryFile::JournalPathFor(path);
        temp += ".new~";
        EXPECT_FALSE(std::filesystem::exists(temp));
        EXPECT_TRUE(s.readable);
        EXPECT_TRUE(s.sound);
        EXPECT_TRUE(s.twice.empty()) << s.twice.front();
        const bool before = s.words == m_before.words;
        const bool after = s.words == m_after.words;
        EXPECT_TRUE(before || after) << s.words.size() << " words";
        if (reportedOk) {
            EXPECT_EQ(after, *reportedOk);
        }
    }

    Start m_start;
    Snapshot m_before;
    Snapshot m_after;
    int m_events = 0;
};

TEST_P(DictionaryCrash, KillAtEveryWriteLeavesTheChangeWholeOrNotAtAll) {
    ASSERT_GT(m_events, 3);
    int rolledBack = 0;
    for (int n = 1; n <= m_events; ++n) {
        SCOPED_TRACE(testing::Message() << "killed at write " << n << " of " << m_events);
        test::DictionaryInstallation inst;
        Restore(inst, m_start);
        ASSERT_TRUE(KilledAtWrite(n, [&] { GetParam().run(inst); }));
        if (std::filesystem::exists(DictionaryFile::JournalPathFor(inst.dictionaryPath()))) {
            ++rolledBack;
        }
        ExpectWholeOrNothing(inst.dictionaryPath(), std::nullopt);
    }
    // Some kills fall after the journal was complete and before it was removed.
    EXPECT_GT(rolledBack, 0);
    std::cout << GetParam().name << ": " << m_events << " kill points, " << rolledBack
              << " left a journal to roll back\n";
}

// A full disk or an I/O error at every write, sync and removal in turn, once or from there on (a
// disk that stays full): a change reported done is in the file after the next opening (a
// journal whose removal failed is never rolled back), one reported failed is not.
TEST_P(DictionaryCrash, FullDiskAtEveryWriteLeavesTheChangeWholeOrNotAtAll) {
    for (const bool staysFailing : {false, true}) {
        for (const int error : {ENOSPC, EIO}) {
            int failed = 0;
            int removals = 0;
            for (int n = 1; n <= m_events; ++n) {
                SCOPED_TRACE(testing::Message()
                             << "error " << error << (staysFailing ? " from" : " at") << " write "
                             << n << " of " << m_events);
                test::DictionaryInstallation inst;
                Restore(inst, m_start);
                int seen = 0;
                SetWriteHookForTesting([&](WriteEvent e) {
                    ++seen;
                    if (seen < n || (seen > n && !staysFailing)) {
                        return 0;
                    }
                    removals += seen == n && e == WriteEvent::Remove ? 1 : 0;
                    return error;
                });
                const bool ok = GetParam().run(inst);
                SetWriteHookForTesting(nullptr);
                // A failure of the other file says nothing of the dictionary's change.
                const bool judged = GetParam().reportsTheDictionaryAlone || ok;
                ExpectWholeOrNothing(inst.dictionaryPath(),
                                     judged ? std::optional(ok) : std::nullopt);
                failed += ok ? 0 : 1;
            }
            // Every write and sync of the dictionary's change comes before its commit point;
            // the journal's removal comes after it.
            EXPECT_GE(failed, 4);
            EXPECT_GT(removals, 0);
            std::cout << GetParam().name << ": " << m_events << " writes failed in turn with "
                      << error << (staysFailing ? " (and every one after)" : "") << ", " << failed
                      << " reported as failures\n";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Dictionary, DictionaryCrash, ::testing::ValuesIn(kScenarios),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tavimo

namespace tavimo {
namespace {

// The journal as an opening meets it: complete (rolled back), cut short or damaged (discarded,
// the file untouched).
TEST(DictionaryJournal, OpeningRollsBackACompleteJournalAndDiscardsAnIncompleteOne) {
    test::DictionaryInstallation inst;
    inst.Add("CAT");
    const auto path = inst.dictionaryPath();
    const auto before = test::ReadBytes(path);
    // What a crash after the first write leaves: the header of the file changed and a record
    // appended, the journal holding the old header and length.
    RollbackJournal journal;
    journal.originalLength = before.size();
    journal.regions.push_back({0, std::vector<std::uint8_t>(before.begin(), before.begin() + 20)});
    auto changed = before;
    changed[8] = 0x77;
    changed.resize(before.size() + 12, 0x55);
    const auto encoded = journal.Encode();
    const auto journalPath = DictionaryFile::JournalPathFor(path);

    test::WriteBytes(path, changed);
    test::WriteBytes(journalPath, encoded);
    EXPECT_TRUE(DictionaryFile::OpenPath(path, true));
    EXPECT_EQ(test::ReadBytes(path), before);
    EXPECT_FALSE(std::filesystem::exists(journalPath));

    for (const std::size_t keep : {encoded.size() - 1, std::size_t{10}, std::size_t{0}}) {
        SCOPED_TRACE(keep);
        test::WriteBytes(path, changed);
        test::WriteBytes(journalPath,
                         std::vector<std::uint8_t>(encoded.begin(), encoded.begin() + keep));
        EXPECT_TRUE(DictionaryFile::OpenPath(path, true));
        EXPECT_EQ(test::ReadBytes(path), changed);
        EXPECT_FALSE(std::filesystem::exists(journalPath));
    }
    auto flipped = encoded;
    flipped[30] ^= 1;
    test::WriteBytes(journalPath, flipped);
    EXPECT_TRUE(DictionaryFile::OpenPath(path, true));
    EXPECT_EQ(test::ReadBytes(path), changed);
}

// A link, a folder or a special file at the journal's name is no journal: openings pass it by
// (neither following nor removing it) and say so through the start-up and the check; a change
// commits with its own journal, renamed over a link.
TEST(DictionaryJournal, AJournalThatIsNoRegularFileIsPassedBy) {
    test::DictionaryInstallation inst;
    inst.Add("CAT");
    const auto path = inst.dictionaryPath();
    const auto journalPath = DictionaryFile::JournalPathFor(path);
    EXPECT_EQ(ForeignJournalText(path), "");
    // A link to a complete journal that would change the file, were it followed.
    const auto before = test::ReadBytes(path);
    RollbackJournal journal;
    journal.originalLength = before.size();
    auto other = before;
    other[8] ^= 0x40;
    journal.regions.push_back({0, std::vector<std::uint8_t>(other.begin(), other.begin() + 20)});
    const auto elsewhere = inst.folder.path() / "elsewhere";
    const auto encoded = journal.Encode();
    test::WriteBytes(elsewhere, encoded);
    std::filesystem::create_symlink(elsewhere, journalPath);
    EXPECT_EQ(ForeignJournalText(path), journalPath.string() +
                                            " is not an ordinary file, so it is not the "
                                            "dictionary's journal of changes. It was left alone "
                                            "and the dictionary was opened as it is. \r\n Please "
                                            "remove it.");
    CurrentWord found;
    EXPECT_EQ(inst.Find("CAT", found), DictResult::Ok);
    EXPECT_EQ(test::ReadBytes(path), before);
    EXPECT_EQ(StatusOf(journalPath), FileStatus::Link);
    inst.Add("DOG");
    EXPECT_EQ(inst.Find("DOG", found), DictResult::Ok);
    EXPECT_EQ(StatusOf(journalPath), FileStatus::NotFound);
    EXPECT_EQ(test::ReadBytes(elsewhere), encoded);

    // A folder: read and found, but no change can put its journal there.
    std::filesystem::create_directory(journalPath);
    EXPECT_NE(ForeignJournalText(path), "");
    EXPECT_EQ(inst.Find("DOG", found), DictResult::Ok);
    auto file = DictionaryFile::Open(inst.state);
    ASSERT_TRUE(file);
    EXPECT_EQ(InsertWord(*file, InCategory(0), "EMU"), DictResult::FileError);
    EXPECT_TRUE(std::filesystem::is_directory(journalPath));
}

// The journal's removal fails after a change: the change was reported done and stays done. The
// journal left behind is finished, so the next opening (a reader's too) removes it rather than
// rolling the change back; a rolled-back journal whose removal fails is marked finished too, so
// it is never applied again over a file written later.
TEST(DictionaryJournal, AJournalWhoseRemovalFailedNeverUndoesItsChange) {
    test::DictionaryInstallation inst;
    inst.Add("CAT");
    const auto path = inst.dictionaryPath();
    const auto journalPath = DictionaryFile::JournalPathFor(path);
    const auto failRemovals = [](WriteEvent e) { return e == WriteEvent::Remove ? EIO : 0; };

    SetWriteHookForTesting(failRemovals);
    {
        auto file = DictionaryFile::OpenPath(path);
        ASSERT_TRUE(file);
        EXPECT_EQ(InsertWord(*file, InCategory(0), "ZORBLAT"), DictResult::Ok);
    }
    SetWriteHookForTesting(nullptr);
    ASSERT_EQ(StatusOf(journalPath), FileStatus::Ok);
    const auto left = test::ReadBytes(journalPath);
    EXPECT_TRUE(RollbackJournal::IsFinished(left));
    EXPECT_FALSE(RollbackJournal::Decode(left));
    const auto after = test::ReadBytes(path);
    CurrentWord found;
    EXPECT_EQ(inst.Find("ZORBLAT", found), DictResult::Ok);
    EXPECT_FALSE(std::filesystem::exists(journalPath));
    EXPECT_EQ(test::ReadBytes(path), after);

    // A crash's journal rolled back by an opening whose removal of it fails.
    RollbackJournal journal;
    journal.originalLength = after.size();
    journal.regions.push_back({0, std::vector<std::uint8_t>(after.begin(), after.begin() + 20)});
    auto changed = after;
    changed[8] ^= 0x40;
    test::WriteBytes(path, changed);
    test::WriteBytes(journalPath, journal.Encode());
    SetWriteHookForTesting(failRemovals);
    EXPECT_TRUE(DictionaryFile::OpenPath(path, true));
    SetWriteHookForTesting(nullptr);
    EXPECT_EQ(test::ReadBytes(path), after);
    ASSERT_EQ(StatusOf(journalPath), FileStatus::Ok);
    EXPECT_TRUE(RollbackJournal::IsFinished(test::ReadBytes(journalPath)));
    // A file put in place without a journal (as a restore does) is not undone by it.
    test::WriteBytes(path, changed);
    EXPECT_TRUE(DictionaryFile::OpenPath(path, true));
    EXPECT_EQ(test::ReadBytes(path), changed);
    EXPECT_FALSE(std::filesystem::exists(journalPath));
}

// A restore killed at any point after a change was killed with its journal in place: the next
// opening finds a sound file holding the words before the change, after it, or the backup's,
// never a half-changed file without the journal that recovers it.
TEST(DictionaryRestoreCrash, RestoreKilledAfterAKilledChangeLeavesAWholeFile) {
    // Words all over the file, and a change linking one into each letter's chains: its commit
    // writes many runs apart, so a kill between them leaves a file neither before nor after.
    test::DictionaryInstallation seed;
    ASSERT_TRUE(SaveStartupInfo(seed.state));
    ASSERT_NO_FATAL_FAILURE(FillAcrossTheFile(seed, 200));
    const Start start{test::ReadBytes(seed.dictionaryPath()),
                      test::ReadBytes(seed.progdata("tvminf32.cfg"))};
    const auto change = [](test::DictionaryInstallation& inst) {
        auto file = DictionaryFile::Open(inst.state);
        if (!file) {
            return false;
        }
        file->BeginBatch();
        // Every third letter: the records of one letter fill about three pages, so each of
        // these changes is a write of its own.
        for (char first = 'C'; first <= 'T'; first += 3) {
            if (InsertWord(*file, InCategory(0), Word(300 + first, first)) != DictResult::Ok) {
                return false;
            }
        }
        return file->CommitBatch();
    };
    const Snapshot before = Read(seed.dictionaryPath());
    ASSERT_TRUE(change(seed));
    const Snapshot after = Read(seed.dictionaryPath());
    test::DictionaryInstallation other;
    other.Add("BACKUP");
    const auto backup = test::ReadBytes(other.dictionaryPath());
    const Snapshot backupWords = Read(other.dictionaryPath());

    int crashes = 0;
    int restoreKills = 0;
    for (int n = 1;; ++n) {
        test::DictionaryInstallation inst;
        Restore(inst, start);
        const auto journalPath = DictionaryFile::JournalPathFor(inst.dictionaryPath());
        if (!KilledAtWrite(n, [&] { change(inst); })) {
            break;
        }
        if (StatusOf(journalPath) != FileStatus::Ok ||
            RollbackJournal::IsFinished(test::ReadBytes(journalPath))) {
            continue;  // nothing left to recover
        }
        ++crashes;
        const auto crashedFile = test::ReadBytes(inst.dictionaryPath());
        const auto crashedJournal = test::ReadBytes(journalPath);
        for (int m = 1;; ++m) {
            SCOPED_TRACE(testing::Message() << "change killed at " << n << ", restore at " << m);
            test::DictionaryInstallation again;
            Restore(again, start);
            test::WriteBytes(again.dictionaryPath(), crashedFile);
            test::WriteBytes(DictionaryFile::JournalPathFor(again.dictionaryPath()),
                             crashedJournal);
            std::filesystem::create_directories(again.folder.path() / "backup");
            test::WriteBytes(again.folder.path() / "backup" / "sondback.dis", backup);
            const bool killed = KilledAtWrite(m, [&] { RestoreDictionary(again.folder.path()); });
            const Snapshot s = Read(again.dictionaryPath());
            EXPECT_TRUE(s.readable && s.sound);
            EXPECT_TRUE(s.words == before.words || s.words == after.words ||
                        s.words == backupWords.words)
                << s.words.size() << " words";
            if (!killed) {
                EXPECT_EQ(s.words, backupWords.words);
                break;
            }
            ++restoreKills;
        }
    }
    EXPECT_GT(crashes, 0);
    EXPECT_GT(restoreKills, crashes);
    std::cout << crashes << " killed changes left a journal, " << restoreKills
              << " restores killed\n";
}

// A reader of the whole file under the shared lock, racing a writer stopped half-way through its
// commit's writes, waits for the commit and reads the file after the change, sound.
TEST(DictionaryLock, AWholeFileReaderSeesTheFileBeforeOrAfterAChange) {
    test::DictionaryInstallation seed;
    ASSERT_NO_FATAL_FAILURE(FillAcrossTheFile(seed, 200));
    const auto path = seed.dictionaryPath();
    const auto before = test::ReadBytes(path);
    // A change whose commit writes runs far apart: each a write of its own.
    const auto change = [&](const std::function<int(WriteEvent)>& hook) {
        auto file = DictionaryFile::OpenPath(path);
        if (!file) {
            return false;
        }
        file->BeginBatch();
        for (char first = 'C'; first <= 'T'; first += 3) {
            if (InsertWord(*file, InCategory(0), Word(300 + first, first)) != DictResult::Ok) {
                return false;
            }
        }
        SetWriteHookForTesting(hook);
        const bool ok = file->CommitBatch();
        SetWriteHookForTesting(nullptr);
        return ok;
    };
    int writes = 0;
    ASSERT_TRUE(change([&](WriteEvent e) { return e == WriteEvent::Write ? (++writes, 0) : 0; }));
    ASSERT_GE(writes, 5);  // the journal, the appended records and three runs or more
    const auto after = test::ReadBytes(path);
    ASSERT_TRUE(CheckDictionary(after).Sound());
    test::WriteBytes(path, before);

    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        int seen = 0;
        // Before the fourth write (the second run) the file holds the first run only: the
        // writer tells the reader and lingers there.
        change([&](WriteEvent e) {
            if (e == WriteEvent::Write && ++seen == 4) {
                const char c = 'x';
                [[maybe_unused]] const auto n = ::write(ready[1], &c, 1);
                ::usleep(300 * 1000);
            }
            return 0;
        });
        ::_exit(0);
    }
    ::close(ready[1]);
    char c = 0;
    ASSERT_EQ(::read(ready[0], &c, 1), 1);
    ::close(ready[0]);
    std::vector<std::uint8_t> read;
    EXPECT_EQ(ReadRegularFileLocked(path, std::size_t{1} << 24, read, DictionaryFile::kLockWaitMs),
              FileStatus::Ok);
    EXPECT_EQ(read, after);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

// The readers' and writer's byte of the lock file: between processes only shared holds go
// together; within one process every hold is given (the process's lock is counted and
// converted), and a hold made before a fork stays the parent's.
TEST(DictionaryLock, HoldsOnTheLockFileExcludeOtherProcessesOnly) {
    test::DictionaryInstallation inst;
    const auto lockFile = LockFileBeside(inst.dictionaryPath());
    using Kind = SystemFile::LockKind;
    // Runs `take` in a child that keeps what it took until told to end; its answer first.
    struct Child {
        pid_t pid = -1;
        int done = -1;
        bool took = false;
    };
    const auto holding = [&](Kind kind) {
        int ready[2];
        int done[2];
        Child c;
        if (::pipe(ready) != 0 || ::pipe(done) != 0) {
            return c;
        }
        c.pid = ::fork();
        if (c.pid == 0) {
            ::close(ready[0]);
            ::close(done[1]);
            const LockFileHold hold = LockFileHold::Take(lockFile, kDictionaryLockByte, kind, 0);
            const char answer = hold.held() ? 'y' : 'n';
            [[maybe_unused]] auto n = ::write(ready[1], &answer, 1);
            char end = 0;
            n = ::read(done[0], &end, 1);
            ::_exit(0);
        }
        ::close(ready[1]);
        ::close(done[0]);
        char answer = 0;
        c.took = ::read(ready[0], &answer, 1) == 1 && answer == 'y';
        ::close(ready[0]);
        c.done = done[1];
        return c;
    };
    const auto end = [](Child& c) {
        ::close(c.done);
        ::waitpid(c.pid, nullptr, 0);
    };
    struct Case {
        const char* name;
        Kind there;
        Kind here;
        bool given;
    };
    const Case cases[] = {
        {"shared and shared", Kind::Shared, Kind::Shared, true},
        {"a reader keeps a writer out", Kind::Shared, Kind::Exclusive, false},
        {"a writer keeps a reader out", Kind::Exclusive, Kind::Shared, false},
        {"a writer keeps a writer out", Kind::Exclusive, Kind::Exclusive, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Child other = holding(c.there);
        ASSERT_TRUE(other.took);
        const LockFileHold hold = LockFileHold::Take(lockFile, kDictionaryLockByte, c.here, 20);
        EXPECT_EQ(hold.held(), c.given);
        EXPECT_EQ(hold.outcome(),
                  c.given ? LockFileHold::Outcome::Held : LockFileHold::Outcome::Busy);
        end(other);
    }

    {
        // One process: a reader's hold and a writer's together; the writer's end turns the
        // process's lock back to shared, so another process may read but not write.
        LockFileHold reading = LockFileHold::Take(lockFile, kDictionaryLockByte, Kind::Shared, 0);
        LockFileHold writing =
            LockFileHold::Take(lockFile, kDictionaryLockByte, Kind::Exclusive, 0);
        ASSERT_TRUE(reading.held() && writing.held());
        Child reader = holding(Kind::Shared);
        EXPECT_FALSE(reader.took);
        end(reader);
        writing.Release();
        reader = holding(Kind::Shared);
        EXPECT_TRUE(reader.took);
        end(reader);
        Child writer = holding(Kind::Exclusive);
        EXPECT_FALSE(writer.took);
        end(writer);

        // A child that inherits the hold and ends it leaves the parent's lock alone.
        const pid_t child = ::fork();
        if (child == 0) {
            reading.Release();
            ::_exit(0);
        }
        ASSERT_EQ(::waitpid(child, nullptr, 0), child);
        writer = holding(Kind::Exclusive);
        EXPECT_FALSE(writer.took);
        end(writer);
    }

    // No lock file and none to be made, or a link in its place.
    test::DictionaryInstallation other;
    const auto missing = LockFileBeside(other.dictionaryPath());
    std::filesystem::remove(missing);
    EXPECT_EQ(LockFileHold::Take(missing, kDictionaryLockByte, Kind::Shared, 0, false).outcome(),
              LockFileHold::Outcome::Unavailable);
    EXPECT_FALSE(std::filesystem::exists(missing));
    std::filesystem::create_symlink(lockFile, missing);
    EXPECT_EQ(LockFileHold::Take(missing, kDictionaryLockByte, Kind::Shared, 0).outcome(),
              LockFileHold::Outcome::Refused);
}

// An opening that reads the file block by block (a look-up, a browse, the bee) holds the
// readers' byte until it closes: another process's writer waits, so the blocks the opening
// reads late are those of the file it opened, and the writer then goes ahead whole.
TEST(DictionaryLock, AnOpeningKeepsAnotherProcesssWriterOutUntilItCloses) {
    test::DictionaryInstallation seed;
    ASSERT_NO_FATAL_FAILURE(FillAcrossTheFile(seed, 100));
    const auto path = seed.dictionaryPath();
    const auto before = test::ReadBytes(path);
    auto reader = DictionaryFile::OpenPath(path, true);
    ASSERT_TRUE(reader);

    int wrote[2];
    ASSERT_EQ(::pipe(wrote), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(wrote[0]);
        bool told = false;
        SetWriteHookForTesting([&](WriteEvent e) {
            if (e == WriteEvent::Write && !told) {
                told = true;
                const char c = 'w';
                [[maybe_unused]] const auto n = ::write(wrote[1], &c, 1);
            }
            return 0;
        });
        auto file = DictionaryFile::OpenPath(path);
        const bool ok = file && InsertWord(*file, InCategory(0), "ZORBLAT") == DictResult::Ok;
        ::_exit(ok ? 0 : 1);
    }
    ::close(wrote[1]);
    // The writer is given time to write, were it not kept out.
    ::usleep(300 * 1000);
    const auto all = reader->LoadAll();
    EXPECT_TRUE(std::equal(all.begin(), all.end(), before.begin(), before.end()));
    EXPECT_EQ(::fcntl(wrote[0], F_SETFL, O_NONBLOCK), 0);
    char c = 0;
    EXPECT_EQ(::read(wrote[0], &c, 1), -1) << "the writer wrote while the file was open";
    reader.reset();
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ::close(wrote[0]);
    CurrentWord found;
    EXPECT_EQ(seed.Find("ZORBLAT", found), DictResult::Ok);
    EXPECT_TRUE(CheckDictionary(test::ReadBytes(path)).Sound());
}

// A complete journal whose writer still holds the writer's byte (one on another machine, say,
// whose lock on the journal itself stays there) is not rolled back by an opening: the opening
// waits for the writer, which then marks its journal finished, and reads the changed file.
TEST(DictionaryLock, AnOpeningNeverRollsBackTheJournalOfALiveWriter) {
    test::DictionaryInstallation inst;
    const auto path = inst.dictionaryPath();
    const auto journalPath = DictionaryFile::JournalPathFor(path);
    const auto before = test::ReadBytes(path);
    auto after = before;
    after[8] ^= 0x40;
    RollbackJournal journal;
    journal.originalLength = before.size();
    journal.regions.push_back({0, std::vector<std::uint8_t>(before.begin(), before.begin() + 20)});

    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t writer = ::fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
        ::close(ready[0]);
        const LockFileHold hold = LockFileHold::Take(LockFileBeside(path), kDictionaryLockByte,
                                                     SystemFile::LockKind::Exclusive, 0);
        test::WriteBytes(journalPath, journal.Encode());
        test::WriteBytes(path, after);
        const char c = hold.held() ? 'y' : 'n';
        [[maybe_unused]] const auto n = ::write(ready[1], &c, 1);
        ::usleep(300 * 1000);
        // The change is whole: the finished mark, then the writer lets go.
        SystemFile j = SystemFile::Open(journalPath, SystemFile::Mode::ReadWrite);
        const std::array<std::uint8_t, kJournalFinishedMarkSize> zero{};
        ::_exit(j.WriteAt(0, zero) && j.Sync() ? 0 : 1);
    }
    ::close(ready[1]);
    char c = 0;
    ASSERT_EQ(::read(ready[0], &c, 1), 1);
    ::close(ready[0]);
    ASSERT_EQ(c, 'y');
    auto file = DictionaryFile::OpenPath(path, true);
    EXPECT_TRUE(file);
    file.reset();
    int status = 0;
    ASSERT_EQ(::waitpid(writer, &status, 0), writer);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(test::ReadBytes(path), after);
    EXPECT_FALSE(std::filesystem::exists(journalPath));
}

// The journal's CRC-32, in blocks: the standard check value, and every length and split point
// giving what one byte at a time gives (a journal written before must still pass), a long run
// too.
TEST(DictionaryJournal, Crc32IsTheStandardOneAtEveryLengthAndSplit) {
    const std::string check = "123456789";
    EXPECT_EQ(Crc32({reinterpret_cast<const std::uint8_t*>(check.data()), check.size()}),
              0xCBF43926u);
    // Past 64 bytes, where eight bytes a step are taken and the rest one at a time.
    std::vector<std::uint8_t> bytes(200);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = static_cast<std::uint8_t>(i * 37 + 11 + (i >> 3) * (i >> 5));
    }
    for (std::size_t n = 0; n <= bytes.size(); ++n) {
        std::uint32_t byByte = 0;
        for (std::size_t i = 0; i < n; ++i) {
            byByte = Crc32({bytes.data() + i, 1}, byByte);
        }
        const std::span<const std::uint8_t> all(bytes.data(), n);
        EXPECT_EQ(Crc32(all), byByte) << n;
        for (std::size_t split = 0; split <= n; ++split) {
            EXPECT_EQ(Crc32(all.subspan(split), Crc32(all.first(split))), byByte)
                << n << "/" << split;
        }
    }
    std::vector<std::uint8_t> run(100003);
    std::uint32_t state = 12345;
    for (std::uint8_t& b : run) {
        state = state * 1103515245u + 12345u;
        b = static_cast<std::uint8_t>(state >> 24);
    }
    std::uint32_t byByte = 0;
    for (const std::uint8_t b : run) {
        byByte = Crc32({&b, 1}, byByte);
    }
    EXPECT_EQ(Crc32(run), byByte);
    EXPECT_EQ(Crc32(std::span(run).subspan(7), Crc32(std::span(run).first(7))), byByte);
}

}  // namespace
}  // namespace tavimo

namespace tavimo {
namespace {

// Category move and combine change the words and the record's names: a kill or a failed write
// anywhere in either leaves, once the next start has read the record, both changed or neither.
struct CategoryCase {
    const char* name;
    std::function<CategoryOutcome(AppState&, Prompter&)> run;
};

const CategoryCase kCategoryCases[] = {
    {"Move", [](AppState& s, Prompter& p) { return MoveCategory(s, p, 22, 40, "Music"); }},
    {"CombineIntoCategory",
     [](AppState& s, Prompter& p) { return CombineCategories(s, p, 22, 9, "Music"); }},
    {"CombineIntoMain",
     [](AppState& s, Prompter& p) { return CombineCategories(s, p, 22, 0, "Music"); }},
};

struct CategoryFiles {
    Snapshot words;
    std::vector<std::uint8_t> record;
};

class CategoryCrash : public ::testing::TestWithParam<CategoryCase> {
  protected:
    void SetUp() override {
        // Every trial runs in this one installation, so that the record's folders match.
        m_inst = std::make_unique<test::DictionaryInstallation>();
        test::DictionaryInstallation& seed = *m_inst;
        for (int i = 0; i < 30; ++i) {
            seed.Add(Word(i, 'K'), i % 3 == 0 ? 22 : (i % 3 == 1 ? 9 : 0));
        }
        seed.info().SetText(rec::categoryName, 22, "Music");
        seed.info().SetText(rec::categoryName, 9, "Birds");
        ASSERT_TRUE(SaveStartupInfo(seed.state));
        m_start = {test::ReadBytes(seed.dictionaryPath()),
                   test::ReadBytes(seed.progdata("tvminf32.cfg"))};
        m_before = {Read(seed.dictionaryPath()), m_start.record};
        int events = 0;
        SetWriteHookForTesting([&](WriteEvent) {
            ++events;
            return 0;
        });
        test::ScriptedPrompter prompter;  // answers Yes
        const CategoryOutcome outcome = GetParam().run(seed.state, prompter);
        SetWriteHookForTesting(nullptr);
        ASSERT_EQ(outcome, CategoryOutcome::Changed);
        m_events = events;
        m_after = {Read(seed.dictionaryPath()), test::ReadBytes(seed.progdata("tvminf32.cfg"))};
        ASSERT_NE(m_after.words.words, m_before.words.words);
        ASSERT_NE(m_after.record, m_before.record);
        EXPECT_FALSE(std::filesystem::exists(seed.progdata("tvminf32.cfg.pending")));
    }

    // The next start: the record is read and a change cut short is finished or dropped; then
    // the files are both before or both after, and `reportedOk` means after.
    void ExpectBothOrNeither(test::DictionaryInstallation& inst, bool reportedOk) {
        test::DictionaryInstallation next;
        ASSERT_EQ(ReadStartupInfo(next.state, inst.folder.path()), 1);
        FinishCategoryChange(next.state, inst.folder.path());
        EXPECT_FALSE(std::filesystem::exists(inst.progdata("tvminf32.cfg.pending")));
        const CategoryFiles now{Read(inst.dictionaryPath()),
                                test::ReadBytes(inst.progdata("tvminf32.cfg"))};
        EXPECT_TRUE(now.words.sound);
        EXPECT_TRUE(now.words.twice.empty());
        EXPECT_TRUE(std::equal(now.record.begin(), now.record.end(), next.info().bytes().begin(),
                               next.info().bytes().end()))
            << "the state holds the record as saved";
        const bool before =
            now.words.words == m_before.words.words && now.record == m_before.record;
        const bool after = now.words.words == m_after.words.words && now.record == m_after.record;
        EXPECT_TRUE(before || after) << "words after: " << (now.words.words == m_after.words.words)
                                     << ", record after: " << (now.record == m_after.record);
        if (reportedOk) {
            EXPECT_TRUE(after);
        }
        m_sawBefore += before ? 1 : 0;
        m_sawAfter += after ? 1 : 0;
    }

    std::unique_ptr<test::DictionaryInstallation> m_inst;
    Start m_start;
    CategoryFiles m_before;
    CategoryFiles m_after;
    int m_events = 0;
    int m_sawBefore = 0;
    int m_sawAfter = 0;
};

TEST_P(CategoryCrash, KillAtEveryWriteLeavesWordsAndNamesTogether) {
    ASSERT_GT(m_events, 3);
    for (int n = 1; n <= m_events; ++n) {
        SCOPED_TRACE(testing::Message() << "killed at write " << n << " of " << m_events);
        test::DictionaryInstallation& inst = *m_inst;
        Restore(inst, m_start);
        ASSERT_TRUE(KilledAtWrite(n, [&] {
            test::ScriptedPrompter prompter;
            GetParam().run(inst.state, prompter);
        }));
        ExpectBothOrNeither(inst, false);
    }
    // Kills before the dictionary's commit point undo the pair, later ones complete it.
    EXPECT_GT(m_sawBefore, 0);
    EXPECT_GT(m_sawAfter, 0);
}

TEST_P(CategoryCrash, FailedWriteAtEveryStepLeavesWordsAndNamesTogether) {
    for (const bool staysFailing : {false, true}) {
        for (const int error : {ENOSPC, EIO}) {
            for (int n = 1; n <= m_events; ++n) {
                SCOPED_TRACE(testing::Message()
                             << "error " << error << (staysFailing ? " from" : " at") << " write "
                             << n << " of " << m_events);
                test::DictionaryInstallation& inst = *m_inst;
                Restore(inst, m_start);
                int seen = 0;
                SetWriteHookForTesting([&](WriteEvent) {
                    ++seen;
                    return seen == n || (seen > n && staysFailing) ? error : 0;
                });
                test::ScriptedPrompter prompter;
                const bool ok = GetParam().run(inst.state, prompter) == CategoryOutcome::Changed;
                SetWriteHookForTesting(nullptr);
                ExpectBothOrNeither(inst, ok);
            }
        }
    }
    EXPECT_GT(m_sawBefore, 0);
    EXPECT_GT(m_sawAfter, 0);
}

INSTANTIATE_TEST_SUITE_P(Categories, CategoryCrash, ::testing::ValuesIn(kCategoryCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tavimo
