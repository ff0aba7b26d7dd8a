#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tavimo {

// How one letter of an answer compares with the right spelling.
enum class LetterMarkKind {
    Right,    // typed as it should be
    Wrong,    // typed in place of `expected`
    Missing,  // `expected` was left out (nothing typed)
    Extra,    // typed where the right spelling has nothing
    Swapped,  // one of two neighbouring letters typed in each other's place (always in pairs)
};

struct LetterMark {
    LetterMarkKind kind = LetterMarkKind::Right;
    char typed = 0;     // 0 for Missing
    char expected = 0;  // 0 for Extra
};

// The learner's spelling set against the right one, letter by letter, in the order of the
// answer with the missing letters where they belong. `edits` counts the mistakes: each mark that
// is not Right, a swapped pair once (the restricted Damerau-Levenshtein distance).
struct LetterAlignment {
    std::vector<LetterMark> marks;
    int edits = 0;
};

// The alignment of `answer` against `right` with the fewest edits (byte for byte; callers give
// both in the same case): a letter wrong, missing or extra, or two neighbouring letters swapped,
// each one edit. Among alignments with as few edits it takes the one a teacher would mark: a
// letter left out or typed twice beside the same letter (so "TOMMOROW" against "TOMORROW" reads
// as an M doubled and an R undoubled), then a swap, then a wrong letter, then any other letter
// missing or extra.
LetterAlignment AlignLetters(std::string_view right, std::string_view answer);

// The three rows of a plain-text picture of an alignment: the right spelling and the answer
// with '-' in each gap, and a marks row (' ' right, 'x' wrong, '-' missing, '+' extra, '~' under
// both letters of a swap).
struct AlignmentRows {
    std::string right;
    std::string answer;
    std::string marks;
};
AlignmentRows AlignmentText(const LetterAlignment& alignment);
// One line for a transcript: "ANSWER for RIGHT [MARKS]" and the note, if any.
std::string AlignmentLine(const LetterAlignment& alignment, std::string_view note);

// The language marks of a dictionary's words, as the word records hold them: 1 U.K. English
// only, 2 U.S. English only, 3 both; 0 for a word the dictionary does not hold. Upper case.
class LanguageMarks {
  public:
    virtual ~LanguageMarks() = default;
    virtual unsigned MarkOf(std::string_view word) const = 0;
};

enum class NearMiss {
    None,
    OneWrong,      // one letter typed for another
    OneMissing,    // one letter left out
    OneExtra,      // one letter too many
    Swapped,       // two neighbouring letters swapped
    OtherVariety,  // the other variety's spelling of the word (colour / color)
};

// A wrong answer that is almost right: one edit away, or the other variety's spelling (see
// IsOtherVariety). Upper-case words.
NearMiss FindNearMiss(std::string_view right, std::string_view answer,
                      const LanguageMarks* marks = nullptr);
// The program's note naming a near miss ("Near miss: ..."), or empty.
std::string NearMissNote(std::string_view right, std::string_view answer,
                         const LanguageMarks* marks = nullptr);

// True when `answer` is `right` spelt the other variety's way: the pair is among the British and
// American spellings of Debian's word lists (VarietyPairs.inc), or the dictionary of `marks`
// holds the two words with opposite single-variety marks and one of the usual differences
// (-our/-or, -re/-er, -ise/-ize, -yse/-yze, -ogue/-og, -ence/-ense, -mme/-m, a doubled or single
// L, ae/e, oe/e) turns one into the other. A misspelling that merely fits a rule (CONTROLED,
// SURPRIZE) is none. Upper-case words.
bool IsOtherVariety(std::string_view right, std::string_view answer,
                    const LanguageMarks* marks = nullptr);

}  // namespace tavimo
