#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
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

// True for 3 to 37 letters A to Z after upper-casing (the dictionary's valid word).
bool IsPlainWord(const std::string& text);

}  // namespace tavimo::installation
