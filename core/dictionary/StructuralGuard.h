#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>

#include "dictionary/DictionaryFormat.h"

// The structural-write guard: one bit per file byte that a chain index rests on (a slot, a
// record's next, a tail), so that a write changing one of them is noticed and the index dropped.
// Owns the bit map and the one link exempt from it while Link in or Unlink and free writes it.
// May call nothing but the record format; the file tells it its reach and its image.
namespace tavimo {

class StructuralGuard {
  public:
    // Marks (or clears) the bytes [offset, offset + length); false when a byte to mark was
    // already marked (records overlap) or memory runs out. `reach` is how far the file's image
    // may grow (its capacity or size), which a grown map covers at once.
    bool Mark(std::uint64_t offset, std::uint64_t length, bool on, std::uint64_t reach);
    // The same for a record whose text has `tailLength` letters (its next and its text with the
    // zero byte), in one step of the map. Inline, as building an index marks every record.
    bool MarkRecord(std::uint32_t record, std::size_t tailLength, bool on, std::uint64_t reach);
    bool IsMarked(std::uint64_t offset) const;
    // The map's size in bytes.
    std::size_t bytes() const { return m_words * sizeof(std::uint64_t); }
    // True once a byte is marked: until then no write needs checking.
    bool anyMarked() const { return m_marked != 0; }
    // True when writing `bytes` at `offset` changes a marked byte of `image` outside the
    // allowed link.
    bool Changes(std::uint64_t offset, std::span<const std::uint8_t> bytes,
                 std::span<const std::uint8_t> image) const;
    // The link (4 bytes) the current Link in / Unlink and free writes, exempt from the check
    // until EndAllowedLink.
    void AllowLink(std::uint64_t link) {
        m_allowedLink = link;
        m_hasAllowedLink = true;
    }
    void EndAllowedLink() { m_hasAllowedLink = false; }
    // Forgets every mark (the index it guarded is dropped).
    void Clear() {
        m_bits.reset();
        m_words = 0;
        m_marked = 0;
    }

  private:
    // Makes the map hold at least `words` words; false when memory runs out.
    bool Grow(std::size_t words, std::uint64_t reach);

    // One flat map made (zeroed by the system, so untouched parts cost nothing) at the first
    // mark and grown with the file.
    struct FreeBits {
        void operator()(std::uint64_t* p) const { std::free(p); }
    };
    std::unique_ptr<std::uint64_t[], FreeBits> m_bits;
    std::size_t m_words = 0;
    std::size_t m_marked = 0;  // 1 once a mark is made: none means no check is needed
    std::uint64_t m_allowedLink = 0;
    bool m_hasAllowedLink = false;
};

inline bool StructuralGuard::MarkRecord(std::uint32_t record, std::size_t tailLength, bool on,
                                        std::uint64_t reach) {
    // The next (4 bytes) and the text with its zero byte (at most 36 bytes from byte 10): 46
    // bits from the record's first byte, which lie in two neighbouring words of the map.
    static_assert(dict::kHeadSize + dict::kMaxTail + 1 <= 64);
    if (tailLength > dict::kMaxTail) {
        const bool next = Mark(record, 4, on, reach);
        const bool text = Mark(std::uint64_t{record} + dict::kHeadSize, tailLength + 1, on, reach);
        return next && text;
    }
    const std::uint64_t shape =
        0xFull | (((std::uint64_t{1} << (tailLength + 1)) - 1) << dict::kHeadSize);
    const auto at = static_cast<std::size_t>(record >> 6);
    const unsigned bit = record & 63u;
    const std::uint64_t low = shape << bit;
    const std::uint64_t high = bit == 0 ? 0 : shape >> (64 - bit);
    if (at + 1 >= m_words) {
        if (!on) {
            return Mark(record, 4, false, reach) &&
                   Mark(std::uint64_t{record} + dict::kHeadSize, tailLength + 1, false, reach);
        }
        if (!Grow(at + 2, reach)) {
            return false;
        }
    }
    std::uint64_t* bits = m_bits.get() + at;
    if (!on) {
        bits[0] &= ~low;
        bits[1] &= ~high;
        return true;
    }
    if (((bits[0] & low) | (bits[1] & high)) != 0) {
        return false;
    }
    bits[0] |= low;
    bits[1] |= high;
    m_marked = 1;
    return true;
}

}  // namespace tavimo
