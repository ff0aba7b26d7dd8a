// The answer log at the size of ten learners' five years of daily bees (1,000,000 answers):
// appending a bee's answers at its end, the trouble-words query and the progress window's data.
// The targets are absolute (milliseconds); the references from the same run show what plain
// SQLite costs for the same rows and what the queries cost without the log's indexes.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "SqliteAnswerStore.h"
#include "TimesReporter.h"
#include "insight/ProgressData.h"
#include "insight/TroubleWords.h"

namespace tavimo::bench {
namespace {

constexpr int kLearners = 10;
constexpr int kPassesPerLearner = 1825;  // five years of daily bees
constexpr int kAnswersPerPass = 55;      // 10 x 1825 x 55 = 1,003,750 answers
constexpr int kVocabulary = 6000;
// Passes per trouble-words query; the query is expected to return 20 x 55 = 1,100 rows.
constexpr int kTroubleBees = 20;

std::filesystem::path Folder() {
    // Named once per process: the process id keeps two benchmark runs at the same time out of each
    // other's files.
    static const std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("tavimo-insight-bench-" + std::to_string(getpid()));
    return folder;
}

// Builds seven capital letters from n by arithmetic alone, so the same n gives the same word in
// each run. For n = 1 the sums modulo 26 are 7, 21, 4, 22, 16, 12 and 10, which spell HVEWQMK.
std::string WordOf(int n) {
    std::string w;
    for (int k = 0; k < 7; ++k) {
        w.push_back(static_cast<char>('A' + (n * 7 + k * 13 + k * k) % 26));
        n /= (k % 3) + 1;
    }
    return w;
}

// Runs one or more statements separated by semicolons. SQLite stops at the first that fails, and
// the result is then false with the error text not kept.
bool Exec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// Fills a new log through the store's schema, in one transaction (building the data set is not
// what is measured).
bool BuildLog(const std::filesystem::path& file) {
    {
        // Opening the store creates the tables that the inserts below need. The inner block
        // destroys the store before the plain connection opens the same file.
        SqliteAnswerStore store;
        if (!store.Open(file)) {
            return false;
        }
    }
    sqlite3* db = nullptr;
    if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) {
        return false;
    }
    // The fixed seed makes the data set repeatable, so times from different runs are measured on
    // the same rows.
    std::mt19937 random(20);
    std::uniform_int_distribution<int> word(0, kVocabulary - 1);
    std::uniform_int_distribution<int> percent(0, 99);
    sqlite3_stmt* pass = nullptr;
    sqlite3_stmt* answer = nullptr;
    // Without this, each insert would be a transaction of its own, with a commit for every one of
    // the million rows.
    Exec(db, "BEGIN");
    sqlite3_prepare_v2(db,
                       "INSERT INTO bee_pass (id, slot, started, text_bee, pass, list_kind, level,"
                       " min_letters, max_letters, practice, complete, score, words)"
                       " VALUES (?, ?, ?, 0, 0, 1, 1, 5, 9, 0, 1, ?, ?)",
                       -1, &pass, nullptr);
    sqlite3_prepare_v2(db,
                       "INSERT INTO answer (pass_id, slot, word, answer, correct, pass, list_kind,"
                       " level, practice, at) VALUES (?, ?, ?, ?, ?, 0, 1, 1, 0, ?)",
                       -1, &answer, nullptr);
    std::int64_t id = 0;
    // Days are the outer loop, so the learners' passes interleave as they would in daily use. Slot
    // s on day d gets id 10 * d + s + 1, which puts one learner's consecutive passes ten ids
    // apart.
    for (int day = 0; day < kPassesPerLearner; ++day) {
        char when[32];
        // The day of the month stays within 1 to 28 and so is valid in every month. Day 400 gives
        // 2022-02-09. The times do not rise steadily, since day 27 gives 2021-01-28 and day 28
        // gives 2021-01-01; the ids do.
        std::snprintf(when, sizeof when, "20%02d-%02d-%02d 17:00:00", 21 + day / 365,
                      1 + day % 365 / 31, 1 + day % 28);
        for (int slot = 0; slot < kLearners; ++slot) {
            ++id;
            int score = 0;
            for (int a = 0; a < kAnswersPerPass; ++a) {
                const std::string w = WordOf(word(random));
                // percent runs from 0 to 99, so the 88 values from 12 up make a right answer and
                // about 12 in 100 are wrong.
                const bool right = percent(random) >= 12;
                std::string typed = w;
                if (!right) {
                    // The position moves with the answer's index: at a = 8 it is 8 % 7 = 1, and
                    // HVEWQMK is stored as HEEWQMK.
                    typed[static_cast<std::size_t>(a) % typed.size()] = 'E';
                }
                score += right ? 1 : 0;
                sqlite3_bind_int64(answer, 1, id);
                sqlite3_bind_int(answer, 2, slot);
                // SQLITE_TRANSIENT makes SQLite copy the text, so the binding does not depend on
                // how long this string lives.
                sqlite3_bind_text(answer, 3, w.c_str(), -1, SQLITE_TRANSIENT);
                sqlite3_bind_text(answer, 4, typed.c_str(), -1, SQLITE_TRANSIENT);
                sqlite3_bind_int(answer, 5, right ? 1 : 0);
                sqlite3_bind_text(answer, 6, when, -1, SQLITE_TRANSIENT);
                sqlite3_step(answer);
                sqlite3_reset(answer);
            }
            // The pass row goes in after its answers because the score is known only once they
            // have been drawn. Both use the same id, which is what links them.
            sqlite3_bind_int64(pass, 1, id);
            sqlite3_bind_int(pass, 2, slot);
            sqlite3_bind_text(pass, 3, when, -1, SQLITE_TRANSIENT);
            sqlite3_bind_int(pass, 4, score);
            sqlite3_bind_int(pass, 5, kAnswersPerPass);
            sqlite3_step(pass);
            sqlite3_reset(pass);
        }
    }
    // Both statements must be finalized before the close, because sqlite3_close refuses a
    // connection that still has open statements.
    sqlite3_finalize(pass);
    sqlite3_finalize(answer);
    // ANALYZE gathers the statistics by which SQLite's planner chooses among indexes. It runs only
    // if the commit succeeded.
    const bool ok = Exec(db, "COMMIT") && Exec(db, "ANALYZE");
    sqlite3_close(db);
    return ok;
}

// Two logs with the same built rows, one with the indexes and one without. Queries may use them
// only when ready is true.
struct DataSet {
    std::filesystem::path log = Folder() / "progress.sqlite";
    std::filesystem::path unindexed = Folder() / "unindexed.sqlite";
    bool ready = false;
};

DataSet& Data() {
    static DataSet data = [] {
        DataSet d;
        std::filesystem::create_directories(Folder());
        std::fprintf(stderr, "building a log of %d answers...\n",
                     kLearners * kPassesPerLearner * kAnswersPerPass);
        d.ready = BuildLog(d.log);
        std::filesystem::copy_file(d.log, d.unindexed);
        sqlite3* db = nullptr;
        // DROP INDEX fails on a name that does not exist, so renaming one of these indexes in the
        // store's schema leaves ready false and the benchmarks report "no log".
        d.ready = d.ready && sqlite3_open(d.unindexed.c_str(), &db) == SQLITE_OK &&
                  Exec(db,
                       "DROP INDEX bee_pass_by_slot; DROP INDEX answer_by_slot_pass;"
                       " DROP INDEX answer_by_slot_result; PRAGMA user_version = 99;");
        // If the build failed, db is still null here, which sqlite3_close accepts as a no-op.
        sqlite3_close(db);
        return d;
    }();
    return data;
}

// Every fifth answer, from index 0, is wrong: 11 of the 55, leaving 44 right. AppendBee passes
// that 44 as the score, so the two must change together.
std::vector<LoggedAnswer> ABeesAnswers() {
    std::vector<LoggedAnswer> answers;
    for (int a = 0; a < kAnswersPerPass; ++a) {
        answers.push_back(
            {WordOf(a), a % 5 ? WordOf(a) : "SEPERATE", a % 5 != 0, "2026-12-18 17:00:00"});
    }
    return answers;
}

void TroubleWordsQuery(benchmark::State& state, bool indexed) {
    DataSet& d = Data();
    // The store is opened outside the loop, so only the query and the search for trouble words are
    // timed.
    SqliteAnswerStore store;
    if (!d.ready || !store.Open(indexed ? d.log : d.unindexed)) {
        state.SkipWithError("no log");
        return;
    }
    int slot = 0;
    for (auto _ : state) {
        std::vector<AnswerRow> rows;
        // The row count is checked too, so that a query that finds too little is not taken for a
        // fast one.
        if (!store.RecentAnswers(slot, kTroubleBees, rows) ||
            rows.size() != static_cast<std::size_t>(kTroubleBees * kAnswersPerPass)) {
            state.SkipWithError("the query failed");
            return;
        }
        benchmark::DoNotOptimize(FindTroubleWords(rows));
        slot = (slot + 1) % kLearners;
    }
}

void ProgressQuery(benchmark::State& state) {
    DataSet& d = Data();
    SqliteAnswerStore store;
    if (!d.ready || !store.Open(d.log)) {
        state.SkipWithError("no log");
        return;
    }
    int slot = 0;
    for (auto _ : state) {
        ProgressData data;
        // Expects one point for each of the 1,825 built passes. AppendBee adds passes to this same
        // log, so main registers it after this benchmark.
        if (!LoadProgress(store, slot, kTroubleBees, data) ||
            data.points.size() != static_cast<std::size_t>(kPassesPerLearner)) {
            state.SkipWithError("the progress data failed");
            return;
        }
        benchmark::DoNotOptimize(data);
        slot = (slot + 1) % kLearners;
    }
}

// The end of a bee: its answers kept through the store, as the bee window does.
void AppendBee(benchmark::State& state) {
    DataSet& d = Data();
    SqliteAnswerStore store;
    if (!d.ready || !store.Open(d.log)) {
        state.SkipWithError("no log");
        return;
    }
    const std::vector<LoggedAnswer> answers = ABeesAnswers();
    for (auto _ : state) {
        // A pass is opened, filled and ended in this order. Each iteration leaves its rows in the
        // log, which therefore grows while this runs.
        store.BeginPass({0, 0, "2026-12-18 17:00:00", false, 0, 1, 1, 5, 9});
        for (const LoggedAnswer& a : answers) {
            store.AddAnswer(a);
        }
        if (!store.EndPass(true, 44)) {
            state.SkipWithError("the append failed");
            return;
        }
    }
}

// The reference: the same rows inserted with plain prepared statements in one transaction.
void AppendBeeSqlite(benchmark::State& state) {
    DataSet& d = Data();
    sqlite3* db = nullptr;
    if (!d.ready || sqlite3_open(d.log.c_str(), &db) != SQLITE_OK) {
        state.SkipWithError("no log");
        return;
    }
    // This setting belongs to the connection and is not stored in the file, so it has to be made
    // here.
    Exec(db, "PRAGMA synchronous=NORMAL");
    const std::vector<LoggedAnswer> answers = ABeesAnswers();
    sqlite3_stmt* insert = nullptr;
    // All rows go to pass 1 of slot 0 and no bee_pass row is written, so the reference covers the
    // answer rows alone.
    sqlite3_prepare_v2(db,
                       "INSERT INTO answer (pass_id, slot, word, answer, correct, pass, list_kind,"
                       " level, practice, at) VALUES (1, 0, ?, ?, ?, 0, 1, 1, 0, ?)",
                       -1, &insert, nullptr);
    for (auto _ : state) {
        // IMMEDIATE takes the write lock at once instead of at the first insert.
        Exec(db, "BEGIN IMMEDIATE");
        for (const LoggedAnswer& a : answers) {
            // SQLITE_STATIC spares the copy: the strings belong to answers, which outlives the
            // statement and is not changed.
            sqlite3_bind_text(insert, 1, a.word.c_str(), -1, SQLITE_STATIC);
            sqlite3_bind_text(insert, 2, a.answer.c_str(), -1, SQLITE_STATIC);
            sqlite3_bind_int(insert, 3, a.right ? 1 : 0);
            sqlite3_bind_text(insert, 4, a.when.c_str(), -1, SQLITE_STATIC);
            sqlite3_step(insert);
            sqlite3_reset(insert);
        }
        Exec(db, "COMMIT");
    }
    sqlite3_finalize(insert);
    sqlite3_close(db);
}

class TargetReporter : public TimesReporter {
  public:
    void PrintTargets() const {
        struct Row {
            const char* name;
            double targetMs;  // 0: a reference, shown only
        };
        // The names must equal those registered in main; one without a time prints as not run.
        const Row rows[] = {
            {"AppendBee/log", 5.0},         {"AppendBee/sqlite", 0.0}, {"TroubleWords/log", 100.0},
            {"TroubleWords/no-index", 0.0}, {"Progress/log", 100.0},
        };
        std::printf("\n%-24s %12s %10s\n", "work (1,003,750 answers)", "ms", "target");
        for (const Row& r : rows) {
            const auto it = m_times.find(r.name);
            if (it == m_times.end()) {
                std::printf("%-24s %12s\n", r.name, "(not run)");
                continue;
            }
            if (r.targetMs > 0) {
                std::printf("%-24s %12.3f %7s%.0f %s\n", r.name, it->second, "<= ", r.targetMs,
                            it->second <= r.targetMs ? "met" : "MISSED");
            } else {
                std::printf("%-24s %12.3f %10s\n", r.name, it->second, "reference");
            }
        }
    }
};

}  // namespace
}  // namespace tavimo::bench

int main(int argc, char** argv) {
    using namespace tavimo::bench;
    benchmark::RegisterBenchmark("TroubleWords/log", [](benchmark::State& s) {
        TroubleWordsQuery(s, true);
    })->Unit(benchmark::kMillisecond);
    // Ten iterations visit each of the ten learners once, since the slot starts at 0 and moves on
    // by one.
    benchmark::RegisterBenchmark("TroubleWords/no-index",
                                 [](benchmark::State& s) { TroubleWordsQuery(s, false); })
        ->Unit(benchmark::kMillisecond)
        ->Iterations(10);
    benchmark::RegisterBenchmark("Progress/log", ProgressQuery)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("AppendBee/log", AppendBee)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("AppendBee/sqlite", AppendBeeSqlite)
        ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    TargetReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintTargets();
    benchmark::Shutdown();
    std::error_code ec;
    // Uses Folder() rather than Data(), so that cleaning up does not build the log when a filter
    // has left out all the benchmarks.
    std::filesystem::remove_all(Folder(), ec);
    return 0;
}
