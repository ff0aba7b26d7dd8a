/*
 * Turns word lists, read from disk or from texts built into the program, into upper-case words, a
 * rule-based word screen and country names. Parsing lets through only words of 3 to 37 ASCII
 * letters, so later steps compare plain strings. MakeWordScreen feeds the parsed lists to
 * matchers, which expand an entry into its spelled-out forms and remember the rule that claimed it
 * first, an entry outranking a form. Kept words must reach a matcher before the entries do,
 * because Add then refuses them along with their forms. Graded words take a separate path, where
 * the first sighting of a word fixes its level.
 */
#include "WordSources.h"

#include "WordSourceData.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <map>
#include <unordered_map>
#include <unordered_set>

namespace tavimo::installation {
namespace {

// Must stay ascending: ReadGradedWords stops at the first level above its limit and gives a word
// the level at which it is first met.
constexpr int kLevels[] = {10, 20, 35, 40, 50, 55, 60, 70, 80, 95};

// Tests the whole line, so one with a capital, an apostrophe, a blank or an accented letter is
// refused, not trimmed to fit.
bool IsLowerWord(const std::string& s) {
    return s.size() >= 3 && s.size() <= 37 &&
           std::all_of(s.begin(), s.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

std::string Upper(std::string s) {
    for (char& c : s) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return s;
}

// A file that cannot be opened gives an empty list, not an error, so callers can't tell a missing
// file from an empty one.
std::vector<std::string> ReadLines(const std::filesystem::path& path) {
    std::vector<std::string> lines;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        // Files with Windows line ends may keep the '\r' here, and IsLowerWord would then refuse
        // every such line.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        lines.push_back(line);
    }
    return lines;
}

std::unordered_set<std::string> ReadLowerWordSet(const std::filesystem::path& path) {
    std::unordered_set<std::string> set;
    for (std::string& line : ReadLines(path)) {
        if (IsLowerWord(line)) {
            set.insert(std::move(line));
        }
    }
    return set;
}

// Calls fn(entry) for every line of `text` that holds an entry: the line without what follows a
// '#' (a comment), its line end and surrounding blanks.
template <class Fn>
void ForEachEntry(std::string_view text, Fn&& fn) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!text.empty()) {
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // A last line without a line end leaves `text` empty, which ends the loop after that line
        // is handled.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        line = line.substr(0, line.find('#'));
        while (!line.empty() && blank(line.back())) {
            line.remove_suffix(1);
        }
        while (!line.empty() && blank(line.front())) {
            line.remove_prefix(1);
        }
        if (!line.empty()) {
            fn(line);
        }
    }
}

// Cuts the first field off `line` and leaves `line` at the start of the next one, so repeated
// calls walk the fields. When none is left, both the result and `line` are empty.
std::string_view FirstField(std::string_view& line) {
    const auto blank = line.find_first_of(" \t");
    const std::string_view field = line.substr(0, blank);
    line = blank == std::string_view::npos ? std::string_view() : line.substr(blank);
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) {
        line.remove_prefix(1);
    }
    return field;
}

std::optional<int> Number(std::string_view field) {
    int value = 0;
    const auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), value);
    // The whole field must be digits, with at most a leading minus: "12x", an empty field and a
    // value too large for int all give nothing.
    if (ec != std::errc() || end != field.data() + field.size()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

// The whole entry has to be one word, so a line with two words is dropped. Order and duplicates
// are kept as in the text.
std::vector<std::string> ParseWordList(std::string_view text) {
    std::vector<std::string> words;
    ForEachEntry(text, [&](std::string_view line) {
        std::string word(line);
        if (IsPlainWord(word)) {
            words.push_back(Upper(std::move(word)));
        }
    });
    return words;
}

// An entry is a rating followed by the word. All that follows the rating must be one plain word,
// so phrases are dropped, and the first rating of a repeated word stands.
std::unordered_map<std::string, int> ParseRatedWords(std::string_view text) {
    std::unordered_map<std::string, int> rated;
    ForEachEntry(text, [&](std::string_view line) {
        const auto rating = Number(FirstField(line));
        std::string word(line);
        if (rating && IsPlainWord(word)) {
            rated.emplace(Upper(std::move(word)), *rating);
        }
    });
    return rated;
}

std::unordered_map<std::string, int> ParseSpokenRanks(std::string_view text) {
    std::unordered_map<std::string, int> ranks;
    ForEachEntry(text, [&](std::string_view line) {
        const auto rank = Number(FirstField(line));
        std::string word(FirstField(line));
        // Number accepts zero and negative values, which are no ranks. Fields after the word are
        // ignored.
        if (rank && *rank > 0 && IsPlainWord(word)) {
            auto [at, added] = ranks.emplace(Upper(std::move(word)), *rank);
            if (!added) {
                // Spellings that differ only in case meet here after Upper, and the smallest rank
                // wins: "120 bill" and "300 Bill" give BILL the rank 120.
                at->second = std::min(at->second, *rank);
            }
        }
    });
    return ranks;
}

namespace {

// Expects upper case. Y counts as a consonant, which the doubling and Y-to-I rules below rely on.
bool IsVowel(char c) {
    return c == 'A' || c == 'E' || c == 'I' || c == 'O' || c == 'U';
}

bool EndsWith(std::string_view word, std::string_view end) {
    return word.size() >= end.size() && word.substr(word.size() - end.size()) == end;
}

// The word's last letter when a suffix that starts with a vowel doubles it: a consonant (not
// W, X or Y) after a single vowel (RUN: RUNNING; but RAIN: RAINING, BOX: BOXING).
std::optional<char> DoubledLetter(std::string_view word) {
    const std::size_t n = word.size();
    if (n < 3) {
        return std::nullopt;
    }
    const char last = word[n - 1];
    if (IsVowel(last) || last == 'W' || last == 'X' || last == 'Y' || !IsVowel(word[n - 2]) ||
        IsVowel(word[n - 3])) {
        return std::nullopt;
    }
    return last;
}

bool EndsInConsonantY(std::string_view word) {
    return word.size() >= 2 && word.back() == 'Y' && !IsVowel(word[word.size() - 2]);
}

bool TakesEs(std::string_view word) {
    return EndsWith(word, "S") || EndsWith(word, "X") || EndsWith(word, "Z") ||
           EndsWith(word, "CH") || EndsWith(word, "SH") || EndsWith(word, "O");
}

// `word` + `suffix` as English spells the join: a final E dropped before a suffix that starts
// with a vowel (but SEE: SEEING, DIE: DYING), a final Y after a consonant turned into I before
// any suffix but -ING (CRY: CRIES, CRIED, CRIER).
std::string Join(std::string_view word, std::string_view suffix) {
    // Neither `word` nor `suffix` may be empty, since the first and last letters are read without
    // a check.
    std::string form(word);
    const char first = suffix.front();
    if (word.back() == 'E' && (IsVowel(first) || first == 'Y')) {
        if (suffix == "ING" &&
            (EndsWith(word, "EE") || EndsWith(word, "OE") || EndsWith(word, "YE"))) {
            // kept: SEEING, HOEING, DYEING
        } else if (suffix == "ING" && EndsWith(word, "IE")) {
            // DIE loses IE and gains Y, so DIE + ING becomes DYING.
            form.resize(form.size() - 2);
            form += 'Y';
        } else {
            // Dropping the E is right for a double E as well: AGREE + ED becomes AGRE + ED,
            // AGREED.
            form.pop_back();
        }
    } else if (EndsInConsonantY(word) && suffix != "ING") {
        form.back() = 'I';
        // A bare S after the changed letter would give CRIS; CRI + ES gives CRIES.
        if (suffix == "S") {
            return form + "ES";
        }
    }
    return form + std::string(suffix);
}

void AddSuffixed(std::string_view word, std::initializer_list<std::string_view> suffixes,
                 std::vector<std::string>& out) {
    for (const std::string_view suffix : suffixes) {
        out.push_back(Join(word, suffix));
    }
}

// True for a word of one vowel group (CAT, SCRUB, SPEECH; not VISIT).
bool OneSyllable(std::string_view word) {
    int groups = 0;
    for (std::size_t i = 0; i < word.size(); ++i) {
        // Counts the vowels that start a group. A silent final E counts as a group too, but
        // callers ask only about words with a doubled last letter, and those end in a consonant.
        groups += IsVowel(word[i]) && (i == 0 || !IsVowel(word[i - 1]));
    }
    return groups == 1;
}

}  // namespace

// Builds candidate spellings by rule without checking that they are real words. Surplus ones only
// matter if a word to be looked up happens to be spelled that way.
std::vector<std::string> RegularForms(std::string_view word) {
    std::vector<std::string> out;
    if (word.empty()) {
        return out;
    }
    // A word of one syllable that doubles its last letter takes a suffix that starts with a
    // vowel only doubled (COP: COPPED, never COPED, which is a form of COPE); a longer one takes
    // it both ways (VISIT: VISITED; but COMMIT: COMMITTED).
    const auto doubled = DoubledLetter(word);
    if (doubled && OneSyllable(word)) {
        AddSuffixed(word, {"S"}, out);
    } else {
        AddSuffixed(word, {"S", "ED", "ING", "ER", "EST"}, out);
    }
    // Join adds a bare S here (BOXS), so the proper BOXES has to be added as well. Words in O get
    // both, as in HEROS and HEROES.
    if (TakesEs(word)) {
        out.push_back(std::string(word) + "ES");
    }
    if (doubled) {
        const std::string longer = std::string(word) + *doubled;
        for (const char* suffix : {"ED", "ING", "ER", "EST"}) {
            out.push_back(longer + suffix);
        }
    }
    return out;
}

std::vector<std::string> ScreenForms(std::string_view word) {
    std::vector<std::string> out = RegularForms(word);
    if (word.empty()) {
        return out;
    }
    // Simple derivations: the doer (-ER and its plural -ERS) and the adjective in -Y, with
    // the forms of that adjective.
    // A short word that doubles its last letter takes -Y only doubled (SCUM: SCUMMY, never
    // COP: COPY).
    std::vector<std::string> adjectives;
    const auto doubled = DoubledLetter(word);
    if (!doubled || !OneSyllable(word)) {
        // RegularForms already gave the singular in -ER, so only the plural is missing.
        AddSuffixed(word, {"ERS"}, out);
    }
    if (doubled) {
        const std::string longer = std::string(word) + *doubled;
        out.push_back(longer + "ERS");
        // SCUM gives SCUMMY here, and the loop below turns that into SCUMMIER, SCUMMIEST and
        // SCUMMIES.
        adjectives.push_back(longer + "Y");
    } else if (word.back() != 'Y') {
        // DIRT gives DIRTY and STONE gives STONY. A word already in Y is left out, as a second Y
        // makes no adjective.
        AddSuffixed(word, {"Y"}, adjectives);
    }
    for (const std::string& adjective : adjectives) {
        AddSuffixed(adjective, {"ER", "EST", "S"}, out);  // -IER, -IEST, -IES
        out.push_back(adjective);
    }
    out.erase(std::remove(out.begin(), out.end(), std::string(word)), out.end());
    return out;
}

// Returns candidates, not checked words: DOG gives DOGUE as readily as CATALOG gives CATALOGUE.
// Each candidate has one change in one place, so COLORIZE gives COLOURIZE and COLORISE but never
// COLOURISE.
std::vector<std::string> BritishSpellings(std::string_view word) {
    struct Change {
        std::string_view from, to;
        bool atEnd;
    };
    constexpr Change kChanges[] = {
        {"OR", "OUR", false},
        {"ER", "RE", true},
        {"IZE", "ISE", false},
        {"IZA", "ISA", false},
        {"YZE", "YSE", false},
        {"ENSE", "ENCE", false},
        {"GRAY", "GREY", false},
        {"OZY", "OSY", false},
        {"LEN", "LLEN", true},
        {"LED", "LLED", true},
        {"LING", "LLING", true},
        {"PLOW", "PLOUGH", false},
        {"AIRPLANE", "AEROPLANE", false},
        {"OG", "OGUE", true},
    };
    std::vector<std::string> out;
    for (const Change& c : kChanges) {
        for (std::size_t at = word.find(c.from); at != std::string_view::npos;
             at = word.find(c.from, at + 1)) {
            // An earlier match must not end the search for a rule that applies only at the end: in
            // ERASER the ER at 0 is passed over and the one at 4 is changed.
            if (c.atEnd && at + c.from.size() != word.size()) {
                continue;
            }
            std::string british(word);
            british.replace(at, c.from.size(), c.to);
            out.push_back(std::move(british));
        }
    }
    return out;
}

void WordMatcher::Add(const std::string& entry, int rule) {
    if (m_keep.count(entry) != 0) {
        return;  // a kept word is no entry, and stands for no forms
    }
    // An entry added twice keeps its first rule, so the order of the calls decides which rule a
    // word is counted under.
    auto [at, added] = m_words.try_emplace(entry, Match{rule, false});
    if (!added && at->second.form) {
        at->second = Match{rule, false};  // an entry counts as itself, not as another's form
    }
    for (std::string& form : ScreenForms(entry)) {
        // Never overwrites, so a form can't displace an entry or a form claimed earlier. Kept
        // forms are stored too; Find hides them.
        m_words.try_emplace(std::move(form), Match{rule, true});
    }
}

void WordMatcher::Keep(const std::string& word) {
    m_keep.insert(word);
}

WordMatcher::Match WordMatcher::Find(const std::string& word) const {
    const auto at = m_words.find(word);
    // The kept words are checked again here because a kept word can still be stored as a form of
    // some other entry.
    if (at == m_words.end() || m_keep.count(word) != 0) {
        return {};
    }
    return at->second;
}

int WordScreen::RankOf(const std::string& word) const {
    const auto at = ranks.find(word);
    return at == ranks.end() ? kUnranked : at->second;
}

WordScreen MakeWordScreen(const WordScreenTexts& texts) {
    WordScreen screen;
    const auto ratedMap = ParseRatedWords(texts.rated);
    const std::map<std::string, int> rated(ratedMap.begin(), ratedMap.end());
    // A kept rated word stays out of the age categories (below); a kept form anywhere.
    for (const std::string& w : ParseWordList(texts.keep)) {
        screen.everywhere.Keep(w);
        const auto at = rated.find(w);
        // A kept word that is unrated or rated 0 is kept in both matchers. One with another rating
        // is kept only in `everywhere`, which leaves the age groups free to refuse it below.
        if (at == rated.end() || at->second == 0) {
            screen.ageGroups.Keep(w);
        }
    }
    // Entries first in the order of the rules, so that a word two lists name counts once, for
    // the first; rated words sorted, so that the counts never depend on a hash order.
    for (const std::string& w : ParseWordList(texts.profanity)) {
        screen.everywhere.Add(w, WordScreen::kProfanityList);
    }
    // The higher rating goes first, so a form shared by words rated 2 and 1 counts under the surer
    // rule. Words with other ratings are never added.
    for (const int rating : {2, 1}) {
        for (const auto& [word, r] : rated) {
            if (r != rating) {
                continue;
            }
            if (!screen.everywhere.Kept(word)) {
                screen.everywhere.Add(
                    word, rating == 2 ? WordScreen::kRatedSurely : WordScreen::kRatedPossibly);
            } else {
                // Its forms are passed over for the age groups as well, not just the word itself.
                screen.ageGroups.Add(word, WordScreen::kKeptRated);
            }
        }
    }
    for (const std::string& w : ParseWordList(texts.alsoLeftOut)) {
        screen.everywhere.Add(w, WordScreen::kReviewedList);
    }
    // Added after the kept rated words, so an entry in both stays under kKeptRated. Words kept for
    // the age groups are skipped by Add even when this list names them.
    for (const std::string& w : ParseWordList(texts.adultTopics)) {
        screen.ageGroups.Add(w, WordScreen::kAdultTopics);
    }
    for (std::string& w : ParseWordList(texts.simple)) {
        screen.simpleWords.insert(std::move(w));
    }
    for (std::string& w : ParseWordList(texts.familiar)) {
        screen.familiarWords.insert(std::move(w));
    }
    for (std::string& w : ParseWordList(texts.first)) {
        screen.firstWords.insert(std::move(w));
    }
    screen.ranks = ParseSpokenRanks(texts.spoken);
    return screen;
}

std::optional<WordScreen> LoadBuiltInWordScreen() {
    std::vector<std::string> texts;
    // The position of a name decides which field of WordScreenTexts its text fills below, so both
    // lists must change together. One missing text means no screen at all, rather than one that
    // lacks a rule.
    for (const char* name :
         {"leo-profanity.txt", "cuss.txt", "keep-list.txt", "also-left-out.txt", "adult-topics.txt",
          "subtlex.txt", "spache.txt", "dale-chall.txt", "first-words.txt"}) {
        auto text = EmbeddedWordSource(name);
        if (!text) {
            return std::nullopt;
        }
        texts.push_back(std::move(*text));
    }
    return MakeWordScreen(
        {texts[0], texts[1], texts[2], texts[3], texts[4], texts[5], texts[6], texts[7], texts[8]});
}

// Same length limits as IsLowerWord, but either case passes. Callers convert to upper case
// afterwards.
bool IsPlainWord(const std::string& text) {
    return text.size() >= 3 && text.size() <= 37 &&
           std::all_of(text.begin(), text.end(),
                       [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); });
}

std::vector<SourceWord> ReadGradedWords(const WordListPaths& paths, int maxLevel) {
    const auto american = ReadLowerWordSet(paths.americanList);
    const auto british = ReadLowerWordSet(paths.britishList);
    struct Kind {
        const char* prefix;
        unsigned language;
    };
    // The language is a pair of bits: 1 British, 2 American, 3 both. The general list comes first,
    // so it wins within a level when a word stands in several files.
    const Kind kinds[] = {{"english-words", 3}, {"british-words", 1}, {"american-words", 2}};

    std::unordered_map<std::string, SourceWord> words;
    // With a limit of 35 this reads levels 10, 20 and 35. A word also listed at a higher level
    // keeps the lower, more common one.
    for (int level : kLevels) {
        if (level > maxLevel) {
            break;
        }
        for (const Kind& kind : kinds) {
            const auto file =
                paths.scowlFolder / (std::string(kind.prefix) + "." + std::to_string(level));
            for (const std::string& line : ReadLines(file)) {
                if (!IsLowerWord(line) || words.count(line) != 0) {
                    continue;
                }
                const bool inAmerican = american.count(line) != 0;
                const bool inBritish = british.count(line) != 0;
                // The language of the file is only the fallback for words in neither dictionary. A
                // word from "english-words.20" that only the British list holds gets 1.
                unsigned language = kind.language;
                if (inAmerican && inBritish) {
                    language = 3;
                } else if (inBritish) {
                    language = 1;
                } else if (inAmerican) {
                    language = 2;
                }
                words.emplace(line, SourceWord{Upper(line), level, language});
            }
        }
    }
    std::vector<SourceWord> out;
    out.reserve(words.size());
    for (auto& [key, word] : words) {
        out.push_back(std::move(word));
    }
    // The hash map has no fixed order, so sorting makes the result repeatable. Words are unique,
    // so there are no ties.
    std::sort(out.begin(), out.end(),
              [](const SourceWord& a, const SourceWord& b) { return a.word < b.word; });
    return out;
}

std::vector<std::string> ReadCountryNames(const WordListPaths& paths) {
    // The set drops repeated names and returns them sorted.
    std::set<std::string> names;
    for (const std::string& line : ReadLines(paths.countryCodes)) {
        // Lines of the form:      "name": "France",
        const auto key = line.find("\"name\"");
        if (key == std::string::npos) {
            continue;
        }
        const auto open = line.find('"', line.find(':', key) + 1);
        // A missing opening quote is passed on as a missing closing one, so the single test below
        // covers both.
        const auto close = open == std::string::npos ? open : line.find('"', open + 1);
        if (close == std::string::npos) {
            continue;
        }
        const std::string name = line.substr(open + 1, close - open - 1);
        // Leaves out names with blanks, hyphens or accented letters, such as "United Kingdom".
        if (IsPlainWord(name)) {
            names.insert(Upper(name));
        }
    }
    return {names.begin(), names.end()};
}

}  // namespace tavimo::installation
