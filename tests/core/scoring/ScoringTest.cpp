/*
 * Checks how a finished list changes the statuses of its words, how scores and answers move a
 * learner's range of word lengths, and what goes into the history file. The first tests call the
 * rules with plain numbers. The fixture tests work on real files: a small dictionary, a list
 * generated from it with results written into its records, or a history made by CreateHistory. The
 * range functions take min and max by reference, so a test reads the new range from its own
 * variables.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "lists/ListGeneration.h"
#include "records/HistoryFile.h"
#include "records/WordUseFile.h"
#include "scoring/Scoring.h"
#include "support/LearnerInstallation.h"
#include "support/ListDictionary.h"
#include "support/ScriptedPrompter.h"

namespace tavimo {
namespace {

using test::Le16;
using test::LearnerInstallation;
using test::ReadBytes;
using test::ScriptedPrompter;

// A right answer raises the status by one up to 3, and a wrong one lowers it by one down to 0.
// Status 3 is the exception: it stays 3 after a wrong answer, while 2 falls to 1.
TEST(ScoringRulesTest, StatusChangeTable) {
    struct Case {
        unsigned before, right, wrong;
    } cases[] = {{0, 1, 0}, {1, 2, 0}, {2, 3, 1}, {3, 3, 3}};
    for (const Case& c : cases) {
        EXPECT_EQ(ChangedStatus(c.before, true), c.right) << c.before;
        EXPECT_EQ(ChangedStatus(c.before, false), c.wrong) << c.before;
    }
}

// Both ends of the range count: 5-9 is level 1 but 5-11 is level 2, and 10-12 is level 2 but 12-12
// is level 3. Progress stops at 100, so 12-25 and 12-37 give the same figure.
TEST(ScoringRulesTest, LevelFollowsTheRange) {
    struct Case {
        int min, max, level, progress;
    } cases[] = {
        {3, 3, 1, 20},   {5, 9, 1, 100},  {5, 11, 2, 25},   {10, 12, 2, 100},
        {12, 12, 3, 14}, {12, 22, 3, 84}, {12, 25, 3, 100}, {12, 37, 3, 100},
    };
    for (const Case& c : cases) {
        const LevelInfo level = LevelOfRange(c.min, c.max);
        EXPECT_EQ(level.level, c.level) << c.min << "-" << c.max;
        EXPECT_EQ(level.progress, c.progress) << c.min << "-" << c.max;
    }
    LearnerInstallation inst;
    WorkOutLevel(inst.state, 4, 5, 11);
    EXPECT_EQ(inst.info().Int(rec::elementary, 4), 0);
    EXPECT_EQ(inst.info().Int(rec::intermediate, 4), 1);
    EXPECT_EQ(inst.info().Int(rec::advanced, 4), 0);
    EXPECT_EQ(inst.info().Int(rec::elementary, 3), 1);  // other users keep theirs
}

TEST(ScoringRulesTest, PercentAndAutomaticRangeChange) {
    EXPECT_EQ(ScorePercent(9, 10), 90);
    EXPECT_EQ(ScorePercent(10, 10), 100);
    // The fraction is dropped, not rounded: 6 of 7 is 85.7 percent and gives 85. An empty list
    // gives 0 instead of a division by zero.
    EXPECT_EQ(ScorePercent(6, 7), 85);
    EXPECT_EQ(ScorePercent(0, 0), 0);
    // With limits 90 and 40 a score must lie strictly beyond one of them; 90 and 40 themselves
    // change nothing. A change moves each end by one, but the minimum stays within 3 to 12 and the
    // maximum stops at 37, so both 11-37 and 12-36 become 12-37. Where neither end can move, as at
    // 3-3 or 12-37, the answer is None even for a score of 0 or 100.
    struct Case {
        int percent, min, max;
        RangeChange change;
        int newMin, newMax;
    } cases[] = {
        {90, 5, 9, RangeChange::None, 5, 9},          {100, 5, 9, RangeChange::Promoted, 6, 10},
        {30, 6, 10, RangeChange::Demoted, 5, 9},      {40, 6, 10, RangeChange::None, 6, 10},
        {0, 3, 3, RangeChange::None, 3, 3},           {100, 12, 37, RangeChange::None, 12, 37},
        {100, 12, 36, RangeChange::Promoted, 12, 37}, {95, 11, 37, RangeChange::Promoted, 12, 37},
        {10, 3, 5, RangeChange::Demoted, 3, 4},       {60, 3, 3, RangeChange::None, 3, 3},
    };
    for (const Case& c : cases) {
        int min = c.min;
        int max = c.max;
        EXPECT_EQ(AutomaticRangeChange(c.percent, 90, 40, min, max), c.change) << c.percent;
        EXPECT_EQ(min, c.newMin) << c.percent << " " << c.min << "-" << c.max;
        EXPECT_EQ(max, c.newMax) << c.percent << " " << c.min << "-" << c.max;
    }
}

class ScoringFileTest : public ::testing::Test {
  protected:
    // A dictionary whose ST words have the given statuses for user 0, and a list of them with
    // the given results.
    void MakeList(const std::vector<unsigned>& statuses, const std::vector<int>& results) {
        std::vector<test::TestWord> words;
        for (std::size_t i = 0; i < statuses.size(); ++i) {
            words.push_back({names[i], 0, 3, statuses[i]});
        }
        test::FillDictionary(inst.state, words);
        SetStatus(1, 2);  // user 1's status, which the results must leave alone
        inst.info().SetText(rec::predefinedStart, 0, "ST");
        ListRequest request;
        request.wanted = 50;
        request.language = 1;
        request.minTail = 1;
        request.maxTail = 35;
        request.listKind = 3;
        test::ScriptedRandom random({});
        // Words with status 3 are left out, so statuses 0, 1, 2, 3, 1 give a list of four.
        ASSERT_EQ(
            GenerateBeeList(inst.state, random, request, false, nullptr, nullptr),
            static_cast<int>(statuses.size() - std::count(statuses.begin(), statuses.end(), 3u)));
        LearnerFile f = OpenWordUse(inst.state, 0, LearnerFile::kUpdate, false);
        std::vector<WordUseRecord> chain;
        ASSERT_TRUE(ReadListChain(f, chain));
        // The first record starts at byte 14 and each takes 108 bytes. Results go by place in the
        // list, not by place in names: a word left out with status 3 uses up no result, and
        // results needs an entry for each listed word.
        std::uint64_t at = 14;
        for (std::size_t k = 0; k < chain.size(); ++k, at += 108) {
            chain[k].result = static_cast<std::uint8_t>(results[k]);
            ASSERT_GT(WriteWordUseRecord(f, at, chain[k]), 0);
        }
    }
    // Sets one user's status on whichever of the five names the dictionary holds. A name that
    // FindWord does not find is skipped, which lets MakeList use fewer than five words.
    void SetStatus(int user, unsigned status) {
        auto file = DictionaryFile::Open(inst.state);
        for (const std::string& w : names) {
            CurrentWord current;
            std::uint32_t offset = 0;
            if (FindWord(*file, current, w, &offset) == DictResult::Ok) {
                current.setStatus(user, status);
                WriteCurrentStatus(*file, current, offset);
            }
        }
    }
    unsigned Status(const std::string& word, int user = 0) {
        CurrentWord current;
        test::RecordOffsetOf(inst.state, word, &current);
        return current.status(user);
    }

    LearnerInstallation inst;
    ScriptedPrompter prompter;
    const std::vector<std::string> names{"STAB", "STAR", "STEM", "STIR", "STOP"};
};

// The four results belong to STAB, STAR, STEM and STOP in that order: 0 goes up to 1, 1 up to 2, 2
// down to 1 and 1 down to 0.
TEST_F(ScoringFileTest, ResultsMoveEachListedWordsStatusForTheUserOnly) {
    // STIR is Mastered, so it is not in the list.
    MakeList({0, 1, 2, 3, 1}, {1, 1, 0, 0});
    LearnerFile f = OpenWordUse(inst.state, 0, LearnerFile::kUpdate, false);
    ASSERT_TRUE(ApplyListResults(inst.state, f, 0));
    EXPECT_EQ(Status("STAB"), 1u);
    EXPECT_EQ(Status("STAR"), 2u);
    EXPECT_EQ(Status("STEM"), 1u);
    EXPECT_EQ(Status("STIR"), 3u);
    EXPECT_EQ(Status("STOP"), 0u);
    for (const std::string& w : names) {
        EXPECT_EQ(Status(w, 1), 2u) << w;
    }
    EXPECT_EQ(inst.state.currentList().WordCount(false), 4);
}

// Two kinds of damage end differently. A chain that loops is refused before a status is changed,
// while a bad dictionary reference is met during the walk, after earlier words have been updated.
TEST_F(ScoringFileTest, ApplyingADamagedListChangesNothing) {
    MakeList({1, 1, 1}, {1, 1, 1});
    const auto path = inst.progdata("worduse0.wrd");
    auto b = ReadBytes(path);
    // The second record starts at 14 + 108 = 122, and its link to the next record is at 104 within
    // it.
    test::SetLe32(b, 14 + 108 + 104, 14);  // the second record points back at the first
    test::WriteBytes(path, b);
    LearnerFile f = OpenWordUse(inst.state, 0, LearnerFile::kUpdate, false);
    EXPECT_FALSE(ApplyListResults(inst.state, f, 0));
    for (const char* w : {"STAB", "STAR", "STEM"}) {
        EXPECT_EQ(Status(w), 1u) << w;
    }
    // A record that names no dictionary record stops the walk; earlier words keep their change.
    test::SetLe32(b, 14 + 108 + 104, 14 + 216);
    // The link is whole again, since 14 + 216 = 230 is where the third record starts, but the
    // second record's dictionary offset, at 88, is now 2^30. STAB goes from 1 to 2, and STEM,
    // behind the bad record, stays at 1.
    test::SetLe32(b, 14 + 108 + 88, 1u << 30);
    test::WriteBytes(path, b);
    LearnerFile g = OpenWordUse(inst.state, 0, LearnerFile::kUpdate, false);
    EXPECT_FALSE(ApplyListResults(inst.state, g, 0));
    EXPECT_EQ(Status("STAB"), 2u);
    EXPECT_EQ(Status("STEM"), 1u);
}

TEST_F(ScoringFileTest, HistoryRecordOfABee) {
    const BeeOutcome outcome{7, 10, 5, 9, 100, 2};
    EXPECT_FALSE(WriteHistoryRecord(inst.state, prompter, inst.clock, outcome));
    ASSERT_EQ(prompter.shown.size(), 1u);
    EXPECT_EQ(prompter.shown[0].text, "Unable to save your history file.");
    EXPECT_EQ(prompter.shown[0].caption, "Information.");

    ASSERT_TRUE(CreateHistory(inst.state, 3, 0, false, inst.clock));
    inst.info().SetInt(rec::automaticMode, 0, 1);
    inst.info().SetInt(rec::elementary, 0, 0);
    inst.info().SetInt(rec::intermediate, 0, 1);
    prompter.shown.clear();
    ASSERT_TRUE(WriteHistoryRecord(inst.state, prompter, inst.clock, outcome));
    EXPECT_TRUE(prompter.shown.empty());
    const auto b = ReadBytes(inst.progdata("histuse0.his"));
    const unsigned expected[] = {1, 10, 7, 5, 9, 100, 2, 2};  // offsets 2 to 16 of slot 1
    for (std::size_t i = 0; i < 8; ++i) {
        // Slot 1 starts at byte 56. The file order differs from that of BeeOutcome: its leading 7
        // and 10 are stored as 10 at offset 4 and 7 at offset 6.
        EXPECT_EQ(Le16(b, 56 + 2 + 2 * i), expected[i]) << i;
    }
    // 112 is 2 * 56, the start of the slot after the one just filled.
    EXPECT_EQ(test::Le32(b, 52), 112u);

    // More than 100 slots: warned, appended all the same.
    ASSERT_TRUE(CreateHistory(inst.state, 101, 0, false, inst.clock));
    prompter.shown.clear();
    EXPECT_TRUE(WriteHistoryRecord(inst.state, prompter, inst.clock, outcome));
    ASSERT_EQ(prompter.shown.size(), 1u);
    EXPECT_EQ(prompter.shown[0].text,
              "Your History file has to many records. A new History file is required.");
    EXPECT_EQ(prompter.shown[0].caption, "Warning!");
    EXPECT_EQ(Le16(ReadBytes(inst.progdata("histuse0.his")), 56 + 4), 10u);
}

// The answer shifts both ends by two where there is room: No turns 10-14 into 8-12. Near the
// bottom both move by what is left, so 4-22 becomes 3-21. Yes takes 10-21 to 12-23, but 6-22 goes
// straight to 12-37. At 3-3 with No or 12-37 with Yes nothing can move, and a message follows the
// question.
TEST_F(ScoringFileTest, LevelQuestion) {
    struct Case {
        Answer answer;
        int min, max;
        bool changed;
        int newMin, newMax;
        const char* message;
    } cases[] = {
        {Answer::No, 10, 14, true, 8, 12, nullptr},
        {Answer::Yes, 5, 9, true, 7, 11, nullptr},
        {Answer::Yes, 10, 21, true, 12, 23, nullptr},
        {Answer::Yes, 6, 22, true, 12, 37, nullptr},
        {Answer::No, 4, 22, true, 3, 21, nullptr},
        {Answer::No, 4, 4, true, 3, 3, nullptr},
        {Answer::Yes, 12, 37, false, 12, 37,
         "Congratulations! You have no more words to spell in this category!"},
        {Answer::No, 3, 3, false, 3, 3, "Sorry you have reached the lowest level of difficulty."},
    };
    for (const Case& c : cases) {
        ScriptedPrompter p({c.answer});
        int min = c.min;
        int max = c.max;
        EXPECT_EQ(AskLevelChange(inst.state, p, 0, min, max), c.changed) << c.min << "-" << c.max;
        EXPECT_EQ(min, c.newMin) << c.min << "-" << c.max;
        EXPECT_EQ(max, c.newMax) << c.min << "-" << c.max;
        ASSERT_FALSE(p.shown.empty());
        EXPECT_TRUE(p.shown[0].question);
        EXPECT_EQ(p.shown[0].text,
                  "If you wish to increase the level press YES. To decrease the level press NO");
        if (c.message != nullptr) {
            ASSERT_EQ(p.shown.size(), 2u);
            EXPECT_EQ(p.shown[1].text, c.message);
        }
        if (c.changed) {
            // Saved: a fresh read of the record file has the new range.
            AppState fresh;
            ASSERT_EQ(ReadStartupInfo(fresh, inst.folder.path()), 1);
            EXPECT_EQ(fresh.GetStartupInfo()->Number(rec::minLetters, 0), c.newMin);
            EXPECT_EQ(fresh.GetStartupInfo()->Number(rec::maxLetters, 0), c.newMax);
        }
    }
    // The save goes to the folder named in the record, so a folder that does not exist makes it
    // fail, and the call returns false although 10-14 has room to move. This comes last because it
    // leaves the shared record with a bad folder.
    inst.info().SetText(rec::installFolder, 0, (inst.folder.path() / "gone").string());
    ScriptedPrompter p({Answer::No});
    int min = 10;
    int max = 14;
    EXPECT_FALSE(AskLevelChange(inst.state, p, 0, min, max));
    EXPECT_EQ(p.shown.back().text, "Unable to save your config file.");
    EXPECT_EQ(p.shown.back().caption, "Warning!");
}

TEST_F(ScoringFileTest, AutomaticStartNeedsAHistoryAndAsksOnceWhenNoListCame) {
    int min = 10;
    int max = 14;
    int generated = 0;
    const auto load = [] { return true; };
    std::vector<std::pair<int, int>> ranges;
    // Captures min and max by reference, so it notes the range that AutomaticStart has set by the
    // time of each call. While generated is 0 it reports no words, and after that 6.
    const auto generate = [&] {
        ranges.emplace_back(min, max);
        return generated++ == 0 ? 0 : 6;
    };
    // Without a history file the start is refused before generate runs, so generated is still 0
    // for the next part.
    EXPECT_FALSE(AutomaticStart(inst.state, prompter, 0, min, max, load, generate));
    EXPECT_TRUE(ranges.empty());

    ASSERT_TRUE(CreateHistory(inst.state, 3, 0, false, inst.clock));
    ScriptedPrompter no({Answer::No});
    EXPECT_TRUE(AutomaticStart(inst.state, no, 0, min, max, load, generate));
    EXPECT_EQ(ranges, (std::vector<std::pair<int, int>>{{10, 14}, {8, 12}}));
    EXPECT_EQ(no.shown.size(), 1u);

    // A list at once: no question. Settings that cannot load: no list.
    no.shown.clear();
    EXPECT_TRUE(AutomaticStart(inst.state, no, 0, min, max, load, generate));
    EXPECT_TRUE(no.shown.empty());
    EXPECT_FALSE(AutomaticStart(
        inst.state, no, 0, min, max, [] { return false; }, generate));
    // No list, and the range cannot move: no second attempt.
    generated = 0;
    ranges.clear();
    min = 3;
    max = 3;
    ScriptedPrompter lowest({Answer::No});
    EXPECT_FALSE(AutomaticStart(inst.state, lowest, 0, min, max, load, generate));
    EXPECT_EQ(ranges.size(), 1u);
}

}  // namespace
}  // namespace tavimo

namespace tavimo {
namespace {

// A hostile record's numbers are held in range before any sum or difference is taken (the
// sanitizers of the test build catch an overflow).
TEST(RecordNumbers, ExtremeTextsAreHeldInRange) {
    AppState state;
    StartupInfo& info = *state.GetStartupInfo();
    // The first two texts are the ends of a 32-bit int and the third lies beyond it; Number holds
    // them within 999999 either way.
    for (const char* text : {"-2147483648", "2147483647", "99999999999999"}) {
        SCOPED_TRACE(text);
        info.SetText(rec::minLetters, 0, text);
        info.SetText(rec::maxLetters, 0, text);
        const int n = info.Number(rec::maxLetters, 0);
        EXPECT_LE(n, 999999);
        EXPECT_GE(n, -999999);
        const LevelInfo level = LevelOfRange(info.Number(rec::minLetters, 0), n);
        EXPECT_GE(level.progress, 0);
        BeeListRequest(state, 0);
    }
}

}  // namespace
}  // namespace tavimo
