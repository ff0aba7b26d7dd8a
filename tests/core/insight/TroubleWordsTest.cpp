/*
 * Checks how logged answers become a list of words to practise again, how progress figures are
 * totalled and how wrong answers are marked. Miss and Hit build answer rows by hand for the
 * search, while MemoryStore hands fixed passes and rows to LoadProgress, whose result is read back
 * as CSV lines. The tests that run a bee go through BeeRig in a fixed order: words are supplied,
 * the list is opened, an answerer is set, and score and display are read after Bee has run.
 */
#include "insight/TroubleWords.h"

#include <gtest/gtest.h>

#include "core/bee/BeeRig.h"
#include "insight/ProgressData.h"
#include "lists/ListRequest.h"
#include "settings/LearnerSettings.h"
#include "support/TempFolder.h"

namespace tavimo::test {
namespace {

// An empty answer stands for a miss with nothing typed: it raises the miss count but adds no
// misspelling to the printed line.
AnswerRow Miss(std::int64_t pass, const char* word, const char* answer) {
    return {pass, word, answer, false};
}
AnswerRow Hit(std::int64_t pass, const char* word) {
    return {pass, word, word, true};
}

TEST(TroubleWords, MostMissedFirstWithTheirMisspellingsUntilMasteredAgain) {
    const std::vector<AnswerRow> rows = {
        Miss(1, "SEPARATE", "SEPERATE"),
        Miss(1, "RECEIVE", "RECIEVE"),
        Hit(1, "APPLE"),
        Miss(2, "SEPARATE", "SEPERETE"),
        Miss(2, "BECAUSE", ""),
        Miss(3, "SEPARATE", "SEPERATE"),
        Miss(3, "WEDNESDAY", "WENSDAY"),
        Hit(4, "RECEIVE"),
        Miss(4, "SEPARATE", "SEPERATE"),
        // Missed once, then right in two later passes: mastered again.
        Miss(4, "FRIEND", "FREIND"),
        Hit(5, "FRIEND"),
        Hit(6, "FRIEND"),
        // Right twice in one pass (a first pass and nothing else) is not yet mastered.
        Miss(5, "BECAUSE", "BECUASE"),
        Hit(6, "BECAUSE"),
        Hit(6, "BECAUSE"),
    };
    // BECAUSE shows two rules: its misses in passes 2 and 5 count as 2 although the empty answer
    // gives no spelling, and its two hits in pass 6 count as one pass, so it stays. SEPARATE has
    // four misses but two misspellings, since SEPERATE came three times and is shown once. APPLE
    // was not missed and is left out.
    const std::vector<TroubleWord> words = FindTroubleWords(rows);
    std::vector<std::string> lines;
    for (const TroubleWord& w : words) {
        lines.push_back(TroubleWordLine(w));
    }
    // WEDNESDAY and RECEIVE both have one miss; WEDNESDAY, missed in pass 3, comes before RECEIVE,
    // missed in pass 1. RECEIVE was right in one later pass, which is not enough to drop it.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "separate (4 times: seperate, seperete)",
                         "because (2 times: becuase)",
                         "wednesday (1 time: wensday)",
                         "receive (1 time: recieve)",
                     }));
    EXPECT_EQ(TroubleWordLine({"DRESS", 2, {}}), "dress (2 times: no answer)");
}

TEST(TroubleWords, MakeListWritesTheTextWordUseFileOfKindSix) {
    BeeRig rig;
    rig.Words({"SEPARATE", "RECEIVE", "BECAUSE", "APPLE"});
    // The counts run 4, 1, 2, so the order checked below shows that the list keeps the order it is
    // given and does not sort by misses again.
    const std::vector<TroubleWord> words = {
        {"SEPARATE", 4, {}}, {"RECEIVE", 1, {}}, {"BECAUSE", 2, {}}};
    ASSERT_EQ(MakeTroubleWordsList(rig.inst.state, words), 1);
    EXPECT_TRUE(rig.inst.state.TextListReady);
    LearnerFile f = OpenWordUse(rig.inst.state, 0, LearnerFile::kRead, true);
    WordUseHeader header;
    ASSERT_TRUE(ReadWordUseHeaderFields(f, header));
    EXPECT_EQ(header.listKind, list_kind::kTextFile);
    EXPECT_EQ(header.state, list_state::kNewTextList);
    std::vector<std::string> listed;
    for (const WordUseRecord& r : rig.List(true)) {
        listed.push_back(r.word);
    }
    EXPECT_EQ(listed, (std::vector<std::string>{"SEPARATE", "RECEIVE", "BECAUSE"}));

    // The text-file bee then practises exactly those words.
    rig.Open(true);
    // Each answer repeats the word asked, so the score equals the number of words practised: 3,
    // although the rig was given four.
    rig.answerer = [](const std::string& w) { return w; };
    rig.Bee({});
    EXPECT_EQ(rig.engine->score(), 3);
    EXPECT_FALSE(rig.When("display", "APPLE"));

    // Having no words gives 14 and also clears the ready flag left by the earlier success, so the
    // previous list no longer counts as ready.
    EXPECT_EQ(MakeTroubleWordsList(rig.inst.state, {}), 14);
    EXPECT_FALSE(rig.inst.state.TextListReady);
}

TEST(TroubleWords, LookBackSettingComesFromTheLearnersFileWithDefaults) {
    LearnerInstallation inst;
    EXPECT_EQ(TroubleWordBees(inst.state, 3), kDefaultTroubleWordBees);
    EXPECT_EQ(LearnerSettingsPath(inst.state.DataFolder(), 3), inst.progdata("learner3.ini"));
    // Section and key match in either case, and blanks around the equals sign are allowed. A value
    // of 0, trailing characters as in 5x, or the key under another section gives the default of
    // 20.
    for (auto [text, expected] : {std::pair{"[Insight]\nTroubleWordBees=5\n", 5},
                                  {"[insight]\ntroublewordbees = 40\n", 40},
                                  {"[Insight]\nTroubleWordBees=0\n", 20},
                                  {"[Insight]\nTroubleWordBees=5x\n", 20},
                                  {"[Other]\nTroubleWordBees=5\n", 20}}) {
        WriteText(inst.progdata("learner3.ini"), text);
        EXPECT_EQ(TroubleWordBees(inst.state, 3), expected) << text;
    }
}

// A store in memory for the progress figures.
class MemoryStore final : public AnswerStore {
  public:
    void BeginPass(const LoggedPass&) override {}
    void AddAnswer(const LoggedAnswer&) override {}
    bool EndPass(bool, int) override { return false; }
    bool PassOpen() const override { return false; }
    bool RecentAnswers(int, int, std::vector<AnswerRow>& out) override {
        out = recent;
        return true;
    }
    bool Passes(int, std::vector<LoggedPass>& out) override {
        out = passes;
        return true;
    }
    bool MostMissed(int, int, std::vector<MissCount>& out) override {
        out = {{"SEPARATE", 3}};
        return true;
    }
    // One entry per mastered word, holding the pass in which it was mastered: two words in pass 2
    // and one in pass 3.
    bool MasteredAt(int, std::vector<std::int64_t>& out) override {
        out = {2, 2, 3};
        return true;
    }
    std::vector<LoggedPass> passes;
    std::vector<AnswerRow> recent;
};

TEST(Progress, PassesCarryTheWordsMasteredByTheirEnd) {
    MemoryStore store;
    // The fields stand in another order than the CSV columns. In pass 3 the values true, 1, 6, 1,
    // 4, 7 are text bee, repeat, list kind, level and the two letter limits; practice, complete,
    // score and words follow.
    store.passes = {{1, 0, "2026-01-01 10:00:00", false, 0, 1, 0, 3, 6, false, true, 4, 6},
                    {2, 0, "2026-01-02 10:00:00", false, 0, 1, 0, 4, 7, false, true, 6, 6},
                    {3, 0, "2026-01-03 10:00:00", true, 1, 6, 1, 4, 7, false, false, 1, 2}};
    store.recent = {Miss(3, "SEPARATE", "SEPERATE")};
    ProgressData data;
    ASSERT_TRUE(LoadProgress(store, 0, 20, data));
    // The last column is a running total of the MasteredAt entries up to that pass: 0, then 2,
    // then 2 + 1 = 3.
    EXPECT_EQ(ProgressCsv(data),
              (std::vector<std::string>{
                  "pass,when,text bee,repeat,practice,complete,list kind,score,words,level,"
                  "min letters,max letters,words mastered",
                  "1,2026-01-01 10:00:00,0,0,0,1,1,4,6,0,3,6,0",
                  "2,2026-01-02 10:00:00,0,0,0,1,1,6,6,0,4,7,2",
                  "3,2026-01-03 10:00:00,1,1,0,0,6,1,2,1,4,7,3",
              }));
    EXPECT_EQ(data.mostMissed.size(), 1u);
    // SEPERATE has an E where SEPARATE has an A, so the one recent miss counts as a swapped vowel.
    EXPECT_EQ(data.patterns.entries[static_cast<std::size_t>(ErrorPattern::VowelSwapped)].count, 1);
}

TEST(BeeMarks, WrongAnswerIsMarkedAndANearMissNamedWhileMarkingStays) {
    BeeRig rig;
    rig.Words({"SEPARATE", "COLOUR", "TOMORROW", "APPLE"});
    rig.Open();
    rig.answerer = [](const std::string& w) {
        if (w == "SEPARATE") {
            return std::string("seperate");
        }
        if (w == "COLOUR") {
            return std::string("color");
        }
        return w == "TOMORROW" ? std::string("tommorow") : w;
    };
    rig.Bee({});
    EXPECT_EQ(rig.engine->score(), 1);
    std::vector<std::string> marks = rig.Texts("marks");
    // Sorting keeps the check independent of the order in which the bee asks its words.
    std::sort(marks.begin(), marks.end());
    // The bracketed signs line up with the letters: x for a wrong letter, - for a missing one, +
    // for an extra one. A dash fills the gap in whichever spelling is shorter at that place.
    // TOMMOROW has both an extra M and a missing R, so it gets marks but no near miss note.
    EXPECT_EQ(marks, (std::vector<std::string>{
                         "COLO-R for COLOUR [    -] Near miss: the other variety's spelling",
                         "SEPERATE for SEPARATE [   x] Near miss: one letter wrong",
                         "TOMMOR-OW for TOM-ORROW [   +  -]",
                     }));
    EXPECT_TRUE(rig.When("display", "You have spelt  COLOUR   incorrectly"));
}

}  // namespace
}  // namespace tavimo::test
