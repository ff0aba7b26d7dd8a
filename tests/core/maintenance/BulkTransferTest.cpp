// The bulk transfer over a text: the word scan, the eight counts, every report line and the
// summary, the settings and their repair.
#include <gtest/gtest.h>

#include "maintenance/BulkTransfer.h"
#include "support/DictionaryInstallation.h"
#include "support/ScriptedPrompter.h"

namespace tavimo {
namespace {

// Names categories 4 and 5 and makes 5 the current one, so Run transfers into "5 year old" and
// words stored under 4 are reported as coming from "Animals".
struct TransferRig : test::DictionaryInstallation {
    TransferRig() {
        info().SetText(rec::categoryName, 4, "Animals");
        info().SetText(rec::categoryName, 5, "5 year old");
        info().SetInt(rec::currentCategory, 0, 5);
    }
    BulkTransferOutcome Run(std::string_view text, BulkTransferSettings settings = {}) {
        return BulkTransfer(state, prompter, text, settings);
    }
    test::ScriptedPrompter prompter;
};

// Builds the closing block of a report from counts given in label order. There are nine labels, so
// a caller must not pass more than nine values; the tests pass all nine, the total last. The
// result is compared character for character, so each label must be spelled as the report spells
// it.
std::string Summary(std::initializer_list<int> counts) {
    const char* labels[] = {
        "Successfully transferred           = ", "Unsuccessful                       = ",
        "Already in the dictionary          = ", "Moved word to required category    = ",
        "Unable to move words               = ", "Bad word input error               = ",
        "Error occurred transferring        = ", "Sound linked to word - not moved!  = ",
        "Word count total                   = "};
    std::string out = "\r\nBulk tranfer results:-\r\n";
    int i = 0;
    for (int c : counts) {
        out += std::string(labels[i++]) + std::to_string(c) + "\r\n";
    }
    return out;
}

TEST(BulkTransfer, ExampleLineGivesItsWordsInTheCaseOfTheText) {
    TransferRig rig;
    // The apostrophe ends "cat" and leaves "s" as a word of its own, the byte E9 stays inside its
    // word, and "2006" yields no word. That makes four words: two stored, two failed.
    const BulkTransferOutcome out = rig.Run("The cat's caf\xE9, 2006\r\n");
    EXPECT_EQ(out.result, kBulkTransferDone);
    EXPECT_EQ(out.report,
              "Report on bulk transfer of words to 5 year old category\r\n"
              "Transferred to dictionary ok       = The\r\n"
              "Transferred to dictionary ok       = cat\r\n"
              "Failed to transfer word            = s\r\n"
              "Failed to transfer word            = caf\xE9\r\n" +
                  Summary({2, 2, 0, 0, 0, 0, 0, 0, 4}));
    // The report shows the word as typed, but it is looked up in capitals.
    const CurrentWord cat = rig.Fields("CAT");
    EXPECT_EQ(cat.category(), 5);
    EXPECT_EQ(cat.language(), 3);
    EXPECT_EQ(cat.userMark(), 1);
}

TEST(BulkTransfer, WordsAlreadyStoredStayOrMoveByTheSettings) {
    TransferRig rig;
    rig.Add("TIGER", 4);
    rig.Add("HORSE", 4, 17);
    rig.Add("LION", 0);
    // New: left where they are.
    BulkTransferOutcome out = rig.Run("tiger horse");
    EXPECT_NE(out.report.find("Already in dictionary              = tiger\r\n"), std::string::npos);
    EXPECT_EQ(out.counts.alreadyPresent, 2u);
    EXPECT_EQ(rig.Fields("TIGER").category(), 4);

    // All with the lock: the word with a sound stays; the others move.
    BulkTransferSettings all{1, 2, 1};
    // The summary ends with moved 2, sound linked 1, total 3, so a word held back by the lock
    // still counts in the total. LION comes from category 0, which the report calls Main
    // Dictionary.
    out = rig.Run("tiger horse lion", all);
    EXPECT_EQ(out.report,
              "Report on bulk transfer of words to 5 year old category\r\n"
              "Moved to category ok               = tiger\r\n"
              "Word moved from Animals category\r\n"
              "Sound connected to word            = horse\r\n"
              "Moved to category ok               = lion\r\n"
              "Word moved from Main Dictionary category\r\n" +
                  Summary({0, 0, 0, 2, 0, 0, 0, 1, 3}));
    EXPECT_EQ(rig.Fields("HORSE").category(), 4);
    EXPECT_EQ(rig.Fields("LION").category(), 5);

    // Without the lock it moves with its sound.
    all.lockSounded = 0;
    out = rig.Run("horse", all);
    EXPECT_EQ(out.counts.moved, 1u);
    const CurrentWord horse = rig.Fields("HORSE");
    EXPECT_EQ(horse.category(), 5);
    EXPECT_EQ(horse.soundNumber(), 17);
}

TEST(BulkTransfer, ScanStopsAfterTwoThousandWordsAndSkipsLongRuns) {
    TransferRig rig;
    // This run of 40 letters is neither reported nor counted, so it takes none of the 2,000
    // places.
    std::string text(40, 'q');
    text += "\r\n";
    for (int i = 0; i < 2500; ++i) {
        // Writes i as W plus three base-26 letters, so no word repeats. For i = 1999, 1999 / 676 =
        // 2 gives C, 76 % 26 = 24 gives Y and 1999 % 26 = 23 gives X: WCYX, the 2,000th word.
        text += std::string{'W', char('A' + i / 676), char('A' + i / 26 % 26), char('A' + i % 26)};
        text += i % 10 == 9 ? "\r\n" : " ";
    }
    const BulkTransferOutcome out = rig.Run(text);
    EXPECT_EQ(out.counts.transferred, 2000u);
    EXPECT_EQ(out.counts.Total(), 2000u);
    EXPECT_EQ(out.report.find("qqq"), std::string::npos);
    CurrentWord w;
    EXPECT_EQ(rig.Find("WCYX", w), DictResult::FoundInCategory);  // word 2,000
    EXPECT_EQ(rig.Find("WCYY", w), DictResult::NotFound);         // word 2,001
}

TEST(BulkTransfer, NoTextAndNoDictionaryEndEarly) {
    TransferRig rig;
    BulkTransferOutcome out = rig.Run("");
    EXPECT_EQ(out.result, kBulkTransferNoText);
    EXPECT_EQ(out.report, "Unable to find any words to include in the dictionary");
    // This time the text holds a word, so the run gets as far as opening the dictionary. The
    // single prompt checked below also shows that the run before it prompted nothing.
    std::filesystem::remove(rig.dictionaryPath());
    out = rig.Run("apple");
    EXPECT_EQ(out.result, kBulkTransferNoDictionary);
    EXPECT_EQ(out.report, "");
    EXPECT_EQ(rig.prompter.Texts(), std::vector<std::string>{"Unable to open dictionary files."});
}

TEST(BulkTransfer, SettingsAreReadWrittenAndRepaired) {
    test::TempFolder dir;
    const SettingsFile file(dir / "Tvmix.ini");
    EXPECT_FALSE(ReadBulkTransferSettings(file));
    ASSERT_TRUE(WriteBulkTransferSettings(file, {1, 0, 0}));
    EXPECT_EQ(test::ReadText(dir / "Tvmix.ini"),
              "[Bulk Editor settings]\r\nBulk Editor transfer type=All\r\nLanguage=UK\r\n"
              "Lock words linked to sounds=No\r\n");
    EXPECT_EQ(ReadBulkTransferSettings(file), (BulkTransferSettings{1, 0, 0}));
    // One language that is not accepted makes the whole read fail, though the other two entries
    // are still valid.
    ASSERT_TRUE(file.WriteString("Bulk Editor settings", "Language", "Welsh"));
    EXPECT_FALSE(ReadBulkTransferSettings(file));
    // The repair returns the defaults and also writes them over the good entries: the transfer
    // type goes from All back to New.
    EXPECT_EQ(LoadBulkTransferSettingsRepairing(file), BulkTransferSettings{});
    EXPECT_EQ(ReadBulkTransferSettings(file), BulkTransferSettings{});
    EXPECT_EQ(file.GetString("Bulk Editor settings", "Bulk Editor transfer type", ""), "New");
}

}  // namespace
}  // namespace tavimo
