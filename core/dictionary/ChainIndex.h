#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <vector>

#include "dictionary/DictionaryFormat.h"

// The chain index's structure: one chain's records in order, in pieces, with each piece's last
// key and the hash of their tails. Owns nothing of the file: the tails are read from the image it
// is given (DictionaryFile's bytes). May call the record format (DictionaryFormat.h) only. When a
// chain is indexed, how it is built from the chain and how Locate uses it are DictionaryFile's
// (DictionaryIndex.cpp).
namespace tavimo {

// For each bucket of each table searched in this opening, the offsets of its records in chain
// order from its slot on, as far as its searches have walked it: a search that wants a tail
// beyond the last indexed record walks on from there (the frontier) and adds what it passes, so
// a chain is walked at most once in an opening, and only as far as its searches reach. Their
// tails are read from the image, so a binary search over them gives Locate's answer, and the
// chain is read only to confirm it. Only a part that keeps every invariant is indexed (each
// record readable, tails of 1 to 35 letters in strictly ascending order, which also means no
// record twice); damage met turns the index off for the rest of the opening, so a damaged file
// is walked record by record as before. Overlapping records are found when the guard marks them,
// at the opening's first write (a lookup only reads, and reads agree with the walk without it).
// The link writes of Link in and Unlink and free keep it exact; any other write that changes a
// byte it rests on (a slot, a next, a tail), an undo, or a change of the header's tables drops
// it, and it is built again when next needed.
// Beside the order, a hash of the tails of a chain indexed to its end (made once a chain's
// lookups in this opening reach a quarter of its records, so that the hash's pass over every tail
// is won back; until then a lookup binary-searches the order) answers a lookup with one or two
// probes: open addressing with linear probing, a power of two of slots at most half full, each
// slot 0 (empty) or the upper 32 bits of its tail's hash (which also pick its home slot) above
// the record's offset (never 0), so a probe reads the image only when the hashes agree.
struct ChainIndex {
    // The records in chain order, in pieces of 1 to 2 x kPiece entries, so that a record
    // linked in or out moves a few hundred entries at most. Only the offsets are kept (four
    // bytes a record, so an opening's index stays a fraction of the file); a record's key, its
    // first eight tail letters big-endian and zero-padded (ordered as the tails are), is read
    // from the image, and each piece's last key is kept beside the pieces, searched first.
    struct Piece {
        std::vector<std::uint32_t> records;
    };
    static constexpr std::size_t kPiece = 128;
    std::vector<Piece> pieces;
    std::vector<std::uint64_t> lastKeys;  // each piece's last key, searched first
    std::size_t count = 0;
    std::vector<std::uint64_t> hashed;
    std::size_t lookups = 0;  // lookups answered by the order while the hash is not made
    // The next of the last indexed record (the slot's value when none is): the first record not
    // indexed yet, or the chain's terminator once `complete`.
    std::uint32_t frontier = 0;
    bool built = false;     // indexing has begun: the entries are the chain's first `count`
    bool complete = false;  // every record of the chain is indexed

    // Counts a lookup and says whether the hash should answer it: once made, or when this
    // chain's lookups reach a quarter of its records (each probe saves a few steps of the
    // binary search, the hash costs a pass over every tail). Only a chain indexed to its end
    // has a hash, so the caller indexes the rest first; as the rest is not known yet, a chain
    // indexed part of the way waits until its lookups reach all of its indexed records (an
    // opening that searches its first part again and again, not a batch that has walked it
    // only so far).
    bool WantsHash() {
        if (!hashed.empty()) {
            return true;
        }
        ++lookups;
        return lookups >= 8 && lookups * (complete ? 4 : 1) >= count;
    }

    // Adds `records` (in chain order, the last one's key `lastKey`) after the last entry.
    void AppendAll(std::span<const std::uint32_t> records, std::uint64_t lastKey,
                   std::span<const std::uint8_t> image);

    // Inserts before entry `index` of `piece` (pieces.size() for the end) the record whose key
    // is `key`; erases one. The pieces' other keys are read from `image`.
    void Insert(std::size_t piece, std::size_t index, std::uint32_t record, std::uint64_t key,
                std::span<const std::uint8_t> image);
    void Erase(std::size_t piece, std::size_t index, std::span<const std::uint8_t> image);

    // The hash: made anew from the pieces with `slots` slots; one record entered (after it
    // joined the pieces) or taken out; the record whose tail is `tail`, or 0. The tails are read
    // from `image`.
    void Rehash(std::size_t slots, std::span<const std::uint8_t> image);
    // Makes the hash when it is not made yet (an index is built without it); HashFind needs it,
    // HashAdd and HashRemove leave a hash not yet made alone.
    void EnsureHash(std::span<const std::uint8_t> image);
    void HashAdd(std::uint32_t record, std::string_view tail, std::span<const std::uint8_t> image);
    void HashRemove(std::uint32_t record, std::string_view tail);
    std::uint32_t HashFind(std::string_view tail, std::span<const std::uint8_t> image) const;

    static std::uint64_t PrefixKey(std::string_view tail);
    // For eight text bytes loaded little-endian: the mask of the bytes before the first zero
    // byte (all of them when there is none), made without a branch. The lowest flagged byte is
    // the first zero byte; the bits below it, shifted down by seven, cover the bytes before it.
    static std::uint64_t KeptBeforeZero(std::uint64_t word) {
        const std::uint64_t zeros = (word - 0x0101010101010101ull) & ~word & 0x8080808080808080ull;
        const std::uint64_t none = std::uint64_t{0} - static_cast<std::uint64_t>(zeros == 0);
        return (((zeros & (std::uint64_t{0} - zeros)) - 1) >> 7) | none;
    }
    // The first sixteen letters of the zero-terminated text at `p`, which may be read sixteen
    // bytes on (the image, or a padded copy): two words big-endian, zero from the text's end on,
    // ordered as the texts are unless both are equal. `ended` tells whether the end lies among
    // the sixteen bytes (else the text is longer and compared further where it matters). Made
    // from the zero bytes alone, without the text's length and without a branch, as indexing a
    // chain takes it of every record.
    struct WideKey {
        std::uint64_t high = 0;
        std::uint64_t low = 0;
        bool ended = true;
    };
    static WideKey ImageWideKey(const std::uint8_t* p) {
        std::uint64_t first = 0;
        std::uint64_t second = 0;
        std::memcpy(&first, p, 8);
        std::memcpy(&second, p + 8, 8);
        if constexpr (std::endian::native != std::endian::little) {
            first = __builtin_bswap64(first);
            second = __builtin_bswap64(second);
        }
        const std::uint64_t keepFirst = KeptBeforeZero(first);
        // The second word counts only when the first has no zero byte.
        const std::uint64_t firstFull =
            std::uint64_t{0} - static_cast<std::uint64_t>(~keepFirst == 0);
        const std::uint64_t keepSecond = KeptBeforeZero(second) & firstFull;
        return {__builtin_bswap64(first & keepFirst), __builtin_bswap64(second & keepSecond),
                !(firstFull != 0 && ~keepSecond == 0)};
    }
    // PrefixKey of a tail of 1 to 35 letters in the image, read in one load.
    static std::uint64_t ImagePrefixKey(std::string_view tail);
    static std::uint64_t TailHash(std::string_view tail);
    // The key of an indexed record in `image` (which has room past its end for an eight-byte
    // read).
    static std::uint64_t RecordKey(std::span<const std::uint8_t> image, std::uint32_t record);
    // The tail of an indexed record in `image`: its text up to the zero byte, at most 36 bytes.
    static std::string_view IndexedTail(std::span<const std::uint8_t> image, std::uint32_t record);
};

inline std::uint64_t ChainIndex::ImagePrefixKey(std::string_view tail) {
    if constexpr (std::endian::native == std::endian::little) {
        // Eight bytes are read whatever the length (the image has room past its end), and the
        // bytes past the tail are cleared.
        std::uint64_t word = 0;
        std::memcpy(&word, tail.data(), 8);
        const std::size_t kept = std::min<std::size_t>(tail.size(), 8);
        return __builtin_bswap64(word) & (~std::uint64_t{0} << (8 * (8 - kept)));
    }
    return PrefixKey(tail);
}

inline std::uint64_t ChainIndex::RecordKey(std::span<const std::uint8_t> image,
                                           std::uint32_t record) {
    if constexpr (std::endian::native == std::endian::little) {
        // One load; the bytes from the first zero byte on are cleared, without a branch (the
        // binary searches take it of every record they probe, and tails of fewer and of more
        // than eight letters are mixed).
        std::uint64_t word = 0;
        std::memcpy(&word, image.data() + record + dict::kHeadSize, 8);
        return __builtin_bswap64(word & KeptBeforeZero(word));
    }
    return ImagePrefixKey(IndexedTail(image, record));
}

inline std::string_view ChainIndex::IndexedTail(std::span<const std::uint8_t> image,
                                                std::uint32_t record) {
    const std::uint64_t text = std::uint64_t{record} + dict::kHeadSize;
    const char* p = reinterpret_cast<const char*>(image.data() + text);
    const std::size_t room =
        static_cast<std::size_t>(std::min<std::uint64_t>(dict::kMaxTail + 1, image.size() - text));
    std::size_t n = 0;
    while (n < room && p[n] != 0) {
        ++n;
    }
    return {p, n};
}

// Where the last indexed Locate put the tail: which chain and at which entry (piece and index,
// pieces.size() for the end), valid while the index generation it names is the file's.
struct IndexedAt {
    ChainIndex* chain = nullptr;
    std::uint32_t table = 0;
    std::uint32_t bucketOffset = 0;
    std::size_t piece = 0;
    std::size_t index = 0;
    std::uint64_t generation = 0;
};

}  // namespace tavimo
