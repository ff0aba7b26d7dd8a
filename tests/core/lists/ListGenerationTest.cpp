/*
 * Runs the list generator against small hand-made dictionaries and checks the words drawn, their
 * order and the bytes of the list file. A test settles `words`, calls Make to write them to a
 * dictionary, puts any start letter or pattern into the startup settings and then generates.
 * ListWords and ListState decode the resulting file byte by byte, so they also check its layout.
 * Random kinds are steered by numbers that PushDraw prepares for ScriptedRandom, while pattern
 * lists are given none.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "lists/ListGeneration.h"
#include "lists/WeightTables.h"
#include "records/WordUseFile.h"
#include "support/LearnerInstallation.h"
#include "support/ListDictionary.h"

namespace tavimo {
namespace {

using test::CText;
using test::FillDictionary;
using test::Le16;
using test::Le32;
using test::LearnerInstallation;
using test::ReadBytes;
using test::ScriptedRandom;
using test::TestWord;

// The random numbers of one draw that give second letter `s`, first letter `f` and letter `r`.
void PushDraw(std::deque<std::int32_t>& out, char f, char s, char r) {
    // The generator looks letters up in weight tables, so a letter is scripted as the position of
    // its first entry there, not as its place in the alphabet.
    const auto index = [](const auto& table, char letter) {
        return static_cast<std::int32_t>(std::find(table.begin(), table.end(), letter) -
                                         table.begin());
    };
    // The order of the three numbers matters: the second letter is drawn before the first, and the
    // limit for the third letter comes last as a plain 0 to 25.
    out.push_back(index(SecondLetterWeights, s));
    out.push_back(index(FirstLetterWeights, f));
    out.push_back(r - 'A');
}

// Records each reported count and answers 1, which stops the run, when the count equals stopAt.
// The initial -1 matches no count of words, so by default the run goes on.
class Progress final : public ListBuildOwner {
  public:
    int ListProgress(int wordsDrawn) override {
        seen.push_back(wordsDrawn);
        return wordsDrawn == stopAt ? 1 : 0;
    }
    std::vector<int> seen;
    int stopAt = -1;
};

class ListGenerationTest : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* w : {"CABIN", "CAMEL", "CAT", "CATCH", "CELL", "CELLO", "STAB", "STAGE",
                              "STAR", "STARE", "STEAM", "STEEL", "STONE", "SAND", "SUNNY", "ZZZ"}) {
            words.push_back({w});
        }
    }
    // Kept apart from SetUp so that a test can replace `words` first, or leave the dictionary out
    // altogether.
    void Make() { FillDictionary(inst.state, words); }

    ListRequest Request(int kind, int wanted = 50, int minLetters = 3, int maxLetters = 37) {
        ListRequest r;
        r.wanted = static_cast<std::int16_t>(wanted);
        r.language = 1;
        // A tail is what follows the two letters that choose the bucket, so 3 to 37 letters become
        // tails of 1 to 35.
        r.minTail = static_cast<std::int16_t>(minLetters - 2);
        r.maxTail = static_cast<std::int16_t>(maxLetters - 2);
        r.listKind = static_cast<std::uint32_t>(kind);
        return r;
    }

    // The words of the user's dictionary list as an outside reader sees them.
    std::vector<std::string> ListWords(int slot = 0) {
        // The header holds the first record's position at 0, the state at 4 and the word count at
        // 10. Records are 108 bytes long, with the word at their start and the position of the
        // next record at 104. The walk follows those links and not the order in the file, so a
        // wrong link shows up as wrong words. State 0 marks an invalid list and reads as empty.
        const auto b = ReadBytes(inst.progdata("worduse" + std::to_string(slot) + ".wrd"));
        std::vector<std::string> out;
        if (b.size() < 14 || Le16(b, 4) == 0) {
            return out;
        }
        std::uint32_t at = Le32(b, 0);
        for (unsigned k = 0; k < Le16(b, 10) && at + 108 <= b.size(); ++k) {
            out.push_back(CText(b, at, 41));
            at = Le32(b, at + 104);
        }
        return out;
    }
    int ListState(int slot = 0) {
        const auto b = ReadBytes(inst.progdata("worduse" + std::to_string(slot) + ".wrd"));
        // -1 means that fewer than six bytes were read, which keeps an absent state apart from the
        // stored 0 of an invalid list.
        return b.size() >= 6 ? static_cast<int>(Le16(b, 4)) : -1;
    }

    int Generate(ListRequest request, std::deque<std::int32_t> draws) {
        ScriptedRandom random(std::move(draws));
        return GenerateBeeList(inst.state, random, request, false, nullptr, nullptr);
    }
    int Predefined(const std::string& pattern, int minLetters = 3, int maxLetters = 37) {
        inst.info().SetText(rec::predefinedStart, 0, pattern);
        // The pattern fixes where the search starts, so no random numbers are scripted.
        return Generate(Request(3, 50, minLetters, maxLetters), {});
    }

    LearnerInstallation inst;
    std::vector<TestWord> words;
};

TEST_F(ListGenerationTest, RandomDrawTakesTheFirstWordWhoseThirdLetterPrecedesR) {
    Make();
    std::deque<std::int32_t> draws;
    PushDraw(draws, 'C', 'A', 'C');  // CABIN: B < C
    PushDraw(draws, 'C', 'A', 'U');  // CAMEL: the first not yet drawn whose third letter < U
    PushDraw(draws, 'C', 'A', 'A');  // nothing in CA precedes A: the next buckets, CELL
    PushDraw(draws, 'C', 'A', 'B');  // CABIN taken, no other third letter < B: CELLO
    // The third-letter limit applies in the start bucket only. The third draw allows nothing
    // before A in CA, moves on through the empty buckets to CE and takes CELL although its third
    // letter is L.
    EXPECT_EQ(Generate(Request(1, 4), draws), 4);
    EXPECT_EQ(ListWords(), (std::vector<std::string>{"CABIN", "CAMEL", "CELL", "CELLO"}));
    EXPECT_EQ(ListState(), 1);
}

// The start bucket is searched from its random letter on; when it is the only bucket with a
// suitable word, that word is still found rather than the draw coming up empty.
TEST_F(ListGenerationTest, RandomDrawFindsTheOnlyWordPassedOverInTheStartBucket) {
    words = {{"CAT"}, {"CAB"}};
    Make();
    std::deque<std::int32_t> draws;
    PushDraw(draws, 'C', 'A', 'A');  // no third letter precedes A, and no other bucket holds one
    PushDraw(draws, 'C', 'A', 'A');
    PushDraw(draws, 'C', 'A', 'A');  // both taken: the third draw finds nothing
    EXPECT_EQ(Generate(Request(1, 3), draws), 2);
    // Sorted because this test is about both words being found, not about which one comes first.
    auto got = ListWords();
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, (std::vector<std::string>{"CAB", "CAT"}));
}

TEST_F(ListGenerationTest, DrawFromAnEmptyStartVisitsEveryBucketUpToZZ) {
    // A single word in ZZ makes the draw that starts at AA pass through the whole bucket table
    // before it succeeds.
    words = {{"ZZZ", 0, 3, 0}};  // a Failure in the last bucket only
    Make();
    std::deque<std::int32_t> draws;
    PushDraw(draws, 'A', 'A', 'Z');
    EXPECT_EQ(Generate(Request(4, 1), draws), 1);
    EXPECT_EQ(ListWords(), std::vector<std::string>{"ZZZ"});
    // A second word cannot be found anywhere: the shorter list stays.
    draws.clear();
    PushDraw(draws, 'A', 'A', 'Z');
    PushDraw(draws, 'M', 'E', 'Z');
    EXPECT_EQ(Generate(Request(4, 5), draws), 1);
    // Five words were wanted and one was found, so the count must say 1 and the first record's
    // link must be the end marker, not the place of a second record.
    const auto b = ReadBytes(inst.progdata("worduse0.wrd"));
    EXPECT_EQ(Le16(b, 10), 1u);
    EXPECT_EQ(Le32(b, 14 + 104), 0xFFFFFFFFu);
}

TEST_F(ListGenerationTest, OneLetterListFindsTheLettersWordsFromAnySecondLetter) {
    words = {{"STAB"}, {"STAR"}, {"STEM"}, {"TAME"}};
    Make();
    // The letter comes from the settings, so the A scripted as first letter in the draws below has
    // no effect and TAME is not listed.
    inst.info().SetText(rec::startLetter, 0, "S");
    std::deque<std::int32_t> draws;
    PushDraw(draws, 'A', 'Z', 'A');  // SZ: wraps to SA ... ST
    PushDraw(draws, 'A', 'A', 'A');
    PushDraw(draws, 'A', 'U', 'A');  // SU .. SZ, SA .. ST
    EXPECT_EQ(Generate(Request(2, 5), draws), 3);
    EXPECT_EQ(ListWords(), (std::vector<std::string>{"STAB", "STAR", "STEM"}));

    // The start letter has to be a capital. An empty text, a digit, a small letter or a blank
    // gives no words and leaves the list marked invalid.
    for (const char* bad : {"", "1", "s", " "}) {
        inst.info().SetText(rec::startLetter, 0, bad);
        EXPECT_EQ(Generate(Request(2, 5), {}), 0) << bad;
        EXPECT_EQ(ListState(), 0) << bad;
    }
}

TEST_F(ListGenerationTest, PredefinedStartPatterns) {
    Make();
    struct Case {
        const char* pattern;
        std::vector<std::string> words;
    } cases[] = {
        {"ST", {"STAB", "STAGE", "STAR", "STARE", "STEAM", "STEEL", "STONE"}},
        {"ST?", {"STAB", "STAGE", "STAR", "STARE", "STEAM", "STEEL", "STONE"}},
        {"S", {"SAND", "STAB", "STAGE", "STAR", "STARE", "STEAM", "STEEL", "STONE", "SUNNY"}},
        {"S?", {"SAND", "STAB", "STAGE", "STAR", "STARE", "STEAM", "STEEL", "STONE", "SUNNY"}},
        {"ST??E", {"STAGE", "STARE", "STONE"}},
        {"STAR", {"STAR", "STARE"}},
        {"STA", {"STAB", "STAGE", "STAR", "STARE"}},
        {"CAT", {"CAT", "CATCH"}},
        {"?A", {}},  // bucket AA: no words
        {"C?", {"CABIN", "CAMEL", "CAT", "CATCH", "CELL", "CELLO"}},
    };
    for (const Case& c : cases) {
        const int made = Predefined(c.pattern);
        EXPECT_EQ(made, static_cast<int>(c.words.size())) << c.pattern;
        EXPECT_EQ(ListWords(), c.words) << c.pattern;
        EXPECT_EQ(ListState(), c.words.empty() ? 0 : 1) << c.pattern;
    }
    // STAR does not accept STA; lengths still apply to a pattern.
    words.push_back({"STA"});
    // STARE fits the pattern as well, but its five letters exceed the maximum of 4, so one word
    // remains.
    EXPECT_EQ(Predefined("STAR", 3, 4), 1);
    EXPECT_EQ(ListWords(), std::vector<std::string>{"STAR"});
    // Digits, blanks, small letters and an empty text are refused as patterns, and the list is
    // marked invalid.
    for (const char* bad : {"ST1", "S T", "", "st"}) {
        EXPECT_EQ(Predefined(bad), 0) << bad;
        EXPECT_EQ(ListState(), 0) << bad;
    }
}

TEST_F(ListGenerationTest, ListIsCutToTheSuitableWordsAndHoldsTheirDictionaryPlaces) {
    words = {{"STAB", 0, 3, 1, 0, 12}, {"STAR"}, {"STEM"}, {"STIR"}};
    Make();
    inst.info().SetText(rec::predefinedStart, 0, "ST");
    ListRequest request = Request(3, 10);
    ScriptedRandom random({});
    ASSERT_EQ(GenerateBeeList(inst.state, random, request, false, nullptr, nullptr), 4);
    // The generator is reseeded once per list, even for a pattern that uses no random letters.
    EXPECT_EQ(random.reseeds, 1);
    const auto b = ReadBytes(inst.progdata("worduse0.wrd"));
    // Ten words were asked for and four fit, so the file shrinks to the 14-byte header and four
    // records: 14 + 4 * 108 = 446 bytes. The original request of 10 survives in the record at 94.
    ASSERT_EQ(b.size(), 14u + 4 * 108);
    EXPECT_EQ(Le16(b, 10), 4u);  // wordCount: the words drawn
    // The list kind from the request.
    EXPECT_EQ(Le16(b, 12), 3u);
    EXPECT_EQ(Le32(b, 6), 20u);        // the main table of a new dictionary
    EXPECT_EQ(Le16(b, 14 + 94), 10u);  // requested
    // The word's place in the bucket table, four bytes per pair of letters: S is 18 and T is 19,
    // so 4 * (18 * 26 + 19) = 1948. The next field holds the position of the word's own record in
    // the dictionary.
    EXPECT_EQ(Le32(b, 14 + 84), 4u * (('S' - 'A') * 26 + ('T' - 'A')));
    EXPECT_EQ(Le32(b, 14 + 88), test::RecordOffsetOf(inst.state, "STAB"));
    // The sixth and fourth values given for STAB above; the fourth is its status.
    EXPECT_EQ(Le16(b, 14 + 96), 12u);
    EXPECT_EQ(Le16(b, 14 + 98), 1u);
    EXPECT_EQ(Le32(b, 14 + 3 * 108 + 104), 0xFFFFFFFFu);
    EXPECT_EQ(inst.state.currentList().WordCount(false), 4);
}

TEST_F(ListGenerationTest, StatusLanguageCategoryAndLengthRules) {
    // A few hundred words: categories 0, 2 and 5, all three languages, every status.
    words.clear();
    std::vector<std::string> made;
    for (char a = 'B'; a <= 'Y'; a += 3) {
        for (char b = 'A'; b <= 'Z'; b += 2) {
            for (int n = 3; n <= 9; n += 2) {
                // Each word is two letters followed by one repeated letter. For B, C and length 9
                // the sum 66 + 67 + 9 = 142 leaves 12 modulo 26, which gives BC and seven times M.
                // Different first pairs or lengths keep all the words distinct, so byWord loses
                // none.
                std::string w{a, b};
                w += std::string(static_cast<std::size_t>(n - 2),
                                 static_cast<char>('A' + (a + b + n) % 26));
                const unsigned k = static_cast<unsigned>(made.size());
                // The different divisors mix the properties against each other. Word 7 gets
                // category 2 (7 % 3 is 1), language 3 (1 + 2 % 3) and status 1 (7 / 4 is 1).
                words.push_back(
                    {w, (k % 3 == 0) ? 0u : (k % 3 == 1 ? 2u : 5u), 1 + (k / 3) % 3, (k / 4) % 4});
                made.push_back(w);
            }
        }
    }
    Make();
    std::map<std::string, TestWord> byWord;
    for (const TestWord& w : words) {
        byWord[w.word] = w;
    }
    for (unsigned category : {0u, 2u, 5u}) {
        for (int kind : {1, 4}) {
            for (std::uint32_t seed : {1u, 2u, 3u}) {
                ListRequest request = Request(kind, 50, 5, 7);
                request.category = static_cast<std::uint16_t>(category);
                request.language = 2;
                StdRandom random(seed);
                const int count =
                    GenerateBeeList(inst.state, random, request, false, nullptr, nullptr);
                const auto list = ListWords();
                ASSERT_EQ(static_cast<int>(list.size()), count);
                EXPECT_GT(count, 0);
                std::set<std::string> distinct(list.begin(), list.end());
                EXPECT_EQ(distinct.size(), list.size()) << "a word was drawn twice";
                for (const std::string& w : list) {
                    const TestWord& t = byWord.at(w);
                    EXPECT_EQ(t.category, category) << w;
                    // A request for language 2 also accepts words of language 3, which belong to
                    // both varieties; only language 1 is shut out.
                    EXPECT_NE(t.language, 1u) << w;
                    EXPECT_GE(w.size(), 5u);
                    EXPECT_LE(w.size(), 7u);
                    // Kind 4 draws failures, which have status 0. Kind 1 takes any status except
                    // 3.
                    if (kind == 4) {
                        EXPECT_EQ(t.status, 0u) << w;
                    } else {
                        EXPECT_NE(t.status, 3u) << w;
                    }
                }
            }
        }
    }
    // The same seed gives the same list.
    ListRequest request = Request(1, 20);
    // Two separate generators with seed 7 are used, because the first has already moved on after
    // making its list.
    StdRandom first(7);
    GenerateBeeList(inst.state, first, request, false, nullptr, nullptr);
    const auto once = ListWords();
    StdRandom second(7);
    GenerateBeeList(inst.state, second, request, false, nullptr, nullptr);
    EXPECT_EQ(ListWords(), once);
}

TEST_F(ListGenerationTest, NoSuitableWordLeavesAnInvalidList) {
    // Statuses 1 and 2 are not failures, so kind 4 finds nothing although both words are otherwise
    // suitable. The later requests fail on length, on a wanted count of 0 and on a list kind that
    // does not exist.
    words = {{"STAB", 0, 3, 1}, {"STAR", 0, 3, 2}};
    Make();
    EXPECT_EQ(Generate(Request(4, 5), {}), 0);  // no failures
    EXPECT_EQ(ListState(), 0);
    EXPECT_EQ(Generate(Request(1, 5, 10, 12), {}), 0);  // no word that long
    EXPECT_EQ(ListState(), 0);
    EXPECT_EQ(Generate(Request(1, 0), {}), 0);
    EXPECT_EQ(Generate(Request(9, 5), {}), 0);
    EXPECT_EQ(ListState(), 0);
}

TEST_F(ListGenerationTest, ProgressIsReportedAndAStopAnswerEndsTheList) {
    Make();
    inst.info().SetText(rec::predefinedStart, 0, "ST");
    Progress progress;
    // ST offers seven words and six are wanted, so it is the stop answer that ends the list at 3.
    // The word whose report was answered with a stop is kept.
    progress.stopAt = 3;
    ListRequest request = Request(3, 6);
    ScriptedRandom random({});
    test::FakeClock clock;
    struct SteppingClock final : Clock {
        // Time moves on by one tick with each reading, so a wait that polls the clock ends without
        // real time passing. Three waits with at least two readings each give the 6 checked below.
        std::uint32_t TickCount() override { return ++ticks; }
        LocalDateTime Now() override { return {}; }
        std::uint32_t ticks = 0;
    } pause;
    EXPECT_EQ(GenerateBeeList(inst.state, random, request, true, &progress, &pause), 3);
    EXPECT_EQ(progress.seen, (std::vector<int>{1, 2, 3}));
    EXPECT_GE(pause.ticks, 6u);  // a 1 ms wait after each of the three words

    inst.info().SetText(rec::predefinedStart, 0, "QQ");
    progress.seen.clear();
    request = Request(3, 6);
    EXPECT_EQ(GenerateBeeList(inst.state, random, request, true, &progress, nullptr), 0);
    // A run that finds nothing still reports once, with 0. It also works without a clock.
    EXPECT_EQ(progress.seen, std::vector<int>{0});
    // Without the switch nothing is reported.
    progress.seen.clear();
    request = Request(3, 6);
    GenerateBeeList(inst.state, random, request, false, &progress, nullptr);
    EXPECT_TRUE(progress.seen.empty());
}

TEST_F(ListGenerationTest, WithoutADictionaryTheListFileIsNotTouched) {
    // Make is not called, so there is no dictionary. The three bytes must survive: unlike a search
    // without result, this failure comes before the list file is opened for writing or marked
    // invalid.
    test::WriteBytes(inst.progdata("worduse0.wrd"), {1, 2, 3});
    EXPECT_EQ(Generate(Request(1, 5), {}), 0);
    EXPECT_EQ(ReadBytes(inst.progdata("worduse0.wrd")), (std::vector<std::uint8_t>{1, 2, 3}));
}

TEST_F(ListGenerationTest, DamagedChainsEndTheRunWithoutAListOrAHang) {
    Make();
    const auto path = *DictionaryFile::PathFor(inst.state);
    const std::uint32_t stab = test::RecordOffsetOf(inst.state, "STAB");
    const std::uint32_t star = test::RecordOffsetOf(inst.state, "STAR");
    struct Case {
        const char* name;
        std::uint32_t at;
        std::uint32_t value;
    } cases[] = {
        {"next points back", star, stab},
        {"next points to itself", stab, stab},
        {"next past the end", stab, 1u << 30},
        {"next inside the header", stab, 4},
    };
    const auto good = ReadBytes(path);
    for (const Case& c : cases) {
        // Each case damages a fresh copy, so the faults do not add up.
        auto bad = good;
        test::SetLe32(bad, c.at, c.value);
        test::WriteBytes(path, bad);
        // A pattern no word of ST matches makes the draw walk the whole chain.
        EXPECT_EQ(Predefined("STXX"), 0) << c.name;
        EXPECT_EQ(ListState(), 0) << c.name;
    }
}

TEST_F(ListGenerationTest, DrawDictionaryWordsWritesNothing) {
    Make();
    auto dictionary = DictionaryFile::Open(inst.state);
    ASSERT_TRUE(dictionary);
    inst.info().SetText(rec::predefinedStart, 0, "CE");
    ListRequest request = Request(3, 1);
    ScriptedRandom random({});
    // The old text shows that the call replaces the word: it receives the last word drawn, or
    // becomes empty when none is found.
    std::string word = "OLD";
    EXPECT_EQ(DrawDictionaryWords(inst.state, random, &*dictionary, request, word), 1);
    EXPECT_EQ(word, "CELL");
    request = Request(3, 5);
    // Each call starts anew: CELL is drawn again before CELLO, which gives 2.
    EXPECT_EQ(DrawDictionaryWords(inst.state, random, &*dictionary, request, word), 2);
    EXPECT_EQ(word, "CELLO");
    inst.info().SetText(rec::predefinedStart, 0, "QQ");
    EXPECT_EQ(DrawDictionaryWords(inst.state, random, &*dictionary, request, word), 0);
    EXPECT_EQ(word, "");
    EXPECT_EQ(DrawDictionaryWords(inst.state, random, nullptr, request, word), 0);
    EXPECT_FALSE(std::filesystem::exists(inst.progdata("worduse0.wrd")));
}

TEST_F(ListGenerationTest, BeeRequestComesFromTheUsersSettings) {
    StartupInfo& info = inst.info();
    // A size of 0 becomes 10 words and a minimum of 0 becomes 5 letters, hence the tail of 3. The
    // maximum of 12 is valid and gives a tail of 10.
    info.SetText(rec::listSize, 2, "0");
    info.SetText(rec::minLetters, 2, "0");
    info.SetText(rec::maxLetters, 2, "12");
    info.SetInt(rec::englishUK, 2, 1);
    info.SetInt(rec::currentCategory, 2, 70);
    info.SetInt(rec::randomWords, 2, 0);
    info.SetInt(rec::oneLetter, 2, 0);
    info.SetInt(rec::predefined, 2, 1);
    const ListRequest r = BeeListRequest(inst.state, 2);
    EXPECT_EQ(r.wanted, 10);
    EXPECT_EQ(r.minTail, 3);
    EXPECT_EQ(r.maxTail, 10);
    EXPECT_EQ(r.language, 1);
    EXPECT_EQ(r.category, 0);
    // Category 70 is not accepted, and the replacement 0 is written back to the settings as well
    // as used in the request.
    EXPECT_EQ(info.Int(rec::currentCategory, 2), 0);
    EXPECT_EQ(r.user, 2);
    EXPECT_EQ(r.listKind, 3u);
    EXPECT_EQ(r.statusFilter, 3u);
    EXPECT_EQ(r.filterOn, 1u);
    // With random, one letter and predefined all off, the request falls back to kind 4, the
    // failures.
    info.SetInt(rec::predefined, 2, 0);
    info.SetInt(rec::englishUK, 2, 0);
    EXPECT_EQ(BeeListRequest(inst.state, 2).listKind, 4u);
    EXPECT_EQ(BeeListRequest(inst.state, 2).language, 2);
}

}  // namespace
}  // namespace tavimo
