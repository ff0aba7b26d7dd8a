/*
 * Runs the tool's category and reset-status commands against a small installation and checks exit
 * code, printed text and what is left on disk. AdminCategories holds the starting state: category
 * 5 with two words, one of them linked to a sound, slot 40 named Free, and one word in category 0.
 * The counts the tests expect follow from these three words, so adding a word to the rig changes
 * them.
 */
#include <gtest/gtest.h>

#include "settings/StartupInfoFile.h"
#include "support/DictionaryInstallation.h"
#include "support/RunProgram.h"

namespace tavimo {
namespace {

using test::RunAdmin;

struct AdminCategories : test::DictionaryInstallation {
    AdminCategories() {
        info().SetText(rec::categoryName, 5, "Birds");
        info().SetText(rec::categoryName, 40, "Free");
        EXPECT_TRUE(SaveStartupInfo(state));
        Add("ROBIN", 5, 11);
        Add("WREN", 5);
        Add("APPLE", 0);
    }
    std::string SavedName(int slot) {
        // Reads the record again from disk, since the tool ran in another process and info() still
        // has the old names.
        AppState other;
        EXPECT_EQ(ReadStartupInfo(other, folder.path()), 1);
        return other.GetStartupInfo()->Text(rec::categoryName, slot);
    }
};

TEST(AdminCategory, MovePrintsTheCountAndRenumbers) {
    AdminCategories inst;
    const auto r = RunAdmin(inst.folder.path(), {"category", "move", "5", "40"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "Successful   = 2.  Unsuccessful  =  0\n");
    // Once its words have moved out, slot 5 carries the name of an unused category.
    EXPECT_EQ(inst.SavedName(5), "Free");
    EXPECT_EQ(inst.SavedName(40), "Birds");
    EXPECT_EQ(inst.Fields("ROBIN").category(), 40u);
    EXPECT_EQ(inst.Fields("ROBIN").soundNumber(), 11u);
}

TEST(AdminCategory, CombineAndDelete) {
    AdminCategories inst;
    auto r = RunAdmin(inst.folder.path(), {"category", "delete", "5"});
    // WREN is deleted and ROBIN stays because of sound 11, hence one success and one failure. A
    // partial failure gives exit code 1, and category 5 keeps its name.
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.out,
              "Successful   = 1.  Unsuccessful  =  1  Failed because sound still linked = 1\n");
    EXPECT_EQ(inst.SavedName(5), "Birds");
    r = RunAdmin(inst.folder.path(), {"category", "combine", "5", "0"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    // ROBIN is the one word left to move, and its sound does not stand in the way of combine as it
    // did for delete.
    EXPECT_EQ(r.out, "Successful   = 1.  Unsuccessful  =  0\n");
    CurrentWord w;
    EXPECT_EQ(inst.Find("ROBIN", w), DictResult::Ok);
    EXPECT_EQ(inst.SavedName(5), "Free");
}

TEST(AdminCategory, NewAndRenamePrintTheRefusals) {
    AdminCategories inst;
    auto r = RunAdmin(inst.folder.path(), {"category", "new", "5", "Songs"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.out, "Use rename to change a working category\n");
    // The arguments after the slot number are joined with a space to make the name.
    r = RunAdmin(inst.folder.path(), {"category", "rename", "5", "Song", "Birds"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(inst.SavedName(5), "Song Birds");
    r = RunAdmin(inst.folder.path(), {"category", "new", "40", "Free"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.out, "You cannot name the category free \n");
}

TEST(AdminCategory, BadArgumentsFail) {
    AdminCategories inst;
    // A mistake on the command line is 2; a selection the category setup refuses is 1.
    const std::vector<std::pair<std::vector<std::string>, int>> cases = {
        {{"category", "move", "5"}, 2},
        {{"category", "move", "5", "64"}, 2},
        {{"category", "delete", "x"}, 2},
        {{"category", "delete", "0"}, 1},
        {{"category", "new", "7"}, 2},
        {{"reset-status", "--user", "10", "--level", "1"}, 2},
        {{"reset-status", "--user", "1", "--level", "3"}, 2},
        {{"reset-status", "--user", "1"}, 2},
    };
    for (const auto& [args, code] : cases) {
        const auto r = RunAdmin(inst.folder.path(), args);
        EXPECT_EQ(r.exitCode, code) << args.back();
        EXPECT_FALSE(r.err.empty()) << args.back();
    }
    // None of the refused commands may have changed the saved name.
    EXPECT_EQ(inst.SavedName(5), "Birds");
}

TEST(AdminResetStatus, PrintsTheTotals) {
    AdminCategories inst;
    const auto r = RunAdmin(inst.folder.path(), {"reset-status", "--user", "4", "--level", "2"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    // APPLE is the one Main Dictionary word; ROBIN and WREN make up the category total. The status
    // checks below show that learner 4 is reset while learner 3 keeps 1.
    EXPECT_EQ(r.out, "Main Dictionary Total = 1 :         Category Total = 2\n");
    EXPECT_EQ(inst.Fields("WREN").status(4), 2u);
    EXPECT_EQ(inst.Fields("WREN").status(3), 1u);
}

TEST(AdminResetStatus, MissingDictionaryPrintsBothMessages) {
    AdminCategories inst;
    std::filesystem::remove(inst.dictionaryPath());
    const auto r = RunAdmin(inst.folder.path(), {"reset-status", "--user", "4", "--level", "1"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.out,
              "Unable to open Dictionary files!\nError in Reset -   Retry with backup copy.\n");
}

}  // namespace
}  // namespace tavimo
