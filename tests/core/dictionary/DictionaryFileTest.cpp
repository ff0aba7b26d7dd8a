// The dictionary file's layout and chain procedures, checked byte by byte.
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstring>

#include "app/AppState.h"
#include "app/Paths.h"
#include "dictionary/DictionaryFile.h"
#include "dictionary/WordOperations.h"
#include "platform/SystemFile.h"
#include "support/TempFolder.h"
#include "text/ByteIo.h"

namespace tavimo {
namespace {

constexpr std::uint32_t kMain = 20;
constexpr std::uint32_t kCat = 2724;

std::uint32_t U32At(std::span<const std::uint8_t> b, std::uint32_t at) {
    return bytes::GetU32(b.data() + at);
}

DictionaryFile EmptyFile() {
    return *DictionaryFile::FromBytes(EmptyDictionaryImage());
}

CurrentWord Attributes(unsigned category = 0, unsigned language = 3) {
    CurrentWord w;
    w.setCategory(category);
    w.setLanguage(language);
    w.setKindCode(1);
    return w;
}

std::vector<std::string> Walk(DictionaryFile& file, std::uint32_t table) {
    std::vector<std::string> words;
    const DictResult r = file.WalkTable(table, [&](const WalkedRecord& rec) {
        const auto letters = dict::LettersOfBucket(rec.bucketOffset);
        words.push_back(std::string{letters->at(0), letters->at(1)} + std::string(rec.tail));
        return true;
    });
    EXPECT_EQ(r, DictResult::Ok);
    return words;
}

TEST(DictionaryLayout, EmptyImageHasTerminatorsInEverySlot) {
    const auto image = EmptyDictionaryImage();
    ASSERT_EQ(image.size(), 5428u);
    EXPECT_EQ(U32At(image, 0), kMain);
    EXPECT_EQ(U32At(image, 4), kCat);
    EXPECT_EQ(U32At(image, 8), 12u);
    EXPECT_EQ(U32At(image, 12), 0u);
    EXPECT_EQ(U32At(image, 16), 0u);
    for (const std::uint32_t table : {kMain, kCat}) {
        EXPECT_EQ(U32At(image, table), table + 4);             // AA
        EXPECT_EQ(U32At(image, table + 4 * 26), table + 108);  // BA
        EXPECT_EQ(U32At(image, table + 2696), table + 2700);   // ZY
        EXPECT_EQ(U32At(image, table + 2700), table);          // ZZ
    }
}

TEST(DictionaryLayout, BucketAndLetters) {
    EXPECT_EQ(dict::BucketOfWord("AARDVARK"), 0u);
    EXPECT_EQ(dict::BucketOfWord("zz"), 2700u);
    EXPECT_EQ(dict::BucketOfWord("Ba"), 104u);
    EXPECT_FALSE(dict::BucketOfWord("A-B"));
    EXPECT_FALSE(dict::BucketOfWord("A"));
    EXPECT_EQ(dict::LettersOfBucket(2700), (std::array<char, 2>{'Z', 'Z'}));
    EXPECT_EQ(dict::LettersOfBucket(104), (std::array<char, 2>{'B', 'A'}));
    EXPECT_FALSE(dict::LettersOfBucket(2704));
    EXPECT_FALSE(dict::LettersOfBucket(2));
}

TEST(DictionaryLayout, HeadBitFields) {
    WordHead h;
    h.SetStatus(0, 3);
    h.SetStatus(7, 2);
    h.SetStatus(8, 1);
    h.SetStatus(9, 3);
    h.SetUserMark(1);
    h.SetKindCode(2);
    h.SetLanguage(3);
    h.SetCategory(63);
    h.SetSoundOn(1);
    EXPECT_EQ(h.statusLow, 0x8003);
    EXPECT_EQ(h.flags,
              0x1u | (3u << 2) | (1u << 4) | (2u << 5) | (3u << 7) | (63u << 9) | (1u << 15));
    EXPECT_EQ(h.Status(9), 3u);
    EXPECT_EQ(h.Category(), 63u);
    h.SetStatus(10, 1);  // no such slot
    h.SetStatus(0, 4);   // no such status
    EXPECT_EQ(h.Status(0), 3u);
}

// The first insertion into an empty bucket: slot points at the new record, the record's next is
// the next slot, and the record is head + tail + zero at the end of the file.
TEST(DictionaryChains, InsertIntoEmptyBucketGoldenBytes) {
    DictionaryFile file = EmptyFile();
    ASSERT_EQ(InsertWord(file, Attributes(), "abc"), DictResult::Ok);
    const auto b = file.bytes();
    ASSERT_EQ(b.size(), 5428u + 12u);
    EXPECT_EQ(U32At(b, kMain + 4 * 1), 5428u);  // bucket AB
    const std::uint8_t expected[] = {
        0x1C, 0x00, 0x00, 0x00,  // next = 20 + 4 * 2 (slot of AC)
        0x55, 0x55,              // statusLow: users 0-7 Neutral
        0xB5, 0x01,              // flags: users 8, 9 Neutral, userMark 1, kindCode 1, language 3
        0x00, 0x00,              // soundNumber
        'C',  0x00};
    EXPECT_EQ(std::memcmp(b.data() + 5428, expected, sizeof expected), 0);
}

TEST(DictionaryChains, InsertIntoBucketZZEndsWithTheTableOffset) {
    DictionaryFile file = EmptyFile();
    ASSERT_EQ(InsertWord(file, Attributes(5), "ZZZ"), DictResult::Ok);
    const auto b = file.bytes();
    EXPECT_EQ(U32At(b, kCat + 2700), 5428u);
    EXPECT_EQ(U32At(b, 5428), kCat);
    CurrentWord found;
    EXPECT_EQ(FindWord(file, found, "zzz"), DictResult::FoundInCategory);
    EXPECT_EQ(found.category(), 5);
    EXPECT_TRUE(Walk(file, kCat).empty());  // the whole-table walk never reaches ZZ
    EXPECT_EQ(RemoveWord(file, "ZZZ"), DictResult::Ok);
    EXPECT_EQ(U32At(file.bytes(), kCat + 2700), kCat);
}

TEST(DictionaryChains, ShortestAndLongestWords) {
    DictionaryFile file = EmptyFile();
    const std::string longest(37, 'Q');
    ASSERT_EQ(InsertWord(file, Attributes(), "QQQ"), DictResult::Ok);
    ASSERT_EQ(InsertWord(file, Attributes(), longest), DictResult::Ok);
    EXPECT_EQ(file.size(), 5428u + 12u + 46u);
    EXPECT_EQ(InsertWord(file, Attributes(), longest + "Q"), DictResult::NotFound);
    EXPECT_EQ(Walk(file, kMain), (std::vector<std::string>{"QQQ", longest}));
}

TEST(DictionaryChains, ChainsStayInOrderAndWalkVisitsBucketsInOrder) {
    DictionaryFile file = EmptyFile();
    for (const char* w : {"BEE", "ABLE", "ABBEY", "ABBEYS", "ZYGOTE", "ABB", "CAT"}) {
        ASSERT_EQ(InsertWord(file, Attributes(), w), DictResult::Ok) << w;
    }
    EXPECT_EQ(Walk(file, kMain),
              (std::vector<std::string>{"ABB", "ABBEY", "ABBEYS", "ABLE", "BEE", "CAT", "ZYGOTE"}));
    const std::size_t size = file.size();
    EXPECT_EQ(InsertWord(file, Attributes(), "ABLE"), DictResult::AlreadyPresent);
    EXPECT_EQ(InsertWord(file, Attributes(7), "ABLE"), DictResult::AlreadyPresent);
    EXPECT_EQ(file.size(), size);
}

TEST(DictionaryChains, RemovalFreesAndSameLengthInsertReusesTheRecord) {
    DictionaryFile file = EmptyFile();
    ASSERT_EQ(InsertWord(file, Attributes(), "CAT"), DictResult::Ok);
    ASSERT_EQ(InsertWord(file, Attributes(), "DOGS"), DictResult::Ok);
    const std::uint32_t cat = 5428;
    ASSERT_EQ(RemoveWord(file, "cat"), DictResult::Ok);
    // First removal into an empty free list: header word 8 points at it, its next is 12.
    EXPECT_EQ(U32At(file.bytes(), 8), cat);
    EXPECT_EQ(U32At(file.bytes(), cat), 12u);
    EXPECT_EQ(file.bytes()[cat + 10], 'T');  // the text stays: its length decides reuse
    const std::size_t size = file.size();
    ASSERT_EQ(InsertWord(file, Attributes(), "BIG"), DictResult::Ok);
    EXPECT_EQ(file.size(), size);
    EXPECT_EQ(U32At(file.bytes(), 8), 12u);
    EXPECT_EQ(U32At(file.bytes(), kMain + 4 * (1 * 26 + 8)), cat);  // bucket BI
    // A different length appends.
    ASSERT_EQ(RemoveWord(file, "BIG"), DictResult::Ok);
    ASSERT_EQ(InsertWord(file, Attributes(), "HORSE"), DictResult::Ok);
    EXPECT_EQ(file.size(), size + 14);
    EXPECT_EQ(U32At(file.bytes(), 8), cat);
}

TEST(DictionaryChains, RemovedRecordsJoinTheEndOfTheFreeList) {
    DictionaryFile file = EmptyFile();
    for (const char* w : {"ONE", "TWO", "SIX"}) {
        ASSERT_EQ(InsertWord(file, Attributes(), w), DictResult::Ok);
    }
    ASSERT_EQ(RemoveWord(file, "TWO"), DictResult::Ok);
    ASSERT_EQ(RemoveWord(file, "ONE"), DictResult::Ok);
    const auto b = file.bytes();
    EXPECT_EQ(U32At(b, 8), 5428u + 12u);  // TWO first
    EXPECT_EQ(U32At(b, 5440), 5428u);     // then ONE
    EXPECT_EQ(U32At(b, 5428), 12u);
    ASSERT_EQ(InsertWord(file, Attributes(), "NEW"), DictResult::Ok);
    EXPECT_EQ(U32At(file.bytes(), 8), 5428u);  // TWO's record was taken first
}

// Free lists at their limits: a removal gives up after 1,000 free records (the word is gone all
// the same), and reuse examines at most 1,002 records.
TEST(DictionaryChains, FreeListLimits) {
    DictionaryFile file = EmptyFile();
    std::vector<std::string> words;
    for (int i = 0; i < 1001; ++i) {
        std::string w = "AA";
        for (int v = i, k = 0; k < 3; ++k, v /= 26) {
            w.push_back(static_cast<char>('A' + v % 26));
        }
        words.push_back(w);
        ASSERT_EQ(InsertWord(file, Attributes(), w), DictResult::Ok);
    }
    ASSERT_EQ(InsertWord(file, Attributes(), "LONGERWORD"), DictResult::Ok);
    for (int i = 0; i < 1000; ++i) {
        ASSERT_EQ(RemoveWord(file, words[static_cast<std::size_t>(i)]), DictResult::Ok) << i;
    }
    // The 1,001st free record still joins the list; the one after that does not.
    ASSERT_EQ(RemoveWord(file, words[1000]), DictResult::Ok);
    CurrentWord cw;
    EXPECT_EQ(RemoveWord(file, "LONGERWORD"), DictResult::NotFound);
    EXPECT_EQ(FindWord(file, cw, "LONGERWORD"), DictResult::NotFound);
    // A ten-letter word: no free record of its length among the first 1,002: appended.
    const std::size_t size = file.size();
    ASSERT_EQ(InsertWord(file, Attributes(), "TENLETTERS"), DictResult::Ok);
    EXPECT_EQ(file.size(), size + 19);
    // A five-letter word reuses the first free record.
    ASSERT_EQ(InsertWord(file, Attributes(), "FIVES"), DictResult::Ok);
    EXPECT_EQ(file.size(), size + 19);
}

TEST(DictionaryChains, RetriedWritesSurviveOneFailureSingleWritesDoNot) {
    DictionaryFile file = EmptyFile();
    ASSERT_EQ(InsertWord(file, Attributes(), "CAT"), DictResult::Ok);
    // Amend's status-and-flags write is retried once.
    file.FailNextWrites(1);
    EXPECT_EQ(AmendWord(file, Attributes(0, 1), "CAT", false), DictResult::Ok);
    file.FailNextWrites(2);
    EXPECT_EQ(AmendWord(file, Attributes(0, 2), "CAT", false), DictResult::FileError);
    file.FailNextWrites(0);
    CurrentWord found;
    std::uint32_t at = 0;
    ASSERT_EQ(FindWord(file, found, "CAT", &at), DictResult::Ok);
    EXPECT_EQ(found.language(), 1);
    // The status write of a bee is a single attempt.
    found.setStatus(3, kStatusMastered);
    file.FailNextWrites(1);
    EXPECT_FALSE(WriteCurrentStatus(file, found, at));
    EXPECT_TRUE(WriteCurrentStatus(file, found, at));
    // An append that fails leaves the file as it was.
    const auto before = std::vector<std::uint8_t>(file.bytes().begin(), file.bytes().end());
    file.FailNextWrites(1);
    EXPECT_EQ(InsertWord(file, Attributes(), "DOG"), DictResult::FileError);
    EXPECT_EQ(std::vector<std::uint8_t>(file.bytes().begin(), file.bytes().end()), before);
}

// Damaged files: each gives FileError at once, and nothing is written anywhere.
struct Damage {
    const char* name;
    void (*apply)(std::vector<std::uint8_t>&);
    const char* word = "CAX";  // a word whose search meets the damage
};

std::vector<std::uint8_t> ThreeWords() {
    DictionaryFile file = EmptyFile();
    for (const char* w : {"CAT", "CAR", "COW"}) {
        EXPECT_EQ(InsertWord(file, Attributes(), w), DictResult::Ok);
    }
    return {file.bytes().begin(), file.bytes().end()};
}

constexpr std::uint32_t kBucketCA = kMain + 4 * (2 * 26);
constexpr std::uint32_t kBucketCO = kMain + 4 * (2 * 26 + 14);

const Damage kDamages[] = {
    {"ChainLoopsOnItself",
     [](std::vector<std::uint8_t>& b) {
         const std::uint32_t first = U32At(b, kBucketCA);
         bytes::PutU32(b.data() + bytes::GetU32(b.data() + first), first);
     }},
    {"RecordPointsIntoItself",
     [](std::vector<std::uint8_t>& b) {
         const std::uint32_t first = U32At(b, kBucketCA);
         bytes::PutU32(b.data() + first, first);
     }},
    {"SlotPastTheEnd",
     [](std::vector<std::uint8_t>& b) {
         bytes::PutU32(b.data() + kBucketCA, static_cast<std::uint32_t>(b.size() + 100));
     }},
    {"SlotIntoTheHeader",
     [](std::vector<std::uint8_t>& b) { bytes::PutU32(b.data() + kBucketCA, 4); }},
    {"SlotIntoTheTable",
     [](std::vector<std::uint8_t>& b) { bytes::PutU32(b.data() + kBucketCA, kMain + 400); }},
    {"TruncatedLastRecord", [](std::vector<std::uint8_t>& b) { b.resize(b.size() - 1); }, "COX"},
    {"EmptyTail", [](std::vector<std::uint8_t>& b) { b[U32At(b, kBucketCA) + 10] = 0; }},
    {"TableOutsideTheFile",
     [](std::vector<std::uint8_t>& b) { bytes::PutU32(b.data() + 0, 0xFFFFFF00u); }},
    {"TableOverlapsHeader", [](std::vector<std::uint8_t>& b) { bytes::PutU32(b.data() + 4, 8); }},
    {"TablesOverlap", [](std::vector<std::uint8_t>& b) { bytes::PutU32(b.data() + 4, kMain + 4); }},
};

class DamagedFile : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedFile, OperationsFailWithoutWriting) {
    std::vector<std::uint8_t> bytes = ThreeWords();
    GetParam().apply(bytes);
    DictionaryFile file = *DictionaryFile::FromBytes(bytes);
    const auto start = std::chrono::steady_clock::now();
    CurrentWord cw;
    const char* word = GetParam().word;
    EXPECT_EQ(FindWord(file, cw, word), DictResult::FileError);
    EXPECT_EQ(InsertWord(file, Attributes(), word), DictResult::FileError);
    EXPECT_EQ(RemoveWord(file, word), DictResult::FileError);
    EXPECT_EQ(AmendWord(file, Attributes(4), word, true), DictResult::FileError);
    EXPECT_EQ(file.WalkTable(kMain, [](const WalkedRecord&) { return true; }),
              DictResult::FileError);
    EXPECT_EQ(std::vector<std::uint8_t>(file.bytes().begin(), file.bytes().end()), bytes);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
}

INSTANTIATE_TEST_SUITE_P(Dictionary, DamagedFile, ::testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.name); });

// A free list that loops would hand out a record already back in a chain: insertions and
// removals that meet it refuse with a file error and write nothing.
TEST(DictionaryChains, LoopingFreeListIsRefused) {
    std::vector<std::uint8_t> bytes = ThreeWords();
    {
        DictionaryFile file = *DictionaryFile::FromBytes(bytes);
        ASSERT_EQ(RemoveWord(file, "COW"), DictResult::Ok);
        bytes.assign(file.bytes().begin(), file.bytes().end());
    }
    const std::uint32_t cow = U32At(bytes, 8);
    bytes::PutU32(bytes.data() + cow, cow);  // the free record points at itself
    DictionaryFile file = *DictionaryFile::FromBytes(bytes);
    EXPECT_EQ(InsertWord(file, Attributes(), "DOGS"), DictResult::FileError);
    EXPECT_TRUE(file.readOnly());  // damage met: this opening only reads from now on
    EXPECT_EQ(RemoveWord(file, "CAT"), DictResult::FileError);
    EXPECT_EQ(std::vector<std::uint8_t>(file.bytes().begin(), file.bytes().end()), bytes);
    CurrentWord cw;
    EXPECT_EQ(FindWord(file, cw, "CAT"), DictResult::Ok);
}

// Damage an insertion would spread: a free record that is still in the chain it would join,
// and a chain whose next points exactly at the end of the file or past it.
TEST(DictionaryChains, InsertRefusesDamageItWouldSpread) {
    struct Case {
        const char* name;
        void (*apply)(std::vector<std::uint8_t>&);
        const char* word;
    };
    const Case cases[] = {
        {"FreeRecordStillLinked",
         [](std::vector<std::uint8_t>& b) {
             const std::uint32_t cat = U32At(b, kBucketCA + 0);  // CAR, then CAT
             const std::uint32_t second = U32At(b, cat);
             bytes::PutU32(b.data() + 8, second);  // the free list holds a live record
             bytes::PutU32(b.data() + second, 12);
             bytes::PutU32(b.data() + cat, second);
         },
         "CAB"},
        {"NextAtTheEndOfTheFile",
         [](std::vector<std::uint8_t>& b) {
             bytes::PutU32(b.data() + U32At(b, kBucketCO), static_cast<std::uint32_t>(b.size()));
         },
         "COZ"},
        {"NextPastTheEndOfTheFile",
         [](std::vector<std::uint8_t>& b) {
             bytes::PutU32(b.data() + U32At(b, kBucketCO),
                           static_cast<std::uint32_t>(b.size() + 7));
         },
         "COZ"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::uint8_t> bytes = ThreeWords();
        c.apply(bytes);
        DictionaryFile file = *DictionaryFile::FromBytes(bytes);
        EXPECT_EQ(InsertWord(file, Attributes(), c.word), DictResult::FileError);
        EXPECT_EQ(std::vector<std::uint8_t>(file.bytes().begin(), file.bytes().end()), bytes);
    }
}

TEST(DictionaryFileOnDisk, OpensPerOperationAndWritesThrough) {
    test::TempFolder folder;
    test::MakeInstallationFolders(folder.path(), false);
    const auto path = folder / "progdata/sonddict.dis";
    ASSERT_EQ(CreateDictionaryFile(path), CreateResult::Created);
    EXPECT_EQ(CreateDictionaryFile(path), CreateResult::AlreadyExists);

    AppState state;
    state.GetStartupInfo()->SetText(rec::dataFolder, 0, RecordTextFromPath(folder.path()));
    {
        auto file = DictionaryFile::Open(state);
        ASSERT_TRUE(file);
        EXPECT_EQ(state.GetStartupInfo()->Int(rec::dictionaryOpened), 1);
        EXPECT_EQ(InsertWord(*file, Attributes(), "WORD"), DictResult::Ok);
        // Written through: the file on disk already holds it.
        const auto disk = test::ReadBytes(path);
        EXPECT_EQ(std::vector<std::uint8_t>(file->bytes().begin(), file->bytes().end()), disk);
    }
    auto again = DictionaryFile::OpenPath(path, true);
    ASSERT_TRUE(again);
    CurrentWord cw;
    EXPECT_EQ(FindWord(*again, cw, "word"), DictResult::Ok);
    EXPECT_EQ(InsertWord(*again, Attributes(), "MORE"), DictResult::FileError);  // read-only
}

TEST(DictionaryFileOnDisk, OpeningFails) {
    test::TempFolder folder;
    AppState state;
    EXPECT_FALSE(DictionaryFile::Open(state));  // no dataFolder
    EXPECT_FALSE(DictionaryFile::OpenPath(folder / "missing.dis"));
    test::WriteBytes(folder / "short.dis", std::vector<std::uint8_t>(19, 0));
    EXPECT_FALSE(DictionaryFile::OpenPath(folder / "short.dis"));
    test::WriteBytes(folder / "header.dis", std::vector<std::uint8_t>(20, 0));
    auto headerOnly = DictionaryFile::OpenPath(folder / "header.dis");
    ASSERT_TRUE(headerOnly);  // opens: the header can be read ...
    CurrentWord cw;
    EXPECT_EQ(FindWord(*headerOnly, cw, "CAT"), DictResult::FileError);  // ... but has no tables
}

}  // namespace
}  // namespace tavimo

namespace tavimo {
namespace {

// A batch ends with exactly the bytes the same changes make one write at a time, and the file
// holds none of them before the commit.
TEST(DictionaryFileOnDisk, BatchWritesBackTheSameBytes) {
    test::TempFolder folder;
    const auto direct = folder / "direct.dis";
    const auto batched = folder / "batched.dis";
    DictionaryFile seed = EmptyFile();
    for (int i = 0; i < 300; ++i) {
        const std::string w = std::string("CA") + static_cast<char>('A' + i % 26) +
                              static_cast<char>('A' + i / 26 % 26);
        ASSERT_EQ(InsertWord(seed, Attributes(), w), DictResult::Ok);
    }
    const std::vector<std::uint8_t> start(seed.bytes().begin(), seed.bytes().end());
    test::WriteBytes(direct, start);
    test::WriteBytes(batched, start);

    auto changes = [](DictionaryFile& f) {
        for (int i = 0; i < 2000; ++i) {
            std::string w = "B";
            for (int v = i, k = 0; k < 3; ++k, v /= 26) {
                w.push_back(static_cast<char>('A' + v % 26));
            }
            ASSERT_EQ(InsertWord(f, Attributes(i % 5 == 0 ? 3 : 0), w), DictResult::Ok) << w;
            if (i % 7 == 0) {
                ASSERT_EQ(RemoveWord(f, w), DictResult::Ok);
            }
        }
        ASSERT_EQ(RemoveWord(f, "CAAA"), DictResult::Ok);
        ASSERT_EQ(AmendWord(f, Attributes(8), "CABA", false), DictResult::Ok);
        ASSERT_EQ(InsertWord(f, Attributes(), "CAZZZ"), DictResult::Ok);
    };
    {
        auto f = DictionaryFile::OpenPath(direct);
        ASSERT_TRUE(f);
        changes(*f);
        ASSERT_EQ(InsertWord(*f, Attributes(), "LAST"), DictResult::Ok);
        ASSERT_EQ(RemoveWord(*f, "LAST"), DictResult::Ok);
    }
    {
        auto f = DictionaryFile::OpenPath(batched);
        ASSERT_TRUE(f);
        f->BeginBatch();
        changes(*f);
        EXPECT_EQ(test::ReadBytes(batched), start);
        CurrentWord cw;
        EXPECT_EQ(FindWord(*f, cw, "CABA"), DictResult::FoundInCategory);  // reads see the batch
        ASSERT_TRUE(f->CommitBatch());
        EXPECT_EQ(test::ReadBytes(batched),
                  std::vector<std::uint8_t>(f->bytes().begin(), f->bytes().end()));
        f->BeginBatch();
        ASSERT_EQ(InsertWord(*f, Attributes(), "LAST"), DictResult::Ok);
    }  // Close commits the open batch
    auto last = DictionaryFile::OpenPath(batched);
    CurrentWord cw;
    EXPECT_EQ(FindWord(*last, cw, "LAST"), DictResult::Ok);
    ASSERT_EQ(RemoveWord(*last, "LAST"), DictResult::Ok);
    last->Close();
    EXPECT_EQ(test::ReadBytes(direct), test::ReadBytes(batched));
}

}  // namespace
}  // namespace tavimo

namespace tavimo {
namespace {

// A batch over a file of about 200 KiB, read in blocks as the changes reach them: its changes lie
// in pages next to each other and in pages far apart (with untouched blocks between), and the
// commit leaves exactly the bytes the same changes make in memory, with no journal left.
TEST(DictionaryFileOnDisk, BatchOverAWholeFileWritesBackTheSameBytes) {
    test::TempFolder folder;
    const auto path = folder / "sonddict.dis";
    DictionaryFile expected = EmptyFile();
    const auto word = [](int bucket, int n, int letters) {
        std::string w{static_cast<char>('A' + bucket / 26), static_cast<char>('A' + bucket % 26)};
        for (int k = 0; k < letters; ++k, n /= 26) {
            w.push_back(static_cast<char>('A' + n % 26));
        }
        return w;
    };
    for (int bucket = 0; bucket < 676; ++bucket) {
        for (int n = 0; n < 20; ++n) {
            ASSERT_EQ(InsertWord(expected, Attributes(), word(bucket, n * 31, 4)), DictResult::Ok);
        }
    }
    test::WriteBytes(path, {expected.bytes().begin(), expected.bytes().end()});
    ASSERT_GT(expected.bytes().size(), 200000u);
    auto changes = [&](DictionaryFile& f) {
        // Neighbouring buckets (CA, CB, CC: neighbouring pages) and buckets spread over the file.
        for (const int bucket : {52, 53, 54, 100, 101, 300, 520, 675}) {
            for (int n = 0; n < 6; ++n) {
                ASSERT_EQ(InsertWord(f, Attributes(), word(bucket, n * 97 + 5, 4)), DictResult::Ok);
            }
            ASSERT_EQ(RemoveWord(f, word(bucket, 31, 4)), DictResult::Ok);
        }
    };
    changes(expected);
    auto f = DictionaryFile::OpenPath(path);
    ASSERT_TRUE(f);
    f->BeginBatch();
    changes(*f);
    ASSERT_TRUE(f->CommitBatch());
    f->Close();
    EXPECT_EQ(test::ReadBytes(path),
              std::vector<std::uint8_t>(expected.bytes().begin(), expected.bytes().end()));
    EXPECT_FALSE(std::filesystem::exists(DictionaryFile::JournalPathFor(path)));
}

// A commit whose large writes fail twice reports failure, leaves the file as it was before the
// batch, and closes the dictionary so that nothing more is done from an image the file does not
// hold. One failure is retried away.
TEST(DictionaryFileOnDisk, FailedCommitIsAFileErrorAndClosesTheFile) {
    test::TempFolder folder;
    const auto path = folder / "sonddict.dis";
    DictionaryFile seed = EmptyFile();
    ASSERT_EQ(InsertWord(seed, Attributes(), "CAT"), DictResult::Ok);
    const std::vector<std::uint8_t> start(seed.bytes().begin(), seed.bytes().end());
    for (const int failures : {1, 2}) {
        SCOPED_TRACE(failures);
        test::WriteBytes(path, start);
        auto f = DictionaryFile::OpenPath(path);
        ASSERT_TRUE(f);
        f->BeginBatch();
        for (const char* w : {"COW", "CAR", "DOG"}) {
            ASSERT_EQ(InsertWord(*f, Attributes(), w), DictResult::Ok);
        }
        ASSERT_EQ(RemoveWord(*f, "CAT"), DictResult::Ok);
        const std::vector<std::uint8_t> batched(f->bytes().begin(), f->bytes().end());
        f->FailNextWrites(failures);
        CurrentWord cw;
        if (failures == 1) {
            EXPECT_TRUE(f->CommitBatch());
            EXPECT_EQ(test::ReadBytes(path), batched);
            EXPECT_EQ(FindWord(*f, cw, "DOG"), DictResult::Ok);
            continue;
        }
        EXPECT_FALSE(f->CommitBatch());
        EXPECT_EQ(test::ReadBytes(path), start);  // the appended records came first and failed
        EXPECT_FALSE(f->isOpen());
        EXPECT_EQ(FindWord(*f, cw, "DOG"), DictResult::FileError);
        EXPECT_EQ(InsertWord(*f, Attributes(), "EMU"), DictResult::FileError);
        f->Close();
        EXPECT_EQ(test::ReadBytes(path), start);
    }
}

// The journal of a commit holds each changed byte as the last commit left it, however often the
// batch wrote it: the same slot, free-list head and record written again and again, then a
// commit that fails after the journal is written gives the file back byte for byte.
TEST(DictionaryFileOnDisk, FailedCommitPutsBackBytesTheBatchWroteManyTimes) {
    test::TempFolder folder;
    const auto path = folder / "sonddict.dis";
    DictionaryFile seed = EmptyFile();
    for (const char* w : {"CAT", "CAB", "DOG", "DOT"}) {
        ASSERT_EQ(InsertWord(seed, Attributes(), w), DictResult::Ok);
    }
    ASSERT_EQ(RemoveWord(seed, "DOT"), DictResult::Ok);  // a free record at the start
    const std::vector<std::uint8_t> start(seed.bytes().begin(), seed.bytes().end());
    test::WriteBytes(path, start);
    auto f = DictionaryFile::OpenPath(path);
    ASSERT_TRUE(f);
    f->BeginBatch();
    for (int round = 0; round < 5; ++round) {
        for (const char* w : {"CAP", "DOT", "DOE"}) {
            ASSERT_EQ(InsertWord(*f, Attributes(round % 2 == 0 ? 0 : 4), w), DictResult::Ok);
        }
        ASSERT_EQ(AmendWord(*f, Attributes(2), "CAT", false), DictResult::Ok);
        ASSERT_EQ(AmendWord(*f, Attributes(0), "CAT", false), DictResult::Ok);
        for (const char* w : {"DOT", "CAP", "DOE"}) {
            ASSERT_EQ(RemoveWord(*f, w), DictResult::Ok);
        }
    }
    ASSERT_EQ(InsertWord(*f, Attributes(), "CAN"), DictResult::Ok);
    ASSERT_NE(std::vector<std::uint8_t>(f->bytes().begin(), f->bytes().end()), start);
    // Every write goes through; the file's sync after them (the third sync, after the
    // journal's and its folder's) fails, so the journal's originals are written back over
    // what the commit wrote.
    int syncs = 0;
    SetWriteHookForTesting(
        [&](WriteEvent e) { return e == WriteEvent::Sync && ++syncs == 3 ? EIO : 0; });
    EXPECT_FALSE(f->CommitBatch());
    SetWriteHookForTesting(nullptr);
    EXPECT_EQ(syncs, 4);  // the sync after the originals
    EXPECT_EQ(test::ReadBytes(path), start);
    EXPECT_FALSE(std::filesystem::exists(DictionaryFile::JournalPathFor(path)));
}

// The whole-table walk reads each text as the record-reading rule does, whatever its length and
// bytes, and wherever its zero byte lies relative to the end of the file.
TEST(DictionaryChains, WalkReadsEveryTextLengthAsRecordsAreRead) {
    auto fileWith = [](const std::string& text, bool terminated, std::size_t padding) {
        std::vector<std::uint8_t> b = EmptyDictionaryImage();
        const auto at = static_cast<std::uint32_t>(b.size());
        bytes::PutU32(b.data() + kMain, at);  // bucket AA
        b.resize(b.size() + dict::kHeadSize);
        bytes::PutU32(b.data() + at, kMain + 4);
        b.insert(b.end(), text.begin(), text.end());
        if (terminated) {
            b.push_back(0);
        }
        b.insert(b.end(), padding, 'Q');
        return *DictionaryFile::FromBytes(b);
    };
    std::vector<std::string> texts;
    for (std::size_t n = 1; n <= 40; ++n) {
        std::string t;
        for (std::size_t i = 0; i < n; ++i) {
            t.push_back(static_cast<char>('A' + i % 26));
        }
        texts.push_back(t);
    }
    texts.push_back(std::string("\x01\x80\xFF", 3));  // bytes a word-at-a-time test might misread
    texts.push_back(std::string("AB\x01\x01\x01\x01\x01\x01\x01\x01\x01", 11));
    texts.push_back(std::string(255, 'Z'));  // the longest text still searched to its zero
    for (const std::string& text : texts) {
        for (const std::size_t padding : {std::size_t{0}, std::size_t{1}, std::size_t{30}}) {
            SCOPED_TRACE(testing::Message() << text.size() << " letters, padding " << padding);
            DictionaryFile file = fileWith(text, true, padding);
            WordRecord read;
            ASSERT_TRUE(file.ReadRecord(dict::kNewFileSize, read));
            std::vector<std::string> walked;
            EXPECT_EQ(file.WalkTable(kMain,
                                     [&](const WalkedRecord& r) {
                                         walked.emplace_back(r.tail);
                                         return true;
                                     }),
                      DictResult::Ok);
            EXPECT_EQ(walked, std::vector<std::string>{text.substr(0, dict::kReadTextLimit)});
            EXPECT_EQ(read.tail, walked.empty() ? "" : walked.front());
        }
    }
    // No zero byte: within the file, or within the 256 bytes searched.
    for (const auto& [length, terminated] :
         {std::pair{std::size_t{5}, false}, std::pair{std::size_t{17}, false},
          std::pair{std::size_t{256}, true}}) {
        SCOPED_TRACE(length);
        DictionaryFile file = fileWith(std::string(length, 'K'), terminated, 0);
        WordRecord read;
        EXPECT_FALSE(file.ReadRecord(dict::kNewFileSize, read));
        EXPECT_EQ(file.WalkTable(kMain, [](const WalkedRecord&) { return true; }),
                  DictResult::FileError);
    }
}

}  // namespace
}  // namespace tavimo
