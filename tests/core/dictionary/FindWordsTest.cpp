// The batch look-up against FindWord: random batches (hits, misses, words that share a prefix
// with stored ones, unsuitable words, repeats, lower case) on a sound dictionary and on damaged
// copies of it, in memory and on disk. Every word's result, record
// and current word, and the opening's read-only state afterwards, must be FindWord's.
#include <gtest/gtest.h>

#include <random>
#include <sstream>

#include "dictionary/DictionaryFile.h"
#include "dictionary/WordOperations.h"
#include "support/TempFolder.h"

namespace tavimo {
namespace {

// Words of 24 buckets with tails of one to five letters of six (from both ends of the alphabet):
// chains of a few dozen to a few hundred records, neighbours that share prefixes, and misses that
// fall between them.
std::string RandomWord(std::mt19937& rng) {
    std::string word;
    word += static_cast<char>('A' + rng() % 6 * 5);
    word += static_cast<char>('A' + rng() % 4 * 8);
    const std::size_t tail = 1 + rng() % 5;
    for (std::size_t i = 0; i < tail; ++i) {
        word += "ABCPQZ"[rng() % 6];
    }
    return word;
}

// Long words whose tails share their first ten letters or more (the batch's sort orders by
// those first); the first three are stored.
const char* const kLong[] = {
    "AABBBBBBBBBBA",  "AABBBBBBBBBBAB", "AABBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBC", "AABBBBBBBBBB",
    "AABBBBBBBBBBAA", "AABBBBBBBBBBC",  "AABBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB"};

std::vector<std::uint8_t> BuildDictionary(std::vector<std::string>& stored) {
    auto file = *DictionaryFile::FromBytes(EmptyDictionaryImage());
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(InsertWord(file, CurrentWord{}, kLong[i]), DictResult::Ok);
    }
    std::mt19937 rng(34);
    for (int i = 0; i < 2500; ++i) {
        CurrentWord w;
        w.setCategory(rng() % 4 == 0 ? 1 + rng() % 5 : 0);
        w.setLanguage(1 + rng() % 3);
        w.setKindCode(rng() % 4);
        w.setSoundOn(rng() % 2);
        const std::string word = RandomWord(rng);
        if (InsertWord(file, w, word) == DictResult::Ok) {
            stored.push_back(word);
        }
    }
    return {file.bytes().begin(), file.bytes().end()};
}

std::vector<std::string> RandomBatch(std::mt19937& rng, const std::vector<std::string>& stored,
                                     std::size_t size) {
    static const char* const kOdd[] = {"AB",  "A1CD",
                                       "",    "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA",
                                       "ZZZ", "AIZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZZ"};
    std::vector<std::string> batch;
    for (std::size_t i = 0; i < size; ++i) {
        const unsigned kind = rng() % 10;
        std::string w = kind < 5   ? stored[rng() % stored.size()]
                        : kind < 7 ? RandomWord(rng)
                        : kind < 8 ? kLong[rng() % std::size(kLong)]
                        : kind < 9 ? stored[rng() % stored.size()].substr(0, 3)
                                   : kOdd[rng() % std::size(kOdd)];
        if (rng() % 8 == 0) {
            for (char& c : w) {
                c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
            }
        }
        batch.push_back(std::move(w));
        if (rng() % 10 == 0) {
            batch.push_back(batch.back());
        }
    }
    return batch;
}

std::string Describe(const CurrentWord& w) {
    std::ostringstream out;
    for (int user = 0; user < CurrentWord::kUsers; ++user) {
        out << w.status(user);
    }
    out << ' ' << w.language() << ' ' << w.category() << ' ' << w.userMark() << ' ' << w.soundOn()
        << ' ' << w.kindCode() << ' ' << w.soundNumber();
    for (const std::uint8_t b : w.packed()) {
        out << ' ' << static_cast<unsigned>(b);
    }
    return out.str();
}

// FindWords on `batched` against FindWord, word by word, on `single` (two openings of the same
// bytes); the number of words found.
std::size_t ExpectSameAsFindWord(DictionaryFile& batched, DictionaryFile& single,
                                 const std::vector<std::string>& batch) {
    const std::vector<FoundWord> found = FindWords(batched, batch);
    EXPECT_EQ(found.size(), batch.size());
    std::size_t hits = 0;
    for (std::size_t i = 0; i < batch.size() && i < found.size(); ++i) {
        CurrentWord want;
        std::uint32_t at = 0;
        const DictResult r = FindWord(single, want, batch[i], &at);
        if (found[i].result != r) {
            ADD_FAILURE() << "'" << batch[i] << "' (" << i
                          << "): " << DictResultName(found[i].result) << ", FindWord "
                          << DictResultName(r);
            return hits;
        }
        if (r == DictResult::Ok || r == DictResult::FoundInCategory) {
            ++hits;
            CurrentWord got;
            SetCurrentWord(got, found[i].head);
            EXPECT_EQ(found[i].record, at) << batch[i];
            EXPECT_EQ(Describe(got), Describe(want)) << batch[i];
        }
    }
    // Damage met by the batch leaves the opening read-only, as it does FindWord's.
    EXPECT_EQ(batched.readOnly(), single.readOnly());
    return hits;
}

TEST(FindWords, RandomBatchesMatchFindWordOnASoundFile) {
    std::vector<std::string> stored;
    const auto image = BuildDictionary(stored);
    ASSERT_GT(stored.size(), 1900u);
    std::mt19937 rng(1);
    std::size_t hits = 0;
    for (const std::size_t size : {1u, 7u, 100u, 600u, 1500u, 4000u}) {
        auto batched = *DictionaryFile::FromBytes(image);
        auto single = *DictionaryFile::FromBytes(image);
        const auto batch = RandomBatch(rng, stored, size);
        SCOPED_TRACE("batch of " + std::to_string(batch.size()));
        hits += ExpectSameAsFindWord(batched, single, batch);
        EXPECT_FALSE(batched.readOnly());
        // A second batch in the same opening, after the single look-ups built their index on
        // the other copy.
        hits += ExpectSameAsFindWord(batched, single, RandomBatch(rng, stored, size));
    }
    EXPECT_GT(hits, 1000u);  // the batches were mostly answered from records, not errors
}

// Random bytes changed anywhere past the header: links into other chains, into the tables or
// past the end, loops, tails out of order or without an end, tables moved. Each copy is looked
// up in several batches; whatever the damage, every answer is FindWord's.
TEST(FindWords, RandomBatchesMatchFindWordOnDamagedFiles) {
    std::vector<std::string> stored;
    const auto sound = BuildDictionary(stored);
    std::mt19937 rng(2);
    int damagedSeen = 0;
    for (int copy = 0; copy < 100; ++copy) {
        auto image = sound;
        const int changes = 1 + static_cast<int>(rng() % 6);
        for (int c = 0; c < changes; ++c) {
            const std::size_t at = copy % 10 == 0 ? rng() % 20 : 20 + rng() % (image.size() - 20);
            image[at] = static_cast<std::uint8_t>(rng() % 3 == 0 ? 0 : rng());
        }
        auto batched = *DictionaryFile::FromBytes(image);
        auto single = *DictionaryFile::FromBytes(image);
        SCOPED_TRACE("copy " + std::to_string(copy));
        ExpectSameAsFindWord(batched, single, RandomBatch(rng, stored, 700));
        damagedSeen += batched.readOnly() ? 1 : 0;
    }
    EXPECT_GT(damagedSeen, 5);  // the damage was met, not only passed by
}

// On disk the image is read block by block as the walks reach it.
TEST(FindWords, OnDiskMatchesFindWord) {
    std::vector<std::string> stored;
    const auto image = BuildDictionary(stored);
    test::TempFolder folder;
    const auto path = folder / "sonddict.dis";
    test::WriteBytes(path, image);
    std::mt19937 rng(3);
    for (const std::size_t size : {40u, 900u}) {
        auto batched = DictionaryFile::OpenPath(path);
        auto single = DictionaryFile::OpenPath(path);
        ASSERT_TRUE(batched && single);
        SCOPED_TRACE("batch of " + std::to_string(size));
        ExpectSameAsFindWord(*batched, *single, RandomBatch(rng, stored, size));
    }
    EXPECT_EQ(test::ReadBytes(path), image);
}

}  // namespace
}  // namespace tavimo
