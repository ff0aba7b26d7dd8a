/*
 * Holds a whole dictionary image in memory and follows its record chains with checked offsets. The
 * image starts with the offsets of two tables, each of 676 four-byte slots, one per pair of
 * leading letters. A slot links to its bucket's first record, a record's first four bytes link to
 * the next, and the last one links to the address of the following slot. On an empty image Walk
 * and Find return -1.
 */
#include "TightReader.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "text/ByteIo.h"

namespace tavimo::bench {
namespace {

// Byte offset of the last slot, ZZ: 675 * 4 = 2700, so a table spans 2704 bytes.
constexpr std::uint32_t kLast = 2700;
constexpr std::uint32_t kHead = 10;

}  // namespace

bool TightReader::Load(const std::filesystem::path& file) {
    std::FILE* f = std::fopen(file.c_str(), "rb");
    if (f == nullptr) {
        return false;
    }
    m_image.resize(std::filesystem::file_size(file));
    const bool ok = std::fread(m_image.data(), 1, m_image.size(), f) == m_image.size();
    std::fclose(f);
    return ok && m_image.size() >= 20;
}

bool TightReader::U32(std::uint32_t at, std::uint32_t& v) const {
    // Widened to 64 bits so that an offset near 2^32 cannot wrap past the check.
    if (static_cast<std::uint64_t>(at) + 4 > m_image.size()) {
        return false;
    }
    v = bytes::GetU32(&m_image[at]);
    return true;
}

long TightReader::Walk(std::size_t& letters) const {
    const std::uint8_t* base = m_image.data();
    const std::uint64_t size = m_image.size();
    // A record takes at least 12 bytes (10 of head, a letter, a zero), so more steps than this
    // mean a loop.
    const std::uint64_t limit = size / 12 + 676 + 2;
    long records = 0;
    for (const std::uint32_t field : {0u, 4u}) {
        std::uint32_t table = 0;
        if (!U32(field, table) || static_cast<std::uint64_t>(table) + 2704 > size) {
            return -1;
        }
        const std::uint32_t end = table + kLast;
        std::uint32_t slot = table;
        std::uint32_t r = bytes::GetU32(base + slot);
        std::uint64_t steps = 0;
        while (r != end) {
            // The bucket ends here; an empty bucket's slot holds this link from the start.
            if (r == slot + 4) {
                slot += 4;
                r = bytes::GetU32(base + slot);
                continue;
            }
            if (++steps > limit || r < 20 || static_cast<std::uint64_t>(r) + kHead + 2 > size) {
                return -1;
            }
            const std::uint8_t* tail = base + r + kHead;
            const std::size_t room = std::min<std::size_t>(size - (r + kHead), 38);
            const void* zero = std::memchr(tail, 0, room);
            const std::size_t n =
                zero == nullptr
                    ? room
                    : static_cast<std::size_t>(static_cast<const std::uint8_t*>(zero) - tail);
            if (n == 0) {
                return -1;
            }
            letters += n;
            ++records;
            r = bytes::GetU32(base + r);
        }
    }
    return records;
}

int TightReader::Find(std::string_view word) const {
    const std::uint8_t* base = m_image.data();
    const std::uint64_t size = m_image.size();
    const std::uint64_t limit = size / 12 + 2;
    // CAT gives (2 * 26 + 0) * 4 = 208. The word needs at least two letters.
    const std::uint32_t bucket =
        static_cast<std::uint32_t>(((word[0] - 'A') * 26 + (word[1] - 'A')) * 4);
    const std::string_view tail = word.substr(2);
    for (int t = 0; t < 2; ++t) {
        std::uint32_t table = 0;
        if (!U32(static_cast<std::uint32_t>(4 * t), table) ||
            static_cast<std::uint64_t>(table) + 2704 > size) {
            return -1;
        }
        // ZZ has no following slot, so its chain ends at the table's own start.
        const std::uint32_t end = bucket == kLast ? table : table + bucket + 4;
        std::uint32_t r = bytes::GetU32(base + table + bucket);
        std::uint64_t steps = 0;
        while (r != end) {
            if (++steps > limit || r < 20 || static_cast<std::uint64_t>(r) + kHead + 2 > size) {
                return -1;
            }
            const std::uint8_t* stored = base + r + kHead;
            const std::size_t room = static_cast<std::size_t>(size - (r + kHead));
            std::size_t i = 0;
            while (i < tail.size() && i < room && stored[i] != 0 &&
                   stored[i] == static_cast<std::uint8_t>(tail[i])) {
                ++i;
            }
            if (i >= room) {
                return -1;
            }
            // The word's end counts as zero, below every letter: T against TS compares 0 with 'S'.
            // Tails ascend along a chain, so passing the word's place ends this table's search and
            // moves on to the next table.
            const int want = i < tail.size() ? static_cast<std::uint8_t>(tail[i]) : 0;
            const int have = stored[i];
            if (want == have) {
                return t + 1;
            }
            if (want < have) {
                break;
            }
            r = bytes::GetU32(base + r);
        }
    }
    return 0;
}

}  // namespace tavimo::bench
