#pragma once

#include <cstdint>

#include "dictionary/DictResult.h"
#include "dictionary/DictionaryFile.h"

namespace tavimo {

// Hands on every record of the chain of one bucket (bucketOffset = 4 x bucket, 0 to 2,700) of
// `table`, in chain order, as the whole-table walk hands on records. Ok when the chain's
// terminator was reached or `fn` returned false; FileError when the slot or a record cannot be
// read or the chain runs longer than the file can hold records. `fn(const WalkedRecord&) ->
// bool` may change the dictionary: the walk goes on from the next value read before calling it.
// This is also how the walks that must see every word reach bucket ZZ, which the whole-table
// walk leaves out.
template <class Fn>
DictResult WalkBucket(DictionaryFile& file, std::uint32_t table, std::uint32_t bucketOffset,
                      Fn&& fn) {
    if (bucketOffset > dict::kLastBucketOffset || bucketOffset % 4 != 0) {
        return DictResult::FileError;
    }
    const std::uint32_t end = dict::TerminatorOf(table, bucketOffset);
    std::uint32_t r = 0;
    if (!file.ReadU32(dict::SlotOf(table, bucketOffset), r)) {
        return DictResult::FileError;
    }
    const std::uint64_t limit = file.StepLimit();
    std::uint64_t steps = 0;
    WordRecord record;
    while (r != end) {
        if (++steps > limit || !file.ReadRecord(r, record)) {
            return DictResult::FileError;
        }
        WalkedRecord walked;
        walked.offset = r;
        walked.bucketOffset = bucketOffset;
        walked.head = record.head;
        walked.tail = record.tail;
        r = record.head.next;
        if (!fn(static_cast<const WalkedRecord&>(walked))) {
            return DictResult::Ok;
        }
    }
    return DictResult::Ok;
}

// The whole-table walk of `table` followed by the chain of bucket ZZ, so that every word of the
// table is handed on once.
template <class Fn>
DictResult WalkEveryWord(DictionaryFile& file, std::uint32_t table, Fn&& fn) {
    bool stopped = false;
    const DictResult walk = file.WalkTable(table, [&](const WalkedRecord& r) {
        stopped = !fn(r);
        return !stopped;
    });
    if (walk != DictResult::Ok || stopped) {
        return walk;
    }
    return WalkBucket(file, table, dict::kLastBucketOffset, fn);
}

}  // namespace tavimo
