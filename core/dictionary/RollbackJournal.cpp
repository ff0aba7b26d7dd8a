/*
 * Turns the original regions of a file into one checksummed byte buffer and back. Encode sizes the
 * buffer, then writes the fixed head, the regions in order and a CRC over all of it. Decode checks
 * size, magic and CRC before it uses a count or length from the buffer, then holds the regions
 * against the old file length. Both work on bytes in memory and share Crc32.
 */
#include "dictionary/RollbackJournal.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "text/ByteIo.h"

namespace tavimo {
namespace {

// None of these bytes is zero, so a journal carrying the finished mark fails the comparison in
// Decode.
constexpr std::array<std::uint8_t, 8> kMagic = {'T', 'V', 'M', 'J', 'R', 'N', 'L', 1};
constexpr std::size_t kFixed = 20;
constexpr std::size_t kRegionHead = 12;

void PutU64(std::uint8_t* p, std::uint64_t v) {
    bytes::PutU32(p, static_cast<std::uint32_t>(v));
    bytes::PutU32(p + 4, static_cast<std::uint32_t>(v >> 32));
}

std::uint64_t GetU64(const std::uint8_t* p) {
    return bytes::GetU32(p) | (std::uint64_t{bytes::GetU32(p + 4)} << 32);
}

// The CRC-32 (polynomial 0xEDB88320) tables for eight bytes at a time: table 0 is the usual
// byte table, table k gives the effect of a byte followed by k zero bytes.
using CrcTables = std::array<std::array<std::uint32_t, 256>, 8>;

const CrcTables& Tables() {
    static const CrcTables tables = [] {
        CrcTables t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t c = i;
            for (int k = 0; k < 8; ++k) {
                c = (c & 1u) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            }
            t[0][i] = c;
        }
        for (std::size_t k = 1; k < 8; ++k) {
            for (std::uint32_t i = 0; i < 256; ++i) {
                // Pushes one more zero byte through table k - 1, so the tables must be filled in
                // rising order of k.
                t[k][i] = (t[k - 1][i] >> 8) ^ t[0][t[k - 1][i] & 0xFFu];
            }
        }
        return t;
    }();
    return tables;
}

}  // namespace

std::uint32_t Crc32(std::span<const std::uint8_t> bytes, std::uint32_t crc) {
    const CrcTables& t = Tables();
    // This inversion undoes the one at the end of an earlier call, so passing that call's result
    // as `crc` continues the checksum over the next piece of data.
    crc = ~crc;
    const std::uint8_t* p = bytes.data();
    std::size_t n = bytes.size();
    // Eight bytes a step (a journal holds whole runs of the file), then the rest one by one.
    for (; n >= 8; p += 8, n -= 8) {
        // The running value mixes into the first four bytes only. The first byte has seven more
        // after it in this step and so takes table 7; the eighth takes table 0.
        const std::uint32_t low = crc ^ bytes::GetU32(p);
        const std::uint32_t high = bytes::GetU32(p + 4);
        crc = t[7][low & 0xFFu] ^ t[6][(low >> 8) & 0xFFu] ^ t[5][(low >> 16) & 0xFFu] ^
              t[4][low >> 24] ^ t[3][high & 0xFFu] ^ t[2][(high >> 8) & 0xFFu] ^
              t[1][(high >> 16) & 0xFFu] ^ t[0][high >> 24];
    }
    for (; n > 0; ++p, --n) {
        crc = t[0][(crc ^ *p) & 0xFFu] ^ (crc >> 8);
    }
    return ~crc;
}

std::vector<std::uint8_t> RollbackJournal::Encode() const {
    // The 4 is the closing checksum. One region of 5 bytes gives 20 + 4 + 12 + 5 = 41, with the
    // checksum at 37.
    std::size_t size = kFixed + 4;
    for (const auto& r : regions) {
        size += kRegionHead + r.bytes.size();
    }
    std::vector<std::uint8_t> out(size);
    std::memcpy(out.data(), kMagic.data(), kMagic.size());
    PutU64(out.data() + 8, originalLength);
    bytes::PutU32(out.data() + 16, static_cast<std::uint32_t>(regions.size()));
    std::size_t at = kFixed;
    for (const auto& r : regions) {
        PutU64(out.data() + at, r.offset);
        bytes::PutU32(out.data() + at + 8, static_cast<std::uint32_t>(r.bytes.size()));
        std::memcpy(out.data() + at + kRegionHead, r.bytes.data(), r.bytes.size());
        at += kRegionHead + r.bytes.size();
    }
    bytes::PutU32(out.data() + at, Crc32({out.data(), at}));
    return out;
}

bool RollbackJournal::IsFinished(std::span<const std::uint8_t> bytes) {
    return bytes.size() >= kJournalFinishedMarkSize &&
           std::all_of(bytes.begin(), bytes.begin() + kJournalFinishedMarkSize,
                       [](std::uint8_t b) { return b == 0; });
}

std::optional<RollbackJournal> RollbackJournal::Decode(std::span<const std::uint8_t> bytes) {
    // A journal without regions has 24 bytes, the least accepted; testing the size first keeps the
    // reads of the fixed part inside the buffer.
    if (bytes.size() < kFixed + 4 || std::memcmp(bytes.data(), kMagic.data(), kMagic.size()) != 0) {
        return std::nullopt;
    }
    const std::size_t body = bytes.size() - 4;
    if (Crc32(bytes.first(body)) != bytes::GetU32(bytes.data() + body)) {
        return std::nullopt;
    }
    RollbackJournal journal;
    journal.originalLength = GetU64(bytes.data() + 8);
    const std::uint32_t count = bytes::GetU32(bytes.data() + 16);
    std::size_t at = kFixed;
    for (std::uint32_t i = 0; i < count; ++i) {
        if (body - at < kRegionHead) {
            return std::nullopt;
        }
        JournalRegion region;
        region.offset = GetU64(bytes.data() + at);
        const std::uint32_t length = bytes::GetU32(bytes.data() + at + 8);
        at += kRegionHead;
        // Differences are compared because sums could overflow: `at` stays at or below `body`, and
        // the offset is tested before it is subtracted. With an old length of 100 and an offset of
        // 90, a length of 11 is refused.
        if (body - at < length || region.offset > journal.originalLength ||
            length > journal.originalLength - region.offset) {
            return std::nullopt;
        }
        region.bytes.assign(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                            bytes.begin() + static_cast<std::ptrdiff_t>(at + length));
        at += length;
        journal.regions.push_back(std::move(region));
    }
    // Bytes left over before the checksum mean that the region count and the content disagree.
    if (at != body) {
        return std::nullopt;
    }
    return journal;
}

}  // namespace tavimo
