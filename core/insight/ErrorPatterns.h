#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "insight/AnswerStore.h"
#include "insight/LetterAlignment.h"
#include "insight/PhonemeSource.h"

namespace tavimo {

// The common kinds of misspelling, in the order the reports list them.
enum class ErrorPattern {
    DoubledConsonant,    // a consonant typed twice (TOMMOROW)
    UndoubledConsonant,  // a double consonant typed once (ACCOMODATE)
    VowelSwapped,        // one vowel for another (SEPERATE)
    IeEi,                // ie for ei or ei for ie (RECIEVE)
    SilentLetter,        // a letter that is not heard left out (NIFE, GESS)
    IbleAble,            // -able for -ible or the other way round
    TionSion,            // -sion for -tion or the other way round
    OtherVariety,        // the other variety's spelling (COLOR for COLOUR)
    LettersSwapped,      // two neighbouring letters swapped, other than ie/ei (WROET)
    SilentEDropped,      // the silent E of a word left out before an ending (HOPFUL)
    ChAsK,               // the H of a CH spoken as K left out (CRONOLOGICAL)
};
inline constexpr std::size_t kErrorPatternCount = 11;

// The patterns a wrong answer shows (each once, in enum order); none for a right or empty
// answer. Upper-case words. `phonemes`, when given, decides the silent letters that spelling
// alone cannot (the U of GU before a vowel, an opening H); without it those are not called
// silent.
std::vector<ErrorPattern> FindErrorPatterns(std::string_view right, std::string_view answer,
                                            PhonemeSource* phonemes = nullptr,
                                            const LanguageMarks* languages = nullptr);

// The pattern's name in the reports ("doubled consonant" ...).
std::string ErrorPatternName(ErrorPattern pattern);

// How often each pattern occurred among a learner's answers, with the first example of each.
struct PatternCounts {
    struct Entry {
        int count = 0;
        std::string word;    // the right spelling of the first example
        std::string answer;  // what was typed
    };
    std::array<Entry, kErrorPatternCount> entries;
};
PatternCounts CountErrorPatterns(const std::vector<AnswerRow>& answers,
                                 PhonemeSource* phonemes = nullptr);

// One line per pattern that occurred, most frequent first: "vowel swapped: 3 (SEPERATE for
// SEPARATE)".
std::vector<std::string> PatternLines(const PatternCounts& counts);

}  // namespace tavimo
