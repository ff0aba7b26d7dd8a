/*
 * Compares a misspelt answer with the right spelling letter by letter and turns the result into
 * marks, report text and a short note. AlignLetters fills a table of edit costs from the ends of
 * both words backwards, then walks it forwards to emit the marks; AlignmentText and AlignmentLine
 * print those marks. IsOtherVariety decides separately, from a sorted pair list and a set of
 * spelling rules, whether the answer is the British or American twin of the word. FindNearMiss
 * asks that question first and only then counts the edits of an alignment, and NearMissNote turns
 * its verdict into a string. The one shared state is the pair list, built on first use and
 * constant afterwards.
 */
#include "insight/LetterAlignment.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <utility>

#include "strings/InsightStrings.h"
#include "strings/StringTable.h"

namespace tavimo {
namespace {

// The cost of an alignment: its edits first, then, among as many edits, how far it is from what
// a teacher would mark (the preference below; always less than one edit in all).
using Cost = std::int64_t;
// The small additions below are at most 4 per edit, so they only break ties between alignments
// with as many edits. That holds for fewer than 262,144 edits (4 * 262,144 = 2^20); a larger
// addition lowers this limit.
constexpr Cost kEdit = Cost{1} << 20;
// The additions also weigh against each other in sums: a doubling plus another gap costs 2 * kEdit
// + 5 and so wins over two wrong letters at 2 * kEdit + 6.
constexpr Cost kDoubling = kEdit + 1;  // a letter left out or typed beside the same letter
constexpr Cost kSwap = kEdit + 2;
constexpr Cost kWrong = kEdit + 3;
constexpr Cost kGap = kEdit + 4;  // any other letter left out or typed

bool NextToSame(std::string_view text, std::size_t i) {
    return (i > 0 && text[i - 1] == text[i]) || (i + 1 < text.size() && text[i + 1] == text[i]);
}

// An extra letter typed at answer position j (before right position i) that repeats a letter
// beside it.
bool ExtraDoubles(std::string_view right, std::string_view answer, std::size_t i, std::size_t j) {
    // The letters of `right` around the gap count as well, so a typed letter repeating one of them
    // gets the lower cost even when its neighbours in `answer` differ from it.
    const char c = answer[j];
    return (j > 0 && answer[j - 1] == c) || (j + 1 < answer.size() && answer[j + 1] == c) ||
           (i < right.size() && right[i] == c) || (i > 0 && right[i - 1] == c);
}

// Two different neighbouring letters of `right` at i typed the other way round at j.
bool SwappedAt(std::string_view right, std::string_view answer, std::size_t i, std::size_t j) {
    // The bounds are tested here, so callers may pass i == right.size() or j == answer.size().
    // Equal neighbours are refused because typing them "the other way round" changes nothing and
    // must not cost an edit.
    return i + 1 < right.size() && j + 1 < answer.size() && right[i] != right[i + 1] &&
           right[i] == answer[j + 1] && right[i + 1] == answer[j];
}

// The British and American spellings of Debian's word lists, one "BRITISH AMERICAN" pair a line.
constexpr std::string_view kVarietyPairText =
#include "insight/VarietyPairs.inc"
    ;

// The pairs are views into kVarietyPairText, not copies, so that text has to outlive them. Each
// pair is kept in both orders so that a lookup works whichever spelling is the right one.
struct VarietyPairs {
    using Pair = std::pair<std::string_view, std::string_view>;
    std::vector<Pair> byBritish;   // (British, American), sorted
    std::vector<Pair> byAmerican;  // (American, British), sorted

    VarietyPairs() {
        std::string_view text = kVarietyPairText;
        while (!text.empty()) {
            // Without a final line feed, find gives npos and both min calls clamp to the text's
            // size, so the last line is still read and the loop ends. A line without a blank is
            // skipped.
            const std::size_t end = std::min(text.find('\n'), text.size());
            const std::string_view line = text.substr(0, end);
            text.remove_prefix(std::min(end + 1, text.size()));
            const std::size_t blank = line.find(' ');
            if (blank == std::string_view::npos) {
                continue;
            }
            byBritish.emplace_back(line.substr(0, blank), line.substr(blank + 1));
            byAmerican.emplace_back(line.substr(blank + 1), line.substr(0, blank));
        }
        // Holds searches by binary search over whole pairs, so both lists must be sorted before
        // the first lookup. Comparing whole pairs also lets one word have several counterparts.
        std::sort(byBritish.begin(), byBritish.end());
        std::sort(byAmerican.begin(), byAmerican.end());
    }

    static bool Holds(const std::vector<Pair>& pairs, std::string_view a, std::string_view b) {
        return std::binary_search(pairs.begin(), pairs.end(), Pair{a, b});
    }
    bool Holds(std::string_view a, std::string_view b) const {
        return Holds(byBritish, a, b) || Holds(byAmerican, a, b);
    }
};

const VarietyPairs& Pairs() {
    // A local static is built once, on the first call, even when several threads make it together.
    static const VarietyPairs pairs;
    return pairs;
}

// The usual differences of British and American spelling, as the pair list was made with.
constexpr std::string_view kVarietyRules[][2] = {
    {"OUR", "OR"}, {"RE", "ER"}, {"RED", "ERED"}, {"RING", "ERING"},
    {"IS", "IZ"},  {"YS", "YZ"}, {"OGUE", "OG"},  {"ENCE", "ENSE"},
    {"LL", "L"},   {"AE", "E"},  {"OE", "E"},     {"MME", "M"},
};

// `from` replaced by `to` once somewhere in `word` gives `other`.
bool OneReplacement(std::string_view word, std::string_view other, std::string_view from,
                    std::string_view to) {
    // Only words whose lengths differ exactly as `from` and `to` do can match: COLOUR and COLOR
    // with OUR to OR give 6 + 2 == 5 + 3. The test also keeps at + to.size() within `other`,
    // without which substr below could throw. Sums are used because a difference of unsigned sizes
    // could wrap.
    if (word.size() + to.size() != other.size() + from.size()) {
        return false;
    }
    // Each occurrence is tried, overlapping ones too, since only one of them may be the place
    // where the words differ. For COLOUR the match is at 3: COL is shared, OR follows in `other`
    // and nothing remains in either.
    for (std::size_t at = word.find(from); at != std::string_view::npos;
         at = word.find(from, at + 1)) {
        if (other.substr(0, at) == word.substr(0, at) && other.substr(at, to.size()) == to &&
            other.substr(at + to.size()) == word.substr(at + from.size())) {
            return true;
        }
    }
    return false;
}

// Each rule is tried from a to b and from b to a, so the order of the words does not matter. A
// match alone proves little: FILLED and FILED are also one rule apart (LL to L), which is why
// IsOtherVariety asks for the language marks too.
bool OneRuleApart(std::string_view a, std::string_view b) {
    for (const auto& rule : kVarietyRules) {
        if (OneReplacement(a, b, rule[0], rule[1]) || OneReplacement(b, a, rule[0], rule[1])) {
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
    std::vector<Cost> cost((n + 1) * (m + 1), 0);
    // Row i has m + 1 cells, one for each answer position and one for the answer's end, so cell
    // (n, m) is the finished alignment and keeps cost 0.
    const auto at = [&](std::size_t i, std::size_t j) -> Cost& { return cost[i * (m + 1) + j]; };
    const auto missingCost = [&](std::size_t i) { return NextToSame(right, i) ? kDoubling : kGap; };
    const auto extraCost = [&](std::size_t i, std::size_t j) {
        return ExtraDoubles(right, answer, i, j) ? kDoubling : kGap;
    };
    const auto pairCost = [&](std::size_t i, std::size_t j) {
        return right[i] == answer[j] ? Cost{0} : kWrong;
    };
    // A cell reads only cells with a larger i or j, so both loops run downwards. The test `i-- >
    // 0` lets the unsigned counters reach 0 without wrapping.
    for (std::size_t i = n + 1; i-- > 0;) {
        for (std::size_t j = m + 1; j-- > 0;) {
            if (i == n && j == m) {
                continue;
            }
            // Every cell but the last has at least one step open to it, a missing letter while i <
            // n or an extra one while j < m, so this maximum is always replaced and never added
            // to.
            Cost best = std::numeric_limits<Cost>::max();
            if (i < n && j < m) {
                best = at(i + 1, j + 1) + pairCost(i, j);
            }
            if (SwappedAt(right, answer, i, j)) {
                best = std::min(best, at(i + 2, j + 2) + kSwap);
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
    // Walk forward taking, at equal cost, a letter against the same letter first, then a swap,
    // a wrong letter, a missing letter and an extra one.
    LetterAlignment out;
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < n || j < m) {
        // The walk finds the step behind each cell by repeating the sums of the fill above, so a
        // cost changed in one place must change in both. For ACCOMODATE against ACCOMMODATE it
        // pairs the first M and marks the second as missing, though leaving out either costs the
        // same.
        const bool paired = i < n && j < m && at(i, j) == at(i + 1, j + 1) + pairCost(i, j);
        if (paired && right[i] == answer[j]) {
            out.marks.push_back({LetterMarkKind::Right, answer[j], right[i]});
            ++i;
            ++j;
        } else if (SwappedAt(right, answer, i, j) && at(i, j) == at(i + 2, j + 2) + kSwap) {
            // A swap gives two marks in a row but counts as one edit. FindErrorPatterns relies on
            // the two being adjacent when it passes over the second.
            out.marks.push_back({LetterMarkKind::Swapped, answer[j], right[i]});
            out.marks.push_back({LetterMarkKind::Swapped, answer[j + 1], right[i + 1]});
            ++out.edits;
            i += 2;
            j += 2;
        } else if (paired) {
            out.marks.push_back({LetterMarkKind::Wrong, answer[j], right[i]});
            ++out.edits;
            ++i;
            ++j;
        } else if (i < n && at(i, j) == at(i + 1, j) + missingCost(i)) {
            out.marks.push_back({LetterMarkKind::Missing, 0, right[i]});
            ++out.edits;
            ++i;
        } else {
            // None of the other steps explains the cell's cost here, so it came from an extra
            // letter, and that step was only offered with j < m; answer[j] is therefore in range.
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
        // A 0 stands for the absent side of a missing or extra letter and prints as '-', which
        // keeps the two words in step column by column.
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
            case LetterMarkKind::Swapped:
                rows.marks.push_back('~');
                break;
        }
    }
    // Only the marks row loses its trailing blanks, so it can be shorter than the other two rows,
    // and it is empty for a fully right answer. RECIEVE for RECEIVE gives three blanks and "~~".
    while (!rows.marks.empty() && rows.marks.back() == ' ') {
        rows.marks.pop_back();
    }
    return rows;
}

bool IsOtherVariety(std::string_view right, std::string_view answer, const LanguageMarks* marks) {
    if (right.empty() || answer.empty() || right == answer) {
        return false;
    }
    if (Pairs().Holds(right, answer)) {
        return true;
    }
    // A listed pair needs no marks. Without them the list alone decides, as it does for
    // CountErrorPatterns, which passes none.
    if (marks == nullptr || !OneRuleApart(right, answer)) {
        return false;
    }
    const unsigned a = marks->MarkOf(right);
    const unsigned b = marks->MarkOf(answer);
    // One word must carry mark 1 and the other mark 2, in either order; two equal marks or any
    // other value do not count as a change of variety.
    return (a == 1 && b == 2) || (a == 2 && b == 1);
}

NearMiss FindNearMiss(std::string_view right, std::string_view answer, const LanguageMarks* marks) {
    if (answer.empty() || right == answer) {
        return NearMiss::None;
    }
    // This comes before the alignment because a variety spelling is often a single edit as well:
    // COLOR for COLOUR would otherwise be reported as one missing letter.
    if (IsOtherVariety(right, answer, marks)) {
        return NearMiss::OtherVariety;
    }
    const LetterAlignment alignment = AlignLetters(right, answer);
    if (alignment.edits != 1) {
        return NearMiss::None;
    }
    // With exactly one edit, the first mark that is not Right names it; for a swap that is the
    // first of its two marks.
    for (const LetterMark& mark : alignment.marks) {
        switch (mark.kind) {
            case LetterMarkKind::Right:
                break;
            case LetterMarkKind::Wrong:
                return NearMiss::OneWrong;
            case LetterMarkKind::Missing:
                return NearMiss::OneMissing;
            case LetterMarkKind::Extra:
                return NearMiss::OneExtra;
            case LetterMarkKind::Swapped:
                return NearMiss::Swapped;
        }
    }
    return NearMiss::None;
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

std::string NearMissNote(std::string_view right, std::string_view answer,
                         const LanguageMarks* marks) {
    switch (FindNearMiss(right, answer, marks)) {
        case NearMiss::OneWrong:
            return LoadString(ids::kInsightNearMissOneLetter);
        case NearMiss::OneMissing:
            return LoadString(ids::kInsightNearMissMissing);
        case NearMiss::OneExtra:
            return LoadString(ids::kInsightNearMissExtra);
        case NearMiss::Swapped:
            return LoadString(ids::kInsightNearMissSwapped);
        case NearMiss::OtherVariety:
            return LoadString(ids::kInsightNearMissVariety);
        case NearMiss::None:
            break;
    }
    // An empty note makes AlignmentLine end at the closing bracket.
    return {};
}

}  // namespace tavimo
