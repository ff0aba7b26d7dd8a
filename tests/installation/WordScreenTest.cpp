/*
 * Checks how spellings are derived from a word and how the matcher and the screen use them to
 * decide whether a word is listed. The form tests call the generators directly and look for single
 * spellings in the returned lists, so an extra form that no test names goes unnoticed. The matcher
 * test shows what happens when kept words, entries and derived forms meet on one spelling. The
 * last test builds a whole screen from nine short texts and queries the parts of the result.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "WordSources.h"

namespace tavimo::installation {
namespace {

// The comparison is exact, case included, so the expected words must be in the capitals the
// generators are given.
bool Has(const std::vector<std::string>& forms, const std::string& word) {
    return std::find(forms.begin(), forms.end(), word) != forms.end();
}

// The spelling rules of the forms: a word, forms it must give and forms it must not (the
// mis-spellings and the words of other stems that careless rules would give).
TEST(WordForms, RegularFormsFollowTheSpellingRules) {
    struct Case {
        const char* word;
        std::vector<std::string> yes;
        std::vector<std::string> no;
    };
    const Case cases[] = {
        {"CAT", {"CATS"}, {"CATES", "CATED"}},
        {"RUN", {"RUNS", "RUNNING", "RUNNER"}, {"RUNING", "RUNER"}},
        {"COP", {"COPS", "COPPED", "COPPER"}, {"COPED", "COPING", "COPY"}},  // COPE's, COPY
        {"VISIT", {"VISITED", "VISITING"}, {}},
        {"BAKE", {"BAKES", "BAKED", "BAKING", "BAKER"}, {"BAKEING", "BAKEED"}},
        {"CRY", {"CRIES", "CRIED", "CRYING", "CRIER"}, {"CRYS", "CRYED"}},
        {"PLAY", {"PLAYS", "PLAYED", "PLAYING"}, {"PLAIES", "PLAIED"}},
        {"BOX", {"BOXES", "BOXED", "BOXING"}, {"BOXXED"}},
        {"DIE", {"DIES", "DIED", "DYING"}, {"DIING"}},
        {"SEE", {"SEES", "SEEING"}, {"SEING"}},
        {"BIG", {"BIGGER", "BIGGEST"}, {}},
        {"RAIN", {"RAINED", "RAINING"}, {"RAINNED"}},
    };
    for (const Case& c : cases) {
        const auto forms = RegularForms(c.word);
        for (const std::string& w : c.yes) {
            EXPECT_TRUE(Has(forms, w)) << c.word << " should give " << w;
        }
        for (const std::string& w : c.no) {
            EXPECT_FALSE(Has(forms, w)) << c.word << " should not give " << w;
        }
        EXPECT_FALSE(Has(forms, c.word)) << c.word << " is no form of itself";
    }
}

// Some of these forms are two steps from the stem: HORN gives HORNER and then HORNERS, or HORNY
// and then HORNIER. The spelling rules hold for -Y as well: SCUM doubles its M, and SLIME loses
// its E.
TEST(WordForms, ScreenFormsAddTheDoerAndTheAdjectiveInY) {
    const auto horn = ScreenForms("HORN");
    for (const char* w : {"HORNS", "HORNED", "HORNY", "HORNIER", "HORNIEST", "HORNERS"}) {
        EXPECT_TRUE(Has(horn, w)) << w;
    }
    const auto scum = ScreenForms("SCUM");
    EXPECT_TRUE(Has(scum, "SCUMMY"));
    EXPECT_TRUE(Has(scum, "SCUMMIER"));
    EXPECT_FALSE(Has(scum, "SCUMY"));
    const auto slime = ScreenForms("SLIME");
    EXPECT_TRUE(Has(slime, "SLIMY"));
    EXPECT_TRUE(Has(ScreenForms("HORNY"), "HORNIER"));
}

TEST(WordForms, BritishSpellingsOfAmericanOnes) {
    EXPECT_TRUE(Has(BritishSpellings("COLOR"), "COLOUR"));
    EXPECT_TRUE(Has(BritishSpellings("NEIGHBORHOOD"), "NEIGHBOURHOOD"));
    EXPECT_TRUE(Has(BritishSpellings("CENTER"), "CENTRE"));
    EXPECT_TRUE(Has(BritishSpellings("GRAY"), "GREY"));
    EXPECT_FALSE(Has(BritishSpellings("ERASE"), "REASE"));  // -ER as -RE only at the end
    EXPECT_TRUE(Has(BritishSpellings("ORDER"), "OURDER"));  // no word: the builder drops it
}

// `rule` is the number given to Add, and `form` tells a derived spelling from an entry. BUTTS can
// be reached both ways, and its own entry wins although BUTT was added first.
TEST(WordMatcher, AnEntryNamesItsFormsUnlessKeptAndCountsAsItselfFirst) {
    WordMatcher m;
    m.Keep("BUTTER");
    m.Keep("GOD");
    m.Add("BUTT", 0);
    m.Add("BUTTS", 1);  // also a form of BUTT: counts as the entry of rule 1
    m.Add("GOD", 0);    // kept: neither an entry nor a stem of forms
    EXPECT_EQ(m.Find("BUTT").rule, 0);
    EXPECT_FALSE(m.Find("BUTT").form);
    EXPECT_EQ(m.Find("BUTTED").rule, 0);
    EXPECT_TRUE(m.Find("BUTTED").form);
    EXPECT_EQ(m.Find("BUTTS").rule, 1);
    EXPECT_FALSE(m.Find("BUTTS").form);
    EXPECT_FALSE(m.Matches("BUTTER"));
    EXPECT_FALSE(m.Matches("GOD"));
    // GODS was not kept itself. It stays unmatched because the kept GOD gives no forms.
    EXPECT_FALSE(m.Matches("GODS"));
    // Only whole words match: neither a shorter beginning of an entry nor a longer word ending in
    // it.
    EXPECT_FALSE(m.Matches("BUT"));
    EXPECT_FALSE(m.Matches("REBUTT"));
}

// The screen that the builder and `dict screen --default` use, made from small lists.
TEST(WordScreen, KeptRatedWordsStayOutOfTheAgeCategoriesWithTheirForms) {
    // The texts are told apart by position alone, so their order matters. In the second, the
    // number before a word is its rating.
    const WordScreen s = MakeWordScreen({
        "anus\n",                           // profanity
        "2 whore\n1 orgy\n1 trap\n0 ok\n",  // rated
        "TRAP # a trap for mice\nBETTER # no form of BET\n",
        "HEROIN # a drug\n",
        "BET # gambling\n",
        "1 you 100\n",
        "cat\n",
        "doctor\n",
        "CAT\n",
    });
    for (const char* w :
         {"ANUS", "ANUSES", "WHORE", "WHORES", "ORGY", "ORGIES", "HEROIN", "HEROINS"}) {
        EXPECT_TRUE(s.everywhere.Matches(w)) << w;
    }
    for (const char* w : {"TRAP", "TRAPPED", "BETTER", "OK", "CAT"}) {
        EXPECT_FALSE(s.everywhere.Matches(w)) << w;
    }
    // TRAP is rated 1 but also stands in the third text, which moves it and its forms from
    // `everywhere` to `ageGroups`.
    for (const char* w : {"TRAP", "TRAPPED", "BET", "BETTING"}) {
        EXPECT_TRUE(s.ageGroups.Matches(w)) << w;
    }
    // Without its line in the third text, BETTER would follow from BET as COPPER does from COP.
    EXPECT_FALSE(s.ageGroups.Matches("BETTER"));
    // A form carries the rule of its stem: ORGIES has that of orgy, rated 1, and WHORES that of
    // whore, rated 2.
    EXPECT_EQ(s.everywhere.Find("ORGIES").rule, WordScreen::kRatedPossibly);
    EXPECT_EQ(s.everywhere.Find("WHORES").rule, WordScreen::kRatedSurely);
    EXPECT_EQ(s.ageGroups.Find("TRAPPED").rule, WordScreen::kKeptRated);
    EXPECT_EQ(s.RankOf("YOU"), 1);
    EXPECT_EQ(s.simpleWords.count("CAT"), 1u);
    EXPECT_EQ(s.familiarWords.count("DOCTOR"), 1u);
}

}  // namespace
}  // namespace tavimo::installation
