/*
 * Checks that the answers of a bee reach an SQLite log and can be read back by another connection.
 * The first tests drive a simulated bee whose engine writes to a log opened through the module,
 * then read the file with a separate SqliteAnswerStore. The others write passes directly, in the
 * order BeginPass, AddAnswer, EndPass, and look at the file with plain SQL where the store's own
 * reading would not be proof enough. Between them they cover a killed writer, an older and a newer
 * schema, the text encoding and a path that cannot be opened.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "ModuleLoader.h"
#include "SqliteAnswerStore.h"
#include "core/bee/BeeRig.h"
#include "insight/InsightFiles.h"
#include "lists/TextList.h"
#include "support/TempFolder.h"

namespace tavimo::test {
namespace {

// Reads the passes of one slot while the rig's own log is still open. The checks are EXPECT and
// not ASSERT because ASSERT can only be used in a function that returns void.
std::vector<LoggedPass> PassesOf(AppState& state, int slot = 0) {
    // A second connection: what it reads has been committed.
    SqliteAnswerStore reader;
    EXPECT_TRUE(reader.Open(AnswerLogPath(state))) << reader.error();
    std::vector<LoggedPass> out;
    EXPECT_TRUE(reader.Passes(slot, out));
    return out;
}

// `passes` limits how many of the latest passes the answers come from, not how many answers: after
// a bee of 4 words and a repeat of 2, asking for 1 gives 2 rows and asking for 2 gives 6.
std::vector<AnswerRow> AnswersOf(AppState& state, int passes, int slot = 0) {
    SqliteAnswerStore reader;
    EXPECT_TRUE(reader.Open(AnswerLogPath(state))) << reader.error();
    std::vector<AnswerRow> out;
    EXPECT_TRUE(reader.RecentAnswers(slot, passes, out));
    return out;
}

// A bee rig whose engine also writes to a real log file. Each test sets up its words and settings
// before OpenLogged.
struct LoggedRig : BeeRig {
    void OpenLogged(bool text = false) {
        Open(text);
        log = OpenAnswerLog(inst.state);
        ASSERT_TRUE(log);
        // The engine gets a bare pointer and `log` keeps the ownership, so `log` must stay set
        // while a bee runs.
        engine->SetAnswerStore(log.get());
    }
    std::unique_ptr<AnswerLog> log;  // through the module, as the programs open it
};

TEST(AnswerLog, SimulatedBeeKeepsEveryAnswerWithItsPass) {
    LoggedRig rig;
    rig.Words({"APPLE", "BREAD", "CHAIR", "DRESS"});
    rig.OpenLogged();
    // Two words are spelt right, BREAD is answered wrongly and DRESS gets an empty answer, which
    // makes the score 2 of 4. An empty answer must still be logged as a row of its own.
    rig.answerer = [](const std::string& w) {
        return w == "BREAD" ? std::string("bred") : w == "DRESS" ? std::string() : w;
    };
    rig.Bee({});
    ASSERT_EQ(rig.engine->score(), 2);

    std::vector<LoggedPass> passes = PassesOf(rig.inst.state);
    ASSERT_EQ(passes.size(), 1u);
    EXPECT_EQ(passes[0].pass, 0);
    EXPECT_TRUE(passes[0].complete);
    EXPECT_FALSE(passes[0].practice);
    EXPECT_FALSE(passes[0].textBee);
    EXPECT_EQ(passes[0].score, 2);
    EXPECT_EQ(passes[0].words, 4);
    EXPECT_EQ(passes[0].listKind, 1);
    EXPECT_EQ(passes[0].minLetters, 3);
    EXPECT_EQ(passes[0].maxLetters, 9);
    // 19 is the length of a time written like "2026-01-01 10:00:00".
    EXPECT_EQ(passes[0].when.size(), 19u);

    std::vector<AnswerRow> answers = AnswersOf(rig.inst.state, 1);
    ASSERT_EQ(answers.size(), 4u);
    // Looked up by word, so the checks do not depend on the order in which the rows come back.
    std::map<std::string, AnswerRow> byWord;
    for (const AnswerRow& a : answers) {
        // The `pass` of an answer row holds the id of its pass in the log, not the pass number 0
        // or 1 that LoggedPass calls `pass`.
        EXPECT_EQ(a.pass, passes[0].id);
        byWord[a.word] = a;
    }
    EXPECT_TRUE(byWord["APPLE"].right);
    EXPECT_EQ(byWord["APPLE"].answer, "APPLE");
    EXPECT_FALSE(byWord["BREAD"].right);
    // Typed as "bred" but logged in capitals.
    EXPECT_EQ(byWord["BREAD"].answer, "BRED");
    EXPECT_FALSE(byWord["DRESS"].right);
    EXPECT_EQ(byWord["DRESS"].answer, "");

    // The repeat of the failures is a pass of its own.
    rig.answerer = [](const std::string& w) { return w; };
    // Only BREAD and DRESS are asked again, and the new answerer spells both right: score 2 of 2
    // words, under pass number 1.
    rig.engine->Repeat();
    ASSERT_TRUE(rig.sim.Run());
    passes = PassesOf(rig.inst.state);
    ASSERT_EQ(passes.size(), 2u);
    EXPECT_EQ(passes[1].pass, 1);
    EXPECT_EQ(passes[1].score, 2);
    EXPECT_EQ(passes[1].words, 2);
    answers = AnswersOf(rig.inst.state, 1);
    ASSERT_EQ(answers.size(), 2u);
    for (const AnswerRow& a : answers) {
        EXPECT_TRUE(a.right);
        EXPECT_EQ(a.pass, passes[1].id);
    }
    EXPECT_EQ(AnswersOf(rig.inst.state, 2).size(), 6u);
}

TEST(AnswerLog, PracticeTextAndStoppedPassesAreFlagged) {
    {
        LoggedRig rig;
        rig.Words({"CAT", "DOG"});
        rig.inst.info().SetInt(rec::practiceMode, 0, 1);
        rig.inst.info().SetInt(rec::manualMode, 0, 0);
        rig.OpenLogged();
        // "dgo" is wrong for DOG, so a practice pass is logged with its score, here 1 of 2.
        rig.Bee({"cat", "dgo"});
        const std::vector<LoggedPass> passes = PassesOf(rig.inst.state);
        ASSERT_EQ(passes.size(), 1u);
        EXPECT_TRUE(passes[0].practice);
        EXPECT_EQ(passes[0].score, 1);
    }
    {
        LoggedRig rig;
        rig.Words({"CAT", "DOG"});
        TextWindowContent window;
        window.text = "cat dog";
        // The selection ends at the end of the text, 7 for "cat dog", so that both words are
        // inside it.
        window.selectionEnd = window.text.size();
        ASSERT_EQ(MakeTextList(rig.inst.state, window, 6, list_state::kNewTextList), 1);
        rig.OpenLogged(true);
        rig.Bee({"cat", "dog"});
        const std::vector<LoggedPass> passes = PassesOf(rig.inst.state);
        ASSERT_EQ(passes.size(), 1u);
        EXPECT_TRUE(passes[0].textBee);
        EXPECT_EQ(passes[0].listKind, 6);
        EXPECT_FALSE(passes[0].practice);
    }
    {
        // Stopped after the first answer: that answer is kept, the pass marked incomplete.
        LoggedRig rig;
        rig.Words({"CAT", "DOG"});
        rig.OpenLogged();
        rig.typing = {"cat"};
        rig.engine->Start();
        // The 5800 ticks of the simulated clock must end after the first answer is marked and
        // before the second is. If the phases of the bee change length, this number has to follow,
        // or the count of 1 below fails.
        rig.sim.RunUntil(rig.sim.TickCount() + 5800);
        rig.sim.StopPressAt(rig.sim.TickCount());
        rig.sim.Run();
        const std::vector<LoggedPass> passes = PassesOf(rig.inst.state);
        ASSERT_EQ(passes.size(), 1u);
        EXPECT_FALSE(passes[0].complete);
        EXPECT_EQ(passes[0].words, 1);
        EXPECT_EQ(AnswersOf(rig.inst.state, 1).size(), 1u);
    }
}

// Gives the first column of the first row as a number, or -1 when there is no row or the statement
// fails, so a broken query cannot pass for a count of 0. The file is opened read-only so that
// looking at it does not alter its schema or version.
int Query(const std::filesystem::path& file, const char* sql) {
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* stmt = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    int value = -1;
    if (sqlite3_step(stmt) == SQLITE_ROW) {
        value = sqlite3_column_int(stmt, 0);
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return value;
}

// As Query, but for text, with an empty string when there is no row. The text is copied before the
// statement is finalized, because SQLite's pointer is not valid after that.
std::string QueryText(const std::filesystem::path& file, const char* sql) {
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* stmt = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    std::string value;
    if (sqlite3_step(stmt) == SQLITE_ROW) {
        value = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return value;
}

// A writer killed in the middle of its transactions leaves a log that opens, passes the
// integrity check and holds only whole passes.
TEST(AnswerLog, KilledWriterLeavesAReadableLogOfWholePasses) {
    TempFolder folder;
    const std::filesystem::path file = folder.path() / "progress.sqlite";
    constexpr int kAnswersPerPass = 400;
    // Forked before this process opens the database, since an SQLite connection must not be
    // carried across a fork. Parent and child each open their own.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        SqliteAnswerStore store;
        if (!store.Open(file)) {
            // _exit leaves without running the exit handlers and test reporting inherited from the
            // parent. The parent notices this ending because the child then does not count as
            // ended by a signal.
            _exit(2);
        }
        // Has no end of its own: the child writes pass after pass until it is killed.
        for (int n = 0;; ++n) {
            store.BeginPass({0, 3, "2026-01-01 10:00:00", false, 0, 1, 0, 4, 8});
            for (int i = 0; i < kAnswersPerPass; ++i) {
                // Even answers are right and odd ones wrong, so 200 of the 400 are right, the
                // score given to EndPass.
                store.AddAnswer({"SEPARATE", i % 2 ? "SEPERATE" : "SEPARATE", i % 2 == 0,
                                 "2026-01-01 10:00:00"});
            }
            store.EndPass(true, kAnswersPerPass / 2);
        }
    }
    // Kill only once some passes are kept, so the kill falls among the writes.
    for (int tries = 0; tries < 500; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        SqliteAnswerStore probe;
        std::vector<LoggedPass> passes;
        // Slot 3 is the one the child writes to. If three passes never appear in the 500 tries,
        // the loop just ends and the count after the kill fails the test.
        if (probe.Open(file) && probe.Passes(3, passes) && passes.size() >= 3) {
            break;
        }
    }
    ASSERT_EQ(kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));

    // The store opens the file first, so whatever the kill left behind is dealt with before Query
    // reads it through a read-only connection.
    SqliteAnswerStore store;
    ASSERT_TRUE(store.Open(file)) << store.error();
    std::vector<LoggedPass> passes;
    ASSERT_TRUE(store.Passes(3, passes));
    EXPECT_GE(passes.size(), 3u);
    store.Close();
    // The integrity check gives a single row "ok" for a sound file, so any other row is a fault
    // found.
    EXPECT_EQ(
        Query(file, "SELECT count(*) FROM pragma_integrity_check WHERE integrity_check != 'ok'"),
        0);
    // Compares the word count stored with each pass to the answer rows that point to it.
    EXPECT_EQ(Query(file,
                    "SELECT count(*) FROM bee_pass p WHERE words !="
                    " (SELECT count(*) FROM answer a WHERE a.pass_id = p.id)"),
              0);
    // Also catches answers that belong to no pass, which the query above cannot see as it starts
    // from the passes. Three whole passes give 1200 and a remainder of 0, while 57 stray answers
    // would give 1257 and a remainder of 57.
    EXPECT_EQ(Query(file, "SELECT count(*) FROM answer") % kAnswersPerPass, 0);
}

TEST(AnswerLog, OlderSchemaIsMigratedAndANewerOneOnlyRead) {
    TempFolder folder;
    const std::filesystem::path file = folder.path() / "progress.sqlite";
    {
        // A log of schema 1, written before the indexes came.
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
        const char* v1 =
            "CREATE TABLE bee_pass (id INTEGER PRIMARY KEY, slot INTEGER NOT NULL,"
            " started TEXT NOT NULL, text_bee INTEGER NOT NULL, pass INTEGER NOT NULL,"
            " list_kind INTEGER NOT NULL, level INTEGER NOT NULL, min_letters INTEGER NOT NULL,"
            " max_letters INTEGER NOT NULL, practice INTEGER NOT NULL, complete INTEGER NOT NULL,"
            " score INTEGER NOT NULL, words INTEGER NOT NULL);"
            "CREATE TABLE answer (id INTEGER PRIMARY KEY, pass_id INTEGER NOT NULL"
            " REFERENCES bee_pass(id), slot INTEGER NOT NULL, word TEXT NOT NULL,"
            " answer TEXT NOT NULL, correct INTEGER NOT NULL, pass INTEGER NOT NULL,"
            " list_kind INTEGER NOT NULL, level INTEGER NOT NULL, practice INTEGER NOT NULL,"
            " at TEXT NOT NULL);"
            "INSERT INTO bee_pass VALUES (1, 2, '2025-05-01 09:00:00', 0, 0, 1, 0, 3, 6, 0, 1,"
            " 0, 1);"
            "INSERT INTO answer VALUES (1, 1, 2, 'CAT', 'KAT', 0, 0, 1, 0, 0,"
            " '2025-05-01 09:00:10');"
            "PRAGMA user_version = 1;";
        ASSERT_EQ(sqlite3_exec(db, v1, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
    }
    {
        SqliteAnswerStore store;
        ASSERT_TRUE(store.Open(file)) << store.error();
        // Opening alone migrates the file, and the old answer must still be there afterwards.
        EXPECT_FALSE(store.readOnly());
        std::vector<AnswerRow> rows;
        ASSERT_TRUE(store.RecentAnswers(2, 5, rows));
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].answer, "KAT");
    }
    EXPECT_EQ(Query(file, "PRAGMA user_version"), SqliteAnswerStore::kSchemaVersion);
    // The old tables bring no index with them, as an INTEGER PRIMARY KEY needs none in SQLite, so
    // all three come from the migration.
    EXPECT_EQ(Query(file, "SELECT count(*) FROM sqlite_master WHERE type = 'index'"), 3);
    // WAL mode is stored in the file itself, which is why a new connection sees it.
    EXPECT_EQ(QueryText(file, "PRAGMA journal_mode"), "wal");

    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
        // Only the version number is changed; the tables stay as the migration left them.
        ASSERT_EQ(sqlite3_exec(db, "PRAGMA user_version = 99", nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(db);
    }
    SqliteAnswerStore later;
    ASSERT_TRUE(later.Open(file));
    EXPECT_TRUE(later.readOnly());
    later.BeginPass({0, 2, "2026-01-01 10:00:00"});
    later.AddAnswer({"DOG", "DOG", true, "2026-01-01 10:00:01"});
    // BeginPass and AddAnswer report nothing, so the refusal to write shows here. The count below
    // stays at 1, the old KAT answer.
    EXPECT_FALSE(later.EndPass(true, 1));
    later.Close();
    EXPECT_EQ(Query(file, "SELECT count(*) FROM answer"), 1);
    EXPECT_EQ(Query(file, "PRAGMA user_version"), 99);
}

// The programs' log is the module's: the same file as the store's, text kept in code page 1252,
// and a failed open says why.
TEST(AnswerLog, ModuleMakesALogOfTheStoresFile) {
    TempFolder folder;
    const std::filesystem::path file = folder.path() / "progress.sqlite";
    ModuleObject<AnswerLog> made = NewAnswerLog();
    ASSERT_TRUE(made.object) << made.message;
    AnswerLog& log = *made.object;
    EXPECT_FALSE(log.isOpen());
    ASSERT_TRUE(log.Open(file)) << log.error();
    EXPECT_TRUE(log.isOpen());
    EXPECT_FALSE(log.readOnly());
    log.BeginPass({0, 4, "2026-02-01 08:00:00", false, 0, 1, 0, 3, 8});
    // "\xC9" is É in code page 1252. The log takes and returns this one byte, but the file holds
    // UTF-8, the two bytes C3 89 checked below.
    log.AddAnswer({"CAF\xC9", "CAFE", false, "2026-02-01 08:00:05"});
    log.AddAnswer({"TEA", "TEA", true, "2026-02-01 08:00:09"});
    EXPECT_TRUE(log.PassOpen());
    ASSERT_TRUE(log.EndPass(true, 1));
    std::vector<AnswerRow> rows;
    ASSERT_TRUE(log.RecentAnswers(4, 1, rows));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].word, "CAF\xC9");
    log.Close();
    EXPECT_FALSE(log.isOpen());

    SqliteAnswerStore reader;
    ASSERT_TRUE(reader.Open(file)) << reader.error();
    std::vector<LoggedPass> passes;
    ASSERT_TRUE(reader.Passes(4, passes));
    ASSERT_EQ(passes.size(), 1u);
    EXPECT_EQ(passes[0].score, 1);
    EXPECT_EQ(passes[0].words, 2);
    // CAFÉ is the only wrong answer in the log, so this condition picks its row.
    EXPECT_EQ(QueryText(file, "SELECT word FROM answer WHERE correct = 0"), "CAF\xC3\x89");

    const std::unique_ptr<AnswerLog> other = NewAnswerLog().object;
    ASSERT_TRUE(other);
    EXPECT_FALSE(other->Open(folder.path() / "missing" / "progress.sqlite"));
    EXPECT_FALSE(other->error().empty());
}

TEST(AnswerLog, UnwritableFolderFailsToOpen) {
    TempFolder folder;
    SqliteAnswerStore store;
    EXPECT_FALSE(store.Open(folder.path() / "missing" / "progress.sqlite"));
    EXPECT_FALSE(store.error().empty());
    // After a failed open a pass can still be begun without harm, but ending it must report that
    // nothing was kept.
    store.BeginPass({});
    EXPECT_FALSE(store.EndPass(true, 0));
}

}  // namespace
}  // namespace tavimo::test
