// The sequential reader and the integrity check with its rebuild.
#include <gtest/gtest.h>

#include "dictionary/DictionaryCheck.h"
#include "dictionary/WordCursor.h"
#include "dictionary/WordOperations.h"
#include "text/ByteIo.h"

namespace tavimo {
namespace {

// Cursors and patched bytes below use this offset directly, which holds because the test files all
// start from EmptyDictionaryImage.
constexpr std::uint32_t kMain = dict::kNewMainTable;

// Inserts the words in the order given, so on a fresh image their records lie one after another in
// that order. Category 0 puts a word in the main table, any other in the category table. Language
// 3 means both, so a search for language 1 or 2 finds them all.
DictionaryFile FileWith(std::initializer_list<std::pair<const char*, unsigned>> words) {
    DictionaryFile file = *DictionaryFile::FromBytes(EmptyDictionaryImage());
    for (const auto& [w, category] : words) {
        CurrentWord cw;
        cw.setCategory(category);
        cw.setLanguage(3);
        EXPECT_EQ(InsertWord(file, cw, w), DictResult::Ok) << w;
    }
    return file;
}

// A cursor on the main table at the slot for the two letters of bucket. The key is compared with
// the tail, the letters after those two, so "BE" with "E" starts at BEE.
WordCursor CursorAt(const char* bucket, const char* key) {
    WordCursor c;
    c.table = kMain;
    c.slot = kMain + *dict::BucketOfWord(bucket);
    c.key = key;
    return c;
}

// Only the first call passes true, which applies the key; later calls go on from where the cursor
// stands. A failed read adds "-" and ends the list, so it shows up in the comparison.
std::vector<std::string> ReadAll(DictionaryFile& file, ReadCriteria& criteria, WordCursor& c,
                                 int count) {
    std::vector<std::string> out;
    for (int i = 0; i < count; ++i) {
        if (!ReadNextWord(file, criteria, c, i == 0)) {
            out.push_back("-");
            break;
        }
        out.push_back(c.foundWord);
    }
    return out;
}

TEST(WordCursor, FirstReadRespectsTheKeyAndPagingWrapsRound) {
    DictionaryFile file =
        FileWith({{"BEAR", 0}, {"BEE", 0}, {"BELL", 0}, {"ZZZ", 0}, {"APE", 0}, {"BETA", 7}});
    ReadCriteria criteria;
    criteria.language = 1;
    WordCursor empty = CursorAt("BE", "");
    // The chain of BE is in tail order (AR, E, LL). The read then goes on to ZZ, wraps to AA,
    // finds APE and comes back to BEAR. BETA is in the category table and does not appear.
    EXPECT_EQ(ReadAll(file, criteria, empty, 6),
              (std::vector<std::string>{"BEAR", "BEE", "BELL", "ZZZ", "APE", "BEAR"}));
    // The key is an inclusive lower bound: tail AR sorts before E and is passed over, tail E is
    // equal and is taken.
    WordCursor keyed = CursorAt("BE", "E");
    EXPECT_EQ(ReadAll(file, criteria, keyed, 2), (std::vector<std::string>{"BEE", "BELL"}));
    EXPECT_EQ(keyed.previousWord, "BEE");
    // The key passes over BEAR in the start bucket, which comes round again at the end.
    WordCursor late = CursorAt("BE", "F");
    EXPECT_EQ(ReadAll(file, criteria, late, 5),
              (std::vector<std::string>{"BELL", "ZZZ", "APE", "BEAR", "BEE"}));
}

TEST(WordCursor, OnlyMatchingWordComesBackAfterAFullCircle) {
    DictionaryFile file = FileWith({{"MOON", 0}, {"SUN", 0}, {"STAR", 0}});
    ReadCriteria criteria;
    criteria.language = 2;
    criteria.minTail = 2;  // four letters at least
    // Tail lengths leave out the two bucket letters, so 2 to 2 means exactly four letters: MOON
    // and STAR pass, SUN with its tail N does not.
    criteria.maxTail = 2;
    WordCursor c = CursorAt("AA", "");
    EXPECT_EQ(ReadAll(file, criteria, c, 3), (std::vector<std::string>{"MOON", "STAR", "MOON"}));
    criteria.language = 0;  // matches nothing
    WordCursor none = CursorAt("AA", "");
    EXPECT_FALSE(ReadNextWord(file, criteria, none, true));
    // False with error 0 means a full circle without a match; a damaged file gives the same false
    // with error 1.
    EXPECT_EQ(criteria.error, 0);
}

TEST(WordCursor, CategoryTableAndOutputs) {
    DictionaryFile file = FileWith({{"VIOLIN", 6}, {"PIANO", 6}, {"DRUM", 5}});
    CurrentWord sound;
    sound.setCategory(6);
    sound.setSoundOn(1);
    sound.setKindCode(2);
    sound.setSoundNumber(321);
    // The sound number has to be set by an amend with the last argument true, as an insert stores
    // 0 whatever the attributes hold.
    ASSERT_EQ(AmendWord(file, sound, "PIANO", true), DictResult::Ok);
    ReadCriteria criteria;
    criteria.language = 1;
    criteria.category = 6;
    WordCursor c;
    c.table = file.Tables()->second;
    // Starting on the table's first slot reads from AA onwards. DRUM comes first in the table but
    // has category 5, so PIANO is the first match. The read also puts the sound and kind fields of
    // the word into the criteria.
    c.slot = c.table;
    ASSERT_TRUE(ReadNextWord(file, criteria, c, true));
    EXPECT_EQ(c.foundWord, "PIANO");
    EXPECT_EQ(criteria.soundNumber, 321);
    EXPECT_EQ(criteria.soundOn, 1);
    EXPECT_EQ(criteria.kindCode, 2);
    ASSERT_TRUE(ReadNextWord(file, criteria, c, false));
    EXPECT_EQ(c.foundWord, "VIOLIN");
}

TEST(WordCursor, DamageEndsTheReadWithTheErrorFlag) {
    DictionaryFile good = FileWith({{"CAT", 0}, {"CAR", 0}});
    std::vector<std::uint8_t> bytes(good.bytes().begin(), good.bytes().end());
    // CA is bucket 2 * 26 + 0 = 52. Its chain is CAR, then CAT, so first is CAR's offset and the
    // link stored there leads to CAT, whose own link is then turned back to CAR.
    const std::uint32_t first = bytes::GetU32(bytes.data() + kMain + 4 * 52);
    bytes::PutU32(bytes.data() + bytes::GetU32(bytes.data() + first), first);  // CAT -> CAR loop
    DictionaryFile file = *DictionaryFile::FromBytes(bytes);
    ReadCriteria criteria;
    criteria.language = 1;
    criteria.minTail = 5;  // nothing passes: the reader walks the loop
    WordCursor c = CursorAt("CA", "");
    EXPECT_FALSE(ReadNextWord(file, criteria, c, true));
    EXPECT_EQ(criteria.error, 1);
}

TEST(DictionaryCheck, SoundFileHasNoViolations) {
    DictionaryFile file = FileWith({{"APPLE", 0}, {"ZZZ", 0}, {"PEAR", 3}});
    // A removed word's record goes to the free list and is counted there, so only ZZZ is left in
    // the main table.
    ASSERT_EQ(RemoveWord(file, "APPLE"), DictResult::Ok);
    const DictCheckReport r = CheckDictionary(file.bytes());
    EXPECT_TRUE(r.Sound());
    EXPECT_EQ(r.mainWords, 1u);
    EXPECT_EQ(r.categoryWords, 1u);
    EXPECT_EQ(r.freeRecords, 1u);
    // The same tail under other first letters, in either table, is another word.
    const DictionaryFile tails = FileWith({{"COT", 0}, {"DOT", 0}, {"HOT", 4}, {"COTE", 4}});
    EXPECT_TRUE(CheckDictionary(tails.bytes()).Sound());
}

// One way to damage a good file, with the violation it must cause. For a bad record the offset is
// that of its start, even if another byte was changed: BadTail writes at 5438 but is reported at
// 5428. WrongTable sets bit 9 of the flags, which makes the category 1 in the main table. For a
// bad header field the offset is that of the field.
struct Broken {
    const char* name;
    void (*apply)(std::vector<std::uint8_t>&);
    std::uint64_t offset;  // where the violation shows
    const char* text;      // a part of its text
};

// CAT at 5428, DOG at 5440, PIG (category 2) at 5452.
const Broken kBroken[] = {
    {"Loop", [](std::vector<std::uint8_t>& b) { bytes::PutU32(b.data() + 5428, 5428); }, 5428,
     "comes back"},
    {"PastTheEnd", [](std::vector<std::uint8_t>& b) { bytes::PutU32(b.data() + 5428, 99999); },
     5428, "link to 99999"},
    {"WrongTerminator",
     [](std::vector<std::uint8_t>& b) { bytes::PutU32(b.data() + 5428, kMain + 400); }, 5428,
     "instead of its terminator"},
    {"BadTail", [](std::vector<std::uint8_t>& b) { b[5438] = 'a'; }, 5428, "letters A to Z"},
    {"WrongTable", [](std::vector<std::uint8_t>& b) { b[5428 + 7] |= 0x02; }, 5428,
     "does not belong"},
    {"FreeListEnd", [](std::vector<std::uint8_t>& b) { bytes::PutU32(b.data() + 8, 3); }, 8,
     "free list"},
    {"TableOutside", [](std::vector<std::uint8_t>& b) { bytes::PutU32(b.data() + 4, 0x7FFFFFFF); },
     4, "table"},
};

class BrokenInvariant : public ::testing::TestWithParam<Broken> {};

TEST_P(BrokenInvariant, IsReportedWithItsOffset) {
    // The fixed offsets in kBroken depend on these words and this order. Each record takes ten
    // head bytes, one tail letter and a zero, so 12 bytes.
    DictionaryFile file = FileWith({{"CAT", 0}, {"DOG", 0}, {"PIG", 2}});
    std::vector<std::uint8_t> bytes(file.bytes().begin(), file.bytes().end());
    GetParam().apply(bytes);
    const DictCheckReport r = CheckDictionary(bytes);
    ASSERT_FALSE(r.Sound());
    bool seen = false;
    for (const auto& v : r.violations) {
        // One damaged value may break several rules, so the expected violation need only be among
        // those reported.
        seen = seen ||
               (v.offset == GetParam().offset && v.text.find(GetParam().text) != std::string::npos);
    }
    EXPECT_TRUE(seen) << r.violations.front().offset << ": " << r.violations.front().text;
}

// The names become part of the test names, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Dictionary, BrokenInvariant, ::testing::ValuesIn(kBroken),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DictionaryCheck, RebuildKeepsReachableWordsContiguousAndSound) {
    DictionaryFile file =
        FileWith({{"ZEBRA", 0}, {"APE", 0}, {"ANT", 0}, {"ZZTOP", 0}, {"OBOE", 4}, {"CAT", 0}});
    CurrentWord sound;
    sound.setCategory(4);
    sound.setSoundNumber(55);
    ASSERT_EQ(AmendWord(file, sound, "OBOE", true), DictResult::Ok);
    ASSERT_EQ(RemoveWord(file, "CAT"), DictResult::Ok);
    std::vector<std::uint8_t> bytes(file.bytes().begin(), file.bytes().end());
    // Break the chain of ZE: its slot points past the end, so ZEBRA cannot be reached.
    bytes::PutU32(bytes.data() + kMain + 4 * (25 * 26 + 4), 99999);
    std::vector<std::uint8_t> out;
    const RebuildReport r = RebuildDictionaryImage(bytes, out);
    EXPECT_EQ(r.result, DictResult::Ok);
    // Only the broken bucket loses its word. ZEBRA cannot be reached and CAT was removed, yet the
    // result is still Ok.
    EXPECT_EQ(r.words, 4u);  // ANT APE ZZTOP OBOE
    const DictCheckReport check = CheckDictionary(out);
    EXPECT_TRUE(check.Sound());
    EXPECT_EQ(check.freeRecords, 0u);
    // A record is 10 bytes of head, the tail and a zero: ANT and APE take 12 each, ZZTOP with tail
    // TOP 14, OBOE with tail OE 13. The freed record of CAT is not carried over.
    EXPECT_EQ(out.size(), dict::kNewFileSize + 12 + 12 + 14 + 13);
    // Main chains first, in order: ANT then APE, right after the tables.
    EXPECT_EQ(out[dict::kNewFileSize + 10], 'T');
    // The second record starts at 12, so its tail is at 22. APE was inserted before ANT, so this
    // order comes from the chains and not from the old file positions.
    EXPECT_EQ(out[dict::kNewFileSize + 22], 'E');
    DictionaryFile rebuilt = *DictionaryFile::FromBytes(out);
    CurrentWord cw;
    ASSERT_EQ(FindWord(rebuilt, cw, "OBOE"), DictResult::FoundInCategory);
    EXPECT_EQ(cw.soundNumber(), 55);
    EXPECT_EQ(FindWord(rebuilt, cw, "ZZTOP"), DictResult::Ok);
}

}  // namespace
}  // namespace tavimo
