#include <gtest/gtest.h>

#include <sstream>

#include "records/HistoryFile.h"
#include "records/WordUseFile.h"
#include "settings/StartupInfoFile.h"
#include "support/DictionaryInstallation.h"
#include "support/RunProgram.h"

namespace tavimo {
namespace {

using test::RunAdmin;

struct AdminBee : test::DictionaryInstallation {
    AdminBee() {
        StartupInfo& r = MakeQuickLearner(2, 2, 3);
        r.SetInt(rec::rippleMode, 2, 0);
        r.SetInt(rec::continuousMode, 2, 1);
        EXPECT_TRUE(SaveStartupInfo(state));
        EXPECT_TRUE(CreateHistory(state, 5, 2, false, clock));
        Add("CAT");
        Add("DOG");
    }
    // The lines of `out` whose kind is `kind`, as "T_MS TEXT".
    static std::vector<std::string> Lines(const std::string& out, const std::string& kind) {
        std::vector<std::string> lines;
        std::istringstream in(out);
        for (std::string line; std::getline(in, line);) {
            const auto a = line.find(' ');
            if (a != std::string::npos && line.compare(a + 1, kind.size() + 1, kind + " ") == 0) {
                lines.push_back(line.substr(0, a) + " " + line.substr(a + kind.size() + 2));
            }
        }
        return lines;
    }
};

// The words are drawn at random; the answer "cat" is right for one and wrong for the other.
TEST(AdminBeeCommand, SimulatedBeePrintsTimedLinesAndFinishesTheBee) {
    AdminBee inst;
    const auto r = RunAdmin(inst.folder.path(), {"bee", "--simulate", "--user", "2"}, "cat\ncat\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto displays = AdminBee::Lines(r.out, "display");
    ASSERT_GE(displays.size(), 4u);
    EXPECT_EQ(displays[0], "0 Press the start or Repeat Buttons.");
    EXPECT_EQ(displays[1], "0 Bo   get ready to spell the following... ");
    // The first word is shown at 0 and memorised from 3100; the box opens at 5200.
    EXPECT_TRUE(displays[2] == "0 CAT" || displays[2] == "0 DOG") << displays[2];
    EXPECT_EQ(displays[3], "3100 Now memorise");
    const auto boxes = AdminBee::Lines(r.out, "answerbox");
    EXPECT_NE(std::find(boxes.begin(), boxes.end(), "5200 open 5000"), boxes.end());
    EXPECT_NE(r.out.find("You have spelt  CAT   correctly"), std::string::npos);
    EXPECT_NE(r.out.find("You have spelt  DOG   incorrectly"), std::string::npos);
    EXPECT_NE(r.out.find(" display Finished.\n"), std::string::npos);
    // The transcript ends with the summary of the pass.
    const auto summary = AdminBee::Lines(r.out, "summary");
    ASSERT_EQ(summary.size(), 4u);
    EXPECT_NE(summary[0].find(" 1 out of 2"), std::string::npos);
    EXPECT_NE(summary[2].find(" DOG: you wrote CAT"), std::string::npos);

    EXPECT_EQ(inst.Fields("CAT").status(2), 2u);
    EXPECT_EQ(inst.Fields("DOG").status(2), 0u);
    LearnerFile history = OpenHistory(inst.state, 2, LearnerFile::kRead);
    HistoryRecord h;
    ASSERT_TRUE(ReadHistoryRecord(history, ReadHistoryCount(history), h));
    EXPECT_EQ(h.score, 1);
    EXPECT_EQ(h.listLength, 2);
    LearnerFile list = OpenWordUse(inst.state, 2, LearnerFile::kRead, false);
    EXPECT_EQ(ReadListState(list), list_state::kSpeltThrough);
}

// A bee that cannot make a list says so in its transcript, and its exit 1 says why.
TEST(AdminBeeCommand, NoListIsAFailureWithItsReason) {
    AdminBee inst;
    ASSERT_EQ(RunAdmin(inst.folder.path(), {"dict", "remove", "CAT", "DOG"}).exitCode, 0);
    const auto r = RunAdmin(inst.folder.path(), {"bee", "--simulate", "--user", "2"}, "cat\n");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.out.find("Unable to generate a list for you to use."), std::string::npos) << r.out;
    EXPECT_EQ(r.err, "tavimo-admin: bee: Unable to generate a list for you to use.\n");
}

// The end of input presses Stop: the bee resets and nothing lasting changes.
TEST(AdminBeeCommand, EndOfInputStops) {
    AdminBee inst;
    const auto r = RunAdmin(inst.folder.path(), {"bee", "--simulate", "--user", "2"}, "");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("display User has stopped the Spelling Bee.\n"), std::string::npos);
    const auto displays = AdminBee::Lines(r.out, "display");
    EXPECT_EQ(displays.back().substr(displays.back().find(' ') + 1),
              "Press the start or Repeat Buttons.");
    EXPECT_EQ(inst.Fields("CAT").status(2), 1u);
    LearnerFile history = OpenHistory(inst.state, 2, LearnerFile::kRead);
    EXPECT_EQ(ReadHistoryCount(history), 5);
    std::vector<HistoryRecord> used;
    ASSERT_TRUE(ReadHistoryRecords(history, true, used));
    EXPECT_TRUE(used.empty());
}

// The scratch folder a dry run names in its last line.
std::filesystem::path ScratchFolderOf(const std::string& out) {
    const std::string in = "files in ";
    const auto from = out.rfind(in);
    const auto to = out.rfind(", now removed\n");
    if (from == std::string::npos || to == std::string::npos || to < from) {
        return {};
    }
    return out.substr(from + in.size(), to - from - in.size());
}

// A dry run takes the whole bee on a copy of the installation's files (the learner's name and
// words come from them) and leaves every file of the installation as it was; the same bee
// without it keeps its results.
TEST(AdminBeeCommand, DryRunChangesNoFileOfTheInstallation) {
    AdminBee inst;
    // The lock file names whoever holds the installation, a dry run as much as any command.
    const auto contents = [&] {
        auto tree = test::TreeContents(inst.folder.path());
        tree.erase("progdata/tavimo.lock");
        return tree;
    };
    const auto before = contents();
    const auto dry = RunAdmin(
        inst.folder.path(), {"bee", "--dry-run", "--simulated-time", "--user", "2"}, "cat\ncat\n");
    ASSERT_EQ(dry.exitCode, 0) << dry.err;
    EXPECT_EQ(AdminBee::Lines(dry.out, "display").at(1),
              "0 Bo   get ready to spell the following... ");
    EXPECT_NE(dry.out.find(" display Finished.\n"), std::string::npos) << dry.out;
    EXPECT_NE(dry.out.find("dry run: nothing in " + inst.folder.path().string() + " was changed"),
              std::string::npos)
        << dry.out;
    const std::filesystem::path scratch = ScratchFolderOf(dry.out);
    ASSERT_FALSE(scratch.empty()) << dry.out;
    EXPECT_FALSE(std::filesystem::exists(scratch));
    EXPECT_EQ(contents(), before);

    const auto real =
        RunAdmin(inst.folder.path(), {"bee", "--simulated-time", "--user", "2"}, "cat\ncat\n");
    ASSERT_EQ(real.exitCode, 0) << real.err;
    EXPECT_EQ(real.out.find("dry run"), std::string::npos);
    EXPECT_NE(test::TreeContents(inst.folder.path()), before);
}

TEST(AdminBeeCommand, RefusesAMissingUser) {
    AdminBee inst;
    const auto r = RunAdmin(inst.folder.path(), {"bee", "--simulate"});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find("--user is required"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("usage: tavimo-admin bee "), std::string::npos) << r.err;
}

}  // namespace
}  // namespace tavimo
