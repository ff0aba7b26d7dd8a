// The chain index against the plain chain walk: the same random operations run on two copies
// of a dictionary, one searching through the index and one walking every chain, and must give
// the same results, the same current word and the same bytes after every step.
#include <gtest/gtest.h>

#include <random>
#include <sstream>

#include "dictionary/BucketWalk.h"
#include "dictionary/DictionaryFile.h"
#include "dictionary/WordOperations.h"
#include "support/TempFolder.h"
#include "text/ByteIo.h"

namespace tavimo {
namespace {

// Words from a few buckets with short tails over four letters: dense chains, many words of the
// same length (so removed records are taken again), and neighbours that share prefixes. Some
// tails share their first seven to nine letters (the index orders by the first eight), and a
// few have the longest tail, 35 letters.
std::string RandomWord(std::mt19937& rng) {
    static const char* const kBuckets[] = {"CO", "CA", "AA", "ZZ", "ZY"};
    std::string word = kBuckets[rng() % 5];
    const unsigned shape = rng() % 8;
    if (shape == 0) {
        word += std::string(7 + rng() % 3, 'B');
    } else if (shape == 1) {
        word += std::string(33, 'C');
    }
    const std::size_t tail = (shape == 1 ? 1 : 0) + rng() % (shape == 1 ? 2 : 4) + (shape > 1);
    for (std::size_t i = 0; i < tail; ++i) {
        word += static_cast<char>('A' + rng() % 4);
    }
    return word;
}

// One long chain: CO with tails of one to six letters A to D (5,460 words), so that the index
// of the chain is held in many pieces that split as words come and empty as they go.
std::string LongChainWord(std::mt19937& rng) {
    std::string word = "CO";
    const std::size_t tail = 1 + rng() % 6;
    for (std::size_t i = 0; i < tail; ++i) {
        word += static_cast<char>('A' + rng() % 4);
    }
    return word;
}

CurrentWord RandomAttributes(std::mt19937& rng) {
    CurrentWord w;
    w.setCategory(rng() % 3 == 0 ? 1 + rng() % 5 : 0);
    w.setLanguage(1 + rng() % 3);
    w.setKindCode(rng() % 4);
    w.setSoundOn(rng() % 2);
    w.setSoundNumber(rng() % 4 == 0 ? static_cast<std::uint16_t>(1 + rng() % 50) : 0);
    return w;
}

std::string Describe(const CurrentWord& w) {
    std::ostringstream out;
    for (int user = 0; user < CurrentWord::kUsers; ++user) {
        out << w.status(user);
    }
    out << ' ' << w.language() << ' ' << w.category() << ' ' << w.userMark() << ' ' << w.soundOn()
        << ' ' << w.kindCode() << ' ' << w.soundNumber();
    return out.str();
}

// Two copies of one dictionary, the second walking its chains record by record.
struct Pair {
    DictionaryFile indexed;
    DictionaryFile plain;
    CurrentWord indexedWord;
    CurrentWord plainWord;
};

// One random operation on both copies; the results (with the found record and the current
// word) must agree. The description names the step for a failure message.
void Step(Pair& p, std::mt19937& rng, std::string& description,
          std::string (*makeWord)(std::mt19937&) = RandomWord, unsigned ops = 10) {
    const std::string word = makeWord(rng);
    const unsigned op = rng() % ops;
    std::ostringstream what;
    std::string a;
    std::string b;
    if (op < 3) {
        const CurrentWord attrs = RandomAttributes(rng);
        what << "insert " << word << " cat " << attrs.category();
        a = DictResultName(InsertWord(p.indexed, attrs, word));
        b = DictResultName(InsertWord(p.plain, attrs, word));
    } else if (op < 5) {
        what << "remove " << word;
        a = DictResultName(RemoveWord(p.indexed, word));
        b = DictResultName(RemoveWord(p.plain, word));
    } else if (op < 7) {
        const CurrentWord attrs = RandomAttributes(rng);
        const bool withSound = rng() % 2 == 0;
        what << "amend " << word << " cat " << attrs.category() << " sound " << withSound;
        a = DictResultName(AmendWord(p.indexed, attrs, word, withSound));
        b = DictResultName(AmendWord(p.plain, attrs, word, withSound));
    } else if (op < 9) {
        // Both hits and misses: the vocabulary is small enough that about half are stored.
        std::uint32_t atA = 0;
        std::uint32_t atB = 0;
        what << "find " << word;
        a = std::string(DictResultName(FindWord(p.indexed, p.indexedWord, word, &atA))) + " " +
            std::to_string(atA) + " " + Describe(p.indexedWord);
        b = std::string(DictResultName(FindWord(p.plain, p.plainWord, word, &atB))) + " " +
            std::to_string(atB) + " " + Describe(p.plainWord);
    } else {
        // A bee's status write on the found word.
        std::uint32_t atA = 0;
        std::uint32_t atB = 0;
        what << "status " << word;
        const DictResult found = FindWord(p.indexed, p.indexedWord, word, &atA);
        FindWord(p.plain, p.plainWord, word, &atB);
        if (found == DictResult::Ok || found == DictResult::FoundInCategory) {
            const int user = static_cast<int>(rng() % 10);
            const unsigned status = rng() % 4;
            p.indexedWord.setStatus(user, status);
            p.plainWord.setStatus(user, status);
            a = WriteCurrentStatus(p.indexed, p.indexedWord, atA) ? "written" : "failed";
            b = WriteCurrentStatus(p.plain, p.plainWord, atB) ? "written" : "failed";
        }
    }
    description = what.str();
    ASSERT_EQ(a, b) << description;
}

std::vector<std::uint8_t> Image(DictionaryFile& file) {
    const auto bytes = file.LoadAll();
    return {bytes.begin(), bytes.end()};
}

TEST(ChainIndex, RandomOperationsInMemoryMatchThePlainWalkByteForByte) {
    for (const unsigned seed : {1u, 2u, 3u, 4u}) {
        std::mt19937 rng(seed);
        Pair p{*DictionaryFile::FromBytes(EmptyDictionaryImage()),
               *DictionaryFile::FromBytes(EmptyDictionaryImage()),
               {},
               {}};
        p.plain.UseChainIndex(false);
        std::size_t mostIndexed = 0;
        for (int step = 0; step < 3000; ++step) {
            std::string description;
            ASSERT_NO_FATAL_FAILURE(Step(p, rng, description)) << "seed " << seed;
            ASSERT_EQ(Image(p.indexed), Image(p.plain))
                << "seed " << seed << " step " << step << ": " << description;
            mostIndexed = std::max(mostIndexed, p.indexed.IndexedChains());
        }
        // The index was in use (every chain of the vocabulary is searched again and again),
        // and the plain copy never built one.
        EXPECT_GE(mostIndexed, 5u) << "seed " << seed;
        EXPECT_EQ(p.plain.IndexedChains(), 0u);
    }
}

// A chain grown past a thousand records and shrunk again, mostly by inserts at first: its index
// splits into pieces and drops emptied ones, and every answer and byte stays the plain walk's.
TEST(ChainIndex, ALongChainInManyPiecesMatchesThePlainWalk) {
    std::mt19937 rng(21);
    Pair p{*DictionaryFile::FromBytes(EmptyDictionaryImage()),
           *DictionaryFile::FromBytes(EmptyDictionaryImage()),
           {},
           {}};
    p.plain.UseChainIndex(false);
    const auto chainLength = [&p] {
        std::size_t n = 0;
        for (const std::uint32_t table : {dict::kNewMainTable, dict::kNewCategoryTable}) {
            WalkBucket(p.plain, table, *dict::BucketOfWord("CO"), [&n](const WalkedRecord&) {
                ++n;
                return true;
            });
        }
        return n;
    };
    std::size_t longest = 0;
    for (int step = 0; step < 9000; ++step) {
        // Inserts only (ops 0 to 2) until the chain is long, then every operation.
        std::string description;
        ASSERT_NO_FATAL_FAILURE(Step(p, rng, description, LongChainWord, step < 3000 ? 3 : 10));
        if (step % 50 == 0 || step == 2999) {
            ASSERT_EQ(Image(p.indexed), Image(p.plain)) << "step " << step << ": " << description;
            longest = std::max(longest, chainLength());
        }
    }
    ASSERT_EQ(Image(p.indexed), Image(p.plain));
    EXPECT_GT(longest, 1000u);  // more than seven pieces of 128 at their fullest
    EXPECT_GE(p.indexed.IndexedChains(), 1u);
}

// A fresh opening of a file on disk, read block by block as it is searched: after the opening's
// first search (a plain walk, as an opening for one lookup needs no index) the first search of a
// chain indexes it, and a batch of hits and misses (past the number of lookups that makes the
// tail hash, in both tables) gives the plain walk's answers, record offsets and words.
TEST(ChainIndex, AFreshOpeningIndexesAChainAtItsFirstSearchAfterTheOpeningsFirst) {
    test::TempFolder folder;
    const auto path = folder / "fresh.dis";
    ASSERT_EQ(CreateDictionaryFile(path), CreateResult::Created);
    std::mt19937 rng(5);
    std::vector<std::string> words;
    {
        auto file = DictionaryFile::OpenPath(path);
        ASSERT_TRUE(file);
        file->BeginBatch();
        for (int i = 0; i < 6000; ++i) {
            // CO words with tails of one to six letters; every third one in a category.
            CurrentWord attrs;
            attrs.setLanguage(3);
            attrs.setCategory(i % 3 == 0 ? 2 : 0);
            const std::string word = LongChainWord(rng);
            if (InsertWord(*file, attrs, word) == DictResult::Ok) {
                words.push_back(word);
            }
        }
        ASSERT_TRUE(file->CommitBatch());
        file->Close();
    }
    ASSERT_GT(words.size(), 1500u);
    Pair p{*DictionaryFile::OpenPath(path), *DictionaryFile::OpenPath(path), {}, {}};
    p.plain.UseChainIndex(false);
    ASSERT_EQ(p.indexed.IndexedChains(), 0u);
    for (int i = 0; i < 2000; ++i) {
        const std::string word = i % 2 == 0 ? words[rng() % words.size()] : LongChainWord(rng);
        std::uint32_t atA = 0;
        std::uint32_t atB = 0;
        const DictResult a = FindWord(p.indexed, p.indexedWord, word, &atA);
        const DictResult b = FindWord(p.plain, p.plainWord, word, &atB);
        ASSERT_EQ(a, b) << word;
        ASSERT_EQ(atA, atB) << word;
        ASSERT_EQ(Describe(p.indexedWord), Describe(p.plainWord)) << word;
        if (i == 0) {
            EXPECT_EQ(p.indexed.IndexedChains(), 0u);  // one hit: a single plain walk
        } else if (i == 1) {
            EXPECT_GE(p.indexed.IndexedChains(), 1u);  // at its next search, not after walks
        }
    }
    EXPECT_EQ(p.indexed.IndexedChains(), 2u);  // bucket CO of both tables
    EXPECT_EQ(p.plain.IndexedChains(), 0u);
}

// On disk, inside and outside write-back batches, with a write failing now and then: a failed
// change is undone in the image (and drops the index), a failed commit closes the file.
TEST(ChainIndex, RandomOperationsOnDiskWithBatchesAndFailuresMatchThePlainWalk) {
    test::TempFolder folder;
    for (const unsigned seed : {11u, 12u, 13u}) {
        std::mt19937 rng(seed);
        const auto pathA = folder / ("indexed" + std::to_string(seed) + ".dis");
        const auto pathB = folder / ("plain" + std::to_string(seed) + ".dis");
        ASSERT_EQ(CreateDictionaryFile(pathA), CreateResult::Created);
        ASSERT_EQ(CreateDictionaryFile(pathB), CreateResult::Created);
        for (int round = 0; round < 12; ++round) {
            Pair p{*DictionaryFile::OpenPath(pathA), *DictionaryFile::OpenPath(pathB), {}, {}};
            p.plain.UseChainIndex(false);
            const bool batch = round % 3 != 2;
            if (batch) {
                p.indexed.BeginBatch();
                p.plain.BeginBatch();
            }
            for (int step = 0; step < 150; ++step) {
                if (rng() % 40 == 0) {
                    const int count = 1 + static_cast<int>(rng() % 2);
                    p.indexed.FailNextWrites(count);
                    p.plain.FailNextWrites(count);
                }
                std::string description;
                ASSERT_NO_FATAL_FAILURE(Step(p, rng, description)) << "seed " << seed;
                ASSERT_EQ(p.indexed.isOpen(), p.plain.isOpen());
                if (!p.indexed.isOpen()) {
                    break;
                }
                ASSERT_EQ(Image(p.indexed), Image(p.plain))
                    << "seed " << seed << " round " << round << " step " << step << ": "
                    << description;
            }
            if (rng() % 6 == 0) {
                p.indexed.FailNextWrites(1);
                p.plain.FailNextWrites(1);
            }
            EXPECT_EQ(p.indexed.CommitBatch(), p.plain.CommitBatch());
            p.indexed.Close();
            p.plain.Close();
            ASSERT_EQ(test::ReadBytes(pathA), test::ReadBytes(pathB))
                << "seed " << seed << " round " << round;
        }
        EXPECT_GT(test::ReadBytes(pathA).size(), dict::kNewFileSize);
    }
}

// A chain out of order (damage the plain walk does not notice) is indexed only up to the
// damage: the first search that walks into it turns the index off, and the file is searched
// record by record from then on, with the plain walk's results. The damage is written before any
// search, or after the chain was searched and indexed (the guard's marks are made at that first
// write, so the write still drops the index).
TEST(ChainIndex, ADamagedChainTurnsTheIndexOffAndKeepsThePlainResults) {
    for (const bool searchedFirst : {false, true}) {
        SCOPED_TRACE(searchedFirst ? "damaged after the chain was indexed" : "damaged first");
        auto image = EmptyDictionaryImage();
        {
            auto build = *DictionaryFile::FromBytes(image);
            CurrentWord attrs;
            attrs.setLanguage(3);
            for (const char* w : {"COAB", "COBB", "CODD", "CAAA"}) {
                ASSERT_EQ(InsertWord(build, attrs, w), DictResult::Ok);
            }
            image.assign(build.bytes().begin(), build.bytes().end());
        }
        Pair p{*DictionaryFile::FromBytes(image), *DictionaryFile::FromBytes(image), {}, {}};
        p.plain.UseChainIndex(false);
        if (searchedFirst) {
            for (const char* w : {"COAB", "COBB", "CODD", "COZZ"}) {
                std::uint32_t atA = 0;
                std::uint32_t atB = 0;
                ASSERT_EQ(FindWord(p.indexed, p.indexedWord, w, &atA),
                          FindWord(p.plain, p.plainWord, w, &atB));
                ASSERT_EQ(atA, atB);
            }
            ASSERT_GE(p.indexed.IndexedChains(), 1u);
        }
        for (DictionaryFile* f : {&p.indexed, &p.plain}) {
            // COAB becomes COZB: first in its chain, but no longer the smallest.
            const LocateResult at = f->Locate(dict::kNewMainTable, *dict::BucketOfWord("CO"), "AB");
            ASSERT_EQ(at.kind, LocateResult::Kind::Found);
            const std::uint8_t z = 'Z';
            ASSERT_TRUE(f->WriteOnce(at.record + dict::kHeadSize, {&z, 1}));
        }
        std::mt19937 rng(7);
        for (int step = 0; step < 1500; ++step) {
            std::string description;
            ASSERT_NO_FATAL_FAILURE(Step(p, rng, description));
            ASSERT_EQ(Image(p.indexed), Image(p.plain)) << "step " << step << ": " << description;
        }
        // The random words all sort before ZB, where both walks stop; a search past it walks
        // into the damage.
        std::uint32_t atA = 0;
        std::uint32_t atB = 0;
        EXPECT_EQ(FindWord(p.indexed, p.indexedWord, "COZZ", &atA),
                  FindWord(p.plain, p.plainWord, "COZZ", &atB));
        EXPECT_EQ(atA, atB);
        EXPECT_EQ(p.indexed.IndexedChains(), 0u);
    }
}

// A fresh opening indexes a long chain only as far as its searches walk it, and reads no more
// of the file: searches of its first words leave most of its blocks unread, a search of its last
// word walks on to the end. Every answer is the plain walk's.
TEST(ChainIndex, AFreshOpeningReadsALongChainOnlyAsFarAsItsSearchesReach) {
    test::TempFolder folder;
    const auto path = folder / "long.dis";
    ASSERT_EQ(CreateDictionaryFile(path), CreateResult::Created);
    std::vector<std::string> words;
    for (char a = 'A'; a <= 'Z'; ++a) {
        for (char b = 'A'; b <= 'Z'; ++b) {
            for (char c = 'A'; c <= 'Z'; ++c) {
                words.push_back(std::string("CO") + a + b + c + "ING");  // in chain order
            }
        }
    }
    {
        auto file = DictionaryFile::OpenPath(path);
        ASSERT_TRUE(file);
        file->BeginBatch();
        CurrentWord attrs;
        attrs.setLanguage(3);
        for (const std::string& w : words) {
            ASSERT_EQ(InsertWord(*file, attrs, w), DictResult::Ok);
        }
        ASSERT_TRUE(file->CommitBatch());
    }
    const std::size_t fileSize = std::filesystem::file_size(path);
    ASSERT_GT(fileSize, 4 * dict::kBlockSize);
    Pair p{*DictionaryFile::OpenPath(path), *DictionaryFile::OpenPath(path), {}, {}};
    p.plain.UseChainIndex(false);
    const auto find = [&p](const std::string& word) {
        std::uint32_t atA = 0;
        std::uint32_t atB = 0;
        const DictResult a = FindWord(p.indexed, p.indexedWord, word, &atA);
        ASSERT_EQ(a, FindWord(p.plain, p.plainWord, word, &atB)) << word;
        ASSERT_EQ(atA, atB) << word;
        ASSERT_EQ(Describe(p.indexedWord), Describe(p.plainWord)) << word;
    };
    for (std::size_t i = 0; i < 50; ++i) {
        ASSERT_NO_FATAL_FAILURE(find(words[i * 7]));
        ASSERT_NO_FATAL_FAILURE(find(words[i * 7] + "S"));  // a miss just after it
    }
    const std::size_t early = p.indexed.HeldBytes();
    ASSERT_NO_FATAL_FAILURE(find(words.back()));
    const std::size_t all = p.indexed.HeldBytes();
    // Most of the file (and of the chain's index) came in with the last word's search only.
    EXPECT_GT(all - early, fileSize * 3 / 4)
        << "early " << early << ", after the last word " << all;
    for (std::size_t i = 0; i < words.size(); i += 97) {
        ASSERT_NO_FATAL_FAILURE(find(words[i]));
        ASSERT_NO_FATAL_FAILURE(find(words[i].substr(0, 6)));  // misses between the words
    }
    EXPECT_EQ(p.indexed.IndexedChains(), 2u);  // bucket CO of both tables
}

}  // namespace
}  // namespace tavimo
