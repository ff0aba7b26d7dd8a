// Import of a package of 5,000 words with 500 recordings into the default installation,
// against the same 5,000 inserts (in one write-back batch, as a bulk writer of the dictionary
// uses it) and 500 std::filesystem::copy_file calls, in the same run. Prints the ratio beside
// its target.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>

#include "InstallationBuilder.h"
#include "TimesReporter.h"
#include "app/AppState.h"
#include "dictionary/DictionaryFile.h"
#include "dictionary/WordOperations.h"
#include "settings/StartupInfoFile.h"
#include "sound/SoundNaming.h"
#include "transfer/ImportTransfer.h"

namespace tavimo::bench {
namespace {

namespace fs = std::filesystem;

// Indexes 0, 10, 20 and so on carry a recording: 5000 / 10 = 500. PrintRatio spells both counts
// out in its row label, so a change here does not reach the printed table.
constexpr int kWords = 5000;
constexpr int kRecordingEvery = 10;  // 500 recordings
constexpr std::size_t kRecordingBytes = 16 * 1024;
constexpr unsigned kDestination = 13;  // a free slot of the default installation
// The largest import time over reference time that still prints as met. The table shows the limit
// as its own text, "<= 1.5", which has to change along with this value.
constexpr double kTarget = 1.5;

// Lets the import run unattended: messages are dropped and a question with any set of buttons is
// answered Yes.
class SilentPrompter final : public Prompter {
  public:
    void Inform(std::string_view, std::string_view, MessageIcon) override {}
    Answer Ask(std::string_view, std::string_view, MessageButtons, MessageIcon) override {
        return Answer::Yes;
    }
};

// A number of 0 marks a word without a recording, whose two paths stay empty. Restore and
// RunReference test the number before they touch the paths.
struct PackageWord {
    std::string word;
    unsigned number = 0;
    fs::path packageFile;
    fs::path programFile;
};

struct Setup {
    fs::path folder;
    fs::path install;
    fs::path pristineDictionary;
    ImportWizardState wizard;
    std::vector<PackageWord> words;
    bool ok = false;
};

// A word of its own bucket mix, unlike any dictionary word: two letters from the index, then
// "QX" and three more letters.
std::string WordFor(int i) {
    // The index is written in base 26, lowest digit first, with QX after the second digit, so
    // different indexes give different words. Index 677 gives B (677 % 26 = 1), A (26 % 26 = 0),
    // QX, then BAA from 677 / 676 = 1: BAQXBAA.
    std::string w;
    w += static_cast<char>('A' + i % 26);
    w += static_cast<char>('A' + (i / 26) % 26);
    w += "QX";
    int rest = i / 676;
    for (int k = 0; k < 3; ++k) {
        w += static_cast<char>('A' + rest % 26);
        rest /= 26;
    }
    return w;
}

Setup& Get() {
    // Only the first call builds the data, so the benchmarks and the paired runs share one
    // installation and one package. When the installation cannot be built, ok stays false, and the
    // words and wizard must not be used.
    static Setup s = [] {
        Setup s;
        s.folder = fs::temp_directory_path() / ("tavimo-import-bench-" + std::to_string(getpid()));
        s.install = s.folder / "inst";
        std::ostringstream log;
        if (!installation::BuildInstallation(s.install, {}, log).ok) {
            return s;
        }
        s.pristineDictionary = s.folder / "pristine.dis";
        // Taken before any import has run, because Restore puts the dictionary back from this
        // copy.
        fs::copy_file(s.install / "progdata" / "sonddict.dis", s.pristineDictionary);

        const fs::path package = s.folder / "package";
        fs::create_directories(package);
        CreateDictionaryFile(package / "sonddict.dis");
        auto dict = DictionaryFile::OpenPath(package / "sonddict.dis");
        dict->BeginBatch();
        const std::string bytes(kRecordingBytes, 'w');
        for (int i = 0; i < kWords; ++i) {
            PackageWord w;
            w.word = WordFor(i);
            CurrentWord current;
            current.setCategory(1);
            current.setLanguage(3);
            current.setKindCode(1);
            current.setSoundOn(1);
            InsertWord(*dict, current, w.word);
            if (i % kRecordingEvery == 0) {
                // Adding 1 keeps index 0 from getting number 0, which means no recording. The
                // numbers run 1, 11, 21 up to 4991 and so fit in 16 bits.
                w.number = static_cast<unsigned>(i + 1);
                current.setSoundNumber(static_cast<std::uint16_t>(w.number));
                AmendWord(*dict, current, w.word, true);
                const std::string folder = *BuildSoundFolderName(w.word);
                const std::string name = *BuildSoundFileName(*SoundPrefix(w.word), w.number);
                fs::create_directories(package / "waveform" / folder);
                w.packageFile = package / "waveform" / folder / name;
                // Restore deletes exactly this path, so a recording stored under another name
                // would stay in the installation between runs.
                w.programFile = s.install / "waveform" / folder / name;
                std::ofstream(w.packageFile, std::ios::binary) << bytes;
            }
            s.words.push_back(std::move(w));
        }
        dict->CommitBatch();
        dict->Close();
        s.wizard.Reset();
        s.wizard.packageFolder = package;
        s.wizard.packageDictionary = package / "sonddict.dis";
        s.wizard.packageWaveFolder = package / "waveform";
        s.wizard.destination = kDestination;
        s.ok = true;
        return s;
    }();
    return s;
}

// Puts the installation back as it was before the import.
void Restore(Setup& s) {
    fs::copy_file(s.pristineDictionary, s.install / "progdata" / "sonddict.dis",
                  fs::copy_options::overwrite_existing);
    for (const PackageWord& w : s.words) {
        if (w.number != 0) {
            // Before the first run these files do not exist yet; remove then just returns false.
            fs::remove(w.programFile);
        }
    }
}

AppState& State(Setup& s) {
    static AppState state;
    // Made once and shared by both kinds of run. Restore resets files only, so whatever a run
    // changes in this object carries over to the next.
    static bool made = false;
    if (!made) {
        state.setCurrentDirectory(s.install);
        MakeDefaultStartupInfo(state);
        made = true;
    }
    return state;
}

// The import as the wizard's Start runs it.
bool RunImport(Setup& s) {
    SilentPrompter prompter;
    // The generator is made anew with a fixed seed, so each run draws from the same random
    // sequence.
    StdRandom random(3);
    ImportCounts counts;
    RunImportTransfer(State(s), prompter, random, s.wizard, &counts);
    // Fewer than 5,000 stored words counts as a failure, so that an import that skipped words is
    // not reported as a fast one.
    return counts.successful == kWords;
}

// The same words and recordings stored directly.
bool RunReference(Setup& s) {
    auto dict = DictionaryFile::Open(State(s));
    if (!dict) {
        return false;
    }
    dict->BeginBatch();
    for (const PackageWord& w : s.words) {
        CurrentWord current;
        current.setCategory(kDestination);
        current.setLanguage(3);
        current.setKindCode(1);
        current.setSoundOn(w.number != 0 ? 1 : 0);
        if (InsertWord(*dict, current, w.word) != DictResult::Ok) {
            return false;
        }
        if (w.number != 0) {
            // By default copy_file creates no folders and throws if the target exists: the folder
            // must be there already, and Restore must have removed the file of the run before.
            fs::copy_file(w.packageFile, w.programFile);
            current.setSoundNumber(static_cast<std::uint16_t>(w.number));
            AmendWord(*dict, current, w.word, true);
        }
    }
    const bool ok = dict->CommitBatch();
    dict->Close();
    return ok;
}

template <bool (*Work)(Setup&)>
void Timed(benchmark::State& bench) {
    Setup& s = Get();
    if (!s.ok) {
        bench.SkipWithError("the default installation could not be built");
        return;
    }
    for (auto _ : bench) {
        // Restoring copies the dictionary and deletes up to 500 files, so it is kept off the
        // clock.
        bench.PauseTiming();
        Restore(s);
        bench.ResumeTiming();
        if (!Work(s)) {
            bench.SkipWithError("the words were not all stored");
            return;
        }
    }
}

// The two in turn, pair by pair, so that a machine whose speed drifts moves both alike: the
// median of the pairs' ratios.
double PairedRatio(int pairs) {
    Setup& s = Get();
    std::vector<double> ratios;
    for (int i = 0; i < pairs && s.ok; ++i) {
        double ms[2] = {0, 0};
        // k = 0 times the import and k = 1 the reference, each starting from a restored
        // installation. Times of 120 ms and 100 ms give a ratio of 1.2.
        for (int k = 0; k < 2; ++k) {
            Restore(s);
            const auto start = std::chrono::steady_clock::now();
            (k == 0 ? RunImport : RunReference)(s);
            ms[k] =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                    .count();
        }
        ratios.push_back(ms[0] / ms[1]);
    }
    if (ratios.empty()) {
        return 0;
    }
    std::sort(ratios.begin(), ratios.end());
    // With 21 pairs this is element 10, which has ten ratios on either side. An even count would
    // give the upper of the two middle ones.
    return ratios[ratios.size() / 2];
}

class RatioReporter : public TimesReporter {
  public:
    void PrintRatio(double paired) const {
        // These names must match the ones registered in main. If either time is missing, for
        // instance because of a filter, the paired median is not printed either.
        const auto ours = m_times.find("Import5000With500Recordings");
        const auto ref = m_times.find("Reference5000InsertsAnd500Copies");
        if (ours == m_times.end() || ref == m_times.end()) {
            std::printf("\nimport: not run\n");
            return;
        }
        const double ratio = ours->second / ref->second;
        std::printf("\n%-30s %10s %10s %8s %7s\n", "work", "import ms", "ref ms", "ratio",
                    "target");
        std::printf("%-30s %10.1f %10.1f %8.3f %7s %s\n", "import 5,000 words/500 wav",
                    ours->second, ref->second, ratio, "<= 1.5",
                    ratio <= kTarget ? "met" : "MISSED");
        std::printf("%-30s %10s %10s %8.3f %7s %s\n", "  median of 21 paired runs", "", "", paired,
                    "<= 1.5", paired <= kTarget ? "met" : "MISSED");
    }
};

}  // namespace
}  // namespace tavimo::bench

int main(int argc, char** argv) {
    using namespace tavimo::bench;
    // UseRealTime goes by the wall clock, so time spent waiting for the disk counts as well as CPU
    // time.
    benchmark::RegisterBenchmark("Import5000With500Recordings", Timed<RunImport>)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(8)
        ->UseRealTime();
    benchmark::RegisterBenchmark("Reference5000InsertsAnd500Copies", Timed<RunReference>)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(8)
        ->UseRealTime();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // The argument is worked out first, so the 21 pairs run after the benchmarks and before the
    // table appears. PrintRatio's label repeats the 21 as text.
    reporter.PrintRatio(PairedRatio(21));
    benchmark::Shutdown();
    std::error_code ec;
    // Passing an error_code keeps a failed delete from throwing, and the exit code stays 0.
    std::filesystem::remove_all(Get().folder, ec);
    return 0;
}
