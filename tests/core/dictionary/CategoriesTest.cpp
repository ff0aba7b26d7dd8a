/*
 * Runs the category operations (new, rename, move, combine, delete) against an installation on
 * disk and checks the returned outcome, the prompts shown and the state left behind. A category is
 * a numbered slot whose name lives in the startup record, while its words carry the slot number in
 * the dictionary file, so an operation may have to change both. The tests name the slots first,
 * then add words, then call the operation with a scripted prompter. Names are afterwards reread
 * from disk and words looked up again. The failure cases check that a slot keeps its name when its
 * words could not all be handled.
 */
#include "dictionary/Categories.h"

#include <gtest/gtest.h>

#include "settings/StartupInfoFile.h"
#include "support/DictionaryInstallation.h"
#include "support/ScriptedPrompter.h"

namespace tavimo {
namespace {

// Name reads the record in memory and SavedName the one on disk, so a test can tell a change that
// was saved from one that was not.
struct CategoryInstallation : test::DictionaryInstallation {
    CategoryInstallation() { EXPECT_TRUE(SaveStartupInfo(state)); }
    std::string Name(int slot) { return info().Text(rec::categoryName, slot); }
    // Sets the name in memory and in the record file.
    void SetName(int slot, std::string_view name) {
        // Memory and file must agree before the operation runs; otherwise a SavedName check after
        // a refusal would compare against an older name.
        info().SetText(rec::categoryName, slot, name);
        EXPECT_TRUE(SaveStartupInfo(state));
    }
    // The name as saved in the record file.
    std::string SavedName(int slot) {
        // A fresh AppState is filled from the file alone, so nothing still held in the fixture's
        // own state can leak into the answer.
        AppState other;
        EXPECT_EQ(ReadStartupInfo(other, folder.path()), 1);
        return other.GetStartupInfo()->Text(rec::categoryName, slot);
    }
};

TEST(Categories, NewAndRenameCheckTheName) {
    // slotName is what slot 9 holds before the call, and "Free" marks an unused slot. The length
    // limit is tested on both sides: A to X is 24 characters and is stored, A to Y is 25 and is
    // refused. An empty name and "Main Dictionary" give the same message.
    struct Case {
        const char* name;
        bool rename;
        const char* slotName;
        const char* typed;
        const char* message;  // nullptr: the name is stored
    } cases[] = {
        {"new on a working slot", false, "Music", "Songs",
         "Use rename to change a working category"},
        {"new named free", false, "Free", "Free", "You cannot name the category free "},
        {"new empty", false, "Free", "", "Category must have at least one character"},
        {"new main", false, "Free", "Main Dictionary", "Category must have at least one character"},
        {"new 25 characters", false, "Free", "ABCDEFGHIJKLMNOPQRSTUVWXY",
         "Category name between 1 and 24 characters"},
        {"new 24 characters", false, "Free", "ABCDEFGHIJKLMNOPQRSTUVWX", nullptr},
        {"new", false, "Free", "Songs", nullptr},
        {"rename 25 characters", true, "Music", "ABCDEFGHIJKLMNOPQRSTUVWXY",
         "Category name between 1 and 24 characters"},
        {"rename a free slot", true, "Free", "Songs", "You cannot rename a free category"},
        {"rename to free", true, "Music", "Free", "You cannot name the category free "},
        {"rename", true, "Music", "Songs", nullptr},
    };
    for (const Case& c : cases) {
        // Each case gets its own installation, so a name stored by one row cannot be the starting
        // state of the next.
        CategoryInstallation inst;
        inst.SetName(9, c.slotName);
        test::ScriptedPrompter prompter;
        const CategoryOutcome outcome = c.rename ? RenameCategory(inst.state, prompter, 9, c.typed)
                                                 : NewCategory(inst.state, prompter, 9, c.typed);
        if (c.message == nullptr) {
            EXPECT_EQ(outcome, CategoryOutcome::Changed) << c.name;
            EXPECT_TRUE(prompter.shown.empty()) << c.name;
            EXPECT_EQ(inst.SavedName(9), c.typed) << c.name;
        } else {
            EXPECT_EQ(outcome, CategoryOutcome::Refused) << c.name;
            // ASSERT, not EXPECT: with no prompt shown, shown[0] below would read past the end of
            // the list.
            ASSERT_EQ(prompter.shown.size(), 1u) << c.name;
            EXPECT_EQ(prompter.shown[0].text, c.message) << c.name;
            EXPECT_EQ(prompter.shown[0].caption, "Information.") << c.name;
            EXPECT_EQ(inst.SavedName(9), c.slotName) << c.name;
        }
    }
}

TEST(Categories, SlotZeroAndOutOfRangeSelectionsDoNothing) {
    CategoryInstallation inst;
    test::ScriptedPrompter prompter;
    EXPECT_EQ(NewCategory(inst.state, prompter, 0, "X"), CategoryOutcome::Ignored);
    EXPECT_EQ(RenameCategory(inst.state, prompter, 64, "X"), CategoryOutcome::Ignored);
    EXPECT_EQ(MoveCategory(inst.state, prompter, 0, 40, "Main Dictionary"),
              CategoryOutcome::Ignored);
    // The slot's real name is passed so that the edit text matches; the call is ignored because
    // source and destination are both 5.
    EXPECT_EQ(MoveCategory(inst.state, prompter, 5, 5, inst.Name(5)), CategoryOutcome::Ignored);
    EXPECT_EQ(CombineCategories(inst.state, prompter, 0, 5, "Main Dictionary"),
              CategoryOutcome::Ignored);
    EXPECT_EQ(DeleteCategory(inst.state, prompter, 0, "Main Dictionary"), CategoryOutcome::Ignored);
    // Ignored is silent, unlike Refused, which shows a message.
    EXPECT_TRUE(prompter.shown.empty());
}

TEST(Categories, MoveGivesEveryWordTheNewNumberWithStatusesAndSounds) {
    CategoryInstallation inst;
    inst.SetName(5, "Birds");
    inst.SetName(40, "Free");
    inst.Add("ROBIN", 5, 11);
    inst.Add("WREN", 5);
    inst.Add("ZZZ", 5);  // bucket ZZ, which the whole-table walk leaves out
    inst.Add("OWL", 6);
    {
        auto file = DictionaryFile::Open(inst.state);
        CurrentWord w;
        std::uint32_t at = 0;
        // WREN has a category other than 0, so a hit is FoundInCategory, not Ok. The offset put in
        // `at` tells WriteCurrentStatus which record to write.
        ASSERT_EQ(FindWord(*file, w, "WREN", &at), DictResult::FoundInCategory);
        // Both values differ from the 1 that untouched user 0 reads after the move, so a move that
        // gave all users one status would fail below.
        w.setStatus(3, 3);
        w.setStatus(9, 0);
        ASSERT_TRUE(WriteCurrentStatus(*file, w, at));
    }
    test::ScriptedPrompter prompter;
    EXPECT_EQ(MoveCategory(inst.state, prompter, 5, 40, "Birds"), CategoryOutcome::Changed);
    ASSERT_EQ(prompter.shown.size(), 2u);
    EXPECT_EQ(prompter.shown[0].text, "Are you sure? \r\n Yes to continue.");
    EXPECT_EQ(prompter.shown[0].caption, "Move dictionary category.");
    // ROBIN, WREN and ZZZ make the 3; OWL is in category 6 and is not counted.
    EXPECT_EQ(prompter.shown[1].text, "Successful   = 3.  Unsuccessful  =  0");
    EXPECT_EQ(prompter.shown[1].caption, "Dictionary Count.");
    EXPECT_EQ(inst.SavedName(5), "Free");
    EXPECT_EQ(inst.SavedName(40), "Birds");

    const CurrentWord robin = inst.Fields("ROBIN");
    EXPECT_EQ(robin.category(), 40u);
    EXPECT_EQ(robin.soundNumber(), 11u);
    EXPECT_EQ(robin.soundOn(), 1u);
    const CurrentWord wren = inst.Fields("WREN");
    EXPECT_EQ(wren.category(), 40u);
    EXPECT_EQ(wren.status(3), 3u);
    EXPECT_EQ(wren.status(9), 0u);
    EXPECT_EQ(wren.status(0), 1u);
    EXPECT_EQ(inst.Fields("ZZZ").category(), 40u);
    EXPECT_EQ(inst.Fields("OWL").category(), 6u);
}

// Move wants a used source and a free destination, while combine also refuses a free destination.
// Slot 6 is used and slot 7 free, and each call has its own prompter so that back() is that call's
// message.
TEST(Categories, MoveNeedsAUsedSourceAndAFreeDestination) {
    CategoryInstallation inst;
    inst.SetName(5, "Birds");
    inst.SetName(6, "Fish");
    inst.SetName(7, "Free");
    test::ScriptedPrompter p1;
    EXPECT_EQ(MoveCategory(inst.state, p1, 5, 6, "Birds"), CategoryOutcome::Refused);
    EXPECT_EQ(p1.shown.back().text, "The destination category must be free");
    test::ScriptedPrompter p2;
    EXPECT_EQ(MoveCategory(inst.state, p2, 7, 8, "Free"), CategoryOutcome::Refused);
    EXPECT_EQ(p2.shown.back().text, "Cannot move or combine a free category");
    test::ScriptedPrompter p3;
    EXPECT_EQ(CombineCategories(inst.state, p3, 5, 7, "Birds"), CategoryOutcome::Refused);
    EXPECT_EQ(p3.shown.back().text, "Cannot move or combine a free category");
}

TEST(Categories, CombineIntoTheMainDictionaryMovesTheWordsToTheMainTable) {
    CategoryInstallation inst;
    inst.SetName(7, "Tools");
    inst.Add("HAMMER", 7, 3);
    inst.Add("SAW", 7);
    inst.Add("APPLE", 0);
    test::ScriptedPrompter prompter;
    EXPECT_EQ(CombineCategories(inst.state, prompter, 7, 0, "Tools"), CategoryOutcome::Changed);
    EXPECT_EQ(prompter.shown.front().caption, "Combine  dictionary categories.");
    // HAMMER and SAW are counted; APPLE was in the main dictionary already.
    EXPECT_EQ(prompter.shown.back().text, "Successful   = 2.  Unsuccessful  =  0");
    CurrentWord w;
    // Ok instead of FoundInCategory shows that the word is now found as a main dictionary word.
    EXPECT_EQ(inst.Find("HAMMER", w), DictResult::Ok);
    EXPECT_EQ(w.category(), 0u);
    EXPECT_EQ(w.soundNumber(), 3u);
    EXPECT_EQ(inst.Find("SAW", w), DictResult::Ok);
    EXPECT_EQ(inst.SavedName(7), "Free");
    EXPECT_EQ(inst.SavedName(0), "Main Dictionary");
}

TEST(Categories, DeleteKeepsWordsWithSoundsAndTheName) {
    CategoryInstallation inst;
    inst.SetName(3, "Animals");
    const char* plain[] = {"BEAR", "BOAR", "CALF", "DEER", "FOAL",
                           "GOAT", "HARE", "LAMB", "MOLE", "ZZZ"};
    for (const char* w : plain) {
        inst.Add(w, 3);
    }
    inst.Add("CAMEL", 3, 1);
    inst.Add("HORSE", 3, 2);
    inst.Add("PLUM", 4);
    test::ScriptedPrompter prompter;
    EXPECT_EQ(DeleteCategory(inst.state, prompter, 3, "Animals"), CategoryOutcome::WordsFailed);
    EXPECT_EQ(prompter.shown.front().caption, "Delete  dictionary category.");
    // Twelve words are in category 3: the ten plain ones go, CAMEL and HORSE stay because of their
    // sounds. Words already deleted are not restored when others fail.
    EXPECT_EQ(prompter.shown.back().text,
              "Successful   = 10.  Unsuccessful  =  2  Failed because sound still linked = 2");
    // The slot keeps its name because two words still carry its number.
    EXPECT_EQ(inst.SavedName(3), "Animals");
    CurrentWord w;
    for (const char* gone : plain) {
        EXPECT_EQ(inst.Find(gone, w), DictResult::NotFound) << gone;
    }
    // CALF was deleted from the same CA bucket, so this also shows that the chain still reaches
    // CAMEL.
    EXPECT_EQ(inst.Find("CAMEL", w), DictResult::FoundInCategory);
    EXPECT_EQ(inst.Find("PLUM", w), DictResult::FoundInCategory);
}

TEST(Categories, DeleteOfACategoryWithoutSoundsFreesIt) {
    CategoryInstallation inst;
    inst.SetName(3, "Animals");
    inst.Add("BEAR", 3);
    test::ScriptedPrompter prompter;
    EXPECT_EQ(DeleteCategory(inst.state, prompter, 3, "Animals"), CategoryOutcome::Changed);
    EXPECT_EQ(inst.SavedName(3), "Free");
}

TEST(Categories, NoOrAChangedEditTextDoesNothing) {
    CategoryInstallation inst;
    inst.SetName(3, "Animals");
    inst.Add("BEAR", 3);
    test::ScriptedPrompter no({Answer::No});
    EXPECT_EQ(DeleteCategory(inst.state, no, 3, "Animals"), CategoryOutcome::Cancelled);
    // The default prompter lets the other deletes go ahead, so here it is the text "Animal",
    // differing from the slot's name "Animals", that cancels.
    test::ScriptedPrompter edited;
    EXPECT_EQ(DeleteCategory(inst.state, edited, 3, "Animal"), CategoryOutcome::Cancelled);
    EXPECT_EQ(edited.shown.size(), 1u);
    CurrentWord w;
    EXPECT_EQ(inst.Find("BEAR", w), DictResult::FoundInCategory);
    EXPECT_EQ(inst.Name(3), "Animals");
}

TEST(Categories, DamagedDictionaryKeepsTheCategory) {
    CategoryInstallation inst;
    inst.SetName(5, "Birds");
    inst.SetName(40, "Free");
    inst.Add("ROBIN", 5);
    auto bytes = test::ReadBytes(inst.dictionaryPath());
    const std::uint32_t categoryTable = test::Le32(bytes, 4);
    // Buckets go by the first two letters, counted from A = 0: R is 17 and O is 14, so RO is 17 *
    // 26 + 14 = 456, and its four-byte slot lies 1824 bytes into the category table.
    const std::uint32_t robin = test::Le32(bytes, categoryTable + 4 * (17 * 26 + 14));  // RO
    // A record begins with the link to the next one, so writing its own offset there makes a chain
    // without an end.
    test::SetLe32(bytes, robin, robin);  // a chain that comes back on itself
    test::WriteBytes(inst.dictionaryPath(), bytes);
    test::ScriptedPrompter prompter;
    EXPECT_EQ(MoveCategory(inst.state, prompter, 5, 40, "Birds"), CategoryOutcome::WordsFailed);
    EXPECT_EQ(prompter.shown.back().caption, "Dictionary Count.");
    // Neither name moves after a failed walk, so the slot number stored in ROBIN still belongs to
    // "Birds".
    EXPECT_EQ(inst.SavedName(5), "Birds");
    EXPECT_EQ(inst.SavedName(40), "Free");
}

TEST(Categories, MissingDictionaryIsReported) {
    CategoryInstallation inst;
    inst.SetName(5, "Birds");
    std::filesystem::remove(inst.dictionaryPath());
    test::ScriptedPrompter prompter;
    // -1 sets a dictionary that could not be opened apart from a count of words.
    EXPECT_EQ(MoveWords(inst.state, prompter, 5, 0, kMoveWordsToCategory), -1);
    EXPECT_EQ(prompter.Texts(), std::vector<std::string>{"Unable to open dictionary files."});
    test::ScriptedPrompter p2;
    EXPECT_EQ(CombineCategories(inst.state, p2, 5, 0, "Birds"), CategoryOutcome::WordsFailed);
    EXPECT_EQ(inst.Name(5), "Birds");
}

TEST(Categories, SetupStartsInTheUsersCategory) {
    CategoryInstallation inst;
    inst.info().SetInt(rec::currentCategory, 0, 12);
    EXPECT_EQ(CategorySetupStart(inst.state), 12);
    // 70 is past the last slot, so the start falls back to 0, and the stored number is reset to 0
    // as well.
    inst.info().SetInt(rec::currentCategory, 0, 70);
    EXPECT_EQ(CategorySetupStart(inst.state), 0);
    EXPECT_EQ(inst.info().Int(rec::currentCategory, 0), 0);
}

}  // namespace
}  // namespace tavimo
