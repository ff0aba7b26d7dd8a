#include "insight/ErrorPatterns.h"

#include <algorithm>
#include <utility>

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

// `piece` lies in `w` with its character `k` at `i`.
bool PieceAt(std::string_view w, std::size_t i, std::string_view piece, std::size_t k) {
    return i >= k && w.substr(i - k, piece.size()) == piece;
}

// The phonemes, without their stress marks, or empty when unknown.
std::string SpokenForm(std::string_view w, PhonemeSource* phonemes) {
    std::string spoken = phonemes != nullptr ? phonemes->Phonemes(w) : std::string();
    std::erase_if(spoken, [](char c) { return c == '\'' || c == ',' || c == ' ' || c == '_'; });
    return spoken;
}

// The CH at `i` of `w` is spoken as K: before R or L, after S, in the Greek words and stems
// spelling names, and otherwise where the spoken form of a word with one CH and no SH has
// neither the sound of CHURCH nor that of SHIP.
bool ChSpokenAsK(std::string_view w, std::size_t i, PhonemeSource* phonemes) {
    if (i + 1 >= w.size() || w[i] != 'C' || w[i + 1] != 'H') {
        return false;
    }
    const char after = i + 2 < w.size() ? w[i + 2] : 0;
    if (after == 'R' || after == 'L' || (i > 0 && w[i - 1] == 'S')) {
        return true;
    }
    // Each piece with the place of its C.
    constexpr std::pair<std::string_view, std::size_t> kPieces[] = {
        {"CHARIS", 0},   {"CHARACT", 0},  {"CHAO", 0},      {"CHEMI", 0},  {"CHEMO", 0},
        {"CHEMIS", 0},   {"CHORD", 0},    {"CHORU", 0},     {"CHORA", 0},  {"CHOREO", 0},
        {"CHOL", 0},     {"CHASM", 0},    {"CHAMELEON", 0}, {"CHIRO", 0},  {"CHOIR", 0},
        {"CHIMERA", 0},  {"ORCHESTR", 2}, {"ORCHID", 2},    {"MECHAN", 2}, {"TECHN", 2},
        {"PSYCH", 3},    {"ARCHAE", 2},   {"ARCHIT", 2},    {"ARCHIV", 2}, {"ARCHIPEL", 2},
        {"ECHO", 1},     {"ANCHOR", 2},   {"STOMACH", 5},   {"EPOCH", 3},  {"MONARCH", 5},
        {"HIERARCH", 6}, {"ACHE", 1},     {"ACHING", 1},    {"ACHY", 1},   {"SYNCHRO", 3},
    };
    for (const auto& [piece, k] : kPieces) {
        if (PieceAt(w, i, piece, k)) {
            return true;
        }
    }
    const bool otherCh = w.find("CH", i + 2) != std::string_view::npos ||
                         (i > 0 && w.rfind("CH", i - 1) != std::string_view::npos);
    if (otherCh || w.find("SH") != std::string_view::npos) {
        return false;
    }
    const std::string spoken = SpokenForm(w, phonemes);
    return !spoken.empty() && spoken.find('S') == std::string::npos &&
           spoken.find('k') != std::string::npos;
}

// A letter of `word` at `i` that is written but not heard: KN, WR, the W of ANSWER and SWORD,
// GN at the start or end of a stem (GNAW, SIGN, SIGNED, not SIGNAL), MB and MN at the end, WH and
// GH, RH, the T of STLE and STEN, PS and PN at the start, the C of SCE and SCI, the L of ALK and
// ALM, the D of DGE and of WEDNESDAY, a final E after a consonant; and, where the spoken form is
// known and does not sound it, the U of GU before a vowel (GUESS, not DISTINGUISH or ARGUE) and
// an opening H (HOUR, not HOUSE). Without the spoken form an opening H is silent only in HOUR,
// HONEST, HONOUR, HONOR and HEIR.
bool SilentAt(std::string_view w, std::size_t i, PhonemeSource* phonemes) {
    const char c = w[i];
    const char prev = i > 0 ? w[i - 1] : 0;
    const char next = i + 1 < w.size() ? w[i + 1] : 0;
    const char next2 = i + 2 < w.size() ? w[i + 2] : 0;
    const bool last = i + 1 == w.size();
    switch (c) {
        case 'K':
            return next == 'N';
        case 'G': {
            if (next != 'N') {
                return false;
            }
            const std::string_view rest = w.substr(i + 2);
            return i == 0 || rest.empty() || rest == "S" || rest == "ED" || rest == "ING" ||
                   rest == "ER" || rest == "ERS" || rest == "LY";
        }
        case 'W':
            return next == 'R' || (i == 0 && next == 'H' && next2 == 'O') ||
                   PieceAt(w, i, "ANSWER", 3) || PieceAt(w, i, "SWORD", 1);
        case 'B':
            return prev == 'M' && (last || next == 'S');
        case 'N':
            return prev == 'M' && (last || next == 'S');
        case 'H': {
            if (prev == 'W' || prev == 'G' || prev == 'R') {
                return true;
            }
            if (i != 0 || !IsVowel(next)) {
                return false;
            }
            const std::string spoken = SpokenForm(w, phonemes);
            if (!spoken.empty()) {
                return spoken.front() != 'h';
            }
            for (std::string_view start : {"HOUR", "HONEST", "HONOUR", "HONOR", "HEIR"}) {
                if (w.starts_with(start)) {
                    return true;
                }
            }
            return false;
        }
        case 'T':
            return prev == 'S' && (next == 'L' || (next == 'E' && next2 == 'N'));
        case 'P':
            return i == 0 && (next == 'S' || next == 'N');
        case 'U': {
            if (prev != 'G' || !(next == 'E' || next == 'A' || next == 'I')) {
                return false;
            }
            const std::string spoken = SpokenForm(w, phonemes);
            return !spoken.empty() && spoken.find("gw") == std::string::npos &&
                   spoken.find("gj") == std::string::npos;
        }
        case 'C':
            return prev == 'S' && (next == 'E' || next == 'I');
        case 'L':
            return prev == 'A' && (next == 'K' || next == 'M');
        case 'D':
            return (next == 'G' && next2 == 'E') || PieceAt(w, i, "WEDNES", 2);
        case 'E':
            return last && IsConsonant(prev);
        default:
            return false;
    }
}

// The E at `i` of `w` ends a stem with a silent E before an ending: a consonant before it that
// follows a vowel or is a soft C or G (HOPE-FUL, ACCURATE-LY, MANAGE-MENT, not COMPLEMENT), in a
// stem of four letters or more, or USE (not ELE-MENT).
bool SilentEBeforeEnding(std::string_view w, std::size_t i) {
    if (w[i] != 'E' || (i < 3 && !w.starts_with("USE")) || !IsConsonant(w[i - 1])) {
        return false;
    }
    if (!(IsVowel(w[i - 2]) || w[i - 1] == 'C' || w[i - 1] == 'G')) {
        return false;
    }
    const std::string_view rest = w.substr(i + 1);
    for (std::string_view ending : {"LY", "LINESS", "FUL", "MENT", "NESS", "LESS", "SOME"}) {
        if (rest.starts_with(ending)) {
            return true;
        }
    }
    return false;
}

constexpr int kPatternNames[kErrorPatternCount] = {
    ids::kInsightPatternDoubled,  ids::kInsightPatternUndoubled, ids::kInsightPatternVowel,
    ids::kInsightPatternIeEi,     ids::kInsightPatternSilent,    ids::kInsightPatternIbleAble,
    ids::kInsightPatternTionSion, ids::kInsightPatternVariety,   ids::kInsightPatternSwapped,
    ids::kInsightPatternSilentE,  ids::kInsightPatternChAsK,
};

}  // namespace

std::vector<ErrorPattern> FindErrorPatterns(std::string_view right, std::string_view answer,
                                            PhonemeSource* phonemes,
                                            const LanguageMarks* languages) {
    if (answer.empty() || right == answer) {
        return {};
    }
    if (IsOtherVariety(right, answer, languages)) {
        return {ErrorPattern::OtherVariety};
    }
    std::array<bool, kErrorPatternCount> found{};
    const auto note = [&found](ErrorPattern p) { found[static_cast<std::size_t>(p)] = true; };

    // Endings first: their letters are not counted again as swapped vowels.
    std::size_t endingFrom = right.size();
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
                if (r < endingFrom && IsVowel(mark.expected) && IsVowel(mark.typed)) {
                    note(ErrorPattern::VowelSwapped);
                }
                break;
            case LetterMarkKind::Swapped:
                // The pair's first mark; the second is passed over below.
                note((mark.expected == 'I' && mark.typed == 'E') ||
                             (mark.expected == 'E' && mark.typed == 'I')
                         ? ErrorPattern::IeEi
                         : ErrorPattern::LettersSwapped);
                ++k;
                ++r;
                ++a;
                break;
            case LetterMarkKind::Missing:
                if (IsConsonant(mark.expected) &&
                    ((r > 0 && right[r - 1] == mark.expected) ||
                     (r + 1 < right.size() && right[r + 1] == mark.expected))) {
                    note(ErrorPattern::UndoubledConsonant);
                } else if (mark.expected == 'H' && r > 0 && ChSpokenAsK(right, r - 1, phonemes)) {
                    note(ErrorPattern::ChAsK);
                } else if (SilentEBeforeEnding(right, r)) {
                    note(ErrorPattern::SilentEDropped);
                } else if (SilentAt(right, r, phonemes)) {
                    note(ErrorPattern::SilentLetter);
                }
                break;
            case LetterMarkKind::Extra:
                if (IsConsonant(mark.typed) &&
                    ((a > 0 && answer[a - 1] == mark.typed) ||
                     (a + 1 < answer.size() && answer[a + 1] == mark.typed))) {
                    note(ErrorPattern::DoubledConsonant);
                }
                break;
        }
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

PatternCounts CountErrorPatterns(const std::vector<AnswerRow>& answers, PhonemeSource* phonemes) {
    PatternCounts counts;
    for (const AnswerRow& row : answers) {
        if (row.right) {
            continue;
        }
        for (ErrorPattern p : FindErrorPatterns(row.word, row.answer, phonemes)) {
            PatternCounts::Entry& e = counts.entries[static_cast<std::size_t>(p)];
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
