// Opens arbitrary bytes as a dictionary and walks, finds, inserts, removes, amends and pages
// through it. Nothing may crash, hang or touch memory outside the file; a file that passes the
// integrity check must still pass it afterwards, and no operation on it may fail. The same finds,
// inserts and removals on two more copies, one searching through the chain index and one walking
// every chain, must give the same results and bytes, damaged or not, and a batch look-up of the
// same words must give FindWord's answers.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "FuzzHarness.h"
#include "dictionary/DictionaryCheck.h"
#include "dictionary/DictionaryFile.h"
#include "dictionary/WordCursor.h"
#include "dictionary/WordOperations.h"

namespace {

using namespace tavimo;
using namespace tavimo::fuzz;

// Finds (each twice, so that the second search goes through the index), inserts and removals
// on a copy searched through the index and on one walked record by record.
void CompareWithThePlainWalk(const std::vector<std::uint8_t>& bytes,
                             const std::vector<std::string>& words) {
    auto indexed = DictionaryFile::FromBytes(bytes);
    auto plain = DictionaryFile::FromBytes(bytes);
    Require(indexed.has_value() && plain.has_value());
    plain->UseChainIndex(false);
    CurrentWord a;
    CurrentWord b;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& w = words[i];
        for (int round = 0; round < 2; ++round) {
            std::uint32_t atA = 0;
            std::uint32_t atB = 0;
            Require(FindWord(*indexed, a, w, &atA) == FindWord(*plain, b, w, &atB));
            Require(atA == atB);
        }
        CurrentWord attrs;
        attrs.setCategory(i % 4 == 0 ? 5 : 0);
        const std::string added = w + static_cast<char>('A' + i % 26);
        Require(InsertWord(*indexed, attrs, added) == InsertWord(*plain, attrs, added));
        const std::string& removed = words[(i + 1) % words.size()];
        Require(RemoveWord(*indexed, removed) == RemoveWord(*plain, removed));
        Require(indexed->size() == plain->size());
        Require(
            std::equal(indexed->bytes().begin(), indexed->bytes().end(), plain->bytes().begin()));
    }
}

// The batch look-up of the words, with repeats and a neighbour of each, on one opening against
// FindWord on another: the same results, records and fields, and the same read-only state after
// the damage either met.
void CompareBatchWithFindWord(const std::vector<std::uint8_t>& bytes,
                              const std::vector<std::string>& words) {
    std::vector<std::string> batch;
    for (int round = 0; round < 2; ++round) {
        for (const std::string& w : words) {
            batch.push_back(w);
            batch.push_back(w + static_cast<char>('A' + batch.size() % 26));
        }
    }
    auto batched = DictionaryFile::FromBytes(bytes);
    auto single = DictionaryFile::FromBytes(bytes);
    Require(batched.has_value() && single.has_value());
    const std::vector<FoundWord> found = FindWords(*batched, batch);
    Require(found.size() == batch.size());
    CurrentWord a;
    CurrentWord b;
    for (std::size_t i = 0; i < batch.size(); ++i) {
        std::uint32_t at = 0;
        const DictResult r = FindWord(*single, b, batch[i], &at);
        Require(found[i].result == r);
        if (r == DictResult::Ok || r == DictResult::FoundInCategory) {
            SetCurrentWord(a, found[i].head);
            Require(found[i].record == at && a.packed() == b.packed() &&
                    a.soundNumber() == b.soundNumber());
        }
    }
    Require(batched->readOnly() == single->readOnly());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::uint8_t> bytes(data, data + size);
    const bool sound = CheckDictionary(bytes).Sound();
    auto opened = DictionaryFile::FromBytes(bytes);
    if (!opened) {
        return 0;
    }
    DictionaryFile& file = *opened;
    auto ok = [sound](DictResult r) { Require(!sound || r != DictResult::FileError); };

    std::vector<std::string> seen;
    if (const auto tables = file.Tables()) {
        for (const std::uint32_t t : {tables->first, tables->second}) {
            ok(file.WalkTable(t, [&](const WalkedRecord& r) {
                const auto letters = dict::LettersOfBucket(r.bucketOffset);
                Require(letters.has_value());
                if (seen.size() < 8) {
                    seen.push_back(std::string{letters->at(0), letters->at(1)} +
                                   std::string(r.tail));
                }
                return true;
            }));
        }
    }
    {
        // Words of the file and words near them.
        std::vector<std::string> words = seen;
        for (const char* w : {"CAT", "CART", "ZZZ", "ZZTOP", "AARDVARK", "QUEEN"}) {
            words.emplace_back(w);
        }
        CompareWithThePlainWalk(bytes, words);
        CompareBatchWithFindWord(bytes, words);
    }
    CurrentWord current;
    for (const std::string& w : seen) {
        ok(FindWord(file, current, w));
    }
    const char* words[] = {"CAT", "CART", "ZZZ", "ZZTOP", "AARDVARK", "QUEEN", "VIOLIN", "DOG"};
    for (const char* w : words) {
        std::uint32_t at = 0;
        const DictResult found = FindWord(file, current, w, &at);
        ok(found);
        if (found == DictResult::Ok || found == DictResult::FoundInCategory) {
            current.setStatus(2, 3);
            Require(WriteCurrentStatus(file, current, at) || !sound);
        }
    }
    for (std::size_t i = 0; i < std::size(words); ++i) {
        CurrentWord attrs;
        attrs.setCategory(i % 3 == 0 ? 9 : 0);
        attrs.setSoundNumber(static_cast<std::uint16_t>(i % 2));
        ok(InsertWord(file, attrs, words[i]));
        ok(AmendWord(file, attrs, words[(i + 3) % std::size(words)], i % 2 == 0));
        ok(RemoveWord(file, words[(i + 5) % std::size(words)]));
    }
    if (const auto tables = file.Tables()) {
        ReadCriteria criteria;
        criteria.language = 1;
        WordCursor cursor;
        cursor.table = tables->first;
        cursor.slot = tables->first + 4 * 52;
        for (int i = 0; i < 6 && ReadNextWord(file, criteria, cursor, i == 0); ++i) {
        }
        Require(!sound || criteria.error == 0);
    }
    Require(file.size() >= size);
    if (sound) {
        Require(CheckDictionary(file.bytes()).Sound());
    }
    return 0;
}
