#include "dictionary/ChainIndex.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "dictionary/DictionaryFormat.h"

namespace tavimo {
namespace {

// The chain hashes' slots: the upper half of a tail's hash over the record's offset.
constexpr std::uint64_t kHashTagMask = 0xFFFFFFFF00000000ull;

// Slots for `records` entries, at most half full.
std::size_t HashSlotsFor(std::size_t records) {
    return std::bit_ceil(std::max<std::size_t>(8, records * 2));
}

void HashPlace(std::vector<std::uint64_t>& slots, std::uint32_t record, std::uint64_t hash) {
    const std::size_t mask = slots.size() - 1;
    std::size_t i = static_cast<std::size_t>(hash >> 32) & mask;
    while (slots[i] != 0) {
        i = (i + 1) & mask;
    }
    slots[i] = (hash & kHashTagMask) | record;
}

}  // namespace

void ChainIndex::Insert(std::size_t piece, std::size_t index, std::uint32_t record,
                        std::uint64_t key, std::span<const std::uint8_t> image) {
    if (piece == pieces.size()) {
        if (pieces.empty()) {
            pieces.emplace_back();
            lastKeys.push_back(key);
        }
        piece = pieces.size() - 1;
        index = pieces[piece].records.size();
    }
    Piece& p = pieces[piece];
    const auto at = static_cast<std::ptrdiff_t>(index);
    p.records.insert(p.records.begin() + at, record);
    if (index + 1 == p.records.size()) {
        lastKeys[piece] = key;
    }
    ++count;
    if (p.records.size() > 2 * kPiece) {
        // Split in two; the second half follows as a piece of its own.
        const auto half = static_cast<std::ptrdiff_t>(p.records.size() / 2);
        Piece second{{p.records.begin() + half, p.records.end()}};
        p.records.resize(static_cast<std::size_t>(half));
        lastKeys[piece] = RecordKey(image, p.records.back());
        const auto next = static_cast<std::ptrdiff_t>(piece) + 1;
        lastKeys.insert(lastKeys.begin() + next, RecordKey(image, second.records.back()));
        pieces.insert(pieces.begin() + next, std::move(second));
    }
}

void ChainIndex::AppendAll(std::span<const std::uint32_t> records, std::uint64_t lastKey,
                           std::span<const std::uint8_t> image) {
    std::size_t from = 0;
    while (from < records.size()) {
        if (pieces.empty() || pieces.back().records.size() >= kPiece) {
            pieces.emplace_back();
            lastKeys.push_back(0);
        }
        std::vector<std::uint32_t>& last = pieces.back().records;
        const std::size_t take =
            std::min(kPiece - std::min(kPiece, last.size()), records.size() - from);
        last.insert(last.end(), records.begin() + static_cast<std::ptrdiff_t>(from),
                    records.begin() + static_cast<std::ptrdiff_t>(from + take));
        from += take;
        lastKeys.back() = from == records.size() ? lastKey : RecordKey(image, last.back());
    }
    count += records.size();
}

void ChainIndex::Erase(std::size_t piece, std::size_t index, std::span<const std::uint8_t> image) {
    Piece& p = pieces[piece];
    const auto at = static_cast<std::ptrdiff_t>(index);
    p.records.erase(p.records.begin() + at);
    --count;
    if (p.records.empty()) {
        pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(piece));
        lastKeys.erase(lastKeys.begin() + static_cast<std::ptrdiff_t>(piece));
    } else {
        lastKeys[piece] = RecordKey(image, p.records.back());
    }
}

std::uint64_t ChainIndex::TailHash(std::string_view tail) {
    // Eight letters at a time, each multiplied in; the last one to seven letters are read as
    // two overlapping words (or three single letters), never through a buffer. The length is in
    // the seed, so the overlap cannot make two tails alike. The last multiplication carries
    // every letter into the upper half, which is the part used.
    const auto* p = reinterpret_cast<const unsigned char*>(tail.data());
    const std::size_t n = tail.size();
    const auto u32 = [](const unsigned char* at) {
        std::uint32_t v = 0;
        std::memcpy(&v, at, 4);
        return std::uint64_t{v};
    };
    const auto mix = [](std::uint64_t h, std::uint64_t word) {
        h = (h ^ word) * 0xBF58476D1CE4E5B9ull;
        return h ^ (h >> 31);
    };
    std::uint64_t h = 0x9E3779B97F4A7C15ull ^ n;
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, p + i, 8);
        h = mix(h, word);
    }
    const std::size_t rest = n - i;
    if (rest >= 4) {
        h = mix(h, u32(p + i) | (u32(p + n - 4) << 32));
    } else if (rest > 0) {
        h = mix(h, std::uint64_t{p[i]} | std::uint64_t{p[i + rest / 2]} << 8 |
                       std::uint64_t{p[n - 1]} << 16);
    }
    return h * 0x94D049BB133111EBull;
}

void ChainIndex::Rehash(std::size_t slots, std::span<const std::uint8_t> image) {
    hashed.assign(slots, 0);
    for (const Piece& piece : pieces) {
        for (const std::uint32_t record : piece.records) {
            HashPlace(hashed, record, TailHash(IndexedTail(image, record)));
        }
    }
}

void ChainIndex::EnsureHash(std::span<const std::uint8_t> image) {
    if (hashed.empty()) {
        Rehash(HashSlotsFor(count), image);
    }
}

void ChainIndex::HashAdd(std::uint32_t record, std::string_view tail,
                         std::span<const std::uint8_t> image) {
    if (hashed.empty()) {
        return;  // not made yet: it will be made from the pieces, which hold the record
    }
    if (count * 2 > hashed.size()) {
        Rehash(HashSlotsFor(count), image);
    } else {
        HashPlace(hashed, record, TailHash(tail));
    }
}

void ChainIndex::HashRemove(std::uint32_t record, std::string_view tail) {
    auto& slots = hashed;
    if (slots.empty()) {
        return;
    }
    const std::size_t mask = slots.size() - 1;
    std::size_t i = static_cast<std::size_t>(TailHash(tail) >> 32) & mask;
    while (slots[i] != 0 && static_cast<std::uint32_t>(slots[i]) != record) {
        i = (i + 1) & mask;
    }
    if (slots[i] == 0) {
        return;
    }
    // Later entries of the run move back into the hole when their home slot lies at or before
    // it, so that every entry stays reachable from its home without a gap.
    for (std::size_t j = (i + 1) & mask; slots[j] != 0; j = (j + 1) & mask) {
        const std::size_t home = static_cast<std::size_t>(slots[j] >> 32) & mask;
        if (((j - home) & mask) >= ((j - i) & mask)) {
            slots[i] = slots[j];
            i = j;
        }
    }
    slots[i] = 0;
}

std::uint32_t ChainIndex::HashFind(std::string_view tail,
                                   std::span<const std::uint8_t> image) const {
    const auto& slots = hashed;
    const std::uint64_t hash = TailHash(tail);
    const std::uint64_t tag = hash & kHashTagMask;
    const std::size_t mask = slots.size() - 1;
    const std::size_t n = tail.size();
    for (std::size_t i = static_cast<std::size_t>(hash >> 32) & mask;; i = (i + 1) & mask) {
        const std::uint64_t entry = slots[i];
        if (entry == 0) {
            return 0;
        }
        if ((entry & kHashTagMask) == tag) {
            // The image confirms it: the record's text is the tail and ends there.
            const auto record = static_cast<std::uint32_t>(entry);
            const std::uint64_t text = std::uint64_t{record} + dict::kHeadSize;
            const std::uint8_t* p = image.data() + text;
            if (text + n < image.size() && std::memcmp(p, tail.data(), n) == 0 && p[n] == 0) {
                return record;
            }
        }
    }
}

std::uint64_t ChainIndex::PrefixKey(std::string_view tail) {
    if constexpr (std::endian::native == std::endian::little) {
        // The first eight letters in one load, the first one made the highest byte.
        if (tail.size() >= 8) {
            std::uint64_t word = 0;
            std::memcpy(&word, tail.data(), 8);
            return __builtin_bswap64(word);
        }
    }
    std::uint64_t key = 0;
    for (std::size_t i = 0; i < 8; ++i) {
        key = (key << 8) | (i < tail.size() ? static_cast<unsigned char>(tail[i]) : 0u);
    }
    return key;
}

}  // namespace tavimo
