#include "InstallationBuilder.h"

#include <algorithm>
#include <map>
#include <ostream>
#include <set>
#include <system_error>

#include "SpeechSynthesizer.h"
#include "app/AppState.h"
#include "app/AtomicFile.h"
#include "dictionary/DictionaryFile.h"
#include "dictionary/WordOperations.h"
#include "platform/Clock.h"
#include "platform/Random.h"
#include "records/HistoryFile.h"
#include "settings/StartupInfoFile.h"
#include "sound/SoundNaming.h"

namespace tavimo::installation {
namespace {

namespace fs = std::filesystem;

// A category filled from the graded lists: words of the given commonness levels and lengths
// whose spoken-frequency rank lies within the given bounds, at most `cap` of them, spread evenly
// over the alphabet. Age groups also pass over the words the rated list rates 1 (or 2 and kept).
struct CategoryPlan {
    int category;
    int minLevel;
    int maxLevel;
    std::size_t minLength;
    std::size_t maxLength;
    int minRank;
    int maxRank;
    std::size_t cap;
    bool withSound;
    bool ageGroup;
};

constexpr int kUnranked = WordScreen::kUnranked;
// Outside the 20,000 most used spoken words: what "Hard small words" and "Uncommon words" take.
constexpr int kUnfamiliar = 20001;

// Age groups follow how familiar a word is in speech (its rank among the most used spoken words)
// and how long it is: the younger the learner, the shorter and more familiar the words. They take
// the main dictionary's levels only. Planned in this order; each word goes to the first category
// that takes it. installation/README.md lists the rule with the counts it gives.
constexpr CategoryPlan kPlans[] = {
    {23, 10, 35, 5, 5, 1, 2000, 120, true, true},                    // 7 year old - with sound
    {3, 10, 10, 4, 6, 1, kUnranked, 40, true, false},                // Sound Example
    {21, 10, 35, 3, 3, 1, 1000, 150, false, true},                   // 5 year old
    {22, 10, 35, 4, 4, 1, 1500, 150, false, true},                   // 6 year old
    {24, 10, 35, 6, 6, 1, 3000, 150, false, true},                   // 7 year old - harder
    {25, 10, 35, 7, 7, 1, 5000, 150, false, true},                   // 8 year old
    {26, 10, 35, 8, 8, 1, 8000, 150, false, true},                   // 9 year old
    {27, 10, 35, 9, 9, 1, 12000, 150, false, true},                  // 10 year old
    {28, 10, 35, 8, 9, 1, 16000, 150, false, true},                  // 11 year old - easier
    {29, 10, 35, 10, 11, 1, 20000, 150, false, true},                // 11 year old - harder
    {30, 10, 35, 12, 15, 1, 20000, 150, false, true},                // 12 year old
    {7, 40, 50, 3, 5, kUnfamiliar, kUnranked, 300, false, false},    // Hard small words
    {10, 50, 50, 7, 12, kUnfamiliar, kUnranked, 500, false, false},  // Uncommon words
};
constexpr int kCountries = 9;
// Bees each learner's history keeps before the oldest is overwritten (the most a history file
// can hold).
constexpr int kHistorySlots = 100;

struct PlannedWord {
    std::string word;
    unsigned language = 3;
    int category = 0;
    bool withSound = false;
};

// Feedback sounds in progdata: file, British wording, American wording.
struct Feedback {
    const char* ukFile;
    const char* usFile;
    const char* ukText;
    const char* usText;
};
constexpr Feedback kFeedback[] = {
    {"aplease.wav", "uplease.wav", "Please spell the following word.",
     "Please spell the following word."},
    {"afailed1.wav", "ufailed1.wav", "Not quite. Have another go next time.",
     "Not quite. You'll get it next time."},
    {"afailed2.wav", "ufailed2.wav", "Nearly! Keep trying.", "So close! Keep trying."},
    {"afailed3.wav", "ufailed3.wav", "Don't worry, practice makes perfect.",
     "Don't worry, practice makes perfect."},
    {"afailed4.wav", "ufailed4.wav", "Keep going, you can do it.", "Hang in there, you can do it."},
    {"asuccess.wav", "usuccess.wav", "Well done!", "Great job!"},
    {"bsuccess.wav", "vsuccess.wav", "Excellent spelling!", "Excellent spelling!"},
    {"csuccess.wav", "wsuccess.wav", "That's right!", "That's right!"},
    {"dsuccess.wav", "xsuccess.wav", "Brilliant, keep it up!", "Awesome, keep it up!"},
    {"aenteran.wav", "uenteran.wav", "Now type your answer.", "Now type your answer."},
    {"afollow.wav", "ufollow.wav", "Look carefully at this word.", "Look carefully at this word."},
    {"autoftim.wav", "uutoftim.wav", "Sorry, your time is up.", "Sorry, your time is up."},
};
// Sounds shared by both sets, spoken once.
constexpr Feedback kShared[] = {
    {"advlevel.wav", "", "Congratulations! You have moved up a level.", ""},
    {"dwnlevel.wav", "", "Let's practise some easier words for a while.", ""},
    {"nowordin.wav", "", "You did not type a word.", ""},
};

constexpr const char* kNumberWords[] = {
    "ONE",       "TWO",      "THREE",    "FOUR",    "FIVE",     "SIX",      "SEVEN",   "EIGHT",
    "NINE",      "TEN",      "ELEVEN",   "TWELVE",  "THIRTEEN", "FOURTEEN", "FIFTEEN", "SIXTEEN",
    "SEVENTEEN", "EIGHTEEN", "NINETEEN", "TWENTY",  "THIRTY",   "FORTY",    "FIFTY",   "SIXTY",
    "SEVENTY",   "EIGHTY",   "NINETY",   "HUNDRED", "THOUSAND", "MILLION",
};

struct BeeFile {
    const char* name;
    const char* words;
};
constexpr BeeFile kBeeFiles[] = {
    {"colours.txt", "red\norange\nyellow\ngreen\nblue\npurple\npink\nbrown\nblack\nwhite\ngrey\n"},
    {"days and months.txt",
     "Monday\nTuesday\nWednesday\nThursday\nFriday\nSaturday\nSunday\nJanuary\nFebruary\nMarch\n"
     "April\nMay\nJune\nJuly\nAugust\nSeptember\nOctober\nNovember\nDecember\n"},
    {"animals.txt",
     "cat\ndog\nhorse\nrabbit\nmouse\nelephant\ngiraffe\nmonkey\ntiger\nlion\nzebra\nkangaroo\n"
     "penguin\ndolphin\nsquirrel\nhedgehog\ncrocodile\nbutterfly\n"},
};

std::string Lower(std::string s) {
    for (char& c : s) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return s;
}

bool FolderIsEmptyOrMissing(const fs::path& folder) {
    std::error_code ec;
    if (!fs::exists(folder, ec)) {
        return true;
    }
    return fs::is_directory(folder, ec) && fs::is_empty(folder, ec);
}

bool MakeFolders(const fs::path& root) {
    std::error_code ec;
    for (const char* sub : {"progdata", "mydata/beefiles", "mydata/stats folder", "mydata/oldwave",
                            "mydata/newwave", "importdr"}) {
        fs::create_directories(root / sub, ec);
        if (ec) {
            return false;
        }
    }
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        fs::create_directories(root / "waveform" / (std::string(1, letter) + "wavefrm"), ec);
        if (ec) {
            return false;
        }
    }
    return true;
}

// Picks the words of every category and of the main dictionary; each word goes to one place.
// Words of the screen are left out everywhere, and counted once in `result.leftOut` when they
// would otherwise have been a candidate; the age groups' passed-over words in
// `result.leftOutOfAgeGroups`.
std::vector<PlannedWord> PlanWords(const BuildOptions& options, const WordScreen& screen,
                                   BuildResult& result) {
    const std::vector<SourceWord> graded = ReadGradedWords(options.lists, 50);
    std::set<std::string> taken;
    std::set<std::string> leftOut;
    std::set<std::string> passedOver;
    std::vector<PlannedWord> planned;
    auto screenedOut = [&](const std::string& word) {
        if (screen.everywhere.count(word) == 0) {
            return false;
        }
        leftOut.insert(word);
        return true;
    };

    for (const std::string& country : ReadCountryNames(options.lists)) {
        if (!screenedOut(country) && taken.insert(country).second) {
            planned.push_back({country, 3, kCountries, false});
        }
    }
    for (const CategoryPlan& plan : kPlans) {
        std::vector<const SourceWord*> candidates;
        for (const SourceWord& w : graded) {
            if (w.level < plan.minLevel || w.level > plan.maxLevel ||
                w.word.size() < plan.minLength || w.word.size() > plan.maxLength ||
                taken.count(w.word) != 0) {
                continue;
            }
            const int rank = screen.RankOf(w.word);
            if (rank < plan.minRank || rank > plan.maxRank || screenedOut(w.word)) {
                continue;
            }
            if (plan.ageGroup && screen.ageGroups.count(w.word) != 0) {
                passedOver.insert(w.word);
                continue;
            }
            candidates.push_back(&w);
        }
        const std::size_t count = std::min(plan.cap, candidates.size());
        for (std::size_t i = 0; i < count; ++i) {
            const SourceWord* w = candidates[i * candidates.size() / count];
            taken.insert(w->word);
            planned.push_back({w->word, w->language, plan.category, plan.withSound});
        }
    }
    for (const SourceWord& w : graded) {
        if (w.level <= options.mainMaxLevel && !screenedOut(w.word) &&
            taken.insert(w.word).second) {
            planned.push_back({w.word, w.language, 0, false});
            ++result.mainWords;
        }
    }
    result.categoryWords = static_cast<int>(planned.size()) - result.mainWords;
    result.leftOut = static_cast<int>(leftOut.size());
    result.leftOutOfAgeGroups = static_cast<int>(passedOver.size());
    return planned;
}

// Draws sound numbers as the editor does (a random number below 10,000, never 0), skipping the
// numbers that words of the same prefix already carry.
class SoundNumbers {
  public:
    explicit SoundNumbers(unsigned seed) : m_random(seed) {}
    unsigned Next(const std::string& prefix) {
        std::set<unsigned>& used = m_used[prefix];
        for (;;) {
            const unsigned n = static_cast<unsigned>(m_random.Next() % 10000);
            if (n != 0 && used.insert(n).second) {
                return n;
            }
        }
    }

  private:
    StdRandom m_random;
    std::map<std::string, std::set<unsigned>> m_used;
};

struct Recording {
    std::string word;
    fs::path path;
    unsigned language;
};

// Stores the words in a dictionary file and links a numbered recording path to every word
// that is to have one. Returns the recordings to be spoken, or an error text.
bool FillDictionary(const fs::path& file, const std::vector<PlannedWord>& words, unsigned seed,
                    const fs::path& waveRoot, std::vector<Recording>& recordings,
                    std::string& error) {
    if (CreateDictionaryFile(file) != CreateResult::Created) {
        error = "Unable to create " + file.string();
        return false;
    }
    auto dict = DictionaryFile::OpenPath(file);
    if (!dict) {
        error = "Unable to open " + file.string();
        return false;
    }
    SoundNumbers numbers(seed);
    for (const PlannedWord& w : words) {
        CurrentWord current;
        current.setLanguage(w.language);
        current.setCategory(static_cast<unsigned>(w.category));
        current.setKindCode(1);
        current.setUserMark(1);
        current.setSoundOn(w.withSound ? 1 : 0);
        const DictResult inserted = InsertWord(*dict, current, w.word);
        if (inserted != DictResult::Ok) {
            error = "Unable to store " + w.word + ": " + std::string(DictResultName(inserted));
            return false;
        }
        if (!w.withSound) {
            continue;
        }
        const auto prefix = SoundPrefix(w.word);
        const auto folder = BuildSoundFolderName(w.word);
        const unsigned number = prefix ? numbers.Next(*prefix) : 0;
        const auto name = prefix ? BuildSoundFileName(*prefix, number) : std::nullopt;
        if (!folder || !name) {
            error = "Unable to name the recording of " + w.word;
            return false;
        }
        current.setSoundNumber(static_cast<std::uint16_t>(number));
        const DictResult amended = AmendWord(*dict, current, w.word, true);
        if (amended != DictResult::Ok) {
            error = "Unable to link the recording of " + w.word;
            return false;
        }
        recordings.push_back({w.word, waveRoot / *folder / *name, w.language});
    }
    dict->Close();
    return true;
}

bool WriteText(const fs::path& path, std::string_view text) {
    return WriteFileAtomically(path, text);
}

// A package of number words in importdr: its own dictionary (category 1), record naming
// category 1, and recordings.
bool MakeImportPackage(const fs::path& root, unsigned seed, std::vector<SpeechJob>& speech,
                       std::string& error) {
    const fs::path package = root / "importdr" / "Number words";
    std::error_code ec;
    fs::create_directories(package, ec);
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        fs::create_directories(package / "waveform" / (std::string(1, letter) + "wavefrm"), ec);
    }
    std::vector<PlannedWord> words;
    for (const char* w : kNumberWords) {
        words.push_back({w, 3, 1, true});
    }
    std::sort(words.begin(), words.end(),
              [](const PlannedWord& a, const PlannedWord& b) { return a.word < b.word; });
    std::vector<Recording> recordings;
    if (!FillDictionary(package / "sonddict.dis", words, seed + 1, package / "waveform", recordings,
                        error)) {
        return false;
    }
    for (const Recording& r : recordings) {
        speech.push_back({"en-gb", Lower(r.word), r.path});
    }
    // The package's record: the defaults, with category 1 named after the package. Its folders
    // are the fallback ones, so the package is the same whatever folder it is built in.
    AppState state;
    MakeDefaultStartupInfo(state);
    state.GetStartupInfo()->SetText(rec::categoryName, 1, "Number words");
    if (!WriteFileAtomically(package / "tvminf32.cfg", state.GetStartupInfo()->bytes())) {
        error = "Unable to write the import package's record";
        return false;
    }
    return true;
}

// A clock that always says the same, so that new files carry no date of the day they were made.
class FixedClock final : public Clock {
  public:
    std::uint32_t TickCount() override { return 0; }
    LocalDateTime Now() override { return {}; }
};

// Every user slot gets an empty history file: bees append to it, and an Automatic bee needs it
// to start.
bool MakeHistoryFiles(const fs::path& root) {
    AppState state;
    state.setCurrentDirectory(root);
    MakeDefaultStartupInfo(state);
    FixedClock clock;
    for (int slot = 0; slot < rec::kUsers; ++slot) {
        if (!CreateHistory(state, kHistorySlots, slot, false, clock)) {
            return false;
        }
    }
    return true;
}

}  // namespace

BuildResult BuildInstallation(const fs::path& folder, const BuildOptions& options,
                              std::ostream& log) {
    BuildResult result;
    if (!FolderIsEmptyOrMissing(folder)) {
        result.message = "The folder " + folder.string() +
                         " is not empty: a new installation needs a missing or empty folder.";
        return result;
    }
    if (!SynthesizerAvailable()) {
        result.message = "espeak-ng is not installed: it speaks the installation's recordings.";
        return result;
    }
    if (!MakeFolders(folder)) {
        result.message = "Unable to create the folders of " + folder.string();
        return result;
    }

    log << "Choosing words..." << std::endl;
    const std::optional<WordScreen> screen = LoadBuiltInWordScreen();
    if (!screen) {
        result.message = "The word sources built into the program are missing.";
        return result;
    }
    const std::vector<PlannedWord> words = PlanWords(options, *screen, result);
    if (result.mainWords == 0) {
        result.message = "No words found in the word lists (packages wamerican, wbritish, scowl).";
        return result;
    }
    log << "Left out " << result.leftOut << " words of the exclusion lists; the age categories "
        << "also passed over " << result.leftOutOfAgeGroups << " words rated as possibly profane."
        << std::endl;

    log << "Writing the dictionary: " << result.mainWords << " words in the Main Dictionary, "
        << result.categoryWords << " in categories..." << std::endl;
    std::vector<Recording> recordings;
    if (!FillDictionary(folder / "progdata" / "sonddict.dis", words, options.seed,
                        folder / "waveform", recordings, result.message)) {
        return result;
    }

    if (!MakeHistoryFiles(folder)) {
        result.message = "Unable to create the learners' history files";
        return result;
    }

    std::vector<SpeechJob> speech;
    for (const Recording& r : recordings) {
        speech.push_back({r.language == 2 ? "en-us" : "en-gb", Lower(r.word), r.path});
    }
    const fs::path progdata = folder / "progdata";
    for (const Feedback& f : kFeedback) {
        speech.push_back({"en-gb", f.ukText, progdata / f.ukFile});
        speech.push_back({"en-us", f.usText, progdata / f.usFile});
    }
    for (const Feedback& f : kShared) {
        speech.push_back({"en-gb", f.ukText, progdata / f.ukFile});
    }
    for (char letter = 'a'; letter <= 'z'; ++letter) {
        const std::string said = letter == 'z' ? "zed" : std::string(1, letter);
        speech.push_back({"en-gb", said, progdata / ("square" + std::string(1, letter) + ".wav")});
    }
    speech.push_back({"en-us", "zee", progdata / "squarezz.wav"});

    if (!MakeImportPackage(folder, options.seed, speech, result.message)) {
        return result;
    }
    for (const BeeFile& b : kBeeFiles) {
        if (!WriteText(folder / "mydata" / "beefiles" / b.name, b.words)) {
            result.message = "Unable to write the sample bee files";
            return result;
        }
    }

    log << "Speaking " << speech.size() << " recordings..." << std::endl;
    const auto failed = Synthesize(speech, std::max(1, options.parallelVoices));
    if (!failed.empty()) {
        result.message = "espeak-ng could not write " + failed.front().output.string();
        return result;
    }
    result.recordings = static_cast<int>(recordings.size());
    result.ok = true;
    return result;
}

}  // namespace tavimo::installation
