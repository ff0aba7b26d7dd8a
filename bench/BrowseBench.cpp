// Browse's cost per word against one SQLite lookup of the same word. Fast (in order and at
// random) and Single run through the engine on a simulated clock, as the dialog's commands run
// them: Fast holds the dictionary open for the run, Single opens and closes it for each word.
// The reference looks each word shown up in the SQLite reference store, inside one read
// transaction. Data sets: the default installation, and its dictionary grown to about 280,000
// words with the huge American list through the word insert inside a write-back batch. The
// worst case uses criteria that only one word in a thousand meets, so a step passes about a
// thousand records; its cost per record passed shows that a step grows with the records it
// passes, not with the dictionary. Prints each figure beside its target.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <sstream>

#include "InstallationBuilder.h"
#include "SqliteStore.h"
#include "TimesReporter.h"
#include "WordLists.h"
#include "app/AppState.h"
#include "bee/SimulatedScheduler.h"
#include "browse/BrowseEngine.h"
#include "dictionary/DictionaryFile.h"
#include "dictionary/WordOperations.h"
#include "settings/StartupInfoFile.h"
#include "sound/SilentSound.h"

namespace tavimo::bench {
namespace {

namespace fs = std::filesystem;

// Long enough that the cost of starting and stopping a Fast run is spread over a thousand words.
// Every time collected is per iteration, so the table divides by this to get a figure per word.
constexpr int kWordsPerIteration = 1000;
// The bound is inclusive. The table prints its "<= 2" as fixed text, so a change here must be made
// in PrintRatios too.
constexpr double kTarget = 2.0;

// Answers at once without showing anything, so no question can hold up a timed run.
class QuietPrompter final : public Prompter {
  public:
    void Inform(std::string_view, std::string_view, MessageIcon) override {}
    Answer Ask(std::string_view, std::string_view, MessageButtons, MessageIcon) override {
        return Answer::Ok;
    }
};

// The dialog as the engine sees it, keeping only the box and counting the words shown.
class CountingView final : public BrowseView {
  public:
    // Each call counts as a word shown, including one with empty text. FastWords measures its
    // progress by this count, while SqliteLookups drops the empty texts later.
    void SetBoxText(std::string_view text) override {
        m_box = std::string(text);
        ++shown;
        // Off while Browse is timed, so growing the vector adds nothing to its figures.
        // SqliteLookups turns it on to collect its list.
        if (record) {
            words.push_back(m_box);
        }
    }
    std::string_view BoxText() override { return m_box; }
    void LockBox() override {}
    void OpenBox(int) override {}
    void SetCaretVisible(bool) override {}
    void ShowDisplay(std::string_view) override {}
    void ShowSpeed(int) override {}
    void ShowTransport(int, int, int, int, int) override {}
    void ShowButtonState(int, int) override {}
    void SetSliderPosition(int) override {}
    void ShowCategories(const std::vector<std::string>&) override {}
    void SelectCategory(int) override {}
    void Repaint() override {}
    void Focus(int) override {}
    void CloseDialog(bool) override {}

    // Runs on for the life of the view and is not reset, so callers compare it with a value taken
    // beforehand.
    long shown = 0;
    bool record = false;
    std::vector<std::string> words;

  private:
    std::string m_box;
};

struct DataSet {
    fs::path folder;
    std::size_t words = 0;
    fs::path database;
    // Letter range that about one word in a thousand has.
    int rareMin = 3;
    // Stays at 37, since Describe moves just the lower bound.
    int rareMax = 37;
    // Words of the first table, language 1 left out, with at least rareMin letters.
    std::size_t rareWords = 0;
};

// The process id keeps runs at the same time apart. The path is fixed at the first call, so the
// data sets and the removal at the end of main agree on it.
fs::path RunFolder() {
    static const fs::path folder =
        fs::temp_directory_path() / ("tavimo-browse-bench-" + std::to_string(getpid()));
    return folder;
}

// Makes the default settings first and then overrides what the benchmark depends on, so that every
// Browser over a data set starts from the same criteria and the same saved word.
void LoadLearner(AppState& state, const fs::path& folder, int minLetters, int maxLetters) {
    state.setCurrentDirectory(folder);
    MakeDefaultStartupInfo(state);
    StartupInfo& info = *state.GetStartupInfo();
    info.SetNumber(rec::minLetters, 0, minLetters);
    info.SetNumber(rec::maxLetters, 0, maxLetters);
    // Goes together with the language test in Describe, which leaves language 1 out of the count
    // for the rare range. Change one and the other must follow.
    info.SetInt(rec::englishUK, 0, 0);
    info.SetInt(rec::userSoundOn, 0, 0);
    info.SetInt(rec::currentCategory, 0, 0);
    info.SetText(rec::browseWord, 0, "AARDVARK");
}

// The words of both tables with their fields, for the reference store, and the letter range of
// the rare criteria.
bool Describe(DataSet& data) {
    AppState state;
    LoadLearner(state, data.folder, 3, 37);
    auto file = DictionaryFile::Open(state);
    // A dictionary that failed to open gives no tables either, so the one test below covers both
    // failures.
    const auto tables = file ? file->Tables() : std::nullopt;
    if (!tables) {
        return false;
    }
    std::vector<BenchWord> words;
    std::map<int, std::size_t> usByLength;
    for (const std::uint32_t table : {tables->first, tables->second}) {
        file->WalkTable(table, [&](const WalkedRecord& r) {
            // A record holds just the tail of its word; the first two letters come from the bucket
            // it hangs in. CAT is put together from the letters C and A and the tail T.
            const auto letters = dict::LettersOfBucket(r.bucketOffset);
            BenchWord w;
            w.text = std::string{(*letters)[0], (*letters)[1]} + std::string(r.tail);
            w.language = static_cast<std::uint16_t>(r.head.Language());
            w.category = static_cast<std::uint16_t>(r.head.Category());
            // Counts by length the words the rare criteria can meet. Words of the second table and
            // of language 1 go into the reference store but not into this count.
            if (table == tables->first && w.language != 1) {
                ++usByLength[static_cast<int>(w.text.size())];
            }
            words.push_back(std::move(w));
            return true;
        });
    }
    // The walk yields words table by table and bucket by bucket; the store is handed them in text
    // order.
    std::sort(words.begin(), words.end(),
              [](const BenchWord& a, const BenchWord& b) { return a.text < b.text; });
    data.words = words.size();
    data.database = data.folder / "reference.db";
    if (!SqliteStore::Create(data.database, words)) {
        return false;
    }
    // The longest words: the shortest lower bound whose count is nearest a thousandth.
    const std::size_t wanted = std::max<std::size_t>(1, data.words / 1000);
    // Larger than any real distance, so the first bound with a word to its name is taken.
    std::size_t best = SIZE_MAX;
    // Raising the bound can only lower the count. With 50 wanted and counts of 120, 45 and 20 for
    // bounds 15, 16 and 17, the distances are 70, 5 and 30, so 16 is chosen. The strict comparison
    // keeps the shorter bound on a tie.
    for (int low = 3; low <= 37; ++low) {
        std::size_t count = 0;
        for (const auto& [length, n] : usByLength) {
            count += length >= low ? n : 0;
        }
        // Both counts are unsigned, so the smaller is taken from the larger; a plain difference
        // would wrap round when count is below wanted.
        const std::size_t distance = count > wanted ? count - wanted : wanted - count;
        // A bound that no word reaches is passed over, as the rare runs need at least one word to
        // show.
        if (count > 0 && distance < best) {
            best = distance;
            data.rareMin = low;
            data.rareWords = count;
        }
    }
    return true;
}

// Builds a data set at its first use and returns the same one afterwards. The map owns the sets
// until the program ends, so the pointer stays valid. On failure it returns null and leaves the
// slot empty, so a later call tries again.
DataSet* Get(const std::string& name) {
    static std::map<std::string, std::unique_ptr<DataSet>> sets;
    auto& slot = sets[name];
    if (slot) {
        return slot.get();
    }
    auto data = std::make_unique<DataSet>();
    data->folder = RunFolder() / name;
    std::ostringstream log;
    if (!installation::BuildInstallation(data->folder, {}, log).ok) {
        return nullptr;
    }
    if (name == "huge") {
        // Grown through the word insert, in one write-back batch as bulk transfer does.
        const auto huge = LoadValidWords("/usr/share/dict/american-english-huge");
        AppState state;
        LoadLearner(state, data->folder, 3, 37);
        // The file and its state live in this block, so they are gone before Describe opens the
        // dictionary for itself.
        auto file = DictionaryFile::Open(state);
        if (huge.empty() || !file) {
            return nullptr;
        }
        // One object serves every insert, so the kind and language set here apply to the whole
        // list. Language 2 passes the test in Describe, which lets these words count towards the
        // rare range.
        CurrentWord word;
        word.setKindCode(1);
        word.setLanguage(2);
        file->BeginBatch();
        for (const std::string& w : huge) {
            const DictResult r = InsertWord(*file, word, w);
            // The list may repeat words the dictionary already has, which is no error. Any other
            // result gives up the whole data set.
            if (r != DictResult::Ok && r != DictResult::AlreadyPresent) {
                return nullptr;
            }
        }
        if (!file->CommitBatch()) {
            return nullptr;
        }
    }
    // Must follow the growth above, so that the reference store and the rare range cover the
    // inserted words as well.
    if (!Describe(*data)) {
        return nullptr;
    }
    // Goes to standard error, which keeps it out of the tables on standard output.
    std::fprintf(stderr, "data set %s: %zu words; rare criteria %d to %d letters: %zu words\n",
                 name.c_str(), data->words, data->rareMin, data->rareMax, data->rareWords);
    // Stored once every step has succeeded, so a half-built set is not handed out later.
    slot = std::move(data);
    return slot.get();
}

// One browse dialog over a data set, on the simulated clock.
struct Browser {
    // The settings must be in the state before Open, and the scheduler must know the engine before
    // it runs. The closing Run works off whatever is due, so that timing starts from a settled
    // dialog.
    Browser(DataSet& data, int minLetters, int maxLetters) {
        LoadLearner(state, data.folder, minLetters, maxLetters);
        player.setSoundEnabled(false);
        engine.Open();
        sim.SetEngine(&engine);
        sim.Run();
    }

    // `words` steps of Fast; the words shown.
    void FastWords(int words) {
        // Moves the simulated clock on by one Fast interval at a time until enough texts have been
        // shown. The count is checked between intervals, so it may end slightly above `words`.
        // There is no other way out of the loop, so the criteria must yield words.
        const long before = view.shown;
        engine.Fast();
        while (view.shown - before < words) {
            sim.RunUntil(sim.TickCount() + BrowseEngine::kFastMs);
        }
        // The scheduler runs after each of the two stops, so nothing is left pending when the next
        // iteration calls Fast again. This winding down is part of the measured time.
        engine.StopClick();
        sim.Run();
        engine.Stop();
        sim.Run();
    }
    void SingleWords(int words) {
        for (int i = 0; i < words; ++i) {
            engine.Single();
            // Lets each press finish before the next one is made.
            sim.Run();
        }
    }

    AppState state;
    SimulatedScheduler sim;
    CountingView view;
    QuietPrompter prompter;
    SilentWaveOutput wave;
    SoundPlayer player{PlayerKind::Browse, wave, prompter};
    StdRandom random{5};
    // Declared last because it is built from the members above, and so it is also destroyed before
    // them. The simulated scheduler fills two of its parameters. The random source starts from the
    // same number in every Browser, so the timed run and the run that collects the reference words
    // begin alike.
    BrowseEngine engine{state, view, sim, sim, random, prompter, player};
};

// The two Fast kinds make the same calls and differ by one Toggle before the run.
enum class Kind { FastInOrder, FastRandom, Single };

void BrowseSteps(benchmark::State& state, DataSet& data, Kind kind, bool rare) {
    // Built outside the timed loop, so opening the dialog is not measured. Later iterations carry
    // on from where the previous one stopped.
    Browser b(data, rare ? data.rareMin : 3, rare ? data.rareMax : 37);
    if (kind == Kind::FastRandom) {
        b.engine.Toggle();
    }
    for (auto _ : state) {
        if (kind == Kind::Single) {
            b.SingleWords(kWordsPerIteration);
        } else {
            b.FastWords(kWordsPerIteration);
        }
    }
    state.SetItemsProcessed(state.iterations() * kWordsPerIteration);
}

// The same words as the steps show, each looked up once in the reference store.
void SqliteLookups(benchmark::State& state, DataSet& data, Kind kind, bool rare,
                   bool openEach = false) {
    // Runs the same steps untimed to learn which words they show; just the lookups further down
    // are measured.
    Browser b(data, rare ? data.rareMin : 3, rare ? data.rareMax : 37);
    if (kind == Kind::FastRandom) {
        b.engine.Toggle();
    }
    // Turned on after the Browser is built, so a text shown while opening is not collected.
    b.view.record = true;
    if (kind == Kind::Single) {
        b.SingleWords(kWordsPerIteration);
    } else {
        b.FastWords(kWordsPerIteration);
    }
    std::vector<std::string> words;
    for (const std::string& w : b.view.words) {
        if (!w.empty()) {
            words.push_back(w);
        }
    }
    // Cuts a list that ran over, say 1,003 words to 1,000. Taking the minimum keeps resize from
    // padding a short list with empty words, which the store would not find.
    words.resize(std::min<std::size_t>(words.size(), kWordsPerIteration));
    if (openEach) {
        // A Single press opens and closes the dictionary: the reference doing the same.
        int category = 0;
        int language = 0;
        std::int64_t status = 0;
        for (auto _ : state) {
            for (const std::string& w : words) {
                // Declared inside the loop, so each word gets its own store, which is opened for
                // it and goes away after it.
                SqliteStore db;
                if (!db.Open(data.database) || !db.Find(w, category, language, status)) {
                    state.SkipWithError("a word shown is not in the reference");
                    return;
                }
            }
        }
        state.SetItemsProcessed(state.iterations() * kWordsPerIteration);
        return;
    }
    SqliteStore db;
    // Checked from left to right: enough words first, then the open, then the transaction, which
    // needs an open store.
    if (words.size() < kWordsPerIteration || !db.Open(data.database) || !db.BeginRead()) {
        state.SkipWithError("no words or no reference store");
        return;
    }
    // Find fills these in; the values are not used, as the lookup itself is what is timed.
    int category = 0;
    int language = 0;
    std::int64_t status = 0;
    for (auto _ : state) {
        for (const std::string& w : words) {
            if (!db.Find(w, category, language, status)) {
                state.SkipWithError("a word shown is not in the reference");
                return;
            }
        }
    }
    db.EndRead();
    state.SetItemsProcessed(state.iterations() * kWordsPerIteration);
}

const char* Name(Kind kind) {
    return kind == Kind::FastInOrder  ? "FastInOrder"
           : kind == Kind::FastRandom ? "FastRandom"
                                      : "Single";
}

// Names have the form step, side and set, such as FastInOrderRare/browse/huge. PrintRatios puts
// the same strings together to find the times, so a change of form must be made in both.
void RegisterAll() {
    for (const std::string set : {"default", "huge"}) {
        for (const Kind kind : {Kind::FastInOrder, Kind::FastRandom, Kind::Single}) {
            for (const bool rare : {false, true}) {
                const std::string suffix = std::string(Name(kind)) + (rare ? "Rare" : "") + "/";
                // Captures by value, since the benchmarks run after these loops have ended. The
                // data set is fetched inside, so it is built when a benchmark first needs it and
                // not at registration.
                const auto run = [set, kind, rare](benchmark::State& s, bool reference) {
                    DataSet* data = Get(set);
                    if (data == nullptr) {
                        s.SkipWithError("installation or word list missing");
                        // Once SkipWithError has been called this loop makes no passes.
                        for (auto _ : s) {
                        }
                        return;
                    }
                    if (reference) {
                        SqliteLookups(s, *data, kind, rare);
                    } else {
                        BrowseSteps(s, *data, kind, rare);
                    }
                };
                benchmark::RegisterBenchmark((suffix + "browse/" + set).c_str(),
                                             [run](benchmark::State& s) { run(s, false); })
                    ->Unit(benchmark::kMicrosecond);
                benchmark::RegisterBenchmark((suffix + "sqlite/" + set).c_str(),
                                             [run](benchmark::State& s) { run(s, true); })
                    ->Unit(benchmark::kMicrosecond);
                // Fast keeps the dictionary open, so just the ordinary Single step gets a
                // reference that opens the store for each word.
                if (kind == Kind::Single && !rare) {
                    benchmark::RegisterBenchmark(
                        (suffix + "sqliteopen/" + set).c_str(),
                        [set](benchmark::State& s) {
                            DataSet* data = Get(set);
                            if (data == nullptr) {
                                s.SkipWithError("installation or word list missing");
                                for (auto _ : s) {
                                }
                                return;
                            }
                            SqliteLookups(s, *data, Kind::Single, false, true);
                        })
                        ->Unit(benchmark::kMicrosecond);
                }
            }
        }
    }
}

// Collects each benchmark's time per iteration for the table of ratios.
class RatioReporter : public TimesReporter {
  public:
    // Call it after the benchmarks have run and m_sizeRatio is set. A row needs both of its times,
    // so a pair that a filter left incomplete is passed over.
    void PrintRatios() const {
        std::printf("\n%-16s %-8s %14s %14s %8s %8s\n", "step", "set", "browse us/word",
                    "sqlite us/word", "ratio", "target");
        for (const std::string set : {"default", "huge"}) {
            for (const Kind kind : {Kind::FastInOrder, Kind::FastRandom, Kind::Single}) {
                for (const bool rare : {false, true}) {
                    const std::string work = std::string(Name(kind)) + (rare ? "Rare" : "");
                    const auto ours = m_times.find(work + "/browse/" + set);
                    const auto ref = m_times.find(work + "/sqlite/" + set);
                    if (ours == m_times.end() || ref == m_times.end()) {
                        continue;
                    }
                    // With 5,000 us against 2,500 us per iteration, the row shows 5.00 and 2.50 us
                    // per word and a ratio of 2.00, which still counts as met.
                    const double b = ours->second / kWordsPerIteration;
                    const double r = ref->second / kWordsPerIteration;
                    const double ratio = b / r;
                    // Rare rows show their ratio but are not judged. A missed target changes the
                    // printed word and not the exit code.
                    std::printf("%-16s %-8s %14.2f %14.2f %8.2f %8s %s\n", work.c_str(),
                                set.c_str(), b, r, ratio, rare ? "-" : "<= 2",
                                rare               ? "(worst case, shown)"
                                : ratio <= kTarget ? "met"
                                                   : "MISSED");
                }
            }
        }
        for (const std::string set : {"default", "huge"}) {
            const auto ours = m_times.find("Single/browse/" + set);
            const auto ref = m_times.find("Single/sqliteopen/" + set);
            if (ours != m_times.end() && ref != m_times.end()) {
                // The ratio is taken from the times per iteration, as the thousand words cancel
                // out.
                std::printf(
                    "%-16s %-8s %14.2f %14.2f %8.2f %8s (reference opens, looks up and "
                    "closes)\n",
                    "Single", set.c_str(), ours->second / kWordsPerIteration,
                    ref->second / kWordsPerIteration, ours->second / ref->second, "-");
            }
        }
        // The worst case passes about a thousand records a step on both sets: its cost per step
        // follows the records passed, not the dictionary's size.
        for (const Kind kind : {Kind::FastInOrder, Kind::Single}) {
            const std::string work = std::string(Name(kind)) + "Rare/browse/";
            const auto small = m_times.find(work + "default");
            const auto large = m_times.find(work + "huge");
            // Needs the step timed on both sets, otherwise there is nothing to compare.
            if (small != m_times.end() && large != m_times.end()) {
                std::printf(
                    "%s worst case, huge / default per word: %.2f (the dictionaries "
                    "differ %.1fx in size)\n",
                    Name(kind), large->second / small->second, m_sizeRatio);
            }
        }
    }
    // Filled in by main from the word counts of the two sets; zero until then.
    double m_sizeRatio = 0;
};

}  // namespace
}  // namespace tavimo::bench

int main(int argc, char** argv) {
    tavimo::bench::RegisterAll();
    benchmark::Initialize(&argc, argv);
    // Initialize takes out the options it knows, so whatever is left in argv is a mistake and ends
    // the program before anything is built.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    tavimo::bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Returns the sets the benchmarks used, or builds one now if none of them needed it.
    const auto* small = tavimo::bench::Get("default");
    const auto* large = tavimo::bench::Get("huge");
    if (small != nullptr && large != nullptr && small->words > 0) {
        // The cast keeps the fraction: 280,000 words against 50,000 gives 5.6, where whole-number
        // division would give 5.
        reporter.m_sizeRatio = static_cast<double>(large->words) / small->words;
    }
    reporter.PrintRatios();
    benchmark::Shutdown();
    std::error_code ec;
    // With an error code passed in, a folder that cannot be removed neither throws nor changes the
    // result.
    std::filesystem::remove_all(tavimo::bench::RunFolder(), ec);
    return 0;
}
