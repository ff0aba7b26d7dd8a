/*
 * Turns word-list text into upper-case words, and from those builds the screen of unwanted words
 * and the graded candidate list. Two kinds of source meet here: package files read from disk by
 * path, and texts built into the program. The built-in texts pass through ForEachEntry, which
 * strips comments and blanks, before the parsers pick out fields. Upper-casing happens before
 * words are stored in results, so lookups between them need no case handling.
 */
#include "WordSources.h"

#include "WordSourceData.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <unordered_map>
#include <unordered_set>

namespace tavimo::installation {
namespace {

// Must stay in ascending order: ReadGradedWords stops at the first level above its maximum and
// lets the first level a word is seen at win.
constexpr int kLevels[] = {10, 20, 35, 40, 50, 55, 60, 70, 80, 95};

// A capital, an apostrophe or an accented byte rejects the whole entry, which is how proper names
// and possessives drop out.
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

// A file that cannot be opened gives no lines, the same as an empty one, so callers see no error.
std::vector<std::string> ReadLines(const std::filesystem::path& path) {
    std::vector<std::string> lines;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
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
    // For example, "  damp # note" reaches fn as "damp", while "# note" is cut to nothing and
    // skipped. The views passed to fn point into the text, so fn must copy what it keeps.
    while (!text.empty()) {
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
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

// Returns the text before the first blank and moves the caller's line on to the next field, so
// repeated calls walk along it: "12 word 345" gives "12" and leaves "word 345". On an empty line
// it returns an empty field.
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
    // The whole field must be a number: "12x" and an empty field give nothing, as does a value too
    // large for int.
    if (ec != std::errc() || end != field.data() + field.size()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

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

std::unordered_map<std::string, int> ParseRatedWords(std::string_view text) {
    std::unordered_map<std::string, int> rated;
    ForEachEntry(text, [&](std::string_view line) {
        // This must come before the next line, since it removes the rating and leaves the entry
        // alone. An entry listed twice keeps its first rating, because emplace does not overwrite.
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
        if (rank && *rank > 0 && IsPlainWord(word)) {
            // With "9 The 40" and "5 the 100", THE is first stored with 9 and then lowered to 5,
            // whichever order the lines come in.
            auto [at, added] = ranks.emplace(Upper(std::move(word)), *rank);
            if (!added) {
                at->second = std::min(at->second, *rank);
            }
        }
    });
    return ranks;
}

// Keys are upper-case, so the word must be too. The value for unranked words is very large, which
// makes them compare as less familiar than words with ordinary ranks.
int WordScreen::RankOf(const std::string& word) const {
    const auto at = ranks.find(word);
    return at == ranks.end() ? kUnranked : at->second;
}

WordScreen MakeWordScreen(const WordScreenTexts& texts) {
    WordScreen screen;
    for (std::string& w : ParseWordList(texts.profanity)) {
        screen.everywhere.insert(std::move(w));
    }
    // The keep-list softens only the rated list. A kept word that is also in the profanity or
    // also-left-out list is still left out everywhere.
    const auto kept = ParseWordList(texts.keep);
    const std::unordered_set<std::string> keep(kept.begin(), kept.end());
    for (const auto& [word, rating] : ParseRatedWords(texts.rated)) {
        // Rated 2 and not kept goes to everywhere; rated 2 and kept fails this test and falls
        // through to ageGroups. A rating of 0 or less puts the word in neither set.
        if (rating >= 2 && keep.count(word) == 0) {
            screen.everywhere.insert(word);
        } else if (rating >= 1) {
            screen.ageGroups.insert(word);  // rated 1, or rated 2 and kept
        }
    }
    for (std::string& w : ParseWordList(texts.alsoLeftOut)) {
        screen.everywhere.insert(std::move(w));
    }
    screen.ranks = ParseSpokenRanks(texts.spoken);
    return screen;
}

std::optional<WordScreen> LoadBuiltInWordScreen() {
    const auto profanity = EmbeddedWordSource("leo-profanity.txt");
    const auto rated = EmbeddedWordSource("cuss.txt");
    const auto keep = EmbeddedWordSource("keep-list.txt");
    const auto alsoLeftOut = EmbeddedWordSource("also-left-out.txt");
    const auto spoken = EmbeddedWordSource("subtlex.txt");
    if (!profanity || !rated || !keep || !alsoLeftOut || !spoken) {
        return std::nullopt;
    }
    // The views passed here point into the five local strings, which outlive the call; the screen
    // holds its own copies of the words.
    return MakeWordScreen({*profanity, *rated, *keep, *alsoLeftOut, *spoken});
}

// Both cases pass and nothing is changed here, so callers upper-case the word themselves before
// storing it.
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
    const Kind kinds[] = {{"english-words", 3}, {"british-words", 1}, {"american-words", 2}};

    // Keyed by the lower-case spelling, so a word already taken from a lower level or an earlier
    // kind is skipped. One found at 20 and again at 35 keeps level 20.
    std::unordered_map<std::string, SourceWord> words;
    for (int level : kLevels) {
        // A maximum of 35 reads levels 10, 20 and 35; one below 10 reads nothing.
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
                // The list the word came from decides only when neither spelling list has it. A
                // word from british-words that both lists hold becomes 3.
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
    // The map has no fixed order, so sorting is what makes the result the same for the same input.
    std::sort(out.begin(), out.end(),
              [](const SourceWord& a, const SourceWord& b) { return a.word < b.word; });
    return out;
}

std::vector<std::string> ReadCountryNames(const WordListPaths& paths) {
    // The set both sorts the names and drops repeats.
    std::set<std::string> names;
    for (const std::string& line : ReadLines(paths.countryCodes)) {
        // Lines of the form:      "name": "France",
        const auto key = line.find("\"name\"");
        if (key == std::string::npos) {
            continue;
        }
        const auto open = line.find('"', line.find(':', key) + 1);
        // If there was no opening quote, the missing position is carried over, and the one test
        // below covers both quotes.
        const auto close = open == std::string::npos ? open : line.find('"', open + 1);
        if (close == std::string::npos) {
            continue;
        }
        const std::string name = line.substr(open + 1, close - open - 1);
        // Names with spaces, punctuation or accented letters are dropped whole, not shortened.
        if (IsPlainWord(name)) {
            names.insert(Upper(name));
        }
    }
    return {names.begin(), names.end()};
}

}  // namespace tavimo::installation
