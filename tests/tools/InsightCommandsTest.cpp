/*
 * Runs the insight commands of the admin program on temporary folders and checks their exit codes
 * and printed text. The trouble, progress and make-list tests first save settings and a history to
 * disk, then play simulated bees with the answer on standard input, because the commands report on
 * what earlier bees left behind. The diff tests need no installation: both spellings are
 * arguments. Steps within a test build on each other, so a bee added or moved changes the counts
 * expected further down.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "records/HistoryFile.h"
#include "settings/StartupInfoFile.h"
#include "support/DictionaryInstallation.h"
#include "support/RunProgram.h"
#include "support/TempFolder.h"

namespace tavimo {
namespace {

using test::RunAdmin;

// std::getline drops the newlines and adds no empty entry after the last one, so the size is the
// number of printed lines.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// A learner whose bees ask the one word SEPARATE.
struct OneWordLearner : test::DictionaryInstallation {
    // The checks are EXPECT because a fatal ASSERT returns from its function, which a constructor
    // does not allow. The settings must be saved here: the program sees the folder, not the state
    // held in memory.
    OneWordLearner() {
        MakeQuickLearner(2, 1, 9);
        EXPECT_TRUE(SaveStartupInfo(state));
        EXPECT_TRUE(CreateHistory(state, 5, 2, false, clock));
        Add("SEPARATE");
    }
    // The list's draw is random; a fixed seed keeps it from ever missing the dictionary's one
    // word (an unseeded draw did, about one bee in 150).
    void Bee(const std::string& answer, bool text = false) {
        std::vector<std::string> args = {"--seed", "1", "bee", "--simulate", "--user", "2"};
        if (text) {
            args.push_back("--text");
        }
        // The newline ends the typed answer. One line is enough, since the dictionary has one word
        // to ask.
        const auto r = RunAdmin(folder.path(), args, answer + "\n");
        // A failure here returns from Bee only, and the calling test goes on, so later count
        // mismatches may be no more than its consequence.
        ASSERT_EQ(r.exitCode, 0) << r.err;
    }
};

TEST(AdminInsightCommand, TroubleProgressAndMakeListFollowTheBees) {
    OneWordLearner inst;
    auto r = RunAdmin(inst.folder.path(), {"insight", "trouble", "--user", "2"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "No trouble words in the last 20 bees.\n");
    // With nothing to put in a list make-list exits 1, while trouble reports the same state as an
    // ordinary answer with exit code 0.
    EXPECT_EQ(RunAdmin(inst.folder.path(), {"insight", "make-list", "--user", "2"}).exitCode, 1);

    // Three wrong answers in two spellings, then a right one. The last bee matters twice: it must
    // not add to the count of 3, and it is the one bee left when the look-back is cut to 1.
    inst.Bee("seperate");
    inst.Bee("seperete");
    inst.Bee("seperate");
    inst.Bee("separate");
    r = RunAdmin(inst.folder.path(), {"insight", "trouble", "--user", "2"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // The count is of wrong answers, the brackets hold each different spelling once. Patterns
    // count once per answer too: seperete has two wrong vowels, yet three answers give 3, not 4.
    EXPECT_EQ(SplitLines(r.out), (std::vector<std::string>{
                                     "Trouble words of Bo in the last 20 bees",
                                     "separate (3 times: seperate, seperete)",
                                     "Error patterns",
                                     "  vowel swapped: 3 (seperate / separate)",
                                 }));
    // Another learner has no trouble words of this one's.
    r = RunAdmin(inst.folder.path(), {"insight", "trouble", "--user", "3"});
    EXPECT_EQ(r.out, "No trouble words in the last 20 bees.\n");
    // The look-back is the learner's setting: the last bee alone was right.
    test::WriteText(inst.progdata("learner2.ini"), "[Insight]\nTroubleWordBees=1\n");
    r = RunAdmin(inst.folder.path(), {"insight", "trouble", "--user", "2"});
    EXPECT_EQ(r.out, "No trouble words in the last 1 bees.\n");
    // Without the file the look-back is 20 bees again, so the commands below run under the same
    // setting as the first ones.
    std::filesystem::remove(inst.progdata("learner2.ini"));

    r = RunAdmin(inst.folder.path(), {"insight", "progress", "--user", "2", "--csv"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::vector<std::string> csv = SplitLines(r.out);
    // A heading and one row for each of the four bees.
    ASSERT_EQ(csv.size(), 5u);
    EXPECT_EQ(csv[0].rfind("pass,when,", 0), 0u);
    for (std::size_t i = 1; i < csv.size(); ++i) {
        // pass,when,text,repeat,practice,complete,kind,score,words,...
        std::vector<std::string> f;
        std::istringstream in(csv[i]);
        for (std::string field; std::getline(in, field, ',');) {
            f.push_back(field);
        }
        // Checked before the fields are read by index. An empty field at the very end of a row
        // would not be counted, as std::getline yields nothing after a final comma.
        ASSERT_EQ(f.size(), 13u) << csv[i];
        // Rows run from the oldest bee to the newest and pass counts from 1, so it equals the row
        // index. Only row 4, the right answer, has score 1; each bee is complete and asked one
        // word.
        EXPECT_EQ(f[0], std::to_string(i));
        EXPECT_EQ(f[5], "1");
        EXPECT_EQ(f[7], i == 4 ? "1" : "0") << csv[i];
        EXPECT_EQ(f[8], "1");
    }
    r = RunAdmin(inst.folder.path(), {"insight", "progress", "--user", "2"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("Most missed words\n  separate 3\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Error patterns\n  vowel swapped: 3 (seperate / separate)\n"),
              std::string::npos)
        << r.out;

    // "Make list from trouble words", then the text-file bee asks exactly that word.
    r = RunAdmin(inst.folder.path(), {"insight", "make-list", "--user", "2"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "SEPARATE\nresult=1\n");
    r = RunAdmin(inst.folder.path(), {"bee", "--simulate", "--text", "--user", "2"}, "separate\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("You have spelt  SEPARATE   correctly"), std::string::npos) << r.out;
}

// The marks line up under the letters. In the first case the x stands in column 11 and the words
// start in column 8, so it marks index 3, the A answered as E. Two swapped letters get two marks
// but count as one letter to change.
TEST(AdminInsightCommand, DiffMarksTheAnswerAndNamesNearMisses) {
    test::TempFolder folder;
    auto r = RunAdmin(folder.path(), {"insight", "diff", "separate", "seperate"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out,
              "right:  SEPARATE\nanswer: SEPERATE\nmarks:     x\nletters to change: 1\n"
              "Near miss: one letter wrong\npatterns: vowel swapped\n");
    r = RunAdmin(folder.path(), {"insight", "diff", "wrote", "wroet"});
    EXPECT_EQ(r.out,
              "right:  WROTE\nanswer: WROET\nmarks:     ~~\nletters to change: 1\n"
              "Near miss: two letters swapped\npatterns: letters swapped\n");
    r = RunAdmin(folder.path(), {"insight", "diff", "CONTROLLED", "CONTROLED"});
    EXPECT_NE(r.out.find("Near miss: one letter missing\npatterns: undoubled consonant\n"),
              std::string::npos)
        << r.out;
    r = RunAdmin(folder.path(), {"insight", "diff", "COLOUR", "COLOR"});
    EXPECT_NE(r.out.find("Near miss: the other variety's spelling\n"), std::string::npos) << r.out;
    // Letter case is no mistake, and a right answer prints neither marks nor patterns.
    r = RunAdmin(folder.path(), {"insight", "diff", "cat", "CAT"});
    EXPECT_EQ(r.out, "Spelt right.\n");
    // A missing answer is a command line mistake, hence 2.
    EXPECT_EQ(RunAdmin(folder.path(), {"insight", "diff", "cat"}).exitCode, 2);
}

// Where spelling alone cannot tell a silent letter, the sound module's voice says whether the
// word sounds it: the U of GUESS is silent, that of DISTINGUISHING is not, and the H of HERB is
// silent in the U.S. voice only.
TEST(AdminInsightCommand, DiffNamesSilentLettersAsTheVoiceSaysTheWord) {
    test::TempFolder folder;
    auto r = RunAdmin(folder.path(), {"insight", "diff", "GUESS", "GESS"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // The dash fills the gap of the missing U, which keeps the remaining letters under their
    // partners.
    EXPECT_EQ(r.out,
              "right:  GUESS\nanswer: G-ESS\nmarks:   -\nletters to change: 1\n"
              "Near miss: one letter missing\npatterns: silent letter left out\n");
    r = RunAdmin(folder.path(), {"insight", "diff", "DISTINGUISHING", "DISTINGISHING"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // One letter is missing here as well, but no pattern fits, so the whole patterns line is
    // absent.
    EXPECT_EQ(r.out.find("patterns:"), std::string::npos) << r.out;
    const char* const silentH = "patterns: silent letter left out\n";
    // With neither option the result must match that of --uk. The two options exclude each other,
    // and giving both is a command line mistake.
    r = RunAdmin(folder.path(), {"insight", "diff", "HERB", "ERB"});
    EXPECT_EQ(r.out.find(silentH), std::string::npos) << r.out;
    r = RunAdmin(folder.path(), {"insight", "diff", "HERB", "ERB", "--uk"});
    EXPECT_EQ(r.out.find(silentH), std::string::npos) << r.out;
    r = RunAdmin(folder.path(), {"insight", "diff", "HERB", "ERB", "--us"});
    EXPECT_NE(r.out.find(silentH), std::string::npos) << r.out;
    EXPECT_EQ(RunAdmin(folder.path(), {"insight", "diff", "HERB", "ERB", "--uk", "--us"}).exitCode,
              2);
}

// The trouble words' patterns hear each word in the learner's own voice.
TEST(AdminInsightCommand, TroubleNamesSilentLettersInTheLearnersVoice) {
    test::DictionaryInstallation inst;
    inst.MakeQuickLearner(2, 1, 9);
    // The reference leads into the installation's own settings, so the two changes below reach the
    // disk with the SaveStartupInfo call. Learner 2 keeps the voice MakeQuickLearner gave.
    StartupInfo& info = inst.MakeQuickLearner(3, 1, 9);
    info.SetInt(rec::englishUK, 3, 0);
    info.SetInt(rec::englishUS, 3, 1);
    ASSERT_TRUE(SaveStartupInfo(inst.state));
    ASSERT_TRUE(CreateHistory(inst.state, 5, 2, false, inst.clock));
    ASSERT_TRUE(CreateHistory(inst.state, 5, 3, false, inst.clock));
    inst.Add("HERB");
    // Both learners give the same answer to the same word, so the voice setting is what can make
    // their reports differ.
    for (const char* user : {"2", "3"}) {
        const auto bee = RunAdmin(inst.folder.path(),
                                  {"--seed", "1", "bee", "--simulate", "--user", user}, "erb\n");
        ASSERT_EQ(bee.exitCode, 0) << bee.err;
    }
    auto r = RunAdmin(inst.folder.path(), {"insight", "trouble", "--user", "2"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // The word must be listed for learner 2 first; otherwise the missing pattern would prove
    // nothing.
    EXPECT_NE(r.out.find("herb (1 time"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("silent letter"), std::string::npos) << r.out;
    r = RunAdmin(inst.folder.path(), {"insight", "trouble", "--user", "3"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("  silent letter left out: 1 (erb / herb)\n"), std::string::npos) << r.out;
    r = RunAdmin(inst.folder.path(), {"insight", "progress", "--user", "3"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("  silent letter left out: 1 (erb / herb)\n"), std::string::npos) << r.out;
}

TEST(AdminInsightCommand, DamagedLogIsReportedNotHidden) {
    OneWordLearner inst;
    // Plain text has no SQLite header. The command must fail with a reason instead of printing
    // that there are no trouble words, which would look like a good result.
    test::WriteText(inst.progdata("progress.sqlite"), "this is not a database, not at all....");
    const auto r = RunAdmin(inst.folder.path(), {"insight", "trouble", "--user", "2"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("The answer log cannot be opened: "), std::string::npos) << r.err;
}

}  // namespace
}  // namespace tavimo
