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

// The forms that a screen entry stands for besides itself: its plurals (-s, -es, -ies), past
// forms (-ed, -d, -ied), -ing, -er, -ers, -est, -y and the -ier, -iest, -ies of that -y, with
// a final e dropped before a suffix that starts with a vowel and a final consonant after a
// single vowel doubled (SCAT: SCATS, SCATTED, SCATTING, SCATTER, SCATTY ...). Upper-case in and
// out; some are no words at all, which does no harm where they are only looked up.
std::vector<std::string> ScreenForms(std::string_view word);
// The regular inflections of a word alone: -s, -es, -ies, -ed, -d, -ied, -ing, -er, -est, -ier,
// -iest, with the same spelling rules (CAT: CATS; RUN: RUNS, RUNNING, RUNNER ...).
std::vector<std::string> RegularForms(std::string_view word);
// British spellings that an American spelling may have: -OR- as -OUR-, a final -ER as -RE,
// -IZE as -ISE, -ENSE as -ENCE, GRAY as GREY and a few more (COLOR: COLOUR; CENTER: CENTRE).
std::vector<std::string> BritishSpellings(std::string_view word);

// Matches words against the entries of word lists and every form of them (ScreenForms), except
// the words of a keep-list. Each entry carries the number of the rule that named it; a word
// that is itself an entry counts as that entry's, before being a form of another entry, and
// otherwise the first rule added wins.
class WordMatcher {
  public:
    struct Match {
        int rule = -1;      // -1: not matched (or kept)
        bool form = false;  // matched as a form of an entry, not as the entry itself
    };
    void Add(const std::string& entry, int rule);
    void Keep(const std::string& word);
    Match Find(const std::string& word) const;
    bool Matches(const std::string& word) const { return Find(word).rule >= 0; }
    bool Kept(const std::string& word) const { return m_keep.count(word) != 0; }
    bool empty() const { return m_words.empty(); }

  private:
    std::unordered_map<std::string, Match> m_words;
    std::unordered_set<std::string> m_keep;
};

// What the default installation leaves out, and which words it takes for children first.
struct WordScreen {
    // Rules of `everywhere`, in the order they are applied; the builder counts words by them.
    enum Rule { kProfanityList, kRatedSurely, kRatedPossibly, kReviewedList, kRuleCount };
    // Rules of `ageGroups`.
    enum AgeRule { kAdultTopics, kKeptRated, kAgeRuleCount };

    // Left out of the dictionary altogether: the profanity list, every word the rated list
    // rates 1 or 2 unless the keep-list keeps it, the reviewed list of this project, and every
    // form of those words unless the keep-list keeps the form.
    WordMatcher everywhere;
    // Also left out of the age categories: the reviewed list of adult topics, the rated words
    // that the keep-list keeps (for the Main Dictionary), and their forms.
    WordMatcher ageGroups;
    // Children's vocabulary: the simple words of early readers and the words most fourth
    // graders know; and the everyday things a young child names first (animals, family, food,
    // colours, numbers, school, home, play ...), which the age categories take first.
    std::unordered_set<std::string> simpleWords;
    std::unordered_set<std::string> familiarWords;
    std::unordered_set<std::string> firstWords;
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
    std::string_view adultTopics;  // adult-topics.txt
    std::string_view spoken;       // subtlex.txt
    std::string_view simple;       // spache.txt
    std::string_view familiar;     // dale-chall.txt
    std::string_view first;        // first-words.txt
};
WordScreen MakeWordScreen(const WordScreenTexts& texts);
// The screen of the word sources built into the program; nothing when one is missing.
std::optional<WordScreen> LoadBuiltInWordScreen();

// True for 3 to 37 letters A to Z after upper-casing (the dictionary's valid word).
bool IsPlainWord(const std::string& text);

}  // namespace tavimo::installation
