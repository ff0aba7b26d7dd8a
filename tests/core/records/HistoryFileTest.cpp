/*
 * Checks the history file as a ring of 56-byte records behind a 56-byte header. The header's link
 * names the slot to be written next, which is also the oldest once the ring is full, and each slot
 * links to the one after it. Most tests create a file, append numbered bees and then look at both
 * the raw bytes and the records read back, oldest first. Others shrink a file while keeping its
 * records, or damage the links and require a failure that leaves the bytes alone.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "records/HistoryFile.h"
#include "records/LearnerPaths.h"
#include "support/LearnerInstallation.h"
#include "text/ClassicDate.h"

namespace tavimo {
namespace {

using test::CText;
using test::Le16;
using test::Le32;
using test::LearnerInstallation;
using test::ReadBytes;
using test::SetLe16;
using test::SetLe32;
using test::WriteBytes;

// The fields run year, month, day, hour, minute, second, weekday, with Sunday as 0. The weekday is
// printed as given, not worked out from the date. In the last case 13 becomes 12, day 40 becomes
// 31, hour -1 becomes 0 and weekday 9 becomes 6, so the text keeps its 25 characters.
TEST(ClassicDateTest, FormsTheTwentyFourCharacterTextWithLineFeed) {
    struct Case {
        LocalDateTime when;
        const char* text;
    } cases[] = {
        {{1980, 1, 2, 2, 3, 55, 3}, "Wed Jan  2 02:03:55 1980\n"},
        {{2026, 12, 18, 15, 30, 0, 5}, "Fri Dec 18 15:30:00 2026\n"},
        {{2000, 2, 29, 23, 59, 59, 2}, "Tue Feb 29 23:59:59 2000\n"},
        {{99999, 13, 40, -1, 0, 0, 9}, "Sat Dec 31 00:00:00 9999\n"},  // clamped, never longer
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ClassicDateText(c.when), c.text);
        EXPECT_EQ(ClassicDateText(c.when).size(), 25u);
    }
}

// A history made by hand: header and `slots` slots as a freshly made file holds them.
std::vector<std::uint8_t> FreshHistory(unsigned slots, const std::string& date) {
    // The header and the slots share one layout: slot count at byte 0, date text at 18, link at
    // 52. The other bytes stay zero.
    std::vector<std::uint8_t> b(56 * (slots + 1), 0);
    for (unsigned k = 0; k <= slots; ++k) {
        SetLe16(b, 56 * k, slots);
        for (std::size_t i = 0; i < date.size(); ++i) {
            b[56 * k + 18 + i] = static_cast<std::uint8_t>(date[i]);
        }
        // Links are byte offsets from the start of the file. With 3 slots the header holds 56,
        // slot 1 holds 112, slot 2 holds 168 and slot 3 goes back to 56, never to the header at 0.
        SetLe32(b, 56 * k + 52, (k == 0 || k == slots) ? 56 : 56 * (k + 1));
    }
    return b;
}

// Makes a record that can be recognised by its number: listLength is n, and score and automatic
// follow from it. Bee 4 has score 2 and automatic 0. Start at 1, since an empty slot also has
// length 0.
HistoryRecord Bee(unsigned n) {
    HistoryRecord r;
    r.automatic = n % 2;
    r.listLength = static_cast<std::uint16_t>(n);
    r.score = static_cast<std::uint16_t>(n / 2);
    r.minWordLength = 4;
    r.maxWordLength = 8;
    r.levelProgress = 40;
    r.listKind = 1;
    r.level = 1;
    return r;
}

class HistoryFileTest : public ::testing::Test {
  protected:
    std::filesystem::path Own() { return inst.progdata("histuse0.his"); }

    // Sets the clock from n before each append, so each bee gets its own finishing time: bee 45
    // ends at 15:00:45, bee 75 would end at 15:01:15. The clock stays changed afterwards. A failed
    // ASSERT leaves only this helper.
    void AppendBees(int slot, unsigned from, unsigned to) {
        LearnerFile f = OpenHistory(inst.state, slot, LearnerFile::kUpdate);
        ASSERT_TRUE(f);
        for (unsigned n = from; n <= to; ++n) {
            inst.clock.now.second = static_cast<int>(n % 60);
            inst.clock.now.minute = static_cast<int>(n / 60);
            ASSERT_TRUE(AppendHistoryRecord(f, Bee(n), false, inst.clock)) << n;
        }
    }
    // Returns the used records, oldest first. It has to use EXPECT, because ASSERT cannot be used
    // in a function that returns a value.
    std::vector<HistoryRecord> Used(int slot = 0) {
        LearnerFile f = OpenHistory(inst.state, slot, LearnerFile::kRead);
        std::vector<HistoryRecord> out;
        EXPECT_TRUE(ReadHistoryRecords(f, true, out));
        return out;
    }

    LearnerInstallation inst;
};

TEST_F(HistoryFileTest, NewFileMatchesTheLayoutByteForByte) {
    ASSERT_TRUE(CreateHistory(inst.state, 3, 0, false, inst.clock));
    const auto bytes = ReadBytes(Own());
    EXPECT_EQ(bytes.size(), 224u);
    EXPECT_EQ(bytes, FreshHistory(3, "Fri Dec 18 15:30:00 2026\n"));
    LearnerFile f = OpenHistory(inst.state, 0, LearnerFile::kRead);
    EXPECT_EQ(ReadHistoryCount(f), 3);
}

TEST_F(HistoryFileTest, RingOfThreeKeepsTheNewestThreeBees) {
    ASSERT_TRUE(CreateHistory(inst.state, 3, 0, false, inst.clock));
    // Bees 1 to 3 fill the slots at 56, 112 and 168, and bee 4 goes back to 56. Only then is a
    // slot reused.
    AppendBees(0, 1, 4);

    const auto bytes = ReadBytes(Own());
    ASSERT_EQ(bytes.size(), 224u);
    EXPECT_EQ(Le32(bytes, 52), 112u);  // the slot that held bee 2 is next (and oldest)
    // Slot 1 was overwritten by bee 4: fields 2..17, the date, and its link kept.
    EXPECT_EQ(Le16(bytes, 56 + 0), 3u);
    EXPECT_EQ(Le16(bytes, 56 + 2), 0u);   // automatic
    EXPECT_EQ(Le16(bytes, 56 + 4), 4u);   // listLength
    EXPECT_EQ(Le16(bytes, 56 + 6), 2u);   // score
    EXPECT_EQ(Le16(bytes, 56 + 8), 4u);   // min
    EXPECT_EQ(Le16(bytes, 56 + 10), 8u);  // max
    EXPECT_EQ(Le16(bytes, 56 + 12), 40u);
    EXPECT_EQ(Le16(bytes, 56 + 14), 1u);
    EXPECT_EQ(Le16(bytes, 56 + 16), 1u);
    EXPECT_EQ(CText(bytes, 56 + 18, 34), "Fri Dec 18 15:00:04 2026\n");
    EXPECT_EQ(Le32(bytes, 56 + 52), 112u);

    const auto used = Used();
    ASSERT_EQ(used.size(), 3u);
    EXPECT_EQ(used[0].listLength, 2);
    EXPECT_EQ(used[2].listLength, 4);

    LearnerFile f = OpenHistory(inst.state, 0, LearnerFile::kRead);
    HistoryRecord r;
    // Records are numbered from 1, the oldest, and not by their slot: number 1 is bee 2 at offset
    // 112, number 3 is bee 4 at offset 56.
    ASSERT_TRUE(ReadHistoryRecord(f, 1, r));
    EXPECT_EQ(r.listLength, 2);
    EXPECT_EQ(r.finished, "Fri Dec 18 15:00:02 2026\n");
    ASSERT_TRUE(ReadHistoryRecord(f, 3, r));
    EXPECT_EQ(r.listLength, 4);
    EXPECT_FALSE(ReadHistoryRecord(f, 0, r));
    EXPECT_FALSE(ReadHistoryRecord(f, 4, r));
}

TEST_F(HistoryFileTest, KeepingOldRecordsCarriesTheNewestIntoFewerSlots) {
    ASSERT_TRUE(CreateHistory(inst.state, 60, 0, false, inst.clock));
    AppendBees(0, 1, 45);
    // Moving the clock on separates the date of the new header from the dates that the carried
    // records must keep.
    inst.clock.now = {2027, 1, 5, 9, 0, 0, 2};
    ASSERT_TRUE(CreateHistory(inst.state, 20, 0, true, inst.clock));

    const auto bytes = ReadBytes(Own());
    EXPECT_EQ(bytes.size(), 56u * 21);
    EXPECT_EQ(Le16(bytes, 0), 20u);
    EXPECT_EQ(CText(bytes, 18, 34), "Tue Jan  5 09:00:00 2027\n");
    // 45 is two rounds of 20 plus 5, so the last bee lands in slot 5. Copying just the newest 20
    // would bring the link back to 56 instead.
    EXPECT_EQ(Le32(bytes, 52), 56u * 6);  // 45 appends into 20 slots: slot 6 is next
    // The temporary history must not remain once the new file is in place.
    EXPECT_FALSE(std::filesystem::exists(inst.progdata("histuseX.his")));

    const auto used = Used();
    ASSERT_EQ(used.size(), 20u);
    for (unsigned i = 0; i < 20; ++i) {
        EXPECT_EQ(used[i].listLength, 26 + i);
        // Each record keeps its own date.
        EXPECT_EQ(used[i].finished,
                  ClassicDateText({2026, 12, 18, 15, 0, static_cast<int>(26 + i), 5}));
    }
}

TEST_F(HistoryFileTest, KeepingOldRecordsLeavesEmptySlotsOutAndTheRestEmpty) {
    ASSERT_TRUE(CreateHistory(inst.state, 5, 0, false, inst.clock));
    AppendBees(0, 1, 2);
    ASSERT_TRUE(CreateHistory(inst.state, 4, 0, true, inst.clock));
    LearnerFile f = OpenHistory(inst.state, 0, LearnerFile::kRead);
    std::vector<HistoryRecord> all;
    // Passing false returns empty slots too, so the size is the slot count 4; Used would return
    // the two bees only.
    ASSERT_TRUE(ReadHistoryRecords(f, false, all));
    ASSERT_EQ(all.size(), 4u);
    // nextSlot is the third slot: the two empty slots come first from there, then bees 1, 2.
    EXPECT_EQ(all[0].listLength, 0);
    EXPECT_EQ(all[1].listLength, 0);
    EXPECT_EQ(all[2].listLength, 1);
    EXPECT_EQ(all[3].listLength, 2);
}

TEST_F(HistoryFileTest, KeepingWithoutAnOldFileMakesAFreshFile) {
    // With no old file there is nothing to carry, and the request to keep records is not an error.
    ASSERT_TRUE(CreateHistory(inst.state, 3, 2, true, inst.clock));
    EXPECT_EQ(ReadBytes(inst.progdata("histuse2.his")),
              FreshHistory(3, "Fri Dec 18 15:30:00 2026\n"));
}

TEST_F(HistoryFileTest, KeepingFromAFileOfMoreThanOneHundredSlotsFailsAndLeavesIt) {
    ASSERT_TRUE(CreateHistory(inst.state, 150, 0, false, inst.clock));
    AppendBees(0, 1, 3);
    const auto before = ReadBytes(Own());
    // The limit applies to the slots of the old file, not to its used records: three bees in 150
    // slots are refused. Creating a file of 150 slots without carrying is allowed.
    EXPECT_FALSE(CreateHistory(inst.state, 20, 0, true, inst.clock));
    EXPECT_EQ(ReadBytes(Own()), before);
    // A file of exactly 100 slots is still carried.
    ASSERT_TRUE(CreateHistory(inst.state, 100, 0, false, inst.clock));
    AppendBees(0, 1, 1);
    EXPECT_TRUE(CreateHistory(inst.state, 20, 0, true, inst.clock));
    EXPECT_EQ(Used().size(), 1u);
}

TEST_F(HistoryFileTest, FilesOutsideTheInstallationAreNotOpened) {
    std::filesystem::path built;
    // Slot 11 is refused before a path exists, while the bad mode 7 is refused only after the path
    // has been built.
    EXPECT_FALSE(OpenHistory(inst.state, 11, LearnerFile::kCreate, &built));
    EXPECT_TRUE(built.empty());
    EXPECT_FALSE(OpenHistory(inst.state, 0, 7, &built));
    EXPECT_EQ(built, inst.progdata("histuse0.his"));
    EXPECT_EQ(HistoryPath(inst.state, kTemporaryHistorySlot), inst.progdata("histuseX.his"));
    inst.info().SetText(rec::installFolder, 0, "");
    // The variable still held a path from the call before, so finding it empty shows that a failed
    // call resets it.
    EXPECT_FALSE(OpenHistory(inst.state, 0, LearnerFile::kCreate, &built));
    EXPECT_TRUE(built.empty());
    EXPECT_FALSE(CreateHistory(inst.state, 3, 0, false, inst.clock));
}

TEST_F(HistoryFileTest, DamagedRingsFailWithoutWritingOrLooping) {
    // Each case changes one value in a fresh file of 3 slots, where 56, 112 and 168 are the valid
    // links and 224 is the file size. The field named wide chooses a 32-bit link or the 16-bit
    // slot count.
    struct Case {
        const char* name;
        std::size_t at;
        std::uint32_t value;
        bool wide;
    } cases[] = {
        {"nextSlot inside the header", 52, 0, true},
        {"nextSlot between slots", 52, 57, true},
        {"nextSlot past the end", 52, 224, true},
        {"next between slots", 56 + 52, 60, true},
        {"next back to itself", 56 + 52, 56, true},
        {"next past the end", 56 + 52, 56 * 9, true},
        {"more slots than the file holds", 0, 9, false},
    };
    const auto fresh = FreshHistory(3, "Fri Dec 18 15:30:00 2026\n");
    for (const Case& c : cases) {
        auto damaged = fresh;
        if (c.wide) {
            SetLe32(damaged, c.at, c.value);
        } else {
            SetLe16(damaged, c.at, c.value);
        }
        WriteBytes(Own(), damaged);
        LearnerFile f = OpenHistory(inst.state, 0, LearnerFile::kUpdate);
        ASSERT_TRUE(f);
        std::vector<HistoryRecord> all;
        HistoryRecord r;
        EXPECT_FALSE(ReadHistoryRecords(f, false, all)) << c.name;
        // Record 3 is asked for because the way to it passes the link of slot 1, which three of
        // the cases damage.
        EXPECT_FALSE(ReadHistoryRecord(f, 3, r)) << c.name;
        EXPECT_FALSE(AppendHistoryRecord(f, Bee(1), false, inst.clock)) << c.name;
        f.Close();
        // Append must check the ring before it writes, so even the failed call leaves the bytes
        // unchanged.
        EXPECT_EQ(ReadBytes(Own()), damaged) << c.name;
    }
    // A truncated file.
    WriteBytes(Own(), std::vector<std::uint8_t>(fresh.begin(), fresh.begin() + 100));
    // The 100 bytes hold the whole header but only 44 bytes of slot 1, while the header still
    // promises 3 slots.
    LearnerFile f = OpenHistory(inst.state, 0, LearnerFile::kUpdate);
    HistoryRecord r;
    EXPECT_FALSE(ReadHistoryRecord(f, 1, r));
    EXPECT_FALSE(AppendHistoryRecord(f, Bee(1), false, inst.clock));
    // Carrying records over from a damaged file fails and leaves it.
    f.Close();
    auto damaged = fresh;
    SetLe32(damaged, 52, 57);
    WriteBytes(Own(), damaged);
    EXPECT_FALSE(CreateHistory(inst.state, 3, 0, true, inst.clock));
    EXPECT_EQ(ReadBytes(Own()), damaged);
}

TEST_F(HistoryFileTest, AppendKeepsAGivenDateAndFailsOnAReadOnlyFile) {
    ASSERT_TRUE(CreateHistory(inst.state, 3, 0, false, inst.clock));
    {
        LearnerFile f = OpenHistory(inst.state, 0, LearnerFile::kUpdate);
        HistoryRecord r = Bee(7);
        r.finished = "Mon Mar  3 10:00:00 2025\n";
        // Passing true stores the date already in the record; with false the clock supplies it.
        ASSERT_TRUE(AppendHistoryRecord(f, r, true, inst.clock));
    }
    EXPECT_EQ(CText(ReadBytes(Own()), 56 + 18, 34), "Mon Mar  3 10:00:00 2025\n");
    const auto before = ReadBytes(Own());
    LearnerFile ro = OpenHistory(inst.state, 0, LearnerFile::kRead);
    EXPECT_FALSE(AppendHistoryRecord(ro, Bee(8), false, inst.clock));
    ro.Close();
    EXPECT_EQ(ReadBytes(Own()), before);
}

}  // namespace
}  // namespace tavimo
