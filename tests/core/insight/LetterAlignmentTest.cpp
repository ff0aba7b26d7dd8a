#include "insight/LetterAlignment.h"

#include <gtest/gtest.h>

#include "insight/ErrorPatterns.h"

namespace tavimo::test {
namespace {

// The marks are indexed by column of the two rows, not by letter of either word, and stop at the
// last mistake. For TOMORROW / TOMMOROW column 3 holds the extra M and column 6 the missing R. A
// swap shows as '~' in both of its columns.
struct Case {
    const char* name;
    const char* right;
    const char* answer;
    const char* rightRow;   // the right spelling with '-' where the answer has an extra letter
    const char* answerRow;  // the answer with '-' for each missing letter
    const char* marks;      // ' ' right, 'x' wrong, '-' missing, '+' extra
    NearMiss nearMiss;
    std::vector<ErrorPattern> patterns;
};

// GoogleTest finds this by argument-dependent look-up, so it must stay in the namespace of Case;
// without it a failure would print the parameter as raw bytes.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.right << " / " << c.answer;
}

using P = ErrorPattern;

// The patterns are compared as vectors, so a case with two of them must list them in the order in
// which FindErrorPatterns returns them. The near miss is None for two mistakes, for a right answer
// and for no answer at all.
const Case kCases[] = {
    {"IeForEi", "RECEIVE", "RECIEVE", "RECEIVE", "RECIEVE", "   ~~", NearMiss::Swapped, {P::IeEi}},
    {"VowelSwapped",
     "SEPARATE",
     "SEPERATE",
     "SEPARATE",
     "SEPERATE",
     "   x",
     NearMiss::OneWrong,
     {P::VowelSwapped}},
    {"DoubledAndUndoubled",
     "TOMORROW",
     "TOMMOROW",
     "TOM-ORROW",
     "TOMMOR-OW",
     "   +  -",
     NearMiss::None,
     {P::DoubledConsonant, P::UndoubledConsonant}},
    {"VowelForVowel",
     "DEFINITELY",
     "DEFINATELY",
     "DEFINITELY",
     "DEFINATELY",
     "     x",
     NearMiss::OneWrong,
     {P::VowelSwapped}},
    {"Undoubled",
     "ACCOMMODATE",
     "ACCOMODATE",
     "ACCOMMODATE",
     "ACCOM-ODATE",
     "     -",
     NearMiss::OneMissing,
     {P::UndoubledConsonant}},
    {"OtherVariety",
     "COLOUR",
     "COLOR",
     "COLOUR",
     "COLO-R",
     "    -",
     NearMiss::OtherVariety,
     {P::OtherVariety}},
    {"OtherVarietyTheOtherWay",
     "CENTER",
     "CENTRE",
     "CENTER",
     "CENTRE",
     "    ~~",
     NearMiss::OtherVariety,
     {P::OtherVariety}},
    {"SilentLetter",
     "KNIFE",
     "NIFE",
     "KNIFE",
     "-NIFE",
     "-",
     NearMiss::OneMissing,
     {P::SilentLetter}},
    {"IbleAble",
     "VISIBLE",
     "VISABLE",
     "VISIBLE",
     "VISABLE",
     "   x",
     NearMiss::OneWrong,
     {P::IbleAble}},
    {"TionSion",
     "ATTENTION",
     "ATTENSION",
     "ATTENTION",
     "ATTENSION",
     "     x",
     NearMiss::OneWrong,
     {P::TionSion}},
    {"ExtraAtTheEnd", "CAT", "CATS", "CAT-", "CATS", "   +", NearMiss::OneExtra, {}},
    {"NothingAlike", "DOG", "XYZW", "DOG-", "XYZW", "xxx+", NearMiss::None, {}},
    {"Right", "APPLE", "APPLE", "APPLE", "APPLE", "", NearMiss::None, {}},
    {"NoAnswer", "APPLE", "", "APPLE", "-----", "-----", NearMiss::None, {}},
};

// The fixture holds nothing; it only ties the test body to its parameter type.
class Alignment : public testing::TestWithParam<Case> {};

TEST_P(Alignment, MarksEachLetterNamesNearMissesAndPatterns) {
    const Case& c = GetParam();
    const LetterAlignment alignment = AlignLetters(c.right, c.answer);
    const AlignmentRows rows = AlignmentText(alignment);
    EXPECT_EQ(rows.right, c.rightRow);
    EXPECT_EQ(rows.answer, c.answerRow);
    EXPECT_EQ(rows.marks, c.marks);
    EXPECT_EQ(FindNearMiss(c.right, c.answer), c.nearMiss);
    EXPECT_EQ(FindErrorPatterns(c.right, c.answer), c.patterns);
}

// The case name becomes part of the test's name, so it must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Misspellings, Alignment, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(OtherVariety, KnowsTheUsualPairsAndLeavesShortWordsAlone) {
    // The first element spells out std::pair, and the braced ones after it take the same type.
    for (auto [right, answer] : {std::pair{"ORGANISE", "ORGANIZE"},
                                 {"ANALYSE", "ANALYZE"},
                                 {"CATALOGUE", "CATALOG"},
                                 {"DEFENCE", "DEFENSE"},
                                 {"PROGRAMME", "PROGRAM"},
                                 {"TRAVELLED", "TRAVELED"},
                                 {"HONOR", "HONOUR"},
                                 {"THEATRE", "THEATER"}}) {
        EXPECT_TRUE(IsOtherVariety(right, answer)) << right << " " << answer;
    }
    // These fit the same letter changes but are short words, and the last pair is the same word
    // twice, which is no other variety.
    for (auto [right, answer] : {std::pair{"FOUR", "FOR"},
                                 {"FENCE", "FENSE"},
                                 {"FIRE", "FIER"},
                                 {"WISE", "WIZE"},
                                 {"FILLED", "FILED"},
                                 {"COLOUR", "COLOUR"}}) {
        EXPECT_FALSE(IsOtherVariety(right, answer)) << right << " " << answer;
    }
}

// A dictionary's marks: a pair the built-in list lacks counts when the dictionary holds its two
// words with opposite single-variety marks, and only then.
class Marks : public LanguageMarks {
  public:
    // 1 and 2 each stand for one variety, 3 for both and 0 for a word that is not held.
    unsigned MarkOf(std::string_view word) const override {
        if (word == "ZOMBIFYISE") {
            return 1;
        }
        if (word == "ZOMBIFYIZE") {
            return 2;
        }
        return word == "ZORBISE" || word == "ZORBIZE" ? 3 : 0;
    }
};

TEST(OtherVariety, TheDictionarysMarksNameAPairTheListLacks) {
    const Marks marks;
    EXPECT_FALSE(IsOtherVariety("ZOMBIFYISE", "ZOMBIFYIZE"));
    // The pair must be recognised whichever of the two words is the right one.
    EXPECT_TRUE(IsOtherVariety("ZOMBIFYISE", "ZOMBIFYIZE", &marks));
    EXPECT_TRUE(IsOtherVariety("ZOMBIFYIZE", "ZOMBIFYISE", &marks));
    // With the marks, the one wrong letter is reported as the other variety instead of OneWrong.
    EXPECT_EQ(FindNearMiss("ZOMBIFYISE", "ZOMBIFYIZE", &marks), NearMiss::OtherVariety);
    // Both marked for both varieties, or a word the dictionary lacks: two words, or a misspelling.
    EXPECT_FALSE(IsOtherVariety("ZORBISE", "ZORBIZE", &marks));
    // ZOMBIFYIZZ has mark 0, so a mark on the right word alone is not enough.
    EXPECT_FALSE(IsOtherVariety("ZOMBIFYISE", "ZOMBIFYIZZ", &marks));
}

// The empty answer and the two right ones add to no pattern.
TEST(ErrorPatternCounts, CountEachPatternWithItsFirstExample) {
    const std::vector<AnswerRow> rows = {
        {1, "SEPARATE", "SEPERATE", false},
        {1, "RECEIVE", "RECEIVE", true},
        {2, "DEFINITELY", "DEFINATELY", false},
        {2, "RECEIVE", "RECIEVE", false},
        {3, "SEPARATE", "", false},
        {3, "WROTE", "WROET", false},
        {4, "MASTER", "MATSER", false},
        {4, "WROTE", "WROTE", true},
    };
    const PatternCounts counts = CountErrorPatterns(rows);
    // The entries are indexed by the enum's value. SEPERATE and DEFINATELY make 2, and the example
    // stays with SEPARATE, the earlier row.
    const auto& vowel = counts.entries[static_cast<std::size_t>(ErrorPattern::VowelSwapped)];
    EXPECT_EQ(vowel.count, 2);
    EXPECT_EQ(vowel.word, "SEPARATE");
    EXPECT_EQ(counts.entries[static_cast<std::size_t>(ErrorPattern::IeEi)].count, 1);
    // A learner's swaps in different words are one pattern.
    EXPECT_EQ(PatternLines(counts),
              (std::vector<std::string>{"vowel swapped: 2 (seperate / separate)",
                                        "letters swapped: 2 (wroet / wrote)",
                                        "ie/ei: 1 (recieve / receive)"}));
}

}  // namespace
}  // namespace tavimo::test
