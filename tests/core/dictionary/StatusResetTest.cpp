/*
 * Checks that resetting one user's status changes only that user's two bits in each stored word,
 * and that a refused or failed reset leaves the dictionary as it was. The installation fixture
 * writes a small dictionary of five words with mixed statuses to disk, and a scripted prompter
 * answers the questions and records what was shown. The tests call the reset, then read the raw
 * file bytes again, so that the result does not rest on the dictionary classes alone. The chain
 * walker turns those bytes into a list of records that can be compared before and after.
 */
#include "dictionary/StatusReset.h"

#include <gtest/gtest.h>

#include "support/DictionaryInstallation.h"
#include "support/ScriptedPrompter.h"

namespace tavimo {
namespace {

// Every record of the file: offset and its ten head bytes, found by walking the chains of both
// tables from the raw bytes.
std::vector<std::pair<std::uint32_t, std::vector<std::uint8_t>>> Heads(
    const std::vector<std::uint8_t>& b) {
    // The walk has no guard against loops or bad links, so it needs a sound file.
    std::vector<std::pair<std::uint32_t, std::vector<std::uint8_t>>> heads;
    // The first two 32-bit fields of the file hold the offsets of the main table and the category
    // table.
    for (const std::size_t field : {0u, 4u}) {
        const std::uint32_t table = test::Le32(b, field);
        for (std::uint32_t bucket = 0; bucket < 676; ++bucket) {
            // A chain ends with a link to the slot after its own, and the last bucket's chain
            // links back to the start of the table. An empty bucket's slot already holds that end
            // value, so the inner loop does not run.
            const std::uint32_t end = bucket == 675 ? table : table + 4 * (bucket + 1);
            for (std::uint32_t r = test::Le32(b, table + 4 * bucket); r != end;
                 r = test::Le32(b, r)) {
                // Bytes 0 to 3 are the link, 4 and 5 the statuses of users 0 to 7, and the low
                // four bits of the word at 6 those of users 8 and 9.
                heads.emplace_back(r, std::vector<std::uint8_t>(b.begin() + r, b.begin() + r + 10));
            }
        }
    }
    return heads;
}

// Three words go to the main table and two, with a category, to the category table; the totals
// below depend on that split.
struct ResetInstallation : test::DictionaryInstallation {
    ResetInstallation() {
        Add("APPLE");
        Add("BANANA", 0, 4, 1);
        Add("ZZZ");
        Add("CHERRY", 5);
        Add("DATE", 9, 0, 2);
        // Varied statuses so that untouched bits are visible.
        auto file = DictionaryFile::Open(state);
        // For APPLE ('A' is 65) user 0 gets 65 % 4 = 1 and user 2 gets 67 % 4 = 3.
        for (const char* word : {"APPLE", "BANANA", "ZZZ", "CHERRY", "DATE"}) {
            CurrentWord w;
            std::uint32_t at = 0;
            // A category word may be answered with FoundInCategory instead of Ok, so only NotFound
            // is ruled out.
            EXPECT_NE(FindWord(*file, w, word, &at), DictResult::NotFound);
            for (int u = 0; u < 10; ++u) {
                w.setStatus(u, static_cast<unsigned>((u + word[0]) % 4));
            }
            EXPECT_TRUE(WriteCurrentStatus(*file, w, at));
        }
    }
};

TEST(StatusReset, ChangesOnlyTheUsersTwoBits) {
    for (const int user : {0, 5, 7, 8, 9}) {
        // A new installation for each user keeps one reset from hiding the effect of the next.
        ResetInstallation inst;
        const auto before = Heads(test::ReadBytes(inst.dictionaryPath()));
        ASSERT_EQ(before.size(), 5u);
        test::ScriptedPrompter prompter;
        ASSERT_TRUE(ResetUserStatus(inst.state, prompter, user, kResetSuccessLevel));
        const auto after = Heads(test::ReadBytes(inst.dictionaryPath()));
        ASSERT_EQ(after.size(), before.size());
        for (std::size_t i = 0; i < before.size(); ++i) {
            const auto& b = before[i].second;
            const auto& a = after[i].second;
            EXPECT_EQ(after[i].first, before[i].first);
            const unsigned lowB = test::Le16(b, 4);
            const unsigned lowA = test::Le16(a, 4);
            const unsigned flagsB = test::Le16(b, 6);
            const unsigned flagsA = test::Le16(a, 6);
            if (user < 8) {
                // For user 5 the mask is 3 << 10 = 0x0C00 and the expected bits are 2 << 10 =
                // 0x0800.
                const unsigned mask = 3u << (2 * user);
                EXPECT_EQ(lowA & mask, 2u << (2 * user)) << user;
                EXPECT_EQ(lowA & ~mask, lowB & ~mask) << user;
                EXPECT_EQ(flagsA, flagsB) << user;
            } else {
                // User 9 has bits 2 and 3 of the second word: mask 0x0C, expected 0x08.
                const unsigned mask = 3u << (2 * (user - 8));
                EXPECT_EQ(flagsA & mask, 2u << (2 * (user - 8))) << user;
                EXPECT_EQ(flagsA & ~mask, flagsB & ~mask) << user;
                EXPECT_EQ(lowA, lowB) << user;
            }
            EXPECT_EQ(std::vector<std::uint8_t>(a.begin(), a.begin() + 4),
                      std::vector<std::uint8_t>(b.begin(), b.begin() + 4));
            EXPECT_EQ(test::Le16(a, 8), test::Le16(b, 8));
        }
    }
}

TEST(StatusReset, TotalsCountEveryWordOfEachTable) {
    ResetInstallation inst;
    test::ScriptedPrompter prompter;
    ASSERT_TRUE(ResetUserStatus(inst.state, prompter, 2, kResetDefaultLevel));
    ASSERT_EQ(prompter.shown.size(), 2u);
    EXPECT_EQ(prompter.shown[0].text,
              "Are you sure you want to Reset the users Dictionary status?  \r\n Yes to continue.");
    EXPECT_EQ(prompter.shown[0].caption, "WARNING!   Resetting the users Dictionary.");
    EXPECT_EQ(prompter.shown[1].text, "Main Dictionary Total = 3 :         Category Total = 2");
    EXPECT_EQ(prompter.shown[1].caption, "Unknown");
    // ZZZ started with (2 + 90) % 4 = 0 for user 2, so a 1 here was written by the reset.
    EXPECT_EQ(inst.Fields("ZZZ").status(2), 1u);
}

TEST(StatusReset, NoChangesNothing) {
    ResetInstallation inst;
    const auto before = test::ReadBytes(inst.dictionaryPath());
    test::ScriptedPrompter prompter({Answer::No});
    EXPECT_FALSE(ResetUserStatus(inst.state, prompter, 2, kResetSuccessLevel));
    EXPECT_EQ(prompter.shown.size(), 1u);
    EXPECT_EQ(test::ReadBytes(inst.dictionaryPath()), before);
}

// The missing file is met only after the question has been answered, so three messages appear.
TEST(StatusReset, MissingDictionaryShowsBothMessages) {
    ResetInstallation inst;
    std::filesystem::remove(inst.dictionaryPath());
    test::ScriptedPrompter prompter;
    EXPECT_FALSE(ResetUserStatus(inst.state, prompter, 2, kResetSuccessLevel));
    const auto texts = prompter.Texts();
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_TRUE(prompter.shown[0].question);
    EXPECT_EQ(texts[1], "Unable to open Dictionary files!");
    EXPECT_EQ(texts[2], "Error in Reset -   Retry with backup copy.");
}

TEST(StatusReset, DamagedChainIsAnErrorNotATotal) {
    ResetInstallation inst;
    auto bytes = test::ReadBytes(inst.dictionaryPath());
    const std::uint32_t categoryTable = test::Le32(bytes, 4);
    // D is 3 and A is 0, so the bucket is 78 and its slot lies 312 bytes into the table. Its chain
    // holds only DATE, whose link is then pointed 40 bytes past the end of the file.
    const std::uint32_t slot = categoryTable + 4 * (3 * 26 + 0);  // DA
    test::SetLe32(bytes, test::Le32(bytes, slot), static_cast<std::uint32_t>(bytes.size()) + 40);
    test::WriteBytes(inst.dictionaryPath(), bytes);
    test::ScriptedPrompter prompter;
    EXPECT_FALSE(ResetUserStatus(inst.state, prompter, 2, kResetSuccessLevel));
    EXPECT_EQ(prompter.shown.back().text, "Error in Reset -   Retry with backup copy.");
    // The main table's words, reset before the damage was met, are not reset alone.
    EXPECT_EQ(test::ReadBytes(inst.dictionaryPath()), bytes);
}

TEST(StatusReset, TableResetRefusesABadUser) {
    ResetInstallation inst;
    test::ScriptedPrompter prompter;
    // Users run from 0 to 9. A valid call returns the number of words reset in that one table.
    EXPECT_EQ(ResetTable(inst.state, prompter, 10, ResetTableKind::Main, 1), -1);
    EXPECT_EQ(ResetTable(inst.state, prompter, 3, ResetTableKind::Main, 1), 3);
    EXPECT_EQ(ResetTable(inst.state, prompter, 3, ResetTableKind::Category, 1), 2);
}

}  // namespace
}  // namespace tavimo
