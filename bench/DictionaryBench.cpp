// Dictionary benchmarks. Each piece of work runs on the dictionary file and on the references
// in the same run; the ratios are printed after the figures, each beside its target. The
// references: SQLite as a program that looks up many words uses it (one read transaction held
// for the lookups; autocommit, a lock taken and dropped per lookup, as a second column), SQLite
// inserting in one transaction (synchronous=FULL, its durable default, for the targets;
// synchronous=OFF shown beside it), std::unordered_set as the in-memory limit, and one plain read
// of the whole file or the bare pointer-chasing reader for the walk. Data sets: 10k, std (the
// American and British lists, about 75k words), huge (about 280k words). The lookups are
// measured first as the program makes them, a fresh opening per batch (the fresh-opening table,
// which holds their targets), then warm, one opening reused for every iteration (shown only).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <random>
#include <unordered_set>

#include "DictionaryImage.h"
#include "SqliteStore.h"
#include "TightReader.h"
#include "TimesReporter.h"
#include "WordLists.h"
#include "app/AppState.h"
#include "dictionary/DictionaryFile.h"
#include "dictionary/WordCursor.h"
#include "dictionary/WordOperations.h"
#include "settings/StartupInfoFile.h"

namespace tavimo::bench {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kLookups = 1000;     // words per Find iteration
constexpr std::size_t kOpenLookups = 100;  // words per open+Find+close iteration
constexpr std::size_t kInserts = 2000;
constexpr std::size_t kBigInserts = 20000;
constexpr int kPageSize = 1000;
constexpr std::size_t kPages = 10;

struct DataSet {
    WordSet set;
    fs::path folder;
    fs::path dictionary;  // the pristine dictionary file
    fs::path database;    // the pristine SQLite file
    fs::path workDictionary;
    fs::path workDatabase;
    std::vector<std::string> hits;
    std::vector<std::string> misses;
    std::vector<std::string> inserts;     // 2,000 new words
    std::vector<std::string> bigInserts;  // 20,000 new words
    std::vector<std::string> pageStarts;
    std::size_t walkable = 0;  // words outside bucket ZZ, which the whole-table walk leaves out
    std::size_t pageable = 0;  // words a page may show: main table, American or both
};

fs::path RunFolder() {
    static const fs::path folder = [] {
        fs::path f = fs::temp_directory_path() / ("tavimo-bench-" + std::to_string(getpid()));
        fs::create_directories(f);
        return f;
    }();
    return folder;
}

DataSet* Get(const std::string& name) {
    static std::map<std::string, std::unique_ptr<DataSet>> sets;
    auto& slot = sets[name];
    if (slot) {
        return slot.get();
    }
    auto data = std::make_unique<DataSet>();
    data->set = MakeWordSet(name, kLookups + kBigInserts);
    if (data->set.words.empty() || data->set.absent.size() < kLookups + kBigInserts) {
        return nullptr;
    }
    data->folder = RunFolder() / name;
    fs::create_directories(data->folder / "progdata");
    data->dictionary = data->folder / "pristine.dis";
    data->database = data->folder / "pristine.db";
    data->workDictionary = data->folder / "progdata" / "sonddict.dis";
    data->workDatabase = data->folder / "work.db";
    if (!WriteDictionaryImage(data->dictionary, data->set.words) ||
        !SqliteStore::Create(data->database, data->set.words)) {
        return nullptr;
    }
    fs::copy_file(data->dictionary, data->workDictionary, fs::copy_options::overwrite_existing);
    fs::copy_file(data->database, data->workDatabase, fs::copy_options::overwrite_existing);
    const auto& words = data->set.words;
    for (std::size_t i = 0; i < kLookups; ++i) {
        data->hits.push_back(words[(i * 104729) % words.size()].text);
        data->misses.push_back(data->set.absent[i]);
    }
    const auto firstInsert = data->set.absent.begin() + kLookups;
    data->inserts.assign(firstInsert, firstInsert + kInserts);
    data->bigInserts.assign(firstInsert, firstInsert + kBigInserts);
    for (std::size_t i = 0; i < kPages; ++i) {
        data->pageStarts.push_back(words[i * words.size() / kPages].text);
    }
    for (const BenchWord& w : words) {
        data->walkable += w.text.compare(0, 2, "ZZ") != 0 ? 1 : 0;
        data->pageable += (w.category == 0 && w.language != 1) ? 1 : 0;
    }
    std::cerr << "data set " << name << ": " << words.size() << " words, dictionary "
              << fs::file_size(data->dictionary) << " bytes, SQLite "
              << fs::file_size(data->database) << " bytes\n";
    slot = std::move(data);
    return slot.get();
}

// A benchmark body over one data set; skips with an error when the word lists are missing.
template <class Body>
void Register(const std::string& work, const std::string& impl, const std::string& set, Body body,
              int iterations = 0) {
    auto* b = benchmark::RegisterBenchmark(
        (work + "/" + impl + "/" + set).c_str(), [set, body](benchmark::State& state) {
            DataSet* data = Get(set);
            if (data == nullptr) {
                state.SkipWithError("word lists or data files missing");
                for (auto _ : state) {
                }
                return;
            }
            body(state, *data);
        });
    b->Unit(benchmark::kMicrosecond);
    if (iterations > 0) {
        b->Iterations(iterations);
    }
}

// `readTransaction`: the lookups run inside one read transaction, as a program looking up many
// words holds one; otherwise each lookup is its own (autocommit) transaction.
void SqliteFind(benchmark::State& state, DataSet& data, const std::vector<std::string>& words,
                bool expectFound, bool readTransaction) {
    SqliteStore db;
    if (!db.Open(data.workDatabase) || (readTransaction && !db.BeginRead())) {
        state.SkipWithError("cannot open the database");
        return;
    }
    int category = 0;
    int language = 0;
    std::int64_t status = 0;
    for (auto _ : state) {
        for (const std::string& w : words) {
            if (db.Find(w, category, language, status) != expectFound) {
                state.SkipWithError("wrong find result");
                return;
            }
        }
    }
    if (readTransaction) {
        db.EndRead();
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * words.size()));
}

// The in-memory limit: every word in a std::unordered_set, looked up by its text.
void SetFind(benchmark::State& state, DataSet& data, const std::vector<std::string>& words,
             bool expectFound) {
    std::unordered_set<std::string> set;
    set.reserve(data.set.words.size());
    for (const BenchWord& w : data.set.words) {
        set.insert(w.text);
    }
    for (auto _ : state) {
        for (const std::string& w : words) {
            if (set.contains(w) != expectFound) {
                state.SkipWithError("wrong find result");
                return;
            }
        }
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * words.size()));
}

void SqliteOpenFindClose(benchmark::State& state, DataSet& data) {
    int category = 0;
    int language = 0;
    std::int64_t status = 0;
    for (auto _ : state) {
        for (std::size_t i = 0; i < kOpenLookups; ++i) {
            SqliteStore db;
            if (!db.Open(data.workDatabase) || !db.Find(data.hits[i], category, language, status)) {
                state.SkipWithError("open or find failed");
                return;
            }
        }
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kOpenLookups));
}

// `durable`: SQLite's own default, synchronous=FULL with its rollback journal: the journal and
// the database synced at the commit, as the dictionary's commit syncs its journal, folder and
// file. This is how SQLite's experts make a bulk insert that survives a power cut, and the
// insert targets are held against it. Otherwise synchronous=OFF, shown beside it: no sync at
// all, so a power cut may leave the database corrupt, a promise the dictionary does not make.
void SqliteInsert(benchmark::State& state, DataSet& data, const std::vector<std::string>& words,
                  bool durable = false) {
    for (auto _ : state) {
        state.PauseTiming();
        fs::copy_file(data.database, data.workDatabase, fs::copy_options::overwrite_existing);
        SqliteStore db;
        if (!db.Open(data.workDatabase, durable)) {
            state.SkipWithError("cannot open the database");
            return;
        }
        state.ResumeTiming();
        if (db.InsertAll(words) != static_cast<int>(words.size())) {
            state.SkipWithError("an insert failed");
            return;
        }
        state.PauseTiming();
        db.Close();
        state.ResumeTiming();
    }
    // The timer has stopped with the loop: put the pristine file back for the other benchmarks.
    fs::copy_file(data.database, data.workDatabase, fs::copy_options::overwrite_existing);
}

void SqliteScan(benchmark::State& state, DataSet& data) {
    SqliteStore db;
    if (!db.Open(data.workDatabase)) {
        state.SkipWithError("cannot open the database");
        return;
    }
    for (auto _ : state) {
        if (db.Scan() != data.set.words.size()) {
            state.SkipWithError("wrong row count");
            return;
        }
    }
}

void SqlitePage(benchmark::State& state, DataSet& data) {
    SqliteStore db;
    if (!db.Open(data.workDatabase)) {
        state.SkipWithError("cannot open the database");
        return;
    }
    for (auto _ : state) {
        for (const std::string& start : data.pageStarts) {
            benchmark::DoNotOptimize(db.Page(start, kPageSize));
        }
    }
}

// One plain read of the whole dictionary file into memory: the walk's reference.
void PlainRead(benchmark::State& state, DataSet& data) {
    std::vector<char> buffer;
    for (auto _ : state) {
        std::FILE* f = std::fopen(data.workDictionary.c_str(), "rb");
        if (f == nullptr) {
            state.SkipWithError("cannot open the file");
            return;
        }
        buffer.resize(fs::file_size(data.workDictionary));
        const std::size_t got = std::fread(buffer.data(), 1, buffer.size(), f);
        std::fclose(f);
        if (got != buffer.size()) {
            state.SkipWithError("short read");
            return;
        }
        benchmark::DoNotOptimize(buffer.data());
    }
}

// The dictionary as the program opens it: through a state whose record names the folder.
struct ProgramState {
    explicit ProgramState(const fs::path& folder) {
        state.setCurrentDirectory(folder);
        MakeDefaultStartupInfo(state);
    }
    AppState state;
};

void DictFind(benchmark::State& state, DataSet& data, const std::vector<std::string>& words,
              bool expectFound) {
    ProgramState program(data.folder);
    auto file = DictionaryFile::Open(program.state);
    if (!file) {
        state.SkipWithError("cannot open the dictionary");
        return;
    }
    CurrentWord& current = program.state.currentWord();
    for (auto _ : state) {
        for (const std::string& w : words) {
            const DictResult r = FindWord(*file, current, w);
            const bool found = r == DictResult::Ok || r == DictResult::FoundInCategory;
            if (found != expectFound || (!found && r != DictResult::NotFound)) {
                state.SkipWithError("wrong find result");
                return;
            }
        }
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * words.size()));
}

void DictOpenFindClose(benchmark::State& state, DataSet& data) {
    ProgramState program(data.folder);
    CurrentWord& current = program.state.currentWord();
    for (auto _ : state) {
        for (std::size_t i = 0; i < kOpenLookups; ++i) {
            auto file = DictionaryFile::Open(program.state);
            if (!file) {
                state.SkipWithError("cannot open the dictionary");
                return;
            }
            const DictResult r = FindWord(*file, current, data.hits[i]);
            if (r != DictResult::Ok && r != DictResult::FoundInCategory) {
                state.SkipWithError("wrong find result");
                return;
            }
            file->Close();
        }
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kOpenLookups));
}

void DictInsert(benchmark::State& state, DataSet& data, const std::vector<std::string>& words) {
    ProgramState program(data.folder);
    CurrentWord word;
    word.setKindCode(1);
    word.setLanguage(3);
    for (auto _ : state) {
        state.PauseTiming();
        fs::copy_file(data.dictionary, data.workDictionary, fs::copy_options::overwrite_existing);
        auto file = DictionaryFile::Open(program.state);
        if (!file) {
            state.SkipWithError("cannot open the dictionary");
            return;
        }
        state.ResumeTiming();
        // As bulk transfer does: the changes collect in the image and reach the file in a few
        // large writes at the commit, which is timed with them.
        file->BeginBatch();
        for (const std::string& w : words) {
            if (InsertWord(*file, word, w) != DictResult::Ok) {
                state.SkipWithError("an insert failed");
                return;
            }
        }
        if (!file->CommitBatch()) {
            state.SkipWithError("the commit failed");
            return;
        }
        state.PauseTiming();
        file->Close();
        state.ResumeTiming();
    }
    // The timer has stopped with the loop: put the pristine file back for the other benchmarks.
    fs::copy_file(data.dictionary, data.workDictionary, fs::copy_options::overwrite_existing);
}

// Open, the whole-table walk of both tables, close.
void DictWalk(benchmark::State& state, DataSet& data) {
    ProgramState program(data.folder);
    for (auto _ : state) {
        auto file = DictionaryFile::Open(program.state);
        const auto tables = file ? file->Tables() : std::nullopt;
        if (!tables) {
            state.SkipWithError("cannot open the dictionary");
            return;
        }
        std::size_t records = 0;
        std::size_t letters = 0;
        for (const std::uint32_t table : {tables->first, tables->second}) {
            if (file->WalkTable(table, [&](const WalkedRecord& r) {
                    ++records;
                    letters += r.tail.size();
                    return true;
                }) != DictResult::Ok) {
                state.SkipWithError("the walk failed");
                return;
            }
        }
        file->Close();
        if (records != data.walkable) {
            state.SkipWithError("wrong record count");
            return;
        }
        benchmark::DoNotOptimize(letters);
    }
}

// Pages of 1,000 American words of the Main Dictionary with ReadNextWord, on a file held open
// as browse holds it.
void DictPage(benchmark::State& state, DataSet& data) {
    ProgramState program(data.folder);
    auto file = DictionaryFile::Open(program.state);
    const auto tables = file ? file->Tables() : std::nullopt;
    if (!tables) {
        state.SkipWithError("cannot open the dictionary");
        return;
    }
    for (auto _ : state) {
        for (const std::string& start : data.pageStarts) {
            WordCursor cursor;
            cursor.table = tables->first;
            cursor.slot = tables->first + *dict::BucketOfWord(start);
            cursor.key = start.substr(2);
            ReadCriteria criteria;
            criteria.language = 2;
            criteria.category = 0;
            int read = 0;
            for (bool first = true; read < kPageSize; first = false) {
                if (!ReadNextWord(*file, criteria, cursor, first)) {
                    break;
                }
                ++read;
            }
            if (read != kPageSize || criteria.error != 0) {
                state.SkipWithError("a page came out short");
                return;
            }
            benchmark::DoNotOptimize(cursor.foundWord.data());
        }
    }
}

// The floor: the least a checked reader must do for the same work (see TightReader).
void TightFind(benchmark::State& state, DataSet& data, const std::vector<std::string>& words,
               bool expectFound) {
    TightReader reader;
    if (!reader.Load(data.workDictionary)) {
        state.SkipWithError("cannot read the dictionary");
        return;
    }
    for (auto _ : state) {
        for (const std::string& w : words) {
            if ((reader.Find(w) > 0) != expectFound) {
                state.SkipWithError("wrong find result");
                return;
            }
        }
    }
}

void TightWalk(benchmark::State& state, DataSet& data) {
    for (auto _ : state) {
        TightReader reader;
        std::size_t letters = 0;
        if (!reader.Load(data.workDictionary) ||
            reader.Walk(letters) != static_cast<long>(data.walkable)) {
            state.SkipWithError("the walk failed");
            return;
        }
        benchmark::DoNotOptimize(letters);
    }
}

void RegisterAll() {
    for (const std::string set : {"10k", "std", "huge"}) {
        Register("FindHit", "dict", set,
                 [](benchmark::State& s, DataSet& d) { DictFind(s, d, d.hits, true); });
        Register("FindMiss", "dict", set,
                 [](benchmark::State& s, DataSet& d) { DictFind(s, d, d.misses, false); });
        Register("OpenFindClose", "dict", set, DictOpenFindClose);
        Register(
            "Insert2000", "dict", set,
            [](benchmark::State& s, DataSet& d) { DictInsert(s, d, d.inserts); }, 20);
        Register(
            "Insert20000", "dict", set,
            [](benchmark::State& s, DataSet& d) { DictInsert(s, d, d.bigInserts); }, 5);
        Register("Walk", "dict", set, DictWalk);
        Register("Page1000", "dict", set, DictPage);
        Register("FindHit", "floor", set,
                 [](benchmark::State& s, DataSet& d) { TightFind(s, d, d.hits, true); });
        Register("FindMiss", "floor", set,
                 [](benchmark::State& s, DataSet& d) { TightFind(s, d, d.misses, false); });
        Register("Walk", "floor", set, TightWalk);
        Register("FindHit", "sqlite", set,
                 [](benchmark::State& s, DataSet& d) { SqliteFind(s, d, d.hits, true, true); });
        Register("FindMiss", "sqlite", set,
                 [](benchmark::State& s, DataSet& d) { SqliteFind(s, d, d.misses, false, true); });
        Register("FindHit", "sqliteauto", set,
                 [](benchmark::State& s, DataSet& d) { SqliteFind(s, d, d.hits, true, false); });
        Register("FindMiss", "sqliteauto", set,
                 [](benchmark::State& s, DataSet& d) { SqliteFind(s, d, d.misses, false, false); });
        Register("FindHit", "uset", set,
                 [](benchmark::State& s, DataSet& d) { SetFind(s, d, d.hits, true); });
        Register("FindMiss", "uset", set,
                 [](benchmark::State& s, DataSet& d) { SetFind(s, d, d.misses, false); });
        Register("OpenFindClose", "sqlite", set, SqliteOpenFindClose);
        Register(
            "Insert2000", "sqlite", set,
            [](benchmark::State& s, DataSet& d) { SqliteInsert(s, d, d.inserts); }, 20);
        Register(
            "Insert20000", "sqlite", set,
            [](benchmark::State& s, DataSet& d) { SqliteInsert(s, d, d.bigInserts); }, 5);
        Register(
            "Insert2000", "sqlitedurable", set,
            [](benchmark::State& s, DataSet& d) { SqliteInsert(s, d, d.inserts, true); }, 20);
        Register(
            "Insert20000", "sqlitedurable", set,
            [](benchmark::State& s, DataSet& d) { SqliteInsert(s, d, d.bigInserts, true); }, 5);
        Register("Walk", "plainread", set, PlainRead);
        Register("Walk", "sqlite", set, SqliteScan);
        Register("Page1000", "sqlite", set, SqlitePage);
    }
}

// The program's path: every operation opens the dictionary, looks up a short batch of words
// and closes it (a bee's list, the editor's fill, a browse step, a transfer), so nothing built
// by one opening helps the next. Each measured batch is drawn afresh (hits from the data set's
// words, misses from its absent words), then the dictionary opens the file, finds the batch
// with FindWords as `dict find` does (or, in the second table, each word with FindWord, one at
// a time) and closes it, and SQLite opens its file, prepares its statement, holds one read
// transaction for the batch and closes, on the same words. The two alternate within each
// round, which first changing from round to round; the figure of a round is the ratio of its
// two times, and the table shows the median of kColdRounds rounds.
constexpr int kColdRounds = 7;
constexpr std::size_t kColdLookupsPerRound = 20000;  // a round's batches hold this many words


// `held` receives the most memory the opening held for the file (at its end, before Close).
bool DictColdBatch(ProgramState& program, const std::vector<std::string>& batch, bool expectFound,
                   std::size_t& held, bool oneAtATime) {
    auto file = DictionaryFile::Open(program.state);
    if (!file) {
        return false;
    }
    CurrentWord& current = program.state.currentWord();
    const auto expected = [expectFound](DictResult r) {
        const bool found = r == DictResult::Ok || r == DictResult::FoundInCategory;
        return found == expectFound && (found || r == DictResult::NotFound);
    };
    if (oneAtATime) {
        for (const std::string& w : batch) {
            if (!expected(FindWord(*file, current, w))) {
                return false;
            }
        }
    } else {
        for (const FoundWord& f : FindWords(*file, batch)) {
            if (!expected(f.result)) {
                return false;
            }
            if (f.result != DictResult::NotFound) {
                SetCurrentWord(current, f.head);
            }
        }
    }
    held = std::max(held, file->HeldBytes());
    file->Close();
    return true;
}

// With `sorted`, the batch is first sorted (in the measured time), so that SQLite walks its
// B-tree in key order as the dictionary walks its chains.
bool SqliteColdBatch(const fs::path& database, const std::vector<std::string>& batch,
                     bool expectFound, bool sorted) {
    std::vector<std::string> inOrder;
    if (sorted) {
        inOrder = batch;
        std::sort(inOrder.begin(), inOrder.end());
    }
    SqliteStore db;
    if (!db.Open(database) || !db.BeginRead()) {
        return false;
    }
    int category = 0;
    int language = 0;
    std::int64_t status = 0;
    for (const std::string& w : sorted ? inOrder : batch) {
        if (db.Find(w, category, language, status) != expectFound) {
            return false;
        }
    }
    return db.EndRead();
}

double MillisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

struct ColdFigures {
    Samples dict;          // ms per batch, one sample per round
    Samples sqlite;        // ms per batch: the faster of SQLite's two orders in the round
    Samples sqliteGiven;   // ms per batch, the words in the batch's order
    Samples sqliteSorted;  // ms per batch, the words sorted first
    std::size_t held = 0;  // the most bytes an opening held for the file
};

// `batch` words per opening, hits or misses, over one data set; empty figures when it failed.
ColdFigures RunCold(DataSet& data, std::size_t batch, bool hits, std::uint64_t seed,
                    bool oneAtATime) {
    ColdFigures out;
    ProgramState program(data.folder);
    std::mt19937_64 random(seed);
    const std::size_t batches = std::max<std::size_t>(1, kColdLookupsPerRound / batch);
    for (int round = 0; round < kColdRounds; ++round) {
        std::vector<std::vector<std::string>> drawn(batches);
        for (auto& words : drawn) {
            for (std::size_t i = 0; i < batch; ++i) {
                if (hits) {
                    words.push_back(data.set.words[random() % data.set.words.size()].text);
                } else {
                    words.push_back(data.set.absent[random() % data.set.absent.size()]);
                }
            }
        }
        // The dictionary, SQLite with the words as given, SQLite with them sorted; which goes
        // first turns from round to round.
        double ms[3] = {0, 0, 0};
        for (int side = 0; side < 3; ++side) {
            const int who = (side + round) % 3;
            const auto start = std::chrono::steady_clock::now();
            for (const auto& words : drawn) {
                const bool ok = who == 0
                                    ? DictColdBatch(program, words, hits, out.held, oneAtATime)
                                    : SqliteColdBatch(data.workDatabase, words, hits, who == 2);
                if (!ok) {
                    std::fprintf(stderr, "cold %s %zu on %s failed\n", who == 0 ? "dict" : "sqlite",
                                 batch, data.set.name.c_str());
                    return {};
                }
            }
            ms[who] = MillisecondsSince(start) / static_cast<double>(batches);
        }
        out.dict.values.push_back(ms[0]);
        out.sqliteGiven.values.push_back(ms[1]);
        out.sqliteSorted.values.push_back(ms[2]);
        out.sqlite.values.push_back(std::min(ms[1], ms[2]));
    }
    return out;
}

// The fresh-opening rows and their growth lines, the dictionary looking up the batch with
// FindWords or one word at a time.
std::vector<TargetRow> RunColdTable(bool oneAtATime) {
    std::vector<TargetRow> rows;
    std::map<std::string, ColdFigures> kept;
    std::vector<TargetRow> memory;
    std::uint64_t seed = 34;
    for (const std::string set : {"10k", "std", "huge"}) {
        DataSet* data = Get(set);
        for (const std::size_t batch : {std::size_t{100}, std::size_t{1000}, std::size_t{10000}}) {
            for (const bool hits : {true, false}) {
                const std::string work = "fresh opening: " + std::to_string(batch) +
                                         (hits ? " hits" : " misses") + " / " + set;
                TargetRow row;
                row.work = work;
                row.reference = "sqlite, faster order";
                // At most SQLite's time for 1,000 words, half of it for 10,000; 100 is shown.
                row.target = batch == 1000 ? 1.0 : batch == 10000 ? 0.5 : 0.0;
                if (data != nullptr) {
                    ColdFigures figures = RunCold(*data, batch, hits, ++seed, oneAtATime);
                    row.ours = figures.dict;
                    row.ref = figures.sqlite;
                    row.figure = Ratios(figures.dict, figures.sqlite);
                    std::printf("  sqlite %s: words as given %.3f ms, sorted first %.3f ms\n",
                                row.work.c_str(), figures.sqliteGiven.median(),
                                figures.sqliteSorted.median());
                    kept[set + "/" + std::to_string(batch) + (hits ? "h" : "m")] = figures;
                    if (batch == 10000 && hits && figures.held > 0) {
                        // Memory after the most lookups: every chain indexed. At most 1.5 times
                        // the file's size at 278k words; the smaller files are shown (their
                        // fixed part, the chains' table and the guard's map, weighs more).
                        TargetRow held;
                        held.work = "memory of an opening after 10000 hits / " + set + " (MB)";
                        held.reference = "the file's size (MB)";
                        const double file = static_cast<double>(fs::file_size(data->dictionary));
                        held.ours.values = {static_cast<double>(figures.held) / 1e6};
                        held.ref.values = {file / 1e6};
                        held.figure.values = {static_cast<double>(figures.held) / file};
                        held.target = set == "huge" ? 1.5 : 0.0;
                        memory.push_back(std::move(held));
                    }
                }
                rows.push_back(std::move(row));
            }
        }
    }
    // Growth from 10k to the huge set, per batch of 1,000 and 10,000: the dictionary's time may
    // grow no faster than SQLite's.
    for (const std::string batch : {"1000", "10000"}) {
        for (const char* kind : {"h", "m"}) {
            const auto small = kept.find("10k/" + batch + kind);
            const auto large = kept.find("huge/" + batch + kind);
            TargetRow row;
            row.work = "growth 10k->huge: " + batch + (kind[0] == 'h' ? " hits" : " misses");
            row.reference = "sqlite's growth";
            row.target = 1.0;
            if (small != kept.end() && large != kept.end() && small->second.dict.median() > 0 &&
                small->second.sqlite.median() > 0) {
                const double dictGrowth = large->second.dict.median() / small->second.dict.median();
                const double sqliteGrowth =
                    large->second.sqlite.median() / small->second.sqlite.median();
                row.ours.values = {dictGrowth};
                row.ref.values = {sqliteGrowth};
                row.figure.values = {dictGrowth / sqliteGrowth};
                row.unit = "x";
            }
            rows.push_back(std::move(row));
        }
    }
    rows.insert(rows.end(), memory.begin(), memory.end());
    return rows;
}

void PrintColdTable(const std::vector<TargetRow>& rows, const char* how) {
    std::printf(
        "\nFresh openings (the program's path: open, look up a batch, close; %s), medians of "
        "%d rounds; the reference is SQLite (a prepared statement in one read transaction) with "
        "the words as given or sorted first, whichever was faster in the round; the growth rows "
        "show times grown (ours, reference) and their ratio, the memory rows megabytes and their "
        "ratio\n",
        how, kColdRounds);
    PrintTargetTable(rows);
    std::fflush(stdout);
}

// Collects each benchmark's time per iteration for the ratio table.
class RatioReporter : public TimesReporter {
  public:
    void PrintRatios() const {
        struct Pair {
            const char* work;
            const char* reference;
            double target;  // ours / reference must not exceed this; 0: shown only
        };
        const Pair pairs[] = {
            {"FindHit", "sqlite", 0.0},
            {"FindMiss", "sqlite", 0.0},
            {"FindHit", "sqliteauto", 0.0},
            {"FindMiss", "sqliteauto", 0.0},
            {"FindHit", "uset", 5.0},
            {"FindMiss", "uset", 5.0},
            {"OpenFindClose", "sqlite", 1.0},
            {"Insert2000", "sqlitedurable", 0.5},
            {"Insert20000", "sqlitedurable", 0.5},
            {"Insert2000", "sqlite", 0.0},
            {"Insert20000", "sqlite", 0.0},
            {"Walk", "floor", 1.5},
            {"Walk", "plainread", 3.0},
            {"Walk", "sqlite", 0.0},
            {"FindHit", "floor", 0.0},
            {"FindMiss", "floor", 0.0},
            {"Page1000", "sqlite", 0.0},
        };
        const auto verdict = [](double ratio, double target, bool ran) -> const char* {
            return !ran ? "(not run)" : target == 0 ? "" : ratio <= target ? "met" : "MISSED";
        };
        // FindHit and FindMiss here are warm: one opening serves every iteration of the same
        // 1,000 words, which the program never does (each of its operations opens the file), so
        // they carry no target; the fresh-opening table holds the lookup targets.
        std::printf(
            "\nWarm figures (FindHit/FindMiss: one opening reused for every iteration, not "
            "the program's path; see the fresh-opening table)\n");
        std::printf("%-14s %-6s %-13s %12s %12s %8s %7s\n", "work", "set", "reference", "dict us",
                    "ref us", "ratio", "target");
        for (const std::string set : {"10k", "std", "huge"}) {
            for (const Pair& p : pairs) {
                const auto ours = m_times.find(std::string(p.work) + "/dict/" + set);
                const auto ref = m_times.find(std::string(p.work) + "/" + p.reference + "/" + set);
                if (ref == m_times.end()) {
                    continue;
                }
                const double dict = ours == m_times.end() ? 0.0 : ours->second;
                const double ratio = dict / ref->second;
                char target[16] = "-";
                if (p.target > 0) {
                    std::snprintf(target, sizeof target, "<= %g", p.target);
                }
                std::printf("%-14s %-6s %-13s %12.1f %12.1f %8.3f %7s %s\n", p.work, set.c_str(),
                            p.reference, dict, ref->second, ratio, target,
                            verdict(ratio, p.target, ours != m_times.end()));
            }
        }
        // Growth of the warm lookups from 10k to the huge set, shown only: the growth target is
        // on the fresh openings.
        std::printf("\n%-16s %10s %12s %7s\n", "warm growth", "dict", "sqlite", "target");
        for (const char* work : {"FindHit", "FindMiss"}) {
            const auto time = [this, work](const char* impl, const char* set) {
                const auto it = m_times.find(std::string(work) + "/" + impl + "/" + set);
                return it == m_times.end() ? 0.0 : it->second;
            };
            const double dictSmall = time("dict", "10k");
            const double refSmall = time("sqlite", "10k");
            if (dictSmall <= 0 || refSmall <= 0 || time("dict", "huge") <= 0 ||
                time("sqlite", "huge") <= 0) {
                continue;
            }
            const double dictGrowth = time("dict", "huge") / dictSmall;
            const double refGrowth = time("sqlite", "huge") / refSmall;
            std::printf("%-16s %10.2fx %11.2fx %7s\n", work, dictGrowth, refGrowth, "-");
        }
    }
};

}  // namespace
}  // namespace tavimo::bench

// --fresh_only runs the fresh-opening table alone; other arguments go to Google Benchmark.
int main(int argc, char** argv) {
    bool freshOnly = false;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--fresh_only") {
            freshOnly = true;
        } else {
            argv[kept++] = argv[i];
        }
    }
    argc = kept;
    tavimo::bench::RegisterAll();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    // First, while every work file is pristine.
    constexpr const char* kBatched = "the batch with FindWords, as dict find looks it up";
    constexpr const char* kSingle = "one word at a time with FindWord";
    const auto fresh = tavimo::bench::RunColdTable(false);
    tavimo::bench::PrintColdTable(fresh, kBatched);
    const auto single = tavimo::bench::RunColdTable(true);
    tavimo::bench::PrintColdTable(single, kSingle);
    if (!freshOnly) {
        tavimo::bench::RatioReporter reporter;
        benchmark::RunSpecifiedBenchmarks(&reporter);
        reporter.PrintRatios();
        tavimo::bench::PrintColdTable(fresh, kBatched);
        tavimo::bench::PrintColdTable(single, kSingle);
    }
    benchmark::Shutdown();
    std::error_code ec;
    std::filesystem::remove_all(tavimo::bench::RunFolder(), ec);
    return 0;
}
