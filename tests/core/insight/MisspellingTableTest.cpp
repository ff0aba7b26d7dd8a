// Real misspellings from public lists of common misspellings, each with the count of mistakes a
// teacher would give (a letter wrong, missing or extra, or two neighbours swapped), the marks,
// the near miss and the error patterns; and the count against the restricted Damerau-Levenshtein
// distance for random pairs.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "insight/ErrorPatterns.h"
#include "insight/LetterAlignment.h"

namespace tavimo::test {
namespace {

using N = NearMiss;
using P = ErrorPattern;

// One row is one expected verdict. The count and the marks measure different things: a swap fills
// two columns with '~' but counts as one mistake. The marks follow the columns of the aligned rows
// and end at the last mistake, so right letters after it get no blank. For OCCASION / OCASSION the
// rows are OCCAS-ION and OC-ASSION, which puts '-' in column 2 and '+' in column 5.
struct Row {
    const char* right;
    const char* answer;
    int edits;          // the teacher's count
    const char* marks;  // ' ' right, 'x' wrong, '-' missing, '+' extra, '~' swapped
    NearMiss nearMiss;
    std::vector<ErrorPattern> patterns;
};

// Used by GoogleTest to show the parameter of a failed row; it has to be in the same namespace as
// Row to be found.
void PrintTo(const Row& row, std::ostream* os) {
    *os << row.right << " / " << row.answer;
}

// Builds names such as WROTE_WROET. An empty answer would leave nothing after the underscore, so
// it becomes APPLE_nothing. GoogleTest accepts only letters, digits and underscores here and wants
// each name once within a suite, so a pair may not be repeated in one table. The same pair may
// stand in two tables, as CONTROLLED / CONTROLED does, because the suites have different prefixes.
std::string RowName(const testing::TestParamInfo<Row>& info) {
    return std::string(info.param.right) + "_" +
           (*info.param.answer != 0 ? info.param.answer : "nothing");
}

// espeak-ng's phonemes (en-gb) of the words whose silent letters spelling alone cannot tell.
class FixedPhonemes : public PhonemeSource {
  public:
    // An empty string is the answer for a word without an entry. Most rows take that path: KNIFE
    // has no entry and is still expected to have a silent K, so the pattern rules must manage from
    // the spelling when no spoken form is known. Adding a word here can therefore change what its
    // rows test.
    std::string Phonemes(std::string_view word) override {
        // std::less<> lets find take the string_view as it is, without building a std::string
        // first. The map is static, so it is built once and shared by the instances.
        static const std::map<std::string, std::string, std::less<>> kSpoken = {
            {"GUESS", "g'Es"},
            {"GUARD", "g'A@d"},
            {"GUITAR", "gIt'A@"},
            {"GUILTY", "g'Ilti"},
            {"DISTINGUISHING", "dI2st'INgwISIN"},
            {"LANGUAGE", "l'aNgwIdZ"},
            {"ARGUE", "'A@gju:"},
            {"HOUR", "'aU3"},
            {"HONEST", "'0nIst"},
            {"HOUSE", "h'aUs"},
            {"CHARM", "tS'A@m"},
            {"CHURCH", "tS'3:tS"},
        };
        const auto it = kSpoken.find(word);
        return it != kSpoken.end() ? it->second : std::string();
    }
};

// Empty on purpose: the thirteen tables below share one test body, and each is attached to it by
// its own INSTANTIATE line. A new table without such a line would not be run.
class Misspelling : public testing::TestWithParam<Row> {};

// Four separate answers are checked for each row. They use EXPECT and not ASSERT, so one wrong
// verdict does not hide the others of the same row.
TEST_P(Misspelling, CountsMarksAndNamesLikeATeacher) {
    const Row& row = GetParam();
    const LetterAlignment alignment = AlignLetters(row.right, row.answer);
    EXPECT_EQ(alignment.edits, row.edits);
    EXPECT_EQ(AlignmentText(alignment).marks, row.marks);
    // The near miss is asked for with the two words alone, without phonemes or dictionary marks,
    // so the OtherVariety rows rest on the built-in knowledge of the varieties.
    EXPECT_EQ(FindNearMiss(row.right, row.answer), row.nearMiss);
    FixedPhonemes phonemes;
    // The parameter is const, so the patterns are copied before they are sorted.
    std::vector<ErrorPattern> expected = row.patterns;
    // FindErrorPatterns must return its patterns in the order of the enum. Sorting the expected
    // ones the same way lets a row list them in any order.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(FindErrorPatterns(row.right, row.answer, &phonemes), expected);
}

// Two neighbouring letters typed the other way round: one mistake, a near miss.
const Row kLettersSwapped[] = {
    {"WROTE", "WROET", 1, "   ~~", N::Swapped, {P::LettersSwapped}},
    {"PARTIALS", "PARITALS", 1, "   ~~", N::Swapped, {P::LettersSwapped}},
    {"MASTER", "MATSER", 1, "  ~~", N::Swapped, {P::LettersSwapped}},
    {"AGAIN", "AGIAN", 1, "  ~~", N::Swapped, {P::LettersSwapped}},
    {"BECAUSE", "BECUASE", 1, "   ~~", N::Swapped, {P::LettersSwapped}},
    {"PEOPLE", "POEPLE", 1, " ~~", N::Swapped, {P::LettersSwapped}},
    {"ABOUT", "ABOTU", 1, "   ~~", N::Swapped, {P::LettersSwapped}},
    {"GOING", "GOIGN", 1, "   ~~", N::Swapped, {P::LettersSwapped}},
    {"HOUSE", "HOSUE", 1, "  ~~", N::Swapped, {P::LettersSwapped}},
    {"WHICH", "WHIHC", 1, "   ~~", N::Swapped, {P::LettersSwapped}},
    {"COULD", "COUDL", 1, "   ~~", N::Swapped, {P::LettersSwapped}},
    {"SHOULD", "SHOUDL", 1, "    ~~", N::Swapped, {P::LettersSwapped}},
    {"THOUGHT", "THOUGTH", 1, "     ~~", N::Swapped, {P::LettersSwapped}},
    {"BRAIN", "BRIAN", 1, "  ~~", N::Swapped, {P::LettersSwapped}},
    {"FIRST", "FRIST", 1, " ~~", N::Swapped, {P::LettersSwapped}},
    {"GIRL", "GRIL", 1, " ~~", N::Swapped, {P::LettersSwapped}},
    {"SPECIAL", "SPECAIL", 1, "    ~~", N::Swapped, {P::LettersSwapped}},
    {"PARTICULAR", "PARTICUALR", 1, "       ~~", N::Swapped, {P::LettersSwapped}},
    {"CHILDREN", "CHILDERN", 1, "     ~~", N::Swapped, {P::LettersSwapped}},
    {"MODERN", "MODREN", 1, "   ~~", N::Swapped, {P::LettersSwapped}},
    {"PATTERN", "PATTREN", 1, "    ~~", N::Swapped, {P::LettersSwapped}},
    {"WESTERN", "WESTREN", 1, "    ~~", N::Swapped, {P::LettersSwapped}},
    {"HUNDRED", "HUNDERD", 1, "    ~~", N::Swapped, {P::LettersSwapped}},
    {"PERFORM", "PREFORM", 1, " ~~", N::Swapped, {P::LettersSwapped}},
    {"PRESCRIBE", "PERSCRIBE", 1, " ~~", N::Swapped, {P::LettersSwapped}},
    {"PERSPIRATION", "PRESPIRATION", 1, " ~~", N::Swapped, {P::LettersSwapped}},
    {"ANSWER", "ANWSER", 1, "  ~~", N::Swapped, {P::LettersSwapped}},
    {"SIGNAL", "SINGAL", 1, "  ~~", N::Swapped, {P::LettersSwapped}},
    {"ABSOLUTELY", "ABSOLUTLEY", 1, "       ~~", N::Swapped, {P::LettersSwapped}},
    {"DEFINITELY", "DEFINTIELY", 1, "     ~~", N::Swapped, {P::LettersSwapped}},
    {"CIRCUIT", "CIRCIUT", 1, "    ~~", N::Swapped, {P::LettersSwapped}},
    {"LIBRARY", "LIBARRY", 1, "   ~~", N::Swapped, {P::LettersSwapped}},
    {"ACTUALLY", "ACTAULLY", 1, "   ~~", N::Swapped, {P::LettersSwapped}},
    {"USUALLY", "USAULLY", 1, "  ~~", N::Swapped, {P::LettersSwapped}},
    {"GAUGE", "GUAGE", 1, " ~~", N::Swapped, {P::LettersSwapped}},
    {"RHYTHM", "RHYHTM", 1, "   ~~", N::Swapped, {P::LettersSwapped}},
    {"THIRD", "THRID", 1, "  ~~", N::Swapped, {P::LettersSwapped}},
    {"AUDIENCE", "ADUIENCE", 1, " ~~", N::Swapped, {P::LettersSwapped}},
    {"JEWELRY", "JEWLERY", 1, "   ~~", N::Swapped, {P::LettersSwapped}},
    {"PREDICT", "PERDICT", 1, " ~~", N::Swapped, {P::LettersSwapped}},
};

// The swap of ie and ei is named as such.
const Row kIeEi[] = {
    {"RECEIVE", "RECIEVE", 1, "   ~~", N::Swapped, {P::IeEi}},
    {"BELIEVE", "BELEIVE", 1, "   ~~", N::Swapped, {P::IeEi}},
    {"ACHIEVE", "ACHEIVE", 1, "   ~~", N::Swapped, {P::IeEi}},
    {"CEILING", "CIELING", 1, " ~~", N::Swapped, {P::IeEi}},
    {"DECEIVE", "DECIEVE", 1, "   ~~", N::Swapped, {P::IeEi}},
    {"FIELD", "FEILD", 1, " ~~", N::Swapped, {P::IeEi}},
    {"PIECE", "PEICE", 1, " ~~", N::Swapped, {P::IeEi}},
    {"SEIZE", "SIEZE", 1, " ~~", N::Swapped, {P::IeEi}},
    {"THEIR", "THIER", 1, "  ~~", N::Swapped, {P::IeEi}},
    {"WEIRD", "WIERD", 1, " ~~", N::Swapped, {P::IeEi}},
    {"FRIEND", "FREIND", 1, "  ~~", N::Swapped, {P::IeEi}},
    {"HEIGHT", "HIEGHT", 1, " ~~", N::Swapped, {P::IeEi}},
    {"RECEIPT", "RECIEPT", 1, "   ~~", N::Swapped, {P::IeEi}},
    {"CONCEIVE", "CONCIEVE", 1, "    ~~", N::Swapped, {P::IeEi}},
    {"PERCEIVE", "PERCIEVE", 1, "    ~~", N::Swapped, {P::IeEi}},
    {"FOREIGN", "FORIEGN", 1, "   ~~", N::Swapped, {P::IeEi}},
    {"LEISURE", "LIESURE", 1, " ~~", N::Swapped, {P::IeEi}},
    {"SIEGE", "SEIGE", 1, " ~~", N::Swapped, {P::IeEi}},
    {"RELIEVE", "RELEIVE", 1, "   ~~", N::Swapped, {P::IeEi}},
    {"BRIEF", "BREIF", 1, "  ~~", N::Swapped, {P::IeEi}},
    {"GRIEF", "GREIF", 1, "  ~~", N::Swapped, {P::IeEi}},
    {"CHIEF", "CHEIF", 1, "  ~~", N::Swapped, {P::IeEi}},
    {"SHIELD", "SHEILD", 1, "  ~~", N::Swapped, {P::IeEi}},
    {"YIELD", "YEILD", 1, " ~~", N::Swapped, {P::IeEi}},
    {"NIECE", "NEICE", 1, " ~~", N::Swapped, {P::IeEi}},
    {"VEIN", "VIEN", 1, " ~~", N::Swapped, {P::IeEi}},
    {"SOVEREIGN", "SOVERIEGN", 1, "     ~~", N::Swapped, {P::IeEi}},
    {"CONSCIENCE", "CONSCEINCE", 1, "     ~~", N::Swapped, {P::IeEi}},
    {"EXPERIENCE", "EXPEREINCE", 1, "     ~~", N::Swapped, {P::IeEi}},
    {"ANCIENT", "ANCEINT", 1, "   ~~", N::Swapped, {P::IeEi}},
    {"EFFICIENT", "EFFICEINT", 1, "     ~~", N::Swapped, {P::IeEi}},
    {"PROTEIN", "PROTIEN", 1, "    ~~", N::Swapped, {P::IeEi}},
    {"MISCHIEVOUS", "MISCHEIVOUS", 1, "     ~~", N::Swapped, {P::IeEi}},
};

// A double consonant typed once.
const Row kUndoubledConsonant[] = {
    {"ACCOMMODATE", "ACCOMODATE", 1, "     -", N::OneMissing, {P::UndoubledConsonant}},
    {"COMMITTEE", "COMITTEE", 1, "   -", N::OneMissing, {P::UndoubledConsonant}},
    {"EMBARRASS", "EMBARASS", 1, "     -", N::OneMissing, {P::UndoubledConsonant}},
    {"NECESSARY", "NECESARY", 1, "     -", N::OneMissing, {P::UndoubledConsonant}},
    {"OCCURRED", "OCCURED", 1, "     -", N::OneMissing, {P::UndoubledConsonant}},
    {"TOMORROW", "TOMOROW", 1, "     -", N::OneMissing, {P::UndoubledConsonant}},
    {"BEGINNING", "BEGINING", 1, "     -", N::OneMissing, {P::UndoubledConsonant}},
    {"DISAPPOINT", "DISAPOINT", 1, "     -", N::OneMissing, {P::UndoubledConsonant}},
    {"POSSESSION", "POSESSION", 1, "   -", N::OneMissing, {P::UndoubledConsonant}},
    {"SUCCESSFUL", "SUCESSFUL", 1, "   -", N::OneMissing, {P::UndoubledConsonant}},
    {"ADDRESS", "ADRESS", 1, "  -", N::OneMissing, {P::UndoubledConsonant}},
    {"APPARENT", "APARENT", 1, "  -", N::OneMissing, {P::UndoubledConsonant}},
    {"APPEARANCE", "APEARANCE", 1, "  -", N::OneMissing, {P::UndoubledConsonant}},
    {"BUSINESS", "BUSINES", 1, "       -", N::OneMissing, {P::UndoubledConsonant}},
    {"COLLECTION", "COLECTION", 1, "   -", N::OneMissing, {P::UndoubledConsonant}},
    {"COMMITMENT", "COMITMENT", 1, "   -", N::OneMissing, {P::UndoubledConsonant}},
    {"DIFFERENT", "DIFERENT", 1, "   -", N::OneMissing, {P::UndoubledConsonant}},
    {"DILEMMA", "DILEMA", 1, "     -", N::OneMissing, {P::UndoubledConsonant}},
    {"EXAGGERATE", "EXAGERATE", 1, "    -", N::OneMissing, {P::UndoubledConsonant}},
    {"GRAMMAR", "GRAMAR", 1, "    -", N::OneMissing, {P::UndoubledConsonant}},
    {"IMMEDIATELY", "IMEDIATELY", 1, "  -", N::OneMissing, {P::UndoubledConsonant}},
    {"INTERRUPT", "INTERUPT", 1, "     -", N::OneMissing, {P::UndoubledConsonant}},
    {"MILLENNIUM", "MILLENIUM", 1, "      -", N::OneMissing, {P::UndoubledConsonant}},
    {"MISSPELL", "MISPELL", 1, "   -", N::OneMissing, {P::UndoubledConsonant}},
    {"OCCURRENCE", "OCCURENCE", 1, "     -", N::OneMissing, {P::UndoubledConsonant}},
    {"QUESTIONNAIRE", "QUESTIONAIRE", 1, "        -", N::OneMissing, {P::UndoubledConsonant}},
    {"RECOMMEND", "RECOMEND", 1, "     -", N::OneMissing, {P::UndoubledConsonant}},
    {"REFERRED", "REFERED", 1, "     -", N::OneMissing, {P::UndoubledConsonant}},
    {"SUCCEED", "SUCEED", 1, "   -", N::OneMissing, {P::UndoubledConsonant}},
    {"TATTOO", "TATOO", 1, "   -", N::OneMissing, {P::UndoubledConsonant}},
    {"ACCIDENTALLY", "ACCIDENTALY", 1, "          -", N::OneMissing, {P::UndoubledConsonant}},
    {"BASICALLY", "BASICALY", 1, "       -", N::OneMissing, {P::UndoubledConsonant}},
    {"FINALLY", "FINALY", 1, "     -", N::OneMissing, {P::UndoubledConsonant}},
    {"REALLY", "REALY", 1, "    -", N::OneMissing, {P::UndoubledConsonant}},
    {"CONTROLLED", "CONTROLED", 1, "       -", N::OneMissing, {P::UndoubledConsonant}},
    {"PROPELLED", "PROPELED", 1, "      -", N::OneMissing, {P::UndoubledConsonant}},
    {"COMMUNICATE", "COMUNICATE", 1, "   -", N::OneMissing, {P::UndoubledConsonant}},
    {"ASSASSINATION", "ASSASINATION", 1, "     -", N::OneMissing, {P::UndoubledConsonant}},
    {"APPROPRIATE", "APROPRIATE", 1, "  -", N::OneMissing, {P::UndoubledConsonant}},
    {"OPPORTUNITY", "OPORTUNITY", 1, "  -", N::OneMissing, {P::UndoubledConsonant}},
    {"SUPPOSE", "SUPOSE", 1, "   -", N::OneMissing, {P::UndoubledConsonant}},
    {"AGGRESSIVE", "AGRESSIVE", 1, "  -", N::OneMissing, {P::UndoubledConsonant}},
    {"EMBARRASSMENT", "EMBARASSMENT", 1, "     -", N::OneMissing, {P::UndoubledConsonant}},
};

// A consonant typed twice.
const Row kDoubledConsonant[] = {
    {"UNTIL", "UNTILL", 1, "     +", N::OneExtra, {P::DoubledConsonant}},
    {"WELCOME", "WELLCOME", 1, "   +", N::OneExtra, {P::DoubledConsonant}},
    {"ALREADY", "ALLREADY", 1, "  +", N::OneExtra, {P::DoubledConsonant}},
    {"ALTOGETHER", "ALLTOGETHER", 1, "  +", N::OneExtra, {P::DoubledConsonant}},
    {"HARASS", "HARRASS", 1, "   +", N::OneExtra, {P::DoubledConsonant}},
    {"BEAUTIFUL", "BEAUTIFULL", 1, "         +", N::OneExtra, {P::DoubledConsonant}},
    {"CAREFUL", "CAREFULL", 1, "       +", N::OneExtra, {P::DoubledConsonant}},
    {"GRATEFUL", "GRATEFULL", 1, "        +", N::OneExtra, {P::DoubledConsonant}},
    {"USEFUL", "USEFULL", 1, "      +", N::OneExtra, {P::DoubledConsonant}},
    {"PROFESSOR", "PROFFESSOR", 1, "    +", N::OneExtra, {P::DoubledConsonant}},
    {"ACROSS", "ACCROSS", 1, "  +", N::OneExtra, {P::DoubledConsonant}},
    {"APARTMENT", "APPARTMENT", 1, "  +", N::OneExtra, {P::DoubledConsonant}},
    {"REFERENCE", "REFERRENCE", 1, "     +", N::OneExtra, {P::DoubledConsonant}},
    {"PREFERENCE", "PREFERRENCE", 1, "      +", N::OneExtra, {P::DoubledConsonant}},
    {"PASTIME", "PASTTIME", 1, "    +", N::OneExtra, {P::DoubledConsonant}},
    {"RECOMMEND", "RECCOMMEND", 1, "   +", N::OneExtra, {P::DoubledConsonant}},
    {"ALMIGHTY", "ALLMIGHTY", 1, "  +", N::OneExtra, {P::DoubledConsonant}},
    {"AMATEUR", "AMMATEUR", 1, "  +", N::OneExtra, {P::DoubledConsonant}},
    {"GALAXY", "GALLAXY", 1, "   +", N::OneExtra, {P::DoubledConsonant}},
    {"DEVELOP", "DEVELLOP", 1, "     +", N::OneExtra, {P::DoubledConsonant}},
};

// One vowel for another.
const Row kVowelSwapped[] = {
    {"SEPARATE", "SEPERATE", 1, "   x", N::OneWrong, {P::VowelSwapped}},
    {"DEFINITELY", "DEFINATELY", 1, "     x", N::OneWrong, {P::VowelSwapped}},
    {"CATEGORY", "CATAGORY", 1, "   x", N::OneWrong, {P::VowelSwapped}},
    {"CEMETERY", "CEMETARY", 1, "     x", N::OneWrong, {P::VowelSwapped}},
    {"DESPERATE", "DESPARATE", 1, "    x", N::OneWrong, {P::VowelSwapped}},
    {"GRAMMAR", "GRAMMER", 1, "     x", N::OneWrong, {P::VowelSwapped}},
    {"CALENDAR", "CALENDER", 1, "      x", N::OneWrong, {P::VowelSwapped}},
    {"INDEPENDENT", "INDEPENDANT", 1, "        x", N::OneWrong, {P::VowelSwapped}},
    {"EXISTENCE", "EXISTANCE", 1, "     x", N::OneWrong, {P::VowelSwapped}},
    {"PERSISTENT", "PERSISTANT", 1, "       x", N::OneWrong, {P::VowelSwapped}},
    {"RELEVANT", "RELEVENT", 1, "     x", N::OneWrong, {P::VowelSwapped}},
    {"OCCURRENCE", "OCCURRANCE", 1, "      x", N::OneWrong, {P::VowelSwapped}},
    {"PRIVILEGE", "PRIVELEGE", 1, "    x", N::OneWrong, {P::VowelSwapped}},
    {"APPARENT", "APPARANT", 1, "     x", N::OneWrong, {P::VowelSwapped}},
    {"COMPARATIVE", "COMPARITIVE", 1, "      x", N::OneWrong, {P::VowelSwapped}},
    {"EXHILARATE", "EXHILERATE", 1, "     x", N::OneWrong, {P::VowelSwapped}},
    {"DEFINITE", "DEFINATE", 1, "     x", N::OneWrong, {P::VowelSwapped}},
    {"MAINTENANCE", "MAINTENENCE", 1, "       x", N::OneWrong, {P::VowelSwapped}},
    {"RESISTANCE", "RESISTENCE", 1, "      x", N::OneWrong, {P::VowelSwapped}},
    {"SIMILAR", "SIMILER", 1, "     x", N::OneWrong, {P::VowelSwapped}},
    {"ABUNDANCE", "ABUNDENCE", 1, "     x", N::OneWrong, {P::VowelSwapped}},
    {"ACQUAINTANCE", "ACQUAINTENCE", 1, "        x", N::OneWrong, {P::VowelSwapped}},
    {"ATTENDANCE", "ATTENDENCE", 1, "      x", N::OneWrong, {P::VowelSwapped}},
    {"BENEFIT", "BENIFIT", 1, "   x", N::OneWrong, {P::VowelSwapped}},
    {"COMPETITION", "COMPITITION", 1, "    x", N::OneWrong, {P::VowelSwapped}},
    {"CONSISTENT", "CONSISTANT", 1, "       x", N::OneWrong, {P::VowelSwapped}},
    {"DILIGENT", "DILIGANT", 1, "     x", N::OneWrong, {P::VowelSwapped}},
    {"EXCELLENT", "EXCELLANT", 1, "      x", N::OneWrong, {P::VowelSwapped}},
    {"IRRELEVANT", "IRRELEVENT", 1, "       x", N::OneWrong, {P::VowelSwapped}},
    {"OPPONENT", "OPPONANT", 1, "     x", N::OneWrong, {P::VowelSwapped}},
    {"PERMANENT", "PERMANANT", 1, "      x", N::OneWrong, {P::VowelSwapped}},
    {"SENTENCE", "SENTANCE", 1, "    x", N::OneWrong, {P::VowelSwapped}},
    {"SUPERINTENDENT", "SUPERINTENDANT", 1, "           x", N::OneWrong, {P::VowelSwapped}},
    {"ADOLESCENT", "ADOLESCANT", 1, "       x", N::OneWrong, {P::VowelSwapped}},
    {"MAGNIFICENT", "MAGNIFICANT", 1, "        x", N::OneWrong, {P::VowelSwapped}},
};

// A letter that is not heard left out (the U of GU by its spoken form).
const Row kSilentLetter[] = {
    {"KNIFE", "NIFE", 1, "-", N::OneMissing, {P::SilentLetter}},
    {"KNOWLEDGE", "NOWLEDGE", 1, "-", N::OneMissing, {P::SilentLetter}},
    {"WRONG", "RONG", 1, "-", N::OneMissing, {P::SilentLetter}},
    {"GNOME", "NOME", 1, "-", N::OneMissing, {P::SilentLetter}},
    {"DESIGN", "DESIN", 1, "    -", N::OneMissing, {P::SilentLetter}},
    {"FOREIGN", "FOREIN", 1, "     -", N::OneMissing, {P::SilentLetter}},
    {"THUMB", "THUM", 1, "    -", N::OneMissing, {P::SilentLetter}},
    {"CLIMB", "CLIM", 1, "    -", N::OneMissing, {P::SilentLetter}},
    {"AUTUMN", "AUTUM", 1, "     -", N::OneMissing, {P::SilentLetter}},
    {"COLUMN", "COLUM", 1, "     -", N::OneMissing, {P::SilentLetter}},
    {"CONDEMN", "CONDEM", 1, "      -", N::OneMissing, {P::SilentLetter}},
    {"WHISTLE", "WHISLE", 1, "    -", N::OneMissing, {P::SilentLetter}},
    {"CASTLE", "CASLE", 1, "   -", N::OneMissing, {P::SilentLetter}},
    {"LISTEN", "LISEN", 1, "   -", N::OneMissing, {P::SilentLetter}},
    {"FASTEN", "FASEN", 1, "   -", N::OneMissing, {P::SilentLetter}},
    {"PSYCHOLOGY", "SYCHOLOGY", 1, "-", N::OneMissing, {P::SilentLetter}},
    {"PNEUMONIA", "NEUMONIA", 1, "-", N::OneMissing, {P::SilentLetter}},
    {"SCIENCE", "SIENCE", 1, " -", N::OneMissing, {P::SilentLetter}},
    {"SCENE", "SENE", 1, " -", N::OneMissing, {P::SilentLetter}},
    {"DISCIPLINE", "DISIPLINE", 1, "   -", N::OneMissing, {P::SilentLetter}},
    {"FASCINATE", "FASINATE", 1, "   -", N::OneMissing, {P::SilentLetter}},
    {"WALK", "WAK", 1, "  -", N::OneMissing, {P::SilentLetter}},
    {"CALM", "CAM", 1, "  -", N::OneMissing, {P::SilentLetter}},
    {"WEDNESDAY", "WENESDAY", 1, "  -", N::OneMissing, {P::SilentLetter}},
    {"BUDGET", "BUGET", 1, "  -", N::OneMissing, {P::SilentLetter}},
    {"KNOCK", "NOCK", 1, "-", N::OneMissing, {P::SilentLetter}},
    {"RHYTHM", "RYTHM", 1, " -", N::OneMissing, {P::SilentLetter}},
    {"RHYME", "RYME", 1, " -", N::OneMissing, {P::SilentLetter}},
    {"GHOST", "GOST", 1, " -", N::OneMissing, {P::SilentLetter}},
    {"WHAT", "WAT", 1, " -", N::OneMissing, {P::SilentLetter}},
    {"HOUR", "OUR", 1, "-", N::OneMissing, {P::SilentLetter}},
    {"HONEST", "ONEST", 1, "-", N::OneMissing, {P::SilentLetter}},
    {"GUESS", "GESS", 1, " -", N::OneMissing, {P::SilentLetter}},
    {"GUARD", "GARD", 1, " -", N::OneMissing, {P::SilentLetter}},
    {"GUITAR", "GITAR", 1, " -", N::OneMissing, {P::SilentLetter}},
    {"GUILTY", "GILTY", 1, " -", N::OneMissing, {P::SilentLetter}},
    {"BECAUSE", "BECAUS", 1, "      -", N::OneMissing, {P::SilentLetter}},
    {"EIGHTH", "EIGTH", 1, "   -", N::OneMissing, {P::SilentLetter}},
    {"ANSWER", "ANSER", 1, "   -", N::OneMissing, {P::SilentLetter}},
    {"SIGNED", "SINED", 1, "  -", N::OneMissing, {P::SilentLetter}},
};

// The silent E of a stem left out before an ending.
const Row kSilentEDropped[] = {
    {"ACCURATELY", "ACCURATLY", 1, "       -", N::OneMissing, {P::SilentEDropped}},
    {"ULTIMATELY", "ULTIMATLY", 1, "       -", N::OneMissing, {P::SilentEDropped}},
    {"LOOSELY", "LOOSLY", 1, "    -", N::OneMissing, {P::SilentEDropped}},
    {"HOPEFUL", "HOPFUL", 1, "   -", N::OneMissing, {P::SilentEDropped}},
    {"DEFINITELY", "DEFINITLY", 1, "       -", N::OneMissing, {P::SilentEDropped}},
    {"COMPLETELY", "COMPLETLY", 1, "       -", N::OneMissing, {P::SilentEDropped}},
    {"IMMEDIATELY", "IMMEDIATLY", 1, "        -", N::OneMissing, {P::SilentEDropped}},
    {"SINCERELY", "SINCERLY", 1, "      -", N::OneMissing, {P::SilentEDropped}},
    {"LATELY", "LATLY", 1, "   -", N::OneMissing, {P::SilentEDropped}},
    {"SAFELY", "SAFLY", 1, "   -", N::OneMissing, {P::SilentEDropped}},
    {"LONELY", "LONLY", 1, "   -", N::OneMissing, {P::SilentEDropped}},
    {"LIKELY", "LIKLY", 1, "   -", N::OneMissing, {P::SilentEDropped}},
    {"NICELY", "NICLY", 1, "   -", N::OneMissing, {P::SilentEDropped}},
    {"EXCITEMENT", "EXCITMENT", 1, "     -", N::OneMissing, {P::SilentEDropped}},
    {"MANAGEMENT", "MANAGMENT", 1, "     -", N::OneMissing, {P::SilentEDropped}},
    {"ARRANGEMENT", "ARRANGMENT", 1, "      -", N::OneMissing, {P::SilentEDropped}},
    {"ADVERTISEMENT", "ADVERTISMENT", 1, "        -", N::OneMissing, {P::SilentEDropped}},
    {"ACHIEVEMENT", "ACHIEVMENT", 1, "      -", N::OneMissing, {P::SilentEDropped}},
    {"AMAZEMENT", "AMAZMENT", 1, "    -", N::OneMissing, {P::SilentEDropped}},
    {"ENCOURAGEMENT", "ENCOURAGMENT", 1, "        -", N::OneMissing, {P::SilentEDropped}},
    {"MOVEMENT", "MOVMENT", 1, "   -", N::OneMissing, {P::SilentEDropped}},
    {"STATEMENT", "STATMENT", 1, "    -", N::OneMissing, {P::SilentEDropped}},
    {"REPLACEMENT", "REPLACMENT", 1, "      -", N::OneMissing, {P::SilentEDropped}},
    {"RETIREMENT", "RETIRMENT", 1, "     -", N::OneMissing, {P::SilentEDropped}},
    {"USELESS", "USLESS", 1, "  -", N::OneMissing, {P::SilentEDropped}},
    {"HOMELESS", "HOMLESS", 1, "   -", N::OneMissing, {P::SilentEDropped}},
    {"HOPELESS", "HOPLESS", 1, "   -", N::OneMissing, {P::SilentEDropped}},
    {"LONELINESS", "LONLINESS", 1, "   -", N::OneMissing, {P::SilentEDropped}},
    {"RUDENESS", "RUDNESS", 1, "   -", N::OneMissing, {P::SilentEDropped}},
    {"USEFUL", "USFUL", 1, "  -", N::OneMissing, {P::SilentEDropped}},
    {"GRATEFUL", "GRATFUL", 1, "    -", N::OneMissing, {P::SilentEDropped}},
    {"SHAMEFUL", "SHAMFUL", 1, "    -", N::OneMissing, {P::SilentEDropped}},
    {"TIRESOME", "TIRSOME", 1, "   -", N::OneMissing, {P::SilentEDropped}},
    {"LOVELY", "LOVLY", 1, "   -", N::OneMissing, {P::SilentEDropped}},
    {"SEPARATELY", "SEPARATLY", 1, "       -", N::OneMissing, {P::SilentEDropped}},
    {"FORTUNATELY", "FORTUNATLY", 1, "        -", N::OneMissing, {P::SilentEDropped}},
    {"APPROXIMATELY", "APPROXIMATLY", 1, "          -", N::OneMissing, {P::SilentEDropped}},
    {"EXTREMELY", "EXTREMLY", 1, "      -", N::OneMissing, {P::SilentEDropped}},
    {"SEVERELY", "SEVERLY", 1, "     -", N::OneMissing, {P::SilentEDropped}},
    {"ENTIRELY", "ENTIRLY", 1, "     -", N::OneMissing, {P::SilentEDropped}},
};

// The H of a CH spoken as K left out.
const Row kChAsK[] = {
    {"CHRONOLOGICAL", "CRONOLOGICAL", 1, " -", N::OneMissing, {P::ChAsK}},
    {"CHARISMATIC", "CARISMATIC", 1, " -", N::OneMissing, {P::ChAsK}},
    {"CHARACTER", "CARACTER", 1, " -", N::OneMissing, {P::ChAsK}},
    {"CHEMISTRY", "CEMISTRY", 1, " -", N::OneMissing, {P::ChAsK}},
    {"CHORUS", "CORUS", 1, " -", N::OneMissing, {P::ChAsK}},
    {"CHLORINE", "CLORINE", 1, " -", N::OneMissing, {P::ChAsK}},
    {"CHROME", "CROME", 1, " -", N::OneMissing, {P::ChAsK}},
    {"CHRONIC", "CRONIC", 1, " -", N::OneMissing, {P::ChAsK}},
    {"CHRISTMAS", "CRISTMAS", 1, " -", N::OneMissing, {P::ChAsK}},
    {"SCHOOL", "SCOOL", 1, "  -", N::OneMissing, {P::ChAsK}},
    {"SCHEME", "SCEME", 1, "  -", N::OneMissing, {P::ChAsK}},
    {"SCHOLAR", "SCOLAR", 1, "  -", N::OneMissing, {P::ChAsK}},
    {"ORCHESTRA", "ORCESTRA", 1, "   -", N::OneMissing, {P::ChAsK}},
    {"MECHANIC", "MECANIC", 1, "   -", N::OneMissing, {P::ChAsK}},
    {"TECHNOLOGY", "TECNOLOGY", 1, "   -", N::OneMissing, {P::ChAsK}},
    {"TECHNIQUE", "TECNIQUE", 1, "   -", N::OneMissing, {P::ChAsK}},
    {"PSYCHOLOGY", "PSYCOLOGY", 1, "    -", N::OneMissing, {P::ChAsK}},
    {"ARCHITECT", "ARCITECT", 1, "   -", N::OneMissing, {P::ChAsK}},
    {"STOMACH", "STOMAC", 1, "      -", N::OneMissing, {P::ChAsK}},
    {"ECHO", "ECO", 1, "  -", N::OneMissing, {P::ChAsK}},
    {"ANCHOR", "ANCOR", 1, "   -", N::OneMissing, {P::ChAsK}},
    {"HEADACHE", "HEADACE", 1, "      -", N::OneMissing, {P::ChAsK}},
    {"CHAOS", "CAOS", 1, " -", N::OneMissing, {P::ChAsK}},
    {"CHOLESTEROL", "COLESTEROL", 1, " -", N::OneMissing, {P::ChAsK}},
    {"CHAMELEON", "CAMELEON", 1, " -", N::OneMissing, {P::ChAsK}},
};

// -ible for -able and the other way round.
const Row kIbleAble[] = {
    {"VISIBLE", "VISABLE", 1, "   x", N::OneWrong, {P::IbleAble}},
    {"RESPONSIBLE", "RESPONSABLE", 1, "       x", N::OneWrong, {P::IbleAble}},
    {"POSSIBLE", "POSSABLE", 1, "    x", N::OneWrong, {P::IbleAble}},
    {"TERRIBLE", "TERRABLE", 1, "    x", N::OneWrong, {P::IbleAble}},
    {"INCREDIBLE", "INCREDABLE", 1, "      x", N::OneWrong, {P::IbleAble}},
    {"ACCESSIBLE", "ACCESSABLE", 1, "      x", N::OneWrong, {P::IbleAble}},
    {"ELIGIBLE", "ELIGABLE", 1, "    x", N::OneWrong, {P::IbleAble}},
    {"INVISIBLE", "INVISABLE", 1, "     x", N::OneWrong, {P::IbleAble}},
    {"SENSIBLE", "SENSABLE", 1, "    x", N::OneWrong, {P::IbleAble}},
    {"IRRESISTIBLE", "IRRESISTABLE", 1, "        x", N::OneWrong, {P::IbleAble}},
    {"DEPENDABLE", "DEPENDIBLE", 1, "      x", N::OneWrong, {P::IbleAble}},
    {"ACCEPTABLE", "ACCEPTIBLE", 1, "      x", N::OneWrong, {P::IbleAble}},
    {"INEVITABLE", "INEVITIBLE", 1, "      x", N::OneWrong, {P::IbleAble}},
    {"RESPONSIBLY", "RESPONSABLY", 1, "       x", N::OneWrong, {P::IbleAble}},
};

// -tion for -sion and the other way round.
const Row kTionSion[] = {
    {"ATTENTION", "ATTENSION", 1, "     x", N::OneWrong, {P::TionSion}},
    {"EXPANSION", "EXPANTION", 1, "     x", N::OneWrong, {P::TionSion}},
    {"EXTENSION", "EXTENTION", 1, "     x", N::OneWrong, {P::TionSion}},
    {"MENTION", "MENSION", 1, "   x", N::OneWrong, {P::TionSion}},
    {"SUSPENSION", "SUSPENTION", 1, "      x", N::OneWrong, {P::TionSion}},
    {"INTENTION", "INTENSION", 1, "     x", N::OneWrong, {P::TionSion}},
    {"COMPREHENSION", "COMPREHENTION", 1, "         x", N::OneWrong, {P::TionSion}},
    {"TENSION", "TENTION", 1, "   x", N::OneWrong, {P::TionSion}},
    {"DIMENSION", "DIMENTION", 1, "     x", N::OneWrong, {P::TionSion}},
    {"PENSION", "PENTION", 1, "   x", N::OneWrong, {P::TionSion}},
};

// The British or American spelling of the right word.
const Row kOtherVariety[] = {
    {"COLOUR", "COLOR", 1, "    -", N::OtherVariety, {P::OtherVariety}},
    {"CENTRE", "CENTER", 1, "    ~~", N::OtherVariety, {P::OtherVariety}},
    {"ORGANISE", "ORGANIZE", 1, "      x", N::OtherVariety, {P::OtherVariety}},
    {"FOETUS", "FETUS", 1, " -", N::OtherVariety, {P::OtherVariety}},
    {"TRAVELLED", "TRAVELED", 1, "      -", N::OtherVariety, {P::OtherVariety}},
    {"DEFENCE", "DEFENSE", 1, "     x", N::OtherVariety, {P::OtherVariety}},
    {"CATALOGUE", "CATALOG", 2, "       --", N::OtherVariety, {P::OtherVariety}},
    {"ANAEMIA", "ANEMIA", 1, "  -", N::OtherVariety, {P::OtherVariety}},
    {"HONOR", "HONOUR", 1, "    +", N::OtherVariety, {P::OtherVariety}},
    {"ANALYZE", "ANALYSE", 1, "     x", N::OtherVariety, {P::OtherVariety}},
    {"PROGRAMME", "PROGRAM", 2, "       --", N::OtherVariety, {P::OtherVariety}},
    {"THEATER", "THEATRE", 1, "     ~~", N::OtherVariety, {P::OtherVariety}},
    {"ENROLL", "ENROL", 1, "     -", N::OtherVariety, {P::OtherVariety}},
    {"LICENCE", "LICENSE", 1, "     x", N::OtherVariety, {P::OtherVariety}},
    {"NEIGHBOURHOOD", "NEIGHBORHOOD", 1, "       -", N::OtherVariety, {P::OtherVariety}},
};

// Plain misspellings that fit a rule of the varieties and two different words.
const Row kNotTheOtherVariety[] = {
    {"CONTROLLED", "CONTROLED", 1, "       -", N::OneMissing, {P::UndoubledConsonant}},
    {"PROPELLED", "PROPELED", 1, "      -", N::OneMissing, {P::UndoubledConsonant}},
    {"CHANNEL", "CHANNAEL", 1, "     +", N::OneExtra, {}},
    {"NONSENSE", "NONSENCE", 1, "      x", N::OneWrong, {}},
    {"TRANSPARENT", "TRANSPARAENT", 1, "        +", N::OneExtra, {}},
    {"REPRESENTATION", "REPRAESENTATION", 1, "    +", N::OneExtra, {}},
    {"SURPRISE", "SURPRIZE", 1, "      x", N::OneWrong, {}},
    {"EXERCISE", "EXERCIZE", 1, "      x", N::OneWrong, {}},
    {"FILLED", "FILED", 1, "   -", N::OneMissing, {P::UndoubledConsonant}},
    {"FOUR", "FOR", 1, "  -", N::OneMissing, {}},
    {"FENCE", "FENSE", 1, "   x", N::OneWrong, {}},
    {"WISE", "WIZE", 1, "  x", N::OneWrong, {}},
};

// A sounded letter left out (no silent letter), and answers with more than one mistake.
const Row kNoPatternOrMore[] = {
    {"DISTINGUISHING", "DISTINGISHING", 1, "       -", N::OneMissing, {}},
    {"ARGUE", "ARGE", 1, "   -", N::OneMissing, {}},
    {"LANGUAGE", "LANGAGE", 1, "    -", N::OneMissing, {}},
    {"CHURCH", "CURCH", 1, " -", N::OneMissing, {}},
    {"CHARM", "CARM", 1, " -", N::OneMissing, {}},
    {"SIGNAL", "SINAL", 1, "  -", N::OneMissing, {}},
    {"KIDNEY", "KINEY", 1, "  -", N::OneMissing, {}},
    {"HOUSE", "OUSE", 1, "-", N::OneMissing, {}},
    {"ELEMENT", "ELMENT", 1, "  -", N::OneMissing, {}},
    {"GOVERNMENT", "GOVERMENT", 1, "     -", N::OneMissing, {}},
    {"FEBRUARY", "FEBUARY", 1, "   -", N::OneMissing, {}},
    {"ACQUIRE", "AQUIRE", 1, " -", N::OneMissing, {}},
    {"ARGUMENT", "ARGUEMENT", 1, "    +", N::OneExtra, {}},
    {"TRULY", "TRUELY", 1, "   +", N::OneExtra, {}},
    {"PRONUNCIATION", "PRONOUNCIATION", 1, "    +", N::OneExtra, {}},
    {"MISCHIEVOUS", "MISCHIEVIOUS", 1, "        +", N::OneExtra, {}},
    {"EXPRESSED", "EXPERSED", 2, "   ~~ -", N::None, {P::UndoubledConsonant, P::LettersSwapped}},
    {"OCCASION", "OCASSION", 2, "  -  +", N::None, {P::DoubledConsonant, P::UndoubledConsonant}},
    {"TOMORROW", "TOMMOROW", 2, "   +  -", N::None, {P::DoubledConsonant, P::UndoubledConsonant}},
    {"PROFESSIONAL",
     "PROFFESIONAL",
     2,
     "    +  -",
     N::None,
     {P::DoubledConsonant, P::UndoubledConsonant}},
    {"DISAPPEAR", "DISSAPEAR", 2, "   +  -", N::None, {P::DoubledConsonant, P::UndoubledConsonant}},
    {"RECOMMEND", "RECCOMEND", 2, "   +  -", N::None, {P::DoubledConsonant, P::UndoubledConsonant}},
    {"CARIBBEAN", "CARRIBEAN", 2, "   +  -", N::None, {P::DoubledConsonant, P::UndoubledConsonant}},
    {"RESTAURANT", "RESTARAUNT", 2, "     -  +", N::None, {}},
    {"PUBLICLY", "PUBLICALLY", 2, "      + +", N::None, {P::DoubledConsonant}},
    {"IRRELEVANT", "IRREVELANT", 2, "    x x", N::None, {}},
    {"NEIGHBOUR", "NIEGHBOUR", 1, " ~~", N::Swapped, {P::IeEi}},
    {"MAINTENANCE", "MAINTAINANCE", 2, "     x+", N::None, {P::VowelSwapped}},
    {"CONSCIENCE", "CONCIENCE", 1, "   -", N::OneMissing, {}},
    {"DOG", "XYZW", 4, "xxx+", N::None, {}},
    {"APPLE", "", 5, "-----", N::None, {}},
};

// Each row is one edit with two '~' marks. In PARTICULAR / PARTICUALR the L and A of columns 7 and
// 8 have changed places; counted letter by letter that would be two wrong letters, and no near
// miss. Two neighbouring vowels, as in BRAIN / BRIAN, are still a swap of letters and not one
// vowel typed for another.
INSTANTIATE_TEST_SUITE_P(LettersSwapped, Misspelling, testing::ValuesIn(kLettersSwapped), RowName);
// Both directions are covered, RECEIVE with IE typed for EI and BELIEVE with EI typed for IE. The
// more exact name replaces the general one: LettersSwapped must not be reported beside IeEi,
// although count, marks and near miss are the same as for any other swap.
INSTANTIATE_TEST_SUITE_P(IeEi, Misspelling, testing::ValuesIn(kIeEi), RowName);
// Leaving out either letter of a pair gives the same answer, so the alignment has a tie to break.
// The rows fix it on the second letter: ACCOMMODATE has its M at 4 and 5, and the mark stands in
// column 5. A change in how ties are broken would keep the count at 1 and fail here on the marks.
INSTANTIATE_TEST_SUITE_P(UndoubledConsonant, Misspelling, testing::ValuesIn(kUndoubledConsonant),
                         RowName);
// The mirror of the table before, with the same tie: in WELLCOME the extra L is the second one, in
// column 3, not the one in column 2. The word may hold another double that is typed correctly,
// such as the SS of PROFFESSOR, and that one must not add a pattern.
INSTANTIATE_TEST_SUITE_P(DoubledConsonant, Misspelling, testing::ValuesIn(kDoubledConsonant),
                         RowName);
// The rows include the endings -ant and -ent, -ance and -ence, and -ar and -er, which have no
// pattern of their own. SEPARATE / SEPERATE differs only in column 3, A against E, so it is one
// wrong letter. The same kind of change in -ible and -able is named differently and has its own
// table.
INSTANTIATE_TEST_SUITE_P(VowelSwapped, Misspelling, testing::ValuesIn(kVowelSwapped), RowName);
// A silent letter depends on its neighbours and not on the letter alone. The G of SIGNED is
// silent, while SIGNAL / SINAL in the last table expects no pattern; likewise the D of WEDNESDAY
// against that of KIDNEY. For HOUR, HONEST and the words in GU the phonemes above give the answer;
// HOUSE / OUSE is the counterexample with a sounded H. The final E of BECAUSE belongs here too, as
// no ending follows it.
INSTANTIATE_TEST_SUITE_P(SilentLetter, Misspelling, testing::ValuesIn(kSilentLetter), RowName);
// The endings that follow the lost E begin with a consonant: -ly, -ful, -ment, -less, -ness, -some
// and the -liness of LONELINESS. These rows expect SilentEDropped alone, without SilentLetter
// beside it. The ending by itself does not decide: ELEMENT / ELMENT also loses an E before MENT
// but has no pattern in the last table.
INSTANTIATE_TEST_SUITE_P(SilentEDropped, Misspelling, testing::ValuesIn(kSilentEDropped), RowName);
// The mark falls on the H, one column after the C: column 1 in CHORUS, 2 in SCHOOL, 6 in STOMACH.
// None of these words has an entry in FixedPhonemes, so the pattern has to come from the spelling.
// CHARM and CHURCH do have entries, and losing the first H there is expected to give no pattern.
INSTANTIATE_TEST_SUITE_P(ChAsK, Misspelling, testing::ValuesIn(kChAsK), RowName);
INSTANTIATE_TEST_SUITE_P(IbleAble, Misspelling, testing::ValuesIn(kIbleAble), RowName);
// In MENTION / MENSION column 3 has S for T. One wrong consonant has no pattern elsewhere in these
// tables, as NONSENSE / NONSENCE shows, so it is the ending around the letter that gives this one
// its name.
INSTANTIATE_TEST_SUITE_P(TionSion, Misspelling, testing::ValuesIn(kTionSion), RowName);
// The other variety takes precedence over the plain reading: TRAVELLED / TRAVELED has a consonant
// left out, yet neither OneMissing nor UndoubledConsonant is expected. It also lifts the limit of
// one mistake, since CATALOGUE / CATALOG and PROGRAMME / PROGRAM count two edits and are near
// misses all the same. The count and marks stay those of the letters, whatever the pair is called.
INSTANTIATE_TEST_SUITE_P(OtherVariety, Misspelling, testing::ValuesIn(kOtherVariety), RowName);
// Each row resembles a true pair: CONTROLLED / CONTROLED is like TRAVELLED / TRAVELED, SURPRISE /
// SURPRIZE like ORGANISE / ORGANIZE, CHANNEL / CHANNAEL like ANAEMIA / ANEMIA, and FOUR / FOR like
// COLOUR / COLOR. They must fall back to the ordinary near miss and patterns. Loosening a rule for
// the varieties shows up here first, and tightening one in the table before.
INSTANTIATE_TEST_SUITE_P(NotTheOtherVariety, Misspelling, testing::ValuesIn(kNotTheOtherVariety),
                         RowName);
// The rows with two edits are no near miss, though each mistake may still be named. In EXPRESSED /
// EXPERSED the R and E of columns 3 and 4 are swapped and the S of column 6 is missing: three
// marks, two edits, two patterns. Letters exchanged over a distance are not a swap, so the L and V
// of IRREVELANT count as two wrong ones. DOG / XYZW gives three wrong and one extra, and an empty
// answer counts each letter of APPLE as missing.
INSTANTIATE_TEST_SUITE_P(NoPatternOrMore, Misspelling, testing::ValuesIn(kNoPatternOrMore),
                         RowName);

// The phoneme source is optional. Without it a doubtful U is left unnamed, since a missing pattern
// misleads a learner less than a wrong one; with it the same pair of words gets its name.
TEST(Misspelling, TheUSilentOnlyByItsSpokenForm) {
    // Without the spoken form GU before a vowel cannot tell GUESS from DISTINGUISH.
    EXPECT_EQ(FindErrorPatterns("GUESS", "GESS"), std::vector<ErrorPattern>{});
    FixedPhonemes phonemes;
    // Same two words as above, so the spoken form is the only thing that can have changed the
    // result.
    EXPECT_EQ(FindErrorPatterns("GUESS", "GESS", &phonemes),
              std::vector<ErrorPattern>{P::SilentLetter});
    // Here too a U after G is left out, but it is sounded in this word. Having a phoneme source
    // must not be enough by itself to call the letter silent.
    EXPECT_EQ(FindErrorPatterns("DISTINGUISHING", "DISTINGISHING", &phonemes),
              std::vector<ErrorPattern>{});
}

// The restricted Damerau-Levenshtein distance (optimal string alignment), written plainly.
int RestrictedDamerauLevenshtein(const std::string& a, const std::string& b) {
    // Serves as the independent yardstick for AlignLetters, so it should stay simple and share no
    // code with it. Cell d[i][j] is the smallest number of edits that turns the first i letters of
    // a into the first j letters of b. The extra row and column stand for the empty beginnings,
    // which is why letter i is found at index i - 1.
    const std::size_t n = a.size();
    const std::size_t m = b.size();
    std::vector<std::vector<int>> d(n + 1, std::vector<int>(m + 1));
    // Against nothing, each of the i letters has to be removed.
    for (std::size_t i = 0; i <= n; ++i) {
        d[i][0] = static_cast<int>(i);
    }
    // The other way round, j letters have to be added to nothing.
    for (std::size_t j = 0; j <= m; ++j) {
        d[0][j] = static_cast<int>(j);
    }
    // Going row by row and left to right means the cells to the left, above and two rows up are
    // final before they are read.
    for (std::size_t i = 1; i <= n; ++i) {
        for (std::size_t j = 1; j <= m; ++j) {
            // Equal letters are carried over without cost.
            const int change = a[i - 1] == b[j - 1] ? 0 : 1;
            // In order: a letter of a left out, a letter of b added, and one letter kept or
            // changed.
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + change});
            // The last two letters of both beginnings must be the same pair crossed over. The
            // tests for i and j come first because the indexes i - 2 and j - 2 would otherwise
            // wrap round below zero.
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) {
                // For WROTE / WROET the first three letters cost 0, and at i = j = 5 the pair TE
                // faces ET, so the cell becomes 0 + 1 = 1 where two changes would cost 2. Stepping
                // back over both letters closes the pair to further edits; this is the restriction
                // in the name. CA to ABC therefore costs 3, not the 2 it would take if a letter
                // could be put between swapped ones.
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
            }
        }
    }
    // With two empty words this is the first cell, which is 0.
    return d[n][m];
}

// Random words reach ties and overlaps that the tables do not. Two things are tested for each
// pair: the count is the smallest possible, and the marks are a true account of both words that
// adds up to that count. An alignment could pass one of these and fail the other.
TEST(AlignmentProperty, CountIsTheRestrictedDamerauLevenshteinDistanceAndMarksRebuildBoth) {
    // The fixed seed repeats the same trials on each run, so a failure can be reproduced. The
    // distributions may draw differently with another standard library.
    std::mt19937 random(31);
    // Few letters, so that doubled letters and swaps are common.
    const auto word = [&](int most) {
        // A length of 0 is possible, so empty right words and empty answers are among the trials.
        std::string w(std::uniform_int_distribution<int>(0, most)(random), ' ');
        for (char& c : w) {
            c = static_cast<char>('A' + std::uniform_int_distribution<int>(0, 3)(random));
        }
        return w;
    };
    // A word with a few random edits of every kind.
    const auto misspelt = [&](std::string w) {
        // With 0 rounds the answer is the right word itself. The number of rounds is not the
        // expected count, as a round may change nothing or undo an earlier one; the distance is
        // worked out afresh from the two words.
        for (int k = std::uniform_int_distribution<int>(0, 3)(random); k > 0; --k) {
            // The range includes w.size(), so an insertion can also go at the end; the other edits
            // have to check the position first. It is set up again in each round because the
            // length changes.
            const std::size_t at = std::uniform_int_distribution<std::size_t>(0, w.size())(random);
            // Drawn in each round, though only an insertion or a change uses it.
            const char c =
                static_cast<char>('A' + std::uniform_int_distribution<int>(0, 3)(random));
            switch (std::uniform_int_distribution<int>(0, 3)(random)) {
                case 0:
                    w.insert(at, 1, c);
                    break;
                case 1:
                    if (at < w.size()) {
                        w.erase(at, 1);
                    }
                    break;
                case 2:
                    if (at < w.size()) {
                        // The new letter may equal the old one, which leaves the word as it was.
                        w[at] = c;
                    }
                    break;
                default:
                    // The swap reaches one letter further, so the last position is left out as
                    // well. Two equal neighbours change nothing.
                    if (at + 1 < w.size()) {
                        std::swap(w[at], w[at + 1]);
                    }
                    break;
            }
        }
        return w;
    };
    for (int trial = 0; trial < 4000; ++trial) {
        // Even trials take up to 8 letters and odd ones up to 14, which mixes short words with
        // longer ones that have more ways to align.
        const std::string right = word(trial % 2 == 0 ? 8 : 14);
        // Each third answer is an unrelated word, giving many mistakes close together. The others
        // stay within three rounds of the right word and can reach 14 + 3 = 17 letters.
        const std::string answer = trial % 3 == 0 ? word(14) : misspelt(right);
        const LetterAlignment alignment = AlignLetters(right, answer);
        // ASSERT ends the test at the first bad pair and prints it, instead of reporting thousands
        // of trials.
        ASSERT_EQ(alignment.edits, RestrictedDamerauLevenshtein(right, answer))
            << right << " / " << answer;
        std::string rebuiltRight;
        std::string rebuiltAnswer;
        int marked = 0;
        int swapped = 0;
        for (const LetterMark& mark : alignment.marks) {
            // A mark without an expected letter is an extra one in the answer, so it adds nothing
            // to the right word.
            if (mark.expected != 0) {
                rebuiltRight += mark.expected;
            }
            // In the same way, a missing letter has nothing typed and is skipped in the answer.
            if (mark.typed != 0) {
                rebuiltAnswer += mark.typed;
            }
            // The comparison adds 0 or 1. Wrong, missing and extra letters each cost one edit; the
            // two letters of a swap are counted apart because they share one.
            marked += mark.kind != LetterMarkKind::Right && mark.kind != LetterMarkKind::Swapped;
            swapped += mark.kind == LetterMarkKind::Swapped;
        }
        // Reading the marks from left to right must give back both words exactly, so no letter may
        // be dropped, repeated or moved. A swap has to keep the order of each word on its own
        // side.
        ASSERT_EQ(rebuiltRight, right);
        ASSERT_EQ(rebuiltAnswer, answer);
        // Swapped letters come in pairs. An odd number would be rounded down by the division below
        // and could hide a lost mark.
        ASSERT_EQ(swapped % 2, 0) << right << " / " << answer;
        // For EXPRESSED / EXPERSED this is 1 + 2 / 2 = 2, the count in the table above.
        ASSERT_EQ(marked + swapped / 2, alignment.edits) << right << " / " << answer;
    }
}

}  // namespace
}  // namespace tavimo::test
