#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace tavimo::installation {

// Where the word lists of Debian's packages are found.
struct WordListPaths {
    std::filesystem::path scowlFolder = "/usr/share/dict/scowl";              // package scowl
    std::filesystem::path americanList = "/usr/share/dict/american-english";  // wamerican
    std::filesystem::path britishList = "/usr/share/dict/british-english";    // wbritish
    std::filesystem::path countryCodes = "/usr/share/iso-codes/json/iso_3166-1.json";
};

// One candidate word: upper-case A to Z, 3 to 37 letters.
struct SourceWord {
    std::string word;
    int level = 0;          // the SCOWL commonness level it first appears at (10 most common)
    unsigned language = 3;  // 1 British spelling only, 2 American only, 3 both
};

// The ordinary words of the graded lists up to `maxLevel`: lower-case entries only (so no
// proper names, abbreviations or possessives), letters a to z, 3 to 37 of them. The language
// mark follows the British and American word lists: in both 3, in the British list only 1, in
// the American list only 2; a word in neither keeps the mark of the graded list it came from.
// Sorted by word, each word once.
std::vector<SourceWord> ReadGradedWords(const WordListPaths& paths, int maxLevel);

// Country names of ISO 3166-1 that are single valid words, upper-cased and sorted.
std::vector<std::string> ReadCountryNames(const WordListPaths& paths);

// The word lists of installation/data, in their text formats. Every reader takes a line without
// what follows a '#' (a comment) and without surrounding blanks, skips lines left empty, and
// keeps only entries that are plain words (below), upper-cased.

// One entry per line, the whole line (so "alligator bait" is no word, and no "ALLIGATOR").
std::vector<std::string> ParseWordList(std::string_view text);
// "RATING ENTRY" per line, the entry the rest of the line.
std::unordered_map<std::string, int> ParseRatedWords(std::string_view text);
// "RANK WORD COUNT" per line; a word listed more than once (in two spellings of case) keeps its
// lowest rank.
std::unordered_map<std::string, int> ParseSpokenRanks(std::string_view text);

// What the default installation leaves out, and how familiar its words are.
struct WordScreen {
    // Left out of the dictionary altogether: the profanity list, every word the rated list rates
    // 2 unless the keep-list keeps it, and the reviewed forms of such words.
    std::unordered_set<std::string> everywhere;
    // Also left out of the age categories: every other word the rated list rates 1 or 2 (the
    // kept ones).
    std::unordered_set<std::string> ageGroups;
    // Spoken-frequency rank of a word (1 the most used); words the list lacks are unranked.
    std::unordered_map<std::string, int> ranks;

    static constexpr int kUnranked = 1 << 30;
    int RankOf(const std::string& word) const;
};

struct WordScreenTexts {
    std::string_view profanity;    // leo-profanity.txt
    std::string_view rated;        // cuss.txt
    std::string_view keep;         // keep-list.txt
    std::string_view alsoLeftOut;  // also-left-out.txt
    std::string_view spoken;       // subtlex.txt
};
WordScreen MakeWordScreen(const WordScreenTexts& texts);
// The screen of the word sources built into the program; nothing when one is missing.
std::optional<WordScreen> LoadBuiltInWordScreen();

// True for 3 to 37 letters A to Z after upper-casing (the dictionary's valid word).
bool IsPlainWord(const std::string& text);

}  // namespace tavimo::installation
