#include "InstallationBuilder.h"

#include <algorithm>
#include <map>
#include <ostream>
#include <set>
#include <system_error>
#include <tuple>
#include <unordered_map>
#include <unordered_set>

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

// Where a category takes its words. `Graded`: words of the graded lists of the given levels,
// lengths and spoken-frequency ranks, at most `cap` of them spread evenly over the alphabet.
// `Simple` and `Familiar` (the age categories): children's vocabulary of the given lengths,
// the most familiar first (below).
enum class Source { Graded, Simple, Familiar };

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
    Source source;
};

constexpr int kUnranked = WordScreen::kUnranked;
// Outside the 20,000 most used spoken words: what "Hard small words" and "Uncommon words" take.
constexpr int kUnfamiliar = 20001;
// The most used spoken words that fill an older age category when the words most fourth
// graders know run short: ordinary words (levels 10 to 35) among the 20,000 most used.
constexpr int kSpokenFillRank = 20000;
constexpr int kOrdinaryLevel = 35;
// A regular form of a children's word counts as one when it is among the 30,000 most used.
constexpr int kFormRank = 30000;

// Ages 5 to 7 take the simple words of early readers and their regular forms (filled up from
// the words most fourth graders know when too few are left), ages 8 to 12 the words most fourth
// graders know and their forms (filled up from the most used spoken words); the younger the
// learner, the shorter the words. Planned in this order; each word goes to the first category
// that takes it. installation/README.md lists the rules with the counts they give.
constexpr CategoryPlan kPlans[] = {
    {23, 10, 50, 5, 5, 1, kUnranked, 120, true, Source::Simple},       // 7 year old - with sound
    {21, 10, 50, 3, 3, 1, kUnranked, 150, false, Source::Simple},      // 5 year old
    {22, 10, 50, 4, 4, 1, kUnranked, 150, false, Source::Simple},      // 6 year old
    {24, 10, 50, 6, 6, 1, kUnranked, 150, false, Source::Simple},      // 7 year old - harder
    {25, 10, 50, 6, 7, 1, kUnranked, 150, false, Source::Familiar},    // 8 year old
    {26, 10, 50, 8, 8, 1, kUnranked, 150, false, Source::Familiar},    // 9 year old
    {27, 10, 50, 9, 9, 1, kUnranked, 150, false, Source::Familiar},    // 10 year old
    {28, 10, 50, 8, 9, 1, kUnranked, 150, false, Source::Familiar},    // 11 year old - easier
    {29, 10, 50, 10, 11, 1, kUnranked, 150, false, Source::Familiar},  // 11 year old - harder
    {30, 10, 50, 12, 15, 1, kUnranked, 150, false, Source::Familiar},  // 12 year old
    {3, 10, 10, 4, 6, 1, kUnranked, 40, true, Source::Graded},         // Sound Example
    {7, 40, 50, 3, 5, kUnfamiliar, kUnranked, 300, false, Source::Graded},    // Hard small words
    {10, 50, 50, 7, 12, kUnfamiliar, kUnranked, 500, false, Source::Graded},  // Uncommon words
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

// How a children's word ranks as a candidate of an age category: by its tier (0 a word of the
// category's own children's list, 1 a regular form or British spelling of one, 2 a word that
// fills up), then the everyday things a young child names before other words, then the more
// used in speech before the less used.
struct ChildCandidate {
    int tier;
    bool notFirst;
    int rank;
    const SourceWord* word;
    bool operator<(const ChildCandidate& o) const {
        return std::tie(tier, notFirst, rank, word->word) <
               std::tie(o.tier, o.notFirst, o.rank, o.word->word);
    }
};

// The tier of every graded word that a children's list names (0) or that is a regular form (in
// common use) or a British spelling of such a word (1); a British spelling ranks as used as
// its American one, which the spoken-frequency list of American speech favours.
struct ChildTiers {
    std::unordered_map<std::string, int> tier;
    std::unordered_map<std::string, int> rank;
};
ChildTiers MakeChildTiers(const std::unordered_set<std::string>& list,
                          const std::unordered_map<std::string, const SourceWord*>& graded,
                          const WordScreen& screen) {
    ChildTiers t;
    auto offer = [&](const std::string& word, int tier, int rank) {
        if (graded.count(word) == 0) {
            return;
        }
        auto [at, added] = t.tier.try_emplace(word, tier);
        at->second = std::min(at->second, tier);
        auto [r, rankAdded] = t.rank.try_emplace(word, rank);
        r->second = std::min(r->second, rank);
    };
    std::vector<std::string> sorted(list.begin(), list.end());
    std::sort(sorted.begin(), sorted.end());
    for (const std::string& w : sorted) {
        offer(w, 0, screen.RankOf(w));
    }
    // Only forms in common use: KITES for KITE, but no GRANDFATHERING for GRANDFATHER.
    for (const std::string& w : sorted) {
        for (const std::string& f : RegularForms(w)) {
            if (screen.RankOf(f) <= kFormRank) {
                offer(f, 1, screen.RankOf(f));
            }
        }
    }
    std::vector<std::pair<std::string, int>> american;
    for (const auto& [word, tier] : t.tier) {
        if (graded.at(word)->language == 2) {
            american.emplace_back(word, tier);
        }
    }
    std::sort(american.begin(), american.end());
    for (const auto& [word, tier] : american) {
        for (const std::string& b : BritishSpellings(word)) {
            const auto at = graded.find(b);
            if (at != graded.end() && at->second->language != 2) {
                offer(b, std::max(tier, 1), std::min(screen.RankOf(b), t.rank.at(word)));
            }
        }
    }
    return t;
}

// Picks the words of every category and of the main dictionary; each word goes to one place.
// Words of the screen are left out everywhere, counted by rule in `result` when they would
// otherwise have been a candidate; so are the words the age categories passed over.
std::vector<PlannedWord> PlanWords(const BuildOptions& options, const WordScreen& screen,
                                   BuildResult& result) {
    const std::vector<SourceWord> graded = ReadGradedWords(options.lists, 50);
    std::unordered_map<std::string, const SourceWord*> byWord;
    for (const SourceWord& w : graded) {
        byWord.emplace(w.word, &w);
    }
    const ChildTiers simple = MakeChildTiers(screen.simpleWords, byWord, screen);
    const ChildTiers familiar = MakeChildTiers(screen.familiarWords, byWord, screen);

    std::set<std::string> taken;
    std::set<std::string> leftOut[WordScreen::kRuleCount][2];
    std::set<std::string> passedOver[WordScreen::kAgeRuleCount][2];
    std::vector<PlannedWord> planned;
    auto screenedOut = [&](const std::string& word) {
        const WordMatcher::Match m = screen.everywhere.Find(word);
        if (m.rule < 0) {
            return false;
        }
        leftOut[m.rule][m.form ? 1 : 0].insert(word);
        return true;
    };
    auto notForChildren = [&](const std::string& word) {
        const WordMatcher::Match m = screen.ageGroups.Find(word);
        if (m.rule < 0) {
            return false;
        }
        passedOver[m.rule][m.form ? 1 : 0].insert(word);
        return true;
    };

    for (const std::string& country : ReadCountryNames(options.lists)) {
        if (!screenedOut(country) && taken.insert(country).second) {
            planned.push_back({country, 3, kCountries, false});
        }
    }
    for (const CategoryPlan& plan : kPlans) {
        std::vector<const SourceWord*> chosen;
        if (plan.source == Source::Graded) {
            std::vector<const SourceWord*> candidates;
            for (const SourceWord& w : graded) {
                if (w.level < plan.minLevel || w.level > plan.maxLevel ||
                    w.word.size() < plan.minLength || w.word.size() > plan.maxLength ||
                    taken.count(w.word) != 0) {
                    continue;
                }
                const int rank = screen.RankOf(w.word);
                if (rank < plan.minRank || rank > plan.maxRank || screenedOut(w.word) ||
                    notForChildren(w.word)) {
                    continue;
                }
                candidates.push_back(&w);
            }
            const std::size_t count = std::min(plan.cap, candidates.size());
            for (std::size_t i = 0; i < count; ++i) {
                chosen.push_back(candidates[i * candidates.size() / count]);
            }
        } else {
            const ChildTiers& own = plan.source == Source::Simple ? simple : familiar;
            std::vector<ChildCandidate> candidates;
            for (const SourceWord& w : graded) {
                if (w.word.size() < plan.minLength || w.word.size() > plan.maxLength ||
                    w.level > plan.maxLevel || taken.count(w.word) != 0) {
                    continue;
                }
                int tier = 2;
                int rank = screen.RankOf(w.word);
                if (const auto at = own.tier.find(w.word); at != own.tier.end()) {
                    tier = at->second;
                    rank = own.rank.at(w.word);
                } else if (plan.source == Source::Simple) {
                    // Filled up from the words most fourth graders know and their forms.
                    if (familiar.tier.count(w.word) == 0) {
                        continue;
                    }
                    rank = familiar.rank.at(w.word);
                } else if (w.level > kOrdinaryLevel || rank > kSpokenFillRank) {
                    continue;
                }
                if (screenedOut(w.word) || notForChildren(w.word)) {
                    continue;
                }
                candidates.push_back({tier, screen.firstWords.count(w.word) == 0, rank, &w});
            }
            std::sort(candidates.begin(), candidates.end());
            for (std::size_t i = 0; i < std::min(plan.cap, candidates.size()); ++i) {
                chosen.push_back(candidates[i].word);
            }
            std::sort(chosen.begin(), chosen.end(),
                      [](const SourceWord* a, const SourceWord* b) { return a->word < b->word; });
        }
        for (const SourceWord* w : chosen) {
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
    for (int rule = 0; rule < WordScreen::kRuleCount; ++rule) {
        for (int form = 0; form < 2; ++form) {
            const int n = static_cast<int>(leftOut[rule][form].size());
            result.leftOutByRule[rule][form] = n;
            result.leftOut += n;
        }
    }
    for (int rule = 0; rule < WordScreen::kAgeRuleCount; ++rule) {
        for (int form = 0; form < 2; ++form) {
            const int n = static_cast<int>(passedOver[rule][form].size());
            result.passedOverByRule[rule][form] = n;
            result.leftOutOfAgeGroups += n;
        }
    }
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
    // Every word goes in through one write-back batch: committed in a few large writes as one
    // change, instead of a journalled, synced change per word.
    dict->BeginBatch();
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
    if (!dict->CommitBatch()) {
        error = "Unable to write " + file.string();
        return false;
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
    // What each rule left out: the words a list names, and the forms of them it names besides.
    auto counts = [&](const int(&byForm)[2]) {
        return std::to_string(byForm[0]) + " words and " + std::to_string(byForm[1]) +
               " of their forms";
    };
    log << "Left out " << result.leftOut << " words of the exclusion lists:\n"
        << "  leo-profanity.txt: " << counts(result.leftOutByRule[WordScreen::kProfanityList])
        << "\n  rated 2 in cuss.txt: " << counts(result.leftOutByRule[WordScreen::kRatedSurely])
        << "\n  rated 1 in cuss.txt: " << counts(result.leftOutByRule[WordScreen::kRatedPossibly])
        << "\n  also-left-out.txt: " << counts(result.leftOutByRule[WordScreen::kReviewedList])
        << "\nThe age categories, and all others but Countries, also passed over "
        << result.leftOutOfAgeGroups << " words:\n"
        << "  adult-topics.txt: " << counts(result.passedOverByRule[WordScreen::kAdultTopics])
        << "\n  rated in cuss.txt and kept for the Main Dictionary: "
        << counts(result.passedOverByRule[WordScreen::kKeptRated]) << std::endl;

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
