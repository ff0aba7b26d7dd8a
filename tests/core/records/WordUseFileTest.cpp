/*
 * Writes word lists with OpenWordUse, AppendWordUseRecord and FinishList, then checks the bytes on
 * disk, the current list kept in inst.state, and the readers that follow the record chain. A list
 * is a 14-byte header followed by 108-byte records; each record's next field holds the file offset
 * of the record after it, and a finished list has 0xFFFFFFFF in its last one. Every append returns
 * the offset that the following append needs, and FinishList closes the chain after the last of
 * them. Damage is made by patching the raw bytes of a well-formed list and reopening the file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "records/WordUseFile.h"
#include "support/LearnerInstallation.h"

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

class WordUseFileTest : public ::testing::Test {
  protected:
    // Dictionary lists live in worduse<slot>.wrd; text lists of the same slot are a separate
    // wordtxt<slot>.wrd, so the two kinds do not overwrite each other.
    std::filesystem::path Dict(int slot = 0) {
        return inst.progdata("worduse" + std::to_string(slot) + ".wrd");
    }

    // Builds a list the way the list builders do: appends, then finishes.
    void Build(const std::vector<std::string>& words, bool text, int kind, int listState,
               int slot = 0) {
        // The ASSERT macros return from this helper only, so a failure in here is recorded but the
        // calling test still runs on.
        LearnerFile f = OpenWordUse(inst.state, slot, LearnerFile::kCreate, text);
        ASSERT_TRUE(f);
        ListRequest request;
        // Stored in every record at +94, independent of how many words are really appended; the
        // header's own count comes from FinishList.
        request.wanted = 10;
        request.listKind = static_cast<std::uint32_t>(kind);
        std::int64_t next = 0;
        // Each value depends on i so that a swapped or shifted field shows up. Word 3, for
        // instance, gets sound number 103, sound flag 1, and the places 12 and 6060.
        for (std::size_t i = 0; i < words.size(); ++i) {
            request.soundNumber = static_cast<std::int16_t>(100 + i);
            request.kindCode = 1;
            request.soundOn = static_cast<std::int16_t>(i % 2);
            ListWord w{words[i], static_cast<std::uint32_t>(4 * i),
                       static_cast<std::uint32_t>(6000 + 20 * i), 20};
            // The returned offset is passed back in for the next word; the first call starts from
            // 0, and a result of 0 or less counts as failure.
            next = AppendWordUseRecord(inst.state, f, request, w, static_cast<int>(i), next,
                                       listState, text);
            ASSERT_GT(next, 0);
        }
        ASSERT_TRUE(
            FinishList(inst.state, f, static_cast<int>(words.size()), kind, listState, text));
    }

    LearnerInstallation inst;
    const std::vector<std::string> ten{"APPLE", "BREAD", "CHAIR", "DANCE", "EAGLE",
                                       "FLAME", "GRAPE", "HOUSE", "IGLOO", "JUMPS"};
};

TEST_F(WordUseFileTest, FinishedDictionaryListMatchesTheLayout) {
    Build(ten, false, 1, 1);
    const auto b = ReadBytes(Dict());
    // Header plus ten records, 14 + 10 * 108 = 1094 bytes, with no padding or trailer after the
    // last record.
    ASSERT_EQ(b.size(), 14u + 1080u);
    EXPECT_EQ(Le32(b, 0), 14u);
    EXPECT_EQ(Le16(b, 4), 1u);
    EXPECT_EQ(Le32(b, 6), 20u);
    EXPECT_EQ(Le16(b, 10), 10u);
    EXPECT_EQ(Le16(b, 12), 1u);
    for (std::size_t k = 0; k < 10; ++k) {
        // Record k starts at 14 + 108 * k, so record 3 is at 338 and its next field, at 442, must
        // hold 446.
        const std::size_t at = 14 + 108 * k;
        EXPECT_EQ(CText(b, at, 41), ten[k]);
        EXPECT_EQ(CText(b, at + 41, 41), "");
        EXPECT_EQ(b[at + 82], 0);
        EXPECT_EQ(b[at + 83], 0);
        EXPECT_EQ(Le32(b, at + 84), 4 * k);
        EXPECT_EQ(Le32(b, at + 88), 6000 + 20 * k);
        EXPECT_EQ(Le16(b, at + 92), k);
        EXPECT_EQ(Le16(b, at + 94), 10u);
        EXPECT_EQ(Le16(b, at + 96), 100 + k);
        EXPECT_EQ(Le16(b, at + 98), 1u);
        EXPECT_EQ(Le16(b, at + 100), k % 2);
        // Only the last record carries the end mark; while the list was being built its next
        // pointed at the end of the file, and FinishList replaces that.
        EXPECT_EQ(Le32(b, at + 104), k == 9 ? 0xFFFFFFFFu : at + 108 + 0u);
    }
    // The in-memory copy must agree with the header just written, since other code reads the
    // list's state from there without opening the file.
    const CurrentList& list = inst.state.currentList();
    EXPECT_EQ(list.State(false), 1);
    EXPECT_EQ(list.WordCount(false), 10);
    EXPECT_EQ(list.ListKind(false), 1);
    EXPECT_EQ(list.tableOffset, 20u);
    EXPECT_EQ(list.firstRecord, 14u);
}

TEST_F(WordUseFileTest, TextListsCarryNoDictionaryPlaces) {
    // Build passes the same sound numbers and places as for a dictionary list, so the zeros
    // checked below prove that the text flag suppresses them.
    Build({"THE", "CAT", "DOG"}, true, 6, 8);
    const auto b = ReadBytes(inst.progdata("wordtxt0.wrd"));
    ASSERT_EQ(b.size(), 14u + 3 * 108);
    EXPECT_EQ(Le16(b, 4), 8u);
    EXPECT_EQ(Le32(b, 6), 0u);
    EXPECT_EQ(Le16(b, 10), 3u);
    EXPECT_EQ(Le16(b, 12), 6u);
    for (std::size_t k = 0; k < 3; ++k) {
        const std::size_t at = 14 + 108 * k;
        for (std::size_t field : {84u, 88u}) {
            EXPECT_EQ(Le32(b, at + field), 0u);
        }
        for (std::size_t field : {96u, 98u, 100u}) {
            EXPECT_EQ(Le16(b, at + field), 0u);
        }
    }
    EXPECT_FALSE(std::filesystem::exists(Dict()));
    // State is kept per kind of list: finishing a text list must leave the dictionary list's state
    // at 0.
    EXPECT_EQ(inst.state.currentList().State(true), 8);
    EXPECT_EQ(inst.state.currentList().State(false), 0);
}

TEST_F(WordUseFileTest, RecordsRoundTripAndStatesOutsideTheListReadAsInvalid) {
    Build(ten, false, 1, 1);
    LearnerFile f = OpenWordUse(inst.state, 0, LearnerFile::kUpdate, false);
    WordUseRecord r;
    ASSERT_TRUE(ReadWordUseRecord(f, 14 + 108, r));
    r.answer = "BRED";
    r.result = 0;
    r.repeats = 255;
    // The result is the offset just past the written record: 122 + 108 = 230.
    EXPECT_EQ(WriteWordUseRecord(f, 14 + 108, r), 14 + 216);
    WordUseRecord back;
    ASSERT_TRUE(ReadWordUseRecord(f, 14 + 108, back));
    EXPECT_EQ(back.word, "BREAD");
    EXPECT_EQ(back.answer, "BRED");
    EXPECT_EQ(back.repeats, 255);
    EXPECT_EQ(back.next, 14u + 216);
    // Offset 1094 is the end of the file, so there is no whole record left to read.
    EXPECT_FALSE(ReadWordUseRecord(f, 14 + 1080, back));
    EXPECT_EQ(ReadFirstRecord(f), 14);

    // Only 0, 1, 2, 4 and 8 come back as stored. Anything else reads as 0, including 3 and 5,
    // which would look valid if the states were tested as combinable bits.
    for (auto [stored, read] : std::vector<std::pair<int, int>>{
             {0, 0}, {1, 1}, {2, 2}, {3, 0}, {4, 4}, {5, 0}, {8, 8}, {16, 0}, {0xFFFF, 0}}) {
        auto b = ReadBytes(Dict());
        SetLe16(b, 4, static_cast<unsigned>(stored));
        WriteBytes(Dict(), b);
        LearnerFile g = OpenWordUse(inst.state, 0, LearnerFile::kRead, false);
        EXPECT_EQ(ReadListState(g), read) << stored;
        ASSERT_TRUE(ReadWordUseHeader(inst.state, g, false));
        EXPECT_EQ(inst.state.currentList().State(false), read) << stored;
    }
    LearnerFile empty = LearnerFile::Open(inst.progdata("empty.wrd"), LearnerFile::kCreate);
    // With no header to read, the result is -1, distinct from any real offset.
    EXPECT_EQ(ReadFirstRecord(empty), -1);
    EXPECT_FALSE(ReadWordUseHeader(inst.state, empty, false));
}

TEST_F(WordUseFileTest, FinishListChecksStateAndChain) {
    Build(ten, false, 1, 1);
    const auto good = ReadBytes(Dict());
    struct Case {
        const char* name;
        std::size_t at;  // 0: no damage
        std::uint32_t value;
        int count;
        int state;
    } cases[] = {
        {"state 3 is not a list state", 0, 0, 10, 3},
        {"state 0 is not a list state", 0, 0, 10, 0},
        {"count 0", 0, 0, 0, 1},
        {"more records than the file holds", 0, 0, 11, 1},
        {"first record inside the header", 0, 4, 10, 1},
        {"next points back", 14 + 108 * 3 + 104, 14, 10, 1},
        {"next points to itself", 14 + 108 * 3 + 104, 14 + 108 * 3, 10, 1},
        {"next between records", 14 + 108 * 3 + 104, 14 + 108 * 4 + 7, 10, 1},
        {"next past the end", 14 + 108 * 3 + 104, 14 + 108 * 40, 10, 1},
        {"position out of place", 14 + 108 * 5 + 92, 9, 10, 1},
    };
    for (const Case& c : cases) {
        auto damaged = good;
        // The first-record field sits at offset 0, which in this table also means "no damage", so
        // these rows are picked out by the start of their name. A new row must keep to these
        // prefixes.
        if (std::string(c.name).starts_with("first")) {
            SetLe32(damaged, 0, c.value);
        } else if (std::string(c.name).starts_with("position")) {
            // The position is a 16-bit field; a 32-bit write here would also wipe the wanted count
            // stored right after it.
            SetLe16(damaged, c.at, c.value);
        } else if (c.at != 0) {
            SetLe32(damaged, c.at, c.value);
        }
        // Each row starts again from the good bytes, so one row's damage does not leak into the
        // next.
        WriteBytes(Dict(), damaged);
        LearnerFile f = OpenWordUse(inst.state, 0, LearnerFile::kUpdate, false);
        EXPECT_FALSE(FinishList(inst.state, f, c.count, 1, c.state, false)) << c.name;
    }
    // A shorter finish ends the chain early; state 2 marks a spelt-through list.
    WriteBytes(Dict(), good);
    LearnerFile f = OpenWordUse(inst.state, 0, LearnerFile::kUpdate, false);
    // Count 4 is less than the ten records present, which is allowed; 11 was refused above. The
    // fourth record, at 338, gets the end mark.
    ASSERT_TRUE(FinishList(inst.state, f, 4, 3, 2, false));
    f.Close();
    const auto b = ReadBytes(Dict());
    EXPECT_EQ(Le16(b, 4), 2u);
    EXPECT_EQ(Le16(b, 10), 4u);
    EXPECT_EQ(Le16(b, 12), 3u);
    EXPECT_EQ(Le32(b, 14 + 108 * 3 + 104), 0xFFFFFFFFu);
}

TEST_F(WordUseFileTest, FindListWordFollowsTheChainAndStopsOnDamage) {
    LearnerFile f = OpenWordUse(inst.state, 0, LearnerFile::kCreate, true);
    ListRequest request;
    request.wanted = 5;
    request.listKind = 6;
    std::int64_t next = 0;
    next = AppendWordUseRecord(inst.state, f, request, {"THE"}, 0, next, 8, true);
    next = AppendWordUseRecord(inst.state, f, request, {"CAT"}, 1, next, 8, true);
    // Two records of 108 bytes after the header: 14 + 216 = 230, which is also the file's size at
    // this point.
    ASSERT_EQ(next, 14 + 216);
    // While building, the last record's next is the end of the file.
    EXPECT_EQ(FindListWord(f, "CAT", 2), 5);
    EXPECT_EQ(FindListWord(f, "THE", 2), 5);
    EXPECT_EQ(FindListWord(f, "DOG", 2), 1);
    EXPECT_EQ(FindListWord(f, "cat", 2), 1);
    // A count of 0 means there is nothing to search, so even a stored word gives 1.
    EXPECT_EQ(FindListWord(f, "THE", 0), 1);
    f.Close();

    auto loop = ReadBytes(inst.progdata("wordtxt0.wrd"));
    SetLe32(loop, 14 + 108 + 104, 14);  // CAT points back at THE
    WriteBytes(inst.progdata("wordtxt0.wrd"), loop);
    LearnerFile g = OpenWordUse(inst.state, 0, LearnerFile::kRead, true);
    // Two records are expected, but the second leads back to the first; the answer must be 0 for
    // damage, not 1 for absent.
    EXPECT_EQ(FindListWord(g, "DOG", 2), 0);
    std::vector<WordUseRecord> chain;
    EXPECT_FALSE(ReadListChain(g, chain));
    g.Close();
    // Offset 20 lies within the first record, which spans 14 to 122, so it is inside the file but
    // is no record start.
    SetLe32(loop, 14 + 108 + 104, 20);  // between records, inside the file
    WriteBytes(inst.progdata("wordtxt0.wrd"), loop);
    LearnerFile h = OpenWordUse(inst.state, 0, LearnerFile::kRead, true);
    EXPECT_EQ(FindListWord(h, "DOG", 2), 0);
}

TEST_F(WordUseFileTest, ReadListChainGivesTheRecordsInOrder) {
    Build(ten, false, 1, 1);
    LearnerFile f = OpenWordUse(inst.state, 0, LearnerFile::kRead, false);
    std::vector<WordUseRecord> chain;
    ASSERT_TRUE(ReadListChain(f, chain));
    ASSERT_EQ(chain.size(), 10u);
    EXPECT_EQ(chain[9].word, "JUMPS");
    EXPECT_EQ(chain[9].position, 9);
}

TEST_F(WordUseFileTest, InvalidatingAndRearming) {
    Build(ten, false, 1, 2, 0);
    Build(ten, false, 1, 1, 3);
    Build({"THE", "CAT"}, true, 6, 8, 3);
    WriteBytes(Dict(5), {1, 2, 3});  // too short for a header: left alone
    // Two dictionary lists are counted: slots 0 and 3. The three-byte file in slot 5 is skipped,
    // and the text list in slot 3 keeps its state 8.
    EXPECT_EQ(InvalidateAllLists(inst.state, false), 2);
    EXPECT_EQ(Le16(ReadBytes(Dict(0)), 4), 0u);
    EXPECT_EQ(Le16(ReadBytes(Dict(3)), 4), 0u);
    EXPECT_EQ(ReadBytes(Dict(5)), (std::vector<std::uint8_t>{1, 2, 3}));
    EXPECT_EQ(Le16(ReadBytes(inst.progdata("wordtxt3.wrd")), 4), 8u);
    EXPECT_EQ(inst.state.currentList().State(false), 0);

    // The kind stored in the header decides the new state: 6 gives 8, 5 gives 4, and the other
    // kinds tried give 0 and have their kind changed to 6.
    struct Case {
        unsigned kind;
        unsigned state;
        unsigned newKind;
    } cases[] = {{6, 8, 6}, {5, 4, 5}, {3, 0, 6}, {0, 0, 6}};
    const auto path = inst.progdata("wordtxt3.wrd");
    for (const Case& c : cases) {
        auto b = ReadBytes(path);
        // State 2 is put back before each row, so the state found afterwards was written by this
        // row's call.
        SetLe16(b, 4, 2);
        SetLe16(b, 12, c.kind);
        WriteBytes(path, b);
        LearnerFile f = OpenWordUse(inst.state, 3, LearnerFile::kUpdate, true);
        // The result is 8 in every row, even where the stored state becomes 4 or 0, so callers
        // cannot read the new state from it. A file opened for reading gives 0.
        EXPECT_EQ(RearmTextList(inst.state, f), 8);
        f.Close();
        b = ReadBytes(path);
        EXPECT_EQ(Le16(b, 4), c.state) << c.kind;
        EXPECT_EQ(Le16(b, 12), c.newKind) << c.kind;
    }
    LearnerFile ro = OpenWordUse(inst.state, 3, LearnerFile::kRead, true);
    EXPECT_EQ(RearmTextList(inst.state, ro), 0);
    EXPECT_FALSE(MarkListInvalid(inst.state, ro, true));
    ro.Close();
    LearnerFile rw = OpenWordUse(inst.state, 3, LearnerFile::kUpdate, true);
    EXPECT_TRUE(MarkListInvalid(inst.state, rw, true));
    rw.Close();
    EXPECT_EQ(Le16(ReadBytes(path), 4), 0u);
    EXPECT_EQ(inst.state.currentList().State(true), 0);
}

TEST_F(WordUseFileTest, AppendFailsOnAFileThatCannotBeWritten) {
    Build(ten, false, 1, 1);
    LearnerFile ro = OpenWordUse(inst.state, 0, LearnerFile::kRead, false);
    ListRequest request;
    request.wanted = 3;
    // Both the first record and a later one are tried, since index 0 starts a list while index 1
    // continues one at a given offset.
    EXPECT_EQ(AppendWordUseRecord(inst.state, ro, request, {"ZEBRA"}, 0, 0, 1, false), -1);
    EXPECT_EQ(AppendWordUseRecord(inst.state, ro, request, {"ZEBRA"}, 1, 14 + 108, 1, false), -1);
    // Slot 10 is refused even with kCreate; the returned file tests false.
    EXPECT_FALSE(OpenWordUse(inst.state, 10, LearnerFile::kCreate, false));
}

}  // namespace
}  // namespace tavimo
