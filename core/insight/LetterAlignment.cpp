/*
 * Sets an answer against the right spelling letter by letter and judges how near it came.
 * AlignLetters fills a table of costs from the ends of both words and then walks it forward to
 * list the marks; AlignmentText and AlignmentLine draw those marks as plain text. IsOtherVariety
 * works without the alignment, by trying a table of U.K. and U.S. endings and letter groups.
 * FindNearMiss asks it first and counts edits only afterwards, and NearMissNote puts the result
 * into words.
 */
#include "insight/LetterAlignment.h"

#include <algorithm>
#include <cstddef>

#include "strings/InsightStrings.h"
#include "strings/StringTable.h"

namespace tavimo {
namespace {

// The gap between the two costs decides between readings. TOMMOROW for TOMORROW costs 18 as two
// doubling slips but 20 as two wrong letters, so the slips win. A single wrong letter at 10 still
// beats a missing and an extra one, which cost at least 18.
constexpr int kEdit = 10;
// A letter left out or typed beside the same letter: a doubling slip.
constexpr int kDoubling = 9;

bool NextToSame(std::string_view text, std::size_t i) {
    return (i > 0 && text[i - 1] == text[i]) || (i + 1 < text.size() && text[i + 1] == text[i]);
}

// An extra letter typed at answer position j (before right position i) that repeats a letter
// beside it.
bool ExtraDoubles(std::string_view right, std::string_view answer, std::size_t i, std::size_t j) {
    // Looks at the neighbours in both words, as the letter being repeated may stand in the answer
    // or in the right spelling around the gap.
    const char c = answer[j];
    return (j > 0 && answer[j - 1] == c) || (j + 1 < answer.size() && answer[j + 1] == c) ||
           (i < right.size() && right[i] == c) || (i > 0 && right[i - 1] == c);
}

struct Pair {
    std::string_view uk;
    std::string_view us;
    // The replaced letters must finish the word.
    bool endOnly;
    std::size_t minBefore;  // letters the word must have before the difference
};

// The usual differences of U.K. and U.S. spelling; the letters required before each keep short
// words (FOUR / FOR, FENCE / FENSE, FIRE / FIER) out of it.
constexpr Pair kVarieties[] = {
    {"OUR", "OR", false, 3},   {"ISE", "IZE", false, 3}, {"ISA", "IZA", false, 3},
    {"ISI", "IZI", false, 3},  {"YSE", "YZE", false, 3}, {"YSI", "YZI", false, 3},
    {"TRE", "TER", true, 2},   {"BRE", "BER", true, 2},  {"GRE", "GER", true, 2},
    {"TRES", "TERS", true, 2}, {"OGUE", "OG", true, 3},  {"ENCE", "ENSE", true, 3},
    {"MME", "M", true, 4},     {"LLED", "LED", true, 4}, {"LLING", "LING", true, 4},
    {"LLER", "LER", true, 4},  {"AE", "E", false, 2},
};

// `from` replaced by `to` once somewhere in `word` (at the end only for `endOnly`) gives
// `other`.
bool OneReplacement(std::string_view word, std::string_view other, std::string_view from,
                    std::string_view to, bool endOnly, std::size_t minBefore) {
    // Besides saving work, this keeps the substr calls below in range: with the sizes matched, at
    // + to.size() cannot pass the end of `other`.
    if (word.size() + to.size() != other.size() + from.size()) {
        return false;
    }
    for (std::size_t at = word.find(from); at != std::string_view::npos;
         at = word.find(from, at + 1)) {
        // For COLOUR the OUR is found at 3, which meets its minimum of 3; for FOUR it is found at
        // 1 and skipped. The search goes on, since a later occurrence may still fit.
        if ((endOnly && at + from.size() != word.size()) || at < minBefore) {
            continue;
        }
        if (other.substr(0, at) == word.substr(0, at) && other.substr(at, to.size()) == to &&
            other.substr(at + to.size()) == word.substr(at + from.size())) {
            return true;
        }
    }
    return false;
}

}  // namespace

LetterAlignment AlignLetters(std::string_view right, std::string_view answer) {
    const std::size_t n = right.size();
    const std::size_t m = answer.size();
    // cost[i][j]: aligning right[i..] with answer[j..].
    std::vector<int> cost((n + 1) * (m + 1), 0);
    // Each row has m + 1 cells, because j == m stands for an answer that is used up; i == n does
    // the same for the right spelling.
    const auto at = [&](std::size_t i, std::size_t j) -> int& { return cost[i * (m + 1) + j]; };
    const auto missingCost = [&](std::size_t i) {
        return NextToSame(right, i) ? kDoubling : kEdit;
    };
    const auto extraCost = [&](std::size_t i, std::size_t j) {
        return ExtraDoubles(right, answer, i, j) ? kDoubling : kEdit;
    };
    // Runs backwards because each cell needs the cells one further along in either word or both.
    // The corner where both words are used up keeps its 0 and is what the other costs build on.
    for (std::size_t i = n + 1; i-- > 0;) {
        for (std::size_t j = m + 1; j-- > 0;) {
            if (i == n && j == m) {
                continue;
            }
            // Replaced in each cell that gets here, as at least one of the two words still has a
            // letter.
            int best = 1 << 30;
            if (i < n && j < m) {
                best = at(i + 1, j + 1) + (right[i] == answer[j] ? 0 : kEdit);
            }
            if (i < n) {
                best = std::min(best, at(i + 1, j) + missingCost(i));
            }
            if (j < m) {
                best = std::min(best, at(i, j + 1) + extraCost(i, j));
            }
            at(i, j) = best;
        }
    }
    // Walk forward taking, at equal cost, a letter against a letter first, then a missing
    // letter, then an extra one.
    LetterAlignment out;
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < n || j < m) {
        // The walk finds its way by testing which step reproduces the stored cost, so its formulas
        // must stay identical to those of the fill above.
        if (i < n && j < m && at(i, j) == at(i + 1, j + 1) + (right[i] == answer[j] ? 0 : kEdit)) {
            const bool same = right[i] == answer[j];
            out.marks.push_back(
                {same ? LetterMarkKind::Right : LetterMarkKind::Wrong, answer[j], right[i]});
            out.edits += same ? 0 : 1;
            ++i;
            ++j;
        } else if (i < n && at(i, j) == at(i + 1, j) + missingCost(i)) {
            out.marks.push_back({LetterMarkKind::Missing, 0, right[i]});
            ++out.edits;
            ++i;
        } else {
            // Reached only with j < m: once the answer is used up, the missing-letter step is the
            // one that gave the cost and the branch above takes it.
            out.marks.push_back({LetterMarkKind::Extra, answer[j], 0});
            ++out.edits;
            ++j;
        }
    }
    return out;
}

AlignmentRows AlignmentText(const LetterAlignment& alignment) {
    AlignmentRows rows;
    for (const LetterMark& mark : alignment.marks) {
        rows.right.push_back(mark.expected != 0 ? mark.expected : '-');
        rows.answer.push_back(mark.typed != 0 ? mark.typed : '-');
        switch (mark.kind) {
            case LetterMarkKind::Right:
                rows.marks.push_back(' ');
                break;
            case LetterMarkKind::Wrong:
                rows.marks.push_back('x');
                break;
            case LetterMarkKind::Missing:
                rows.marks.push_back('-');
                break;
            case LetterMarkKind::Extra:
                rows.marks.push_back('+');
                break;
        }
    }
    // Cuts the blanks after the last slip, so this row can be shorter than the other two and is
    // empty for a right answer. SEPERATE for SEPARATE leaves three blanks and an x.
    while (!rows.marks.empty() && rows.marks.back() == ' ') {
        rows.marks.pop_back();
    }
    return rows;
}

bool IsOtherVariety(std::string_view right, std::string_view answer) {
    if (right.empty() || answer.empty() || right == answer) {
        return false;
    }
    for (const Pair& p : kVarieties) {
        // Tried both ways round, since the right spelling may belong to either variety.
        if (OneReplacement(right, answer, p.uk, p.us, p.endOnly, p.minBefore) ||
            OneReplacement(right, answer, p.us, p.uk, p.endOnly, p.minBefore)) {
            return true;
        }
    }
    return false;
}

NearMiss FindNearMiss(std::string_view right, std::string_view answer) {
    if (answer.empty() || right == answer) {
        return NearMiss::None;
    }
    // Must come before the edit count: COLOR for COLOUR is also a single missing letter and would
    // be reported as OneLetter.
    if (IsOtherVariety(right, answer)) {
        return NearMiss::OtherVariety;
    }
    // `edits` counts marks and not costs, so a doubling slip and a plain wrong letter are both 1.
    return AlignLetters(right, answer).edits == 1 ? NearMiss::OneLetter : NearMiss::None;
}

std::string AlignmentLine(const LetterAlignment& alignment, std::string_view note) {
    const AlignmentRows rows = AlignmentText(alignment);
    std::string line = rows.answer + " for " + rows.right + " [" + rows.marks + "]";
    if (!note.empty()) {
        line += ' ';
        line += note;
    }
    return line;
}

std::string NearMissNote(std::string_view right, std::string_view answer) {
    switch (FindNearMiss(right, answer)) {
        case NearMiss::OneLetter:
            return LoadString(ids::kInsightNearMissOneLetter);
        case NearMiss::OtherVariety:
            return LoadString(ids::kInsightNearMissVariety);
        case NearMiss::None:
            break;
    }
    // AlignmentLine adds nothing for an empty note, so this result can be passed to it as it is.
    return {};
}

}  // namespace tavimo
