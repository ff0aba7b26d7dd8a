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
};

struct LetterMark {
    LetterMarkKind kind = LetterMarkKind::Right;
    char typed = 0;     // 0 for Missing
    char expected = 0;  // 0 for Extra
};

// The learner's spelling set against the right one, letter by letter, in the order of the
// answer with the missing letters where they belong. `edits` counts the marks that are not
// Right (the edit distance of the alignment).
struct LetterAlignment {
    std::vector<LetterMark> marks;
    int edits = 0;
};

// The cheapest alignment of `answer` against `right` (byte for byte; callers give both in the
// same case). A letter left out or typed twice next to the same letter counts a little less
// than another edit, so "TOMMOROW" against "TOMORROW" reads as an M doubled and an R
// undoubled rather than as two letters wrong.
LetterAlignment AlignLetters(std::string_view right, std::string_view answer);

// The three rows of a plain-text picture of an alignment: the right spelling and the answer
// with '-' in each gap, and a marks row (' ' right, 'x' wrong, '-' missing, '+' extra).
struct AlignmentRows {
    std::string right;
    std::string answer;
    std::string marks;
};
AlignmentRows AlignmentText(const LetterAlignment& alignment);

enum class NearMiss { None, OneLetter, OtherVariety };

// A wrong answer that is almost right: one letter wrong, missing or extra, or the spelling of
// the other variety of English (colour / color). Upper-case words.
NearMiss FindNearMiss(std::string_view right, std::string_view answer);

// True when `answer` is `right` spelt the other variety's way (one of the usual U.K./U.S.
// differences: -our/-or, -ise/-ize, -yse/-yze, -re/-er, -ogue/-og, -ence/-ense, -mme/-m, a
// doubled l before an ending, ae/e and oe/e). Upper-case words.
bool IsOtherVariety(std::string_view right, std::string_view answer);

}  // namespace tavimo
