/*
 * Sorts a learner's misspellings into a few known kinds and counts them for the reports.
 * FindErrorPatterns does the judging: it first rules out a spelling of the other variety, tests
 * for swapped endings on the whole words, then has AlignLetters pair the letters and reads
 * patterns out of the marks. CountErrorPatterns runs it over the wrong rows of a learner's
 * answers, and PatternLines turns the totals into text. The enum value of a pattern is the index
 * into the flags, names and counts alike.
 */
#include "insight/ErrorPatterns.h"

#include <algorithm>

#include "insight/LetterAlignment.h"
#include "strings/InsightStrings.h"
#include "text/CodePage1252.h"

namespace tavimo {
namespace {

bool IsVowel(char c) {
    return c == 'A' || c == 'E' || c == 'I' || c == 'O' || c == 'U';
}

// Y counts as a consonant here. Lower-case letters, apostrophes and accented bytes are neither
// vowel nor consonant, so the words must come in upper case.
bool IsConsonant(char c) {
    return c >= 'A' && c <= 'Z' && !IsVowel(c);
}

bool EndsWith(std::string_view text, std::string_view end) {
    // The size test comes first because the subtraction would wrap around for a shorter text and
    // substr would throw.
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// `right` ends in `a` and `answer` in `b` (or the other way round) with the same beginning.
bool EndingSwapped(std::string_view right, std::string_view answer, std::string_view a,
                   std::string_view b) {
    const auto check = [](std::string_view x, std::string_view y, std::string_view ex,
                          std::string_view ey) {
        // The beginnings must agree byte for byte, so a word with a second slip before its ending
        // does not pass.
        return EndsWith(x, ex) && EndsWith(y, ey) &&
               x.substr(0, x.size() - ex.size()) == y.substr(0, y.size() - ey.size());
    };
    return check(right, answer, a, b) || check(right, answer, b, a);
}

// A letter of `word` at `i` that is written but not heard: KN, GN, WR, MB, MN at the end, WH
// and GH, RH, the T of STLE and STEN, PS and PN at the start, the U of GUE and GUA, the C of
// SCE and SCI, the L of ALK and ALM, the D of DNE and DGE, the H of an opening HO, and a final E
// after a consonant.
bool SilentAt(std::string_view w, std::size_t i) {
    const char c = w[i];
    // 0 stands for a neighbour that does not exist. It equals no letter and is not a consonant, so
    // the tests below fail at the edges of the word without bounds checks of their own.
    const char prev = i > 0 ? w[i - 1] : 0;
    const char next = i + 1 < w.size() ? w[i + 1] : 0;
    const char next2 = i + 2 < w.size() ? w[i + 2] : 0;
    const bool last = i + 1 == w.size();
    switch (c) {
        case 'K':
            return next == 'N';
        case 'G':
            return next == 'N';
        case 'W':
            return next == 'R' || (i == 0 && next == 'H' && next2 == 'O');
        case 'B':
            // An S may follow, so the B of both LAMB and LAMBS is found, but not that of NUMBER,
            // where an E comes next.
            return prev == 'M' && (last || next == 'S');
        case 'N':
            return prev == 'M' && (last || next == 'S');
        case 'H':
            return prev == 'W' || prev == 'G' || prev == 'R' || (i == 0 && next == 'O') ||
                   (prev == 'C' && next == 'O');
        case 'T':
            return prev == 'S' && (next == 'L' || (next == 'E' && next2 == 'N'));
        case 'P':
            return i == 0 && (next == 'S' || next == 'N');
        case 'U':
            return prev == 'G' && (next == 'E' || next == 'A' || next == 'I');
        case 'C':
            return prev == 'S' && (next == 'E' || next == 'I');
        case 'L':
            return prev == 'A' && (next == 'K' || next == 'M');
        case 'D':
            return next == 'N' || (next == 'G' && next2 == 'E');
        case 'E':
            return last && IsConsonant(prev);
        default:
            return false;
    }
}

// The entries must stand in the order of ErrorPattern, because ErrorPatternName indexes them by
// the enum value.
constexpr int kPatternNames[kErrorPatternCount] = {
    ids::kInsightPatternDoubled,  ids::kInsightPatternUndoubled, ids::kInsightPatternVowel,
    ids::kInsightPatternIeEi,     ids::kInsightPatternSilent,    ids::kInsightPatternIbleAble,
    ids::kInsightPatternTionSion, ids::kInsightPatternVariety,
};

}  // namespace

std::vector<ErrorPattern> FindErrorPatterns(std::string_view right, std::string_view answer) {
    if (answer.empty() || right == answer) {
        return {};
    }
    // This has to come before the letter marks: TRAVELED for TRAVELLED lacks one L of a pair and
    // would otherwise be noted as an undoubled consonant.
    if (IsOtherVariety(right, answer)) {
        return {ErrorPattern::OtherVariety};
    }
    std::array<bool, kErrorPatternCount> found{};
    const auto note = [&found](ErrorPattern p) { found[static_cast<std::size_t>(p)] = true; };

    // Endings first: their letters are not counted again as swapped vowels.
    std::size_t endingFrom = right.size();
    // Both endings of a pair have the same length, so the size of the first serves whichever way
    // round they were typed. The e < 3 test below relies on the three IBLE pairs coming first.
    constexpr std::string_view kEndings[][2] = {
        {"IBLE", "ABLE"}, {"IBLY", "ABLY"},   {"IBILITY", "ABILITY"},
        {"TION", "SION"}, {"TIONS", "SIONS"},
    };
    for (std::size_t e = 0; e < std::size(kEndings); ++e) {
        if (EndingSwapped(right, answer, kEndings[e][0], kEndings[e][1])) {
            note(e < 3 ? ErrorPattern::IbleAble : ErrorPattern::TionSion);
            endingFrom = right.size() - kEndings[e][0].size();
        }
    }

    const LetterAlignment alignment = AlignLetters(right, answer);
    const auto& marks = alignment.marks;
    std::size_t r = 0;  // position in `right` of the mark being looked at
    std::size_t a = 0;  // position in `answer`
    for (std::size_t k = 0; k < marks.size(); ++k) {
        const LetterMark& mark = marks[k];
        switch (mark.kind) {
            case LetterMarkKind::Right:
                break;
            case LetterMarkKind::Wrong:
                if (k + 1 < marks.size() && marks[k + 1].kind == LetterMarkKind::Wrong &&
                    mark.expected == marks[k + 1].typed && mark.typed == marks[k + 1].expected &&
                    ((mark.expected == 'I' && mark.typed == 'E') ||
                     (mark.expected == 'E' && mark.typed == 'I'))) {
                    note(ErrorPattern::IeEi);
                    // Uses up the second mark of the pair. The steps at the end of the loop still
                    // act on the first one, so both positions move by two in all.
                    ++k;
                    ++r;
                    ++a;
                } else if (r < endingFrom && IsVowel(mark.expected) && IsVowel(mark.typed)) {
                    note(ErrorPattern::VowelSwapped);
                }
                break;
            case LetterMarkKind::Missing:
                // Either neighbour will do, as the alignment may leave out either letter of a
                // pair. The doubling test goes first, so SilentAt is asked only about letters it
                // did not explain.
                if (IsConsonant(mark.expected) &&
                    ((r > 0 && right[r - 1] == mark.expected) ||
                     (r + 1 < right.size() && right[r + 1] == mark.expected))) {
                    note(ErrorPattern::UndoubledConsonant);
                } else if (SilentAt(right, r)) {
                    note(ErrorPattern::SilentLetter);
                }
                break;
            case LetterMarkKind::Extra:
                // The neighbours are looked up in the answer, since an extra letter has no place
                // in the right spelling. A doubled vowel or an unrelated extra letter is noted as
                // nothing, so a wrong answer can end up with no pattern.
                if (IsConsonant(mark.typed) &&
                    ((a > 0 && answer[a - 1] == mark.typed) ||
                     (a + 1 < answer.size() && answer[a + 1] == mark.typed))) {
                    note(ErrorPattern::DoubledConsonant);
                }
                break;
        }
        // A missing letter uses up a letter of `right` only and an extra one a letter of `answer`
        // only. This keeps r and a valid indexes for the lookups above.
        if (mark.kind != LetterMarkKind::Extra) {
            ++r;
        }
        if (mark.kind != LetterMarkKind::Missing) {
            ++a;
        }
    }
    std::vector<ErrorPattern> out;
    for (std::size_t p = 0; p < kErrorPatternCount; ++p) {
        if (found[p]) {
            out.push_back(static_cast<ErrorPattern>(p));
        }
    }
    return out;
}

std::string ErrorPatternName(ErrorPattern pattern) {
    return LoadString(kPatternNames[static_cast<std::size_t>(pattern)]);
}

PatternCounts CountErrorPatterns(const std::vector<AnswerRow>& answers) {
    PatternCounts counts;
    for (const AnswerRow& row : answers) {
        if (row.right) {
            continue;
        }
        // One answer can add to several entries, so the counts may sum to more than the number of
        // wrong answers. An empty answer adds to none.
        for (ErrorPattern p : FindErrorPatterns(row.word, row.answer)) {
            PatternCounts::Entry& e = counts.entries[static_cast<std::size_t>(p)];
            // Only the first answer to show a pattern is kept as its example, so the order of
            // `answers` decides which one the reader sees.
            if (e.count++ == 0) {
                e.word = row.word;
                e.answer = row.answer;
            }
        }
    }
    return counts;
}

std::vector<std::string> PatternLines(const PatternCounts& counts) {
    std::vector<std::size_t> order;
    for (std::size_t p = 0; p < kErrorPatternCount; ++p) {
        if (counts.entries[p].count > 0) {
            order.push_back(p);
        }
    }
    // Stable, so patterns with equal counts stay in enum order.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t x, std::size_t y) {
        return counts.entries[x].count > counts.entries[y].count;
    });
    std::vector<std::string> lines;
    for (std::size_t p : order) {
        const PatternCounts::Entry& e = counts.entries[p];
        const std::string example = ToLower1252(e.answer) + " / " + ToLower1252(e.word);
        const std::string args[] = {ErrorPatternName(static_cast<ErrorPattern>(p)),
                                    std::to_string(e.count), example};
        lines.push_back(FormatText(LoadString(ids::kInsightPatternLine), args));
    }
    return lines;
}

}  // namespace tavimo
