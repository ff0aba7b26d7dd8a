#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <unordered_map>

#include "support/RunProgram.h"
#include "support/TempFolder.h"

namespace tavimo {
namespace {

namespace fs = std::filesystem;
using test::RunAdmin;

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        out.push_back(line);
    }
    return out;
}

// Runs of blanks count as one separator, so no field is empty and the positions stay fixed.
std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> out;
    std::istringstream in(line);
    for (std::string f; in >> f;) {
        out.push_back(f);
    }
    return out;
}

// A PCM wave file: RIFF/WAVE, a fmt chunk of format 1 and a data chunk with samples.
bool IsPcmWave(const fs::path& path) {
    const auto b = test::ReadBytes(path);
    // Four bytes, low byte first. Indexes are not checked here, so each call must follow a size
    // check. The top byte is widened to unsigned first, because shifting a byte of 128 or more by
    // 24 would not fit a signed int.
    auto u32 = [&](std::size_t o) {
        return static_cast<std::uint32_t>(b[o] | (b[o + 1] << 8) | (b[o + 2] << 16) |
                                          (static_cast<std::uint32_t>(b[o + 3]) << 24));
    };
    // 44 bytes is the smallest usual header: 12 for RIFF and WAVE, 24 for the fmt chunk and 8 for
    // the start of the data chunk. The size is tested first, so the name comparisons stay inside
    // the file.
    if (b.size() < 44 || std::string(b.begin(), b.begin() + 4) != "RIFF" ||
        std::string(b.begin() + 8, b.begin() + 12) != "WAVE") {
        return false;
    }
    bool pcm = false;
    // Chunks are walked by their stated sizes, because others may stand between fmt and data. The
    // loop needs a whole 8-byte chunk header to go on.
    for (std::size_t o = 12; o + 8 <= b.size();) {
        const std::string id(b.begin() + static_cast<long>(o),
                             b.begin() + static_cast<long>(o + 4));
        const std::uint32_t size = u32(o + 4);
        if (id == "fmt " && o + 10 <= b.size()) {
            // The first two bytes of the fmt chunk's body are the format number.
            pcm = (b[o + 8] | (b[o + 9] << 8)) == 1;
        }
        if (id == "data") {
            // The data chunk ends the search, so fmt must have come before it. The samples must be
            // more than 1000 bytes and must all lie within the file.
            return pcm && size > 1000 && o + 8 + size <= b.size();
        }
        // A chunk of odd size is followed by one filler byte: size 5 moves on by 8 + 5 + 1 = 14.
        o += 8 + size + (size & 1);
    }
    return false;
}

// A reader of the dictionary layout written from its description alone: header, two tables of
// 676 slots, chains through `next` that end at the next slot (ZZ: the table itself).
struct ReadWord {
    std::string word;
    unsigned category, language, soundNumber, soundOn, userMark, kindCode;
    // Ten status values parted by blanks, in the order in which dict find prints them, so both
    // sides compare as text.
    std::string statuses;
};
// Reads by at() where an offset comes from the file, so a broken link throws and fails the test
// instead of reading past the bytes.
std::vector<ReadWord> ReadTable(const std::vector<std::uint8_t>& b, bool mainTable) {
    auto u32 = [&](std::size_t o) {
        return static_cast<std::uint32_t>(b.at(o) | (b.at(o + 1) << 8) | (b.at(o + 2) << 16) |
                                          (static_cast<std::uint32_t>(b.at(o + 3)) << 24));
    };
    auto u16 = [&](std::size_t o) { return static_cast<unsigned>(b.at(o) | (b.at(o + 1) << 8)); };
    // The header's first two numbers are the offsets of the main table and the category table.
    const std::uint32_t table = u32(mainTable ? 0 : 4);
    std::vector<ReadWord> out;
    for (unsigned bucket = 0; bucket < 675; ++bucket) {  // ZZ is not part of a walk
        // Slots are 4 bytes wide, and a chain ends with the address of the following slot, not
        // with zero. Bucket 27 (BB) has its slot at table + 108 and ends at table + 112. An empty
        // bucket holds its end address straight away, so the loop below does not run.
        const std::uint32_t end = table + 4 * (bucket + 1);
        std::uint32_t r = u32(table + 4 * bucket);
        for (int guard = 0; r != end; ++guard) {
            // A chain that loops back on itself would never reach its end, so the walk gives up
            // with a failure.
            if (guard > 100000) {
                ADD_FAILURE() << "chain of bucket " << bucket << " does not end";
                return out;
            }
            ReadWord w;
            // The first two letters are not stored with the word but follow from the bucket: 487
            // is 18 * 26 + 19, which gives S and T.
            w.word = {static_cast<char>('A' + bucket / 26), static_cast<char>('A' + bucket % 26)};
            // The remaining letters start after 10 bytes (the link of 4, then three numbers of 2)
            // and end with a zero byte.
            for (std::size_t i = r + 10; b.at(i) != 0; ++i) {
                w.word.push_back(static_cast<char>(b[i]));
            }
            const unsigned low = u16(r + 4);
            const unsigned flags = u16(r + 6);
            w.soundNumber = u16(r + 8);
            // From the lowest bit up, flags holds two statuses of 2 bits each, the mark (1 bit),
            // the kind (2), the language (2), the category (6) and the sound switch (1).
            w.userMark = (flags >> 4) & 1;
            w.kindCode = (flags >> 5) & 3;
            w.language = (flags >> 7) & 3;
            w.category = (flags >> 9) & 63;
            w.soundOn = flags >> 15;
            for (int u = 0; u < 8; ++u) {
                // Eight statuses of 2 bits, lowest first: a value of 9 (binary 1001) reads as 1,
                // then 2, then six zeros.
                w.statuses += std::to_string((low >> (2 * u)) & 3) + " ";
            }
            w.statuses += std::to_string(flags & 3) + " " + std::to_string((flags >> 2) & 3);
            out.push_back(w);
            // The link is the record's first field. It is followed last, since the reads above
            // still need r at this record.
            r = u32(r);
        }
    }
    return out;
}

// One installation shared by the checks: building it is the expensive part.
class MadeInstallation : public ::testing::Test {
  protected:
    // Runs once, before the first test of the suite. The result is kept unchecked here, so each
    // test asserts the exit code before it looks at any file.
    static void SetUpTestSuite() {
        folder = new test::TempFolder();
        result = new test::ProgramResult(RunAdmin(folder->path() / "inst", {"make-installation"}));
    }
    static void TearDownTestSuite() {
        delete result;
        delete folder;
    }
    static fs::path Inst() { return folder->path() / "inst"; }

    // Static pointers, so that the folder is made and removed by the two suite functions and not
    // when the program starts and ends.
    static test::TempFolder* folder;
    static test::ProgramResult* result;
};
test::TempFolder* MadeInstallation::folder = nullptr;
test::ProgramResult* MadeInstallation::result = nullptr;

TEST_F(MadeInstallation, LaysOutTheFoldersAndADictionaryThatPassesTheCheck) {
    ASSERT_EQ(result->exitCode, 0) << result->err;
    for (const char* sub : {"progdata", "waveform/Awavefrm", "waveform/Zwavefrm", "mydata/beefiles",
                            "mydata/stats folder", "mydata/oldwave", "mydata/newwave",
                            "importdr/Number words/waveform/Twavefrm"}) {
        EXPECT_TRUE(fs::is_directory(Inst() / sub)) << sub;
    }
    EXPECT_FALSE(fs::exists(Inst() / "progdata/tvminf32.cfg"));  // the first start makes it
    for (int slot = 0; slot < 10; ++slot) {
        const fs::path history = Inst() / "progdata" / ("histuse" + std::to_string(slot) + ".his");
        // Each of the ten history files has 101 records of 56 bytes, 5656 in all.
        EXPECT_EQ(fs::file_size(history), 56u * 101) << history;
    }
    const auto check = RunAdmin(Inst(), {"dict", "check"});
    EXPECT_EQ(check.exitCode, 0) << check.out << check.err;
}

TEST_F(MadeInstallation, MainDictionaryHoldsOrdinaryWordsWithTheirLanguageMarks) {
    ASSERT_EQ(result->exitCode, 0) << result->err;
    const auto main = Lines(RunAdmin(Inst(), {"dict", "list", "--table", "main"}).out);
    EXPECT_GE(main.size(), 20000u);
    const std::set<std::string> mainWords(main.begin(), main.end());
    const auto categories = Lines(RunAdmin(Inst(), {"dict", "list", "--table", "category"}).out);
    // A word belongs to one table only, so no category word may turn up in the main list.
    for (const std::string& w : categories) {
        EXPECT_EQ(mainWords.count(w), 0u) << w << " stored twice";
    }
    EXPECT_EQ(mainWords.count("AMERICA"), 0u);  // a proper name
    EXPECT_TRUE(categories.end() != std::find(categories.begin(), categories.end(), "FRANCE"));

    const auto found = Lines(RunAdmin(Inst(), {"dict", "find", "COLOUR", "COLOR", "APPLE", "CENTRE",
                                               "CENTER", "ORGANISE", "ORGANIZE"})
                                 .out);
    // The language marks as dict find prints them in its fourth field: 1 for British spellings, 2
    // for American ones and 3 for words common to both.
    const std::map<std::string, std::string> expected = {
        {"COLOUR", "1"}, {"COLOR", "2"},    {"APPLE", "3"},   {"CENTRE", "1"},
        {"CENTER", "2"}, {"ORGANISE", "1"}, {"ORGANIZE", "2"}};
    ASSERT_EQ(found.size(), expected.size());
    for (const std::string& line : found) {
        const auto f = Fields(line);
        ASSERT_GE(f.size(), 4u) << line;
        // The word may lie in either table; the language mark is what counts here.
        EXPECT_TRUE(f[1] == "Ok" || f[1] == "FoundInCategory") << line;
        EXPECT_EQ(f[3], expected.at(f[0])) << line;
    }
}

TEST_F(MadeInstallation, AnIndependentReaderAgreesWordForWordAndFieldForField) {
    ASSERT_EQ(result->exitCode, 0) << result->err;
    const auto bytes = test::ReadBytes(Inst() / "progdata/sonddict.dis");
    // Main words first, then category words: the order in which dict list prints both tables
    // without a --table option.
    std::vector<ReadWord> words = ReadTable(bytes, true);
    const auto categoryWords = ReadTable(bytes, false);
    words.insert(words.end(), categoryWords.begin(), categoryWords.end());

    std::string names;
    for (const ReadWord& w : words) {
        names += w.word + "\n";
    }
    EXPECT_EQ(RunAdmin(Inst(), {"dict", "list"}).out, names);
    // With "-" the words to find come from standard input, so the text just compared with the
    // listing is also the question, and one run answers for the whole dictionary.
    const auto found = Lines(RunAdmin(Inst(), {"dict", "find", "-"}, names).out);
    ASSERT_EQ(found.size(), words.size());
    for (std::size_t i = 0; i < words.size(); ++i) {
        const ReadWord& w = words[i];
        std::ostringstream line;
        // Rebuilds the line that dict find should print from the fields read straight from the
        // bytes. Category 0 is a main word and gives Ok; another category gives FoundInCategory.
        line << w.word << ' ' << (w.category == 0 ? "Ok" : "FoundInCategory") << ' ' << w.category
             << ' ' << w.language << ' ' << w.soundNumber << ' ' << w.soundOn << ' ' << w.userMark
             << ' ' << w.kindCode << ' ' << w.statuses;
        // A fatal check: after one wrong line the others would only flood the output.
        ASSERT_EQ(found[i], line.str());
        // The main words fill the front of the list, so exactly those places must have category 0.
        EXPECT_EQ(w.category == 0, i < words.size() - categoryWords.size()) << w.word;
    }
}

TEST_F(MadeInstallation, EveryFeedbackAndLetterSoundIsAPcmWave) {
    ASSERT_EQ(result->exitCode, 0) << result->err;
    std::vector<std::string> names = {
        "aplease.wav",  "uplease.wav",  "aenteran.wav", "uenteran.wav", "afollow.wav",
        "ufollow.wav",  "advlevel.wav", "dwnlevel.wav", "nowordin.wav", "autoftim.wav",
        "uutoftim.wav", "asuccess.wav", "bsuccess.wav", "csuccess.wav", "dsuccess.wav",
        "usuccess.wav", "vsuccess.wav", "wsuccess.wav", "xsuccess.wav", "squarezz.wav"};
    // Each of the two voices' failure sounds comes in four numbered variants.
    for (int i = 1; i <= 4; ++i) {
        names.push_back("afailed" + std::to_string(i) + ".wav");
        names.push_back("ufailed" + std::to_string(i) + ".wav");
    }
    for (char c = 'a'; c <= 'z'; ++c) {
        names.push_back(std::string("square") + c + ".wav");
    }
    for (const std::string& n : names) {
        EXPECT_TRUE(IsPcmWave(Inst() / "progdata" / n)) << n;
    }
    // Four different encouragements and four different praises.
    // Held as strings: GCC 12 at -O3 warns falsely on comparing vectors of bytes in a set.
    std::set<std::string> praise;
    for (const char* n : {"asuccess.wav", "bsuccess.wav", "csuccess.wav", "dsuccess.wav"}) {
        praise.insert(test::ReadText(Inst() / "progdata" / n));
    }
    EXPECT_EQ(praise.size(), 4u);
}

TEST_F(MadeInstallation, EveryRecordedWordHasItsOwnNumberedFile) {
    ASSERT_EQ(result->exitCode, 0) << result->err;
    for (const std::string category : {"3", "23"}) {
        const auto words =
            RunAdmin(Inst(), {"dict", "list", "--table", "category", "--category", category}).out;
        // The listing already has one word per line, so it can be passed on as the input of find.
        const auto found = Lines(RunAdmin(Inst(), {"dict", "find", "-"}, words).out);
        ASSERT_GE(found.size(), 20u) << "category " << category;
        std::map<std::string, std::set<std::string>> numbersByPrefix;
        for (const std::string& line : found) {
            const auto f = Fields(line);
            ASSERT_GE(f.size(), 6u) << line;
            const std::string& word = f[0];
            const int number = std::stoi(f[4]);
            ASSERT_GT(number, 0) << line;
            EXPECT_EQ(f[5], "1") << line;  // sound switched on
            // The file name takes the word's first four letters, with X filling up a three-letter
            // word, and then the sound number in four digits. CAT with number 7 would be
            // Cwavefrm/CATX0007.wav.
            const std::string prefix = word.size() == 3 ? word + "X" : word.substr(0, 4);
            char digits[8];
            std::snprintf(digits, sizeof digits, "%04d", number);
            const fs::path wave = Inst() / "waveform" / (std::string(1, word[0]) + "wavefrm") /
                                  (prefix + digits + ".wav");
            EXPECT_TRUE(IsPcmWave(wave)) << wave;
            // Words that begin alike share a prefix, so only the number keeps their files apart.
            // The insertion fails if a number comes twice for one prefix within the category.
            EXPECT_TRUE(numbersByPrefix[prefix].insert(digits).second) << prefix << digits;
        }
    }
}

TEST_F(MadeInstallation, ImportPackageAndBeeFilesAreThere) {
    ASSERT_EQ(result->exitCode, 0) << result->err;
    const fs::path package = Inst() / "importdr/Number words";
    const auto record = test::ReadBytes(package / "tvminf32.cfg");
    ASSERT_EQ(record.size(), 6664u);
    // Reads the name from byte 27 up to its closing zero byte.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(record.data() + 27)), "Number words");
    // The two tables of 676 four-byte slots take 5408 bytes by themselves, so a larger file has
    // words after them.
    EXPECT_GT(fs::file_size(package / "sonddict.dis"), 5428u);
    int waves = 0;
    for (const auto& e : fs::recursive_directory_iterator(package / "waveform")) {
        if (e.is_regular_file()) {
            EXPECT_TRUE(IsPcmWave(e.path())) << e.path();
            ++waves;
        }
    }
    // Counted over all folders below waveform, whichever letter they belong to.
    EXPECT_EQ(waves, 30);
    for (const char* name : {"colours.txt", "days and months.txt", "animals.txt"}) {
        EXPECT_GT(fs::file_size(Inst() / "mydata/beefiles" / name), 20u) << name;
    }
}

// The word sources of installation/data as an outside reader takes them: each line without
// what follows '#' and without surrounding blanks; empty lines skipped.
std::vector<std::string> DataLines(const std::string& name) {
    std::ifstream in(std::string(TAVIMO_WORD_SOURCES) + "/" + name);
    // A source that cannot be opened is reported here, and the caller gets an empty list.
    EXPECT_TRUE(in) << name;
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        // Without a '#' find gives npos, and substr then keeps the whole line.
        line = line.substr(0, line.find('#'));
        while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back()))) {
            line.pop_back();
        }
        if (!line.empty()) {
            lines.push_back(line);
        }
    }
    return lines;
}

std::string Upper(std::string s) {
    for (char& c : s) {
        // The cast matters: toupper is undefined for the negative values a plain char can have.
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return s;
}

// cuss.txt: "RATING ENTRY", the entry the rest of the line.
std::map<std::string, int> Ratings() {
    std::map<std::string, int> rated;
    for (const std::string& line : DataLines("cuss.txt")) {
        // Only the first blank parts the line, so an entry may be a phrase: "1 two words" is
        // stored as TWO WORDS with rating 1. If an entry comes twice, the later line counts.
        const auto space = line.find(' ');
        rated[Upper(line.substr(space + 1))] = std::stoi(line.substr(0, space));
    }
    return rated;
}

// subtlex.txt: "RANK WORD COUNT"; a word listed in two cases keeps its better rank.
std::unordered_map<std::string, int> SpokenRanks() {
    std::unordered_map<std::string, int> ranks;
    for (const std::string& line : DataLines("subtlex.txt")) {
        const auto f = Fields(line);
        // emplace leaves an existing entry as it is, so the next line can compare the old rank
        // with the new one. Ranks 900 and 40 for two spellings in different case leave 40,
        // whichever comes first.
        const auto [at, added] = ranks.emplace(Upper(f.at(1)), std::stoi(f.at(0)));
        at->second = std::min(at->second, std::stoi(f.at(0)));
    }
    return ranks;
}

// Reviewed lists: the word is the first field.
std::set<std::string> Reviewed(const std::string& name) {
    std::set<std::string> words;
    for (const std::string& line : DataLines(name)) {
        // The word is taken as written, without a change of case, so these lists must be in
        // capitals to match the upper-case keys of the other sources.
        words.insert(Fields(line).at(0));
    }
    return words;
}

// Only entries that are words (3 letters or more, letters only) stand for forms.
std::set<std::string> OnlyWords(std::set<std::string> entries) {
    std::erase_if(entries, [](const std::string& w) {
        return w.size() < 3 ||
               !std::all_of(w.begin(), w.end(), [](char c) { return std::isalpha(c); });
    });
    return entries;
}

bool IsVowel(char c) {
    return std::string_view("AEIOU").find(c) != std::string_view::npos;
}

// A word that ends in consonant, vowel, consonant (not W, X or Y) and may double its last letter
// before a suffix that starts with a vowel; of one vowel group, it always does.
bool DoublesLast(const std::string& w, bool oneSyllable = true) {
    const std::size_t n = w.size();
    int groups = 0;
    for (std::size_t i = 0; i < n; ++i) {
        groups += IsVowel(w[i]) && (i == 0 || !IsVowel(w[i - 1]));
    }
    return (groups == 1 || !oneSyllable) && n >= 3 && !IsVowel(w[n - 1]) &&
           std::string_view("WXY").find(w[n - 1]) == std::string_view::npos && IsVowel(w[n - 2]) &&
           !IsVowel(w[n - 3]);
}

// The words that `w` may be a form of, read backwards: -S, -ES (after S, X, Z, CH, SH, O),
// -IES, -ED, -D, -IED, -ING, -ER, -ERS, -EST, -Y and the -IER, -IEST, -IES of that -Y, with a
// final E or Y restored and a doubled last letter undone (HORNIER: HORNY, HORN; SCUMMY: SCUM).
std::set<std::string> Stems(const std::string& w, bool onlyY = false) {
    struct Suffix {
        std::string_view suffix, back;
    };
    constexpr Suffix kSuffixes[] = {{"S", ""},      {"ES", ""},    {"IES", "Y"},  {"ED", ""},
                                    {"D", ""},      {"IED", "Y"},  {"ING", ""},   {"ING", "E"},
                                    {"YING", "IE"}, {"ER", ""},    {"R", ""},     {"ERS", ""},
                                    {"RS", ""},     {"IER", "Y"},  {"IERS", "Y"}, {"EST", ""},
                                    {"ST", ""},     {"IEST", "Y"}, {"Y", ""},     {"Y", "E"}};
    std::set<std::string> out;
    for (const auto& [suffix, back] : kSuffixes) {
        if ((onlyY && suffix != "Y") || w.size() < suffix.size() + 2 ||
            w.compare(w.size() - suffix.size(), suffix.size(), suffix) != 0) {
            continue;
        }
        const std::string bare = w.substr(0, w.size() - suffix.size());
        std::vector<std::string> stems;
        if (suffix == "ES") {
            if (bare.back() == 'S' || bare.back() == 'X' || bare.back() == 'Z' ||
                bare.back() == 'O' || bare.ends_with("CH") || bare.ends_with("SH")) {
                stems.push_back(bare);
            }
        } else if (suffix == "D" || suffix == "R" || suffix == "RS" || suffix == "ST") {
            if (bare.back() == 'E') {
                stems.push_back(bare);  // BAKED: BAKE
            }
        } else if (!back.empty() || suffix == "S") {
            stems.push_back(bare + std::string(back));
        } else {
            const std::size_t n = bare.size();
            if (n >= 4 && bare[n - 1] == bare[n - 2] && DoublesLast(bare.substr(0, n - 1), false)) {
                stems.push_back(bare.substr(0, n - 1));  // RUNNING: RUN
            }
            if (!DoublesLast(bare) && !(suffix == "Y" && bare.back() == 'E')) {
                stems.push_back(bare);  // HORNY: HORN, but never COPY: COP, nor DOPEY: DOPE
            }
        }
        for (const std::string& stem : stems) {
            out.insert(stem);
            // The -IER, -IEST, -IES (or -S, -ER, -EST after a vowel) of an adjective in -Y:
            // that adjective's stems as well.
            const bool adjective =
                suffix == "IER" || suffix == "IEST" || suffix == "IES" ||
                ((suffix == "S" || suffix == "ER" || suffix == "EST") && stem.back() == 'Y');
            if (adjective && !onlyY) {
                const auto more = Stems(stem, true);
                out.insert(more.begin(), more.end());
            }
        }
    }
    return out;
}

// The word itself, or the first of its stems, that `entries` holds; empty for none.
std::string NamedBy(const std::string& w, const std::set<std::string>& entries) {
    if (entries.count(w) != 0) {
        return w;
    }
    for (const std::string& stem : Stems(w)) {
        if (entries.count(stem) != 0) {
            return stem;
        }
    }
    return {};
}

// The exclusion lists as the default installation reads them: the profanity list, every rated
// word unless kept, and this project's reviewed list.
struct ExclusionLists {
    std::map<std::string, int> ratings = Ratings();
    std::set<std::string> keep = Reviewed("keep-list.txt");
    std::set<std::string> leftOut;
    std::set<std::string> listed;          // the two lists' words, kept or not
    std::set<std::string> notForChildren;  // adult topics and the kept rated words
    ExclusionLists() {
        leftOut = Reviewed("also-left-out.txt");
        for (const std::string& w : DataLines("leo-profanity.txt")) {
            leftOut.insert(Upper(w));
        }
        listed = leftOut;  // the profanity list and the reviewed list
        for (const auto& [w, rating] : ratings) {
            if (rating >= 1) {
                (keep.count(w) != 0 ? notForChildren : leftOut).insert(w);
            }
        }
        for (const std::string& w : keep) {
            leftOut.erase(w);
        }
        const auto adult = Reviewed("adult-topics.txt");
        notForChildren.insert(adult.begin(), adult.end());
        leftOut = OnlyWords(leftOut);
        listed = OnlyWords(listed);
        notForChildren = OnlyWords(notForChildren);
    }
    bool Rated(const std::string& w) const {
        const auto at = ratings.find(w);
        return at != ratings.end() && at->second >= 1;
    }
};

TEST_F(MadeInstallation, LeavesOutEveryWordOfTheExclusionListsAndTheirFormsButTheKeptOnes) {
    ASSERT_EQ(result->exitCode, 0) << result->err;
    const ExclusionLists lists;
    // Every kept word is one a rule would otherwise leave out: rated, or spelt like a form of a
    // left-out word (BUTTER) or of a word the age categories pass over (BETTER).
    for (const std::string& w : lists.keep) {
        EXPECT_TRUE(lists.Rated(w) || !NamedBy(w, lists.listed).empty() ||
                    !NamedBy(w, lists.leftOut).empty() || !NamedBy(w, lists.notForChildren).empty())
            << w << " is kept but no rule would leave it out";
    }
    const auto all = Lines(RunAdmin(Inst(), {"dict", "list"}).out);
    ASSERT_GT(all.size(), 30000u);
    for (const std::string& w : all) {
        if (lists.keep.count(w) == 0) {
            const std::string by = NamedBy(w, lists.leftOut);
            EXPECT_TRUE(by.empty()) << w << " is in the dictionary, a form of " << by;
        }
    }
    // What a parent tries first; and everyday words that only look like such forms.
    for (const auto& line :
         Lines(RunAdmin(Inst(), {"dict", "find", "CUMS", "ANUSES", "ORGIES", "HORNY", "EJACULATE",
                                 "HEROIN", "DAMNING", "JUNKIES", "HARLOTS", "CONDOMS"})
                   .out)) {
        EXPECT_EQ(Fields(line).at(1), "NotFound") << line;
    }
    for (const auto& line :
         Lines(RunAdmin(Inst(), {"dict", "find", "BANANA", "CHURCH", "GOD", "CHUNKY", "GABLES",
                                 "BUTTER", "ASSESS", "SCATTER", "COCKED", "PUDDING", "CUNNING"})
                   .out)) {
        EXPECT_NE(Fields(line).at(1), "NotFound") << line;
    }
    // The counts by rule, as the builder prints them.
    const auto told = result->out.find("Left out ");
    ASSERT_NE(told, std::string::npos) << result->out;
    EXPECT_GT(std::stoi(result->out.substr(told + 9)), 300) << result->out;
    for (const char* rule :
         {"leo-profanity.txt: ", "rated 2 in cuss.txt: ", "rated 1 in cuss.txt: ",
          "also-left-out.txt: ", "adult-topics.txt: "}) {
        EXPECT_NE(result->out.find(rule), std::string::npos) << rule;
    }
}

// The age categories: their lengths, sizes and the children's list most of their words come
// from (or a regular form or British spelling of one of its words).
struct AgeCategory {
    int category;
    std::size_t minLength, maxLength, size;
    const char* list;  // spache.txt or dale-chall.txt: at least 85 % of the words; or none
};
constexpr AgeCategory kAges[] = {
    {21, 3, 3, 150, "spache.txt"},     {22, 4, 4, 150, "spache.txt"},
    {23, 5, 5, 120, "spache.txt"},     {24, 6, 6, 150, "spache.txt"},
    {25, 6, 7, 150, "dale-chall.txt"}, {26, 8, 8, 150, "dale-chall.txt"},
    {27, 9, 9, 150, nullptr},          {28, 8, 9, 150, nullptr},
    {29, 10, 11, 150, nullptr},        {30, 12, 15, 150, nullptr},
};

std::vector<std::string> CategoryWords(const fs::path& inst, int category) {
    return Lines(RunAdmin(inst, {"dict", "list", "--category", std::to_string(category)}).out);
}

// The British spellings a word of an American list may have.
std::set<std::string> WithBritishSpellings(std::set<std::string> words) {
    std::set<std::string> british;
    for (const std::string& w : words) {
        for (const auto& [us, uk] : {std::pair{"OR", "OUR"},
                                     {"ER", "RE"},
                                     {"IZE", "ISE"},
                                     {"GRAY", "GREY"},
                                     {"ENSE", "ENCE"}}) {
            if (const auto at = w.find(us); at != std::string::npos) {
                british.insert(std::string(w).replace(at, std::strlen(us), uk));
            }
        }
    }
    words.insert(british.begin(), british.end());
    return words;
}

TEST_F(MadeInstallation, AgeCategoriesTakeChildrensVocabularyAndNoAdultTopic) {
    ASSERT_EQ(result->exitCode, 0) << result->err;
    const ExclusionLists lists;
    std::map<std::string, std::set<std::string>> children;
    for (const char* name : {"spache.txt", "dale-chall.txt"}) {
        std::set<std::string> words;
        for (const std::string& w : DataLines(name)) {
            words.insert(Upper(w));
        }
        children[name] = WithBritishSpellings(words);
    }
    std::map<std::string, int> placed;
    for (const AgeCategory& age : kAges) {
        SCOPED_TRACE("category " + std::to_string(age.category));
        const auto words = CategoryWords(Inst(), age.category);
        EXPECT_EQ(words.size(), age.size);
        std::set<char> initials;
        std::size_t fromList = 0;
        for (const std::string& w : words) {
            EXPECT_TRUE(w.size() >= age.minLength && w.size() <= age.maxLength) << w;
            EXPECT_FALSE(lists.Rated(w)) << w << " is rated as possibly profane";
            const bool keptForm = lists.keep.count(w) != 0 && !lists.Rated(w);
            const std::string by = NamedBy(w, lists.notForChildren);
            EXPECT_TRUE(keptForm || by.empty()) << w << " is a form of " << by;
            if (age.list && !NamedBy(w, children[age.list]).empty()) {
                ++fromList;
            }
            initials.insert(w[0]);
            placed[w] = age.category;
        }
        if (age.list) {
            EXPECT_GE(fromList * 100, words.size() * 85) << "of " << age.list;
        }
        EXPECT_GE(initials.size(), 15u);  // spread over the alphabet, not its first letters
    }
    // The words a first-year teacher starts with, each in a category for ages 5 to 7.
    for (const char* w : {"CAT",  "SUN",  "PIG",  "COW",   "EGG",   "DOG",    "RED",
                          "BIG",  "RUN",  "FISH", "BIRD",  "BALL",  "PLAY",   "JUMP",
                          "BLUE", "GIRL", "HOME", "GREEN", "WATER", "MOTHER", "SCHOOL"}) {
        EXPECT_TRUE(placed.count(w) && placed[w] >= 21 && placed[w] <= 24) << w;
    }
    // The least familiar words of their lengths.
    const auto ranks = SpokenRanks();
    for (const auto& [category, minLength, maxLength, count] :
         {std::tuple{7, 3u, 5u, 300u}, std::tuple{10, 7u, 12u, 500u}}) {
        const auto words = CategoryWords(Inst(), category);
        EXPECT_EQ(words.size(), count) << category;
        for (const std::string& w : words) {
            EXPECT_TRUE(w.size() >= minLength && w.size() <= maxLength) << w;
            const auto at = ranks.find(w);
            EXPECT_TRUE(at == ranks.end() || at->second > 20000) << w;
        }
    }
}

// The refusal must come before anything is written: the file already there keeps its text, and no
// progdata folder appears.
TEST(MakeInstallation, RefusesAFolderThatIsNotEmpty) {
    test::TempFolder dir;
    test::WriteText(dir / "notes.txt", "mine");
    const auto r = RunAdmin(dir.path(), {"make-installation"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("not empty"), std::string::npos);
    EXPECT_EQ(test::ReadText(dir / "notes.txt"), "mine");
    EXPECT_FALSE(fs::exists(dir / "progdata"));
}

}  // namespace
}  // namespace tavimo

namespace tavimo {
namespace {

// Every file of a folder, by its path below it, with its bytes.
std::map<std::string, std::vector<std::uint8_t>> Snapshot(const fs::path& root) {
    std::map<std::string, std::vector<std::uint8_t>> files;
    for (const auto& e : fs::recursive_directory_iterator(root)) {
        if (e.is_regular_file()) {
            // Paths are taken relative to the root, so that two installations in different folders
            // have the same keys. Empty folders leave no trace here.
            files[fs::relative(e.path(), root).string()] = test::ReadBytes(e.path());
        }
    }
    return files;
}

// Builds twice into different folders. Equal bytes mean that neither the folder's name nor the
// time of the run, nor an unseeded random choice, gets into a file.
TEST(MakeInstallation, SamePackagesGiveTheSameBytes) {
    test::TempFolder dir;
    ASSERT_EQ(RunAdmin(dir / "one", {"make-installation"}).exitCode, 0);
    ASSERT_EQ(RunAdmin(dir / "two", {"make-installation"}).exitCode, 0);
    const auto one = Snapshot(dir / "one");
    const auto two = Snapshot(dir / "two");
    EXPECT_GT(one.size(), 200u);
    // Equal counts, together with each name of the first being found in the second, mean that
    // neither has a file the other lacks.
    ASSERT_EQ(one.size(), two.size());
    for (const auto& [name, bytes] : one) {
        ASSERT_TRUE(two.count(name)) << name;
        // A plain truth check names only the file that differs, where EXPECT_EQ would also print
        // bytes of both.
        EXPECT_TRUE(two.at(name) == bytes) << name << " differs";
    }
}

}  // namespace
}  // namespace tavimo
