/*
 * Keeps a growing bit map with one bit per file byte and answers whether a write would alter a
 * marked byte. Mark sets or clears ranges and calls Grow when a range to set ends past the map;
 * Changes compares new bytes with the image and asks IsMarked about those that differ.
 */
#include "dictionary/StructuralGuard.h"

#include <algorithm>

namespace tavimo {

bool StructuralGuard::Grow(std::size_t words, std::uint64_t reach) {
    // Room for the file as its image may grow, so that a batch's appended records rarely grow it.
    const std::size_t want = std::max<std::size_t>(words, static_cast<std::size_t>(reach / 64 + 2));
    auto* grown = static_cast<std::uint64_t*>(std::calloc(want, sizeof(std::uint64_t)));
    if (grown == nullptr) {
        return false;
    }
    if (m_bits) {
        std::copy_n(m_bits.get(), m_words, grown);
    }
    // Frees the old map, so the copy has to come first; when calloc fails the old map stays in
    // use.
    m_bits.reset(grown);
    m_words = want;
    return true;
}

bool StructuralGuard::Mark(std::uint64_t offset, std::uint64_t length, bool on,
                           std::uint64_t reach) {
    if (length == 0) {
        return true;
    }
    const std::uint64_t end = offset + length;
    const auto lastWord = static_cast<std::size_t>((end - 1) >> 6);
    if (lastWord >= m_words) {
        if (!on) {
            // Bits past the map are clear already.
            if ((offset >> 6) >= m_words) {
                return true;
            }
        } else if (!Grow(lastWord + 1, reach)) {
            return false;
        }
    }
    // A 64-bit word of the map at a time: a record's few bytes take one or two.
    std::uint64_t* bits = m_bits.get();
    // Offset 60 with length 8 takes two rounds: bits 60 to 63 of word 0, then bits 0 to 3 of word
    // 1. The full-word mask is a case of its own because shifting by 64 is undefined.
    for (std::uint64_t o = offset; o < end;) {
        const std::uint64_t bit = o & 63;
        const std::uint64_t count = std::min<std::uint64_t>(64 - bit, end - o);
        const std::uint64_t mask =
            (count == 64 ? ~std::uint64_t{0} : ((std::uint64_t{1} << count) - 1)) << bit;
        const auto at = static_cast<std::size_t>(o >> 6);
        o += count;
        if (at >= m_words) {
            break;  // clearing past the map
        }
        std::uint64_t& word = bits[at];
        if (on) {
            // An overlap stops the marking here, and bits set in earlier words stay set.
            if ((word & mask) != 0) {
                return false;
            }
            word |= mask;
            m_marked = 1;
        } else {
            word &= ~mask;
        }
    }
    return true;
}

bool StructuralGuard::IsMarked(std::uint64_t offset) const {
    const auto at = static_cast<std::size_t>(offset >> 6);
    return at < m_words && ((m_bits[at] >> (offset & 63)) & 1u) != 0;
}

bool StructuralGuard::Changes(std::uint64_t offset, std::span<const std::uint8_t> bytes,
                              std::span<const std::uint8_t> image) const {
    for (std::size_t k = 0; k < bytes.size() && offset + k < image.size(); ++k) {
        const std::uint64_t o = offset + k;
        if (m_hasAllowedLink && o >= m_allowedLink && o < m_allowedLink + 4) {
            continue;
        }
        // Rewriting a marked byte with the value it already has is no change.
        if (image[o] != bytes[k] && IsMarked(o)) {
            return true;
        }
    }
    return false;
}

}  // namespace tavimo
