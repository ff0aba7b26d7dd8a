// Dictionary maintenance benchmarks, each beside its reference from the same run:
//   Transfer2000: a bulk transfer of a text of 2,000 new words (open, scan, 2,000 insertions in
//     one write-back batch, commit, close, the list invalidation), into the default installation
//     and into a dictionary of about 285,000 words, against 2,000 SQLite inserts in one
//     transaction into a table holding the same words, with SQLite's durable default
//     (synchronous=FULL: its journal and database synced, as the dictionary's commit is).
//     Target: at most 1x. SQLite with synchronous=OFF (no sync at all) is shown beside it.
//   EditorSearch10000: the dictionary editor's Search as a user runs it (AARDVARK in the word
//     box, the Search button clicked: the look-up, the fill through ReadNextWord, the list model)
//     until the word list has been drawn, against reading the same 10,000 words with
//     ReadNextWord alone. Target: at most 2x. Shown beside it: the same Search until the list's
//     batches have laid out every row, and without any drawing (every row laid out at once).
// Run with --benchmark_repetitions=N --benchmark_enable_random_interleaving=true for the
// medians and ranges of N runs.
// The dictionary's headers use the name `slots`, which Qt makes a macro: they come first.
#include "TimesReporter.h"
#include "dictionary/BucketWalk.h"
#include "dictionary/DictionaryFile.h"
#include "dictionary/WordCursor.h"
#include "dictionary/WordOperations.h"
#include "maintenance/BulkTransfer.h"
#include "maintenance/DictEditor.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListView>
#include <QScrollBar>
#include <cstdio>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>

#include "DictionaryImage.h"
#include "InstallationBuilder.h"
#include "SqliteStore.h"
#include "WordLists.h"
#include "app/AppState.h"
#include "maintenance/DictionaryEditorDialog.h"
#include "maintenance/EditorWordListModel.h"
#include "platform/Prompter.h"
#include "settings/StartupInfoFile.h"
#include "text/ByteIo.h"

namespace tavimo::bench {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kTransferWords = 2000;
constexpr std::size_t kFillWords = 10000;

class SilentPrompter final : public Prompter {
  public:
    void Inform(std::string_view, std::string_view, MessageIcon) override {}
    Answer Ask(std::string_view, std::string_view, MessageButtons, MessageIcon) override {
        return Answer::Yes;
    }
};

fs::path RunFolder() {
    static const fs::path folder = [] {
        fs::path f = fs::temp_directory_path() / ("tavimo-mbench-" + std::to_string(getpid()));
        fs::create_directories(f);
        return f;
    }();
    return folder;
}

// An installation folder whose dictionary can be put back to its first state.
struct DataSet {
    fs::path folder;
    fs::path pristineDictionary;
    fs::path pristineDatabase;
    fs::path workDatabase;
    std::vector<std::string> newWords;  // 2,000 words the dictionary does not hold
    std::string text;                   // the new words as a text, ten to a line
    std::size_t words = 0;
    fs::path dictionary() const { return folder / "progdata" / "sonddict.dis"; }
};

// Every word of both tables, bucket ZZ included, in a form the SQLite reference takes.
std::vector<BenchWord> WordsOf(const fs::path& dictionary) {
    std::vector<BenchWord> out;
    auto file = DictionaryFile::OpenPath(dictionary, true);
    const auto tables = file ? file->Tables() : std::nullopt;
    if (!tables) {
        return out;
    }
    for (const std::uint32_t table : {tables->first, tables->second}) {
        WalkEveryWord(*file, table, [&](const WalkedRecord& r) {
            BenchWord w;
            const auto letters = dict::LettersOfBucket(r.bucketOffset);
            if (!letters) {
                return true;
            }
            w.text = std::string(letters->data(), 2) + std::string(r.tail);
            w.category = static_cast<std::uint16_t>(table == tables->second ? 1 : 0);
            out.push_back(std::move(w));
            return true;
        });
    }
    std::sort(out.begin(), out.end(),
              [](const BenchWord& a, const BenchWord& b) { return a.text < b.text; });
    return out;
}

DataSet* Get(const std::string& name) {
    static std::map<std::string, std::unique_ptr<DataSet>> sets;
    auto& slot = sets[name];
    if (slot) {
        return slot.get();
    }
    auto data = std::make_unique<DataSet>();
    data->folder = RunFolder() / name;
    // The new words are words of valid form in none of the system's lists.
    const WordSet huge = MakeWordSet("huge", kTransferWords);
    if (huge.words.empty() || huge.absent.size() < kTransferWords) {
        return nullptr;
    }
    if (name == "default") {
        std::ostringstream log;
        installation::BuildOptions options;
        if (!installation::BuildInstallation(data->folder, options, log).ok) {
            return nullptr;
        }
    } else {
        fs::create_directories(data->folder / "progdata");
        if (!WriteDictionaryImage(data->dictionary(), huge.words)) {
            return nullptr;
        }
    }
    {
        AppState state;
        state.setCurrentDirectory(data->folder);
        if (ReadStartupInfo(state, data->folder) != 1) {
            MakeDefaultStartupInfo(state);
            WriteStartupInfo(state, true);
        }
    }
    const std::vector<BenchWord> words = WordsOf(data->dictionary());
    data->words = words.size();
    data->pristineDictionary = data->folder / "pristine.dis";
    data->pristineDatabase = data->folder / "pristine.db";
    data->workDatabase = data->folder / "work.db";
    fs::copy_file(data->dictionary(), data->pristineDictionary);
    if (words.empty() || !SqliteStore::Create(data->pristineDatabase, words)) {
        return nullptr;
    }
    fs::copy_file(data->pristineDatabase, data->workDatabase);
    data->newWords.assign(huge.absent.begin(), huge.absent.begin() + kTransferWords);
    for (std::size_t i = 0; i < data->newWords.size(); ++i) {
        data->text += data->newWords[i];
        data->text += i % 10 == 9 ? "\r\n" : " ";
    }
    std::cerr << "data set " << name << ": " << words.size() << " words\n";
    slot = std::move(data);
    return slot.get();
}

template <class Body>
void Register(const std::string& work, const std::string& impl, const std::string& set, Body body,
              int iterations) {
    auto* b = benchmark::RegisterBenchmark(
        (work + "/" + impl + "/" + set).c_str(), [set, body](benchmark::State& state) {
            DataSet* data = Get(set);
            if (data == nullptr) {
                state.SkipWithError("word lists missing or the installation could not be made");
                for (auto _ : state) {
                }
                return;
            }
            body(state, *data);
        });
    b->Unit(benchmark::kMillisecond)->Iterations(iterations);
}

void Transfer(benchmark::State& state, DataSet& data) {
    AppState program;
    program.setCurrentDirectory(data.folder);
    if (ReadStartupInfo(program, data.folder) != 1) {
        state.SkipWithError("no record");
        return;
    }
    SilentPrompter prompter;
    const BulkTransferSettings settings;
    for (auto _ : state) {
        state.PauseTiming();
        fs::copy_file(data.pristineDictionary, data.dictionary(),
                      fs::copy_options::overwrite_existing);
        state.ResumeTiming();
        const BulkTransferOutcome out = BulkTransfer(program, prompter, data.text, settings);
        if (out.counts.transferred != kTransferWords) {
            state.SkipWithError("a word was not transferred");
            return;
        }
    }
    fs::copy_file(data.pristineDictionary, data.dictionary(), fs::copy_options::overwrite_existing);
}

// SQLite inserting the same words in one transaction; `durable`: with its default
// synchronous=FULL (the journal and database synced, as the dictionary's commit is synced), the
// reference of the target; otherwise synchronous=OFF, shown beside it.
void SqliteInsert(benchmark::State& state, DataSet& data, bool durable) {
    for (auto _ : state) {
        state.PauseTiming();
        fs::copy_file(data.pristineDatabase, data.workDatabase,
                      fs::copy_options::overwrite_existing);
        SqliteStore db;
        if (!db.Open(data.workDatabase, durable)) {
            state.SkipWithError("cannot open the database");
            return;
        }
        state.ResumeTiming();
        if (db.InsertAll(data.newWords) != static_cast<int>(kTransferWords)) {
            state.SkipWithError("an insert failed");
            return;
        }
        state.PauseTiming();
        db.Close();
        state.ResumeTiming();
    }
}

// Notes a paint of the widget it watches.
class PaintWatch : public QObject {
  public:
    bool painted = false;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        painted = painted || event->type() == QEvent::Paint;
        return false;
    }
};

// How far the editor's Search is followed: until the word list has been drawn (its rows show;
// the list lays its rows out in batches from the top), until every row is laid out and the
// list drawn, or until every row is laid out at once without any drawing.
enum class SearchEnd { Drawn, LaidOut, Undrawn };

// The editor's Search from AARDVARK as a user runs it: the word typed into the word box, the
// Search button clicked, and the events handled until `end`.
void EditorSearch(benchmark::State& state, DataSet& data, SearchEnd end) {
    AppState program;
    program.setCurrentDirectory(data.folder);
    program.setProgramFolder(data.folder);
    if (ReadStartupInfo(program, data.folder) != 1) {
        state.SkipWithError("no record");
        return;
    }
    SilentPrompter prompter;
    DictionaryEditorDialog dialog(program, prompter);
    dialog.show();
    QApplication::processEvents();
    auto* word = dialog.findChild<QLineEdit*>(QStringLiteral("1194"));
    auto* search = dialog.findChild<QAbstractButton*>(QStringLiteral("1202"));
    if (word == nullptr || search == nullptr) {
        state.SkipWithError("no word box or Search button");
        return;
    }
    QListView* list = dialog.wordList();
    // The scroll bar's range once every row is laid out (the batches run as the events are
    // handled).
    word->setText(QStringLiteral("aardvark"));
    search->click();
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 200) {
        QCoreApplication::processEvents();
    }
    const int laidOut = list->verticalScrollBar()->maximum();
    PaintWatch watch;
    list->viewport()->installEventFilter(&watch);
    for (auto _ : state) {
        word->setText(QStringLiteral("aardvark"));
        watch.painted = false;
        search->click();
        if (end == SearchEnd::Undrawn) {
            list->doItemsLayout();
        } else {
            while (!watch.painted ||
                   (end == SearchEnd::LaidOut && list->verticalScrollBar()->maximum() != laidOut)) {
                QCoreApplication::processEvents();
            }
        }
        if (dialog.wordModel()->rowCount() != static_cast<int>(kFillWords)) {
            state.SkipWithError("the list is not 10,000 words long");
            return;
        }
    }
    list->viewport()->removeEventFilter(&watch);
}

// The same words with ReadNextWord alone, on a file opened for them.
void ReaderAlone(benchmark::State& state, DataSet& data) {
    AppState program;
    program.setCurrentDirectory(data.folder);
    if (ReadStartupInfo(program, data.folder) != 1) {
        state.SkipWithError("no record");
        return;
    }
    for (auto _ : state) {
        auto file = DictionaryFile::Open(program);
        const auto tables = file ? file->Tables() : std::nullopt;
        if (!tables) {
            state.SkipWithError("cannot open the dictionary");
            return;
        }
        WordCursor cursor;
        cursor.table = tables->first;
        cursor.slot = tables->first + *dict::BucketOfWord("AARDVARK");
        cursor.key = "RDVARK";
        ReadCriteria criteria;
        criteria.language = 1;
        criteria.maxTail = 36;
        std::size_t read = 0;
        for (bool first = true; read < kFillWords; first = false) {
            if (!ReadNextWord(*file, criteria, cursor, first)) {
                break;
            }
            ++read;
            benchmark::DoNotOptimize(cursor.foundWord.data());
        }
        if (read != kFillWords) {
            state.SkipWithError("fewer than 10,000 words");
            return;
        }
    }
}

class RatioReporter : public TimesReporter {
  public:
    // The table of targets; false when one is missed.
    bool PrintRatios() const {
        struct Row {
            const char* ours;
            const char* reference;
            double target;
        };
        const Row rows[] = {
            {"Transfer2000/bulk/default", "Transfer2000/sqlitedurable/default", 1.0},
            {"Transfer2000/bulk/huge", "Transfer2000/sqlitedurable/huge", 1.0},
            {"Transfer2000/bulk/default", "Transfer2000/sqlite/default", 0.0},
            {"Transfer2000/bulk/huge", "Transfer2000/sqlite/huge", 0.0},
            {"EditorSearch10000/drawn/huge", "EditorSearch10000/readnextword/huge", 2.0},
            {"EditorSearch10000/laidout/huge", "EditorSearch10000/readnextword/huge", 0.0},
            {"EditorSearch10000/undrawn/huge", "EditorSearch10000/readnextword/huge", 0.0},
        };
        std::vector<TargetRow> table;
        for (const Row& r : rows) {
            const auto find = [this](const char* name) {
                const auto it = m_samples.find(name);
                return it == m_samples.end() ? Samples{} : it->second;
            };
            const Samples ours = find(r.ours);
            const Samples ref = find(r.reference);
            table.push_back({r.ours, ours, r.reference, ref, Ratios(ours, ref), r.target, "x"});
        }
        return PrintTargetTable(table);
    }
};

}  // namespace
}  // namespace tavimo::bench

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    using namespace tavimo::bench;
    for (const std::string set : {"default", "huge"}) {
        Register("Transfer2000", "bulk", set, Transfer, 30);
        Register(
            "Transfer2000", "sqlitedurable", set,
            [](benchmark::State& s, DataSet& d) { SqliteInsert(s, d, true); }, 30);
        Register(
            "Transfer2000", "sqlite", set,
            [](benchmark::State& s, DataSet& d) { SqliteInsert(s, d, false); }, 30);
    }
    Register(
        "EditorSearch10000", "drawn", "huge",
        [](benchmark::State& s, DataSet& d) { EditorSearch(s, d, SearchEnd::Drawn); }, 50);
    Register(
        "EditorSearch10000", "laidout", "huge",
        [](benchmark::State& s, DataSet& d) { EditorSearch(s, d, SearchEnd::LaidOut); }, 50);
    Register(
        "EditorSearch10000", "undrawn", "huge",
        [](benchmark::State& s, DataSet& d) { EditorSearch(s, d, SearchEnd::Undrawn); }, 50);
    Register("EditorSearch10000", "readnextword", "huge", ReaderAlone, 50);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    std::error_code ec;
    std::filesystem::remove_all(RunFolder(), ec);
    return 0;
}
