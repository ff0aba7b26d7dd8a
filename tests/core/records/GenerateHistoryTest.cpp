/*
 * Checks how a user's history file is made anew with a chosen number of records. GenerateHistory
 * reads the number from typed text, refuses it or warns about lost records, then creates the file
 * and reports the outcome through the prompter. The tests follow that order and compare the
 * returned result, the messages and the bytes on disk. The history functions are used directly to
 * prepare a file and to read back what survived.
 */
#include <gtest/gtest.h>

#include <vector>

#include "records/GenerateHistory.h"
#include "records/HistoryFile.h"
#include "support/LearnerInstallation.h"
#include "support/ScriptedPrompter.h"

namespace tavimo {
namespace {

using test::LearnerInstallation;
using test::ReadBytes;
using test::ScriptedPrompter;

// A file takes 56 bytes for the header and 56 for each record, so 3 records give 56 * 4 = 224.
// Leading blanks and trailing letters are ignored, so "  20x" counts as 20. Of "0000000000020" the
// first 12 characters read as 2, which is below the minimum.
TEST(GenerateHistoryTest, NumberOfRecordsMustBeThreeToOneHundred) {
    struct Case {
        const char* text;
        GenerateResult result;
        std::size_t size;
    } cases[] = {
        {"2", GenerateResult::OutOfRange, 0},
        {"101", GenerateResult::OutOfRange, 0},
        {"abc", GenerateResult::OutOfRange, 0},
        {"", GenerateResult::OutOfRange, 0},
        {"3", GenerateResult::Created, 224},
        {"100", GenerateResult::Created, 56 * 101},
        {"  20x", GenerateResult::Created, 56 * 21},
        {"0000000000020", GenerateResult::OutOfRange, 0},  // only 12 characters are read
    };
    for (const Case& c : cases) {
        LearnerInstallation inst;
        // The current user selects the file, here histuse4.his.
        inst.state.SetCurrentUser(4);
        ScriptedPrompter prompter({Answer::Ok});
        EXPECT_EQ(GenerateHistory(inst.state, prompter, inst.clock, c.text, false), c.result)
            << c.text;
        const auto path = inst.progdata("histuse4.his");
        EXPECT_EQ(ReadBytes(path).size(), c.size) << c.text;
        ASSERT_FALSE(prompter.shown.empty());
        EXPECT_EQ(prompter.shown.back().caption,
                  c.result == GenerateResult::Created ? "Success!" : "Warning!");
        if (c.result == GenerateResult::Created) {
            EXPECT_EQ(prompter.shown[0].text,
                      "Some of your history records could be lost if you continue...");
            EXPECT_EQ(prompter.shown.back().text, "Successful history file creation");
        } else {
            EXPECT_EQ(prompter.shown.size(), 1u);  // no question after a refusal
        }
    }
}

TEST(GenerateHistoryTest, CancelLeavesTheFileAndKeepingCarriesTheBees) {
    LearnerInstallation inst;
    ASSERT_TRUE(CreateHistory(inst.state, 5, 0, false, inst.clock));
    {
        LearnerFile f = OpenHistory(inst.state, 0, LearnerFile::kUpdate);
        HistoryRecord r;
        // A record counts as used through its contents; this length makes it the one bee that must
        // be carried over.
        r.listLength = 6;
        ASSERT_TRUE(AppendHistoryRecord(f, r, false, inst.clock));
    }
    const auto before = ReadBytes(inst.progdata("histuse0.his"));
    ScriptedPrompter cancel({Answer::Cancel});
    EXPECT_EQ(GenerateHistory(inst.state, cancel, inst.clock, "60", true),
              GenerateResult::Cancelled);
    EXPECT_EQ(ReadBytes(inst.progdata("histuse0.his")), before);

    ScriptedPrompter ok({Answer::Ok});
    EXPECT_EQ(GenerateHistory(inst.state, ok, inst.clock, "60", true), GenerateResult::Created);
    LearnerFile f = OpenHistory(inst.state, 0, LearnerFile::kRead);
    std::vector<HistoryRecord> used;
    ASSERT_TRUE(ReadHistoryRecords(f, true, used));
    EXPECT_EQ(used.size(), 1u);
    f.Close();

    EXPECT_EQ(GenerateHistory(inst.state, ok, inst.clock, "60", false, false),
              GenerateResult::Created);
    LearnerFile g = OpenHistory(inst.state, 0, LearnerFile::kRead);
    // The vector still holds the bee from the earlier read, so finding it empty also shows that
    // ReadHistoryRecords replaces its contents.
    ASSERT_TRUE(ReadHistoryRecords(g, true, used));
    EXPECT_TRUE(used.empty());

    inst.info().SetText(rec::installFolder, 0, "");
    // No answer is scripted: with the last argument false the call goes on to create the file, and
    // fails there.
    ScriptedPrompter failing;
    EXPECT_EQ(GenerateHistory(inst.state, failing, inst.clock, "60", true, false),
              GenerateResult::Failed);
    EXPECT_EQ(failing.shown.back().text, "Unable to create history file");
}

}  // namespace
}  // namespace tavimo
