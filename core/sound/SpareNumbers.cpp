/*
 * Finds a sound number that no word with the same sound prefix uses yet. ChooseSpareNumber draws
 * random candidates and puts each to IsSpareNumber, which walks the prefix's bucket in both
 * tables. The answers steer the loop: spare ends it with that number, in use draws again, and the
 * other two end it with 0.
 */
#include "sound/SpareNumbers.h"

#include <string>

#include "dictionary/BucketWalk.h"
#include "dictionary/WordOperations.h"
#include "sound/SoundNaming.h"

namespace tavimo {

int IsSpareNumber(DictionaryFile& file, std::string_view word, unsigned number) {
    std::string text(word.substr(0, kMaxWordLength + 1));
    if (word.size() > kMaxWordLength || !ValidateWord(text)) {
        return kSoundNumberUnsuitableWord;
    }
    const auto prefix = SoundPrefix(text);
    const auto bucket = dict::BucketOfWord(text);
    const auto tables = file.Tables();
    if (!prefix || !bucket) {
        return kSoundNumberUnsuitableWord;
    }
    if (!tables) {
        return kSoundNumberFileError;
    }
    // Tails are in ascending order: once a tail's first two letters pass the prefix's last two,
    // no later word of the chain can share the prefix.
    const std::string_view prefixTail = std::string_view(*prefix).substr(2);
    const std::string lead = prefix->substr(0, 2);
    bool inUse = false;
    for (const std::uint32_t table : {tables->first, tables->second}) {
        // Records hold the word without its first two letters, so the lead is put back before the
        // prefix is compared: "CA" and "TTLE" give "CATTLE". The number is compared first, so the
        // prefix is built only for records that carry it. Returning false ends the walk both on a
        // match and past the prefix; inUse tells the two apart.
        const DictResult walk = WalkBucket(file, table, *bucket, [&](const WalkedRecord& r) {
            if (r.tail.substr(0, 2) > prefixTail) {
                return false;
            }
            if (r.head.soundNumber == number && SoundPrefix(lead + std::string(r.tail)) == prefix) {
                inUse = true;
                return false;
            }
            return true;
        });
        if (walk != DictResult::Ok) {
            return kSoundNumberFileError;
        }
        if (inUse) {
            return kSoundNumberInUse;
        }
    }
    return kSoundNumberSpare;
}

unsigned ChooseSpareNumber(DictionaryFile& file, std::string_view word, Random& random) {
    constexpr int kCountedDraws = 10000;
    // A source that keeps giving multiples of 10,000 must not hang the caller.
    constexpr long kAllDraws = 100L * kCountedDraws;
    random.Reseed();
    long draws = 0;
    // Draws of 0 raise only `draws`, the rest raise both counters, so the loop ends after
    // 1,000,000 draws at the latest. Numbers can repeat, so a result of 0 does not prove that all
    // are taken.
    for (int counted = 0; counted < kCountedDraws && draws < kAllDraws; ++draws) {
        const auto r = static_cast<unsigned>(random.Next()) % 10000u;
        if (r == 0) {
            continue;
        }
        ++counted;
        const int test = IsSpareNumber(file, word, r);
        if (test == kSoundNumberSpare) {
            return r;
        }
        if (test != kSoundNumberInUse) {
            return 0;
        }
    }
    return 0;
}

}  // namespace tavimo
