#include "dictionary/RollbackJournal.h"

#include <array>
#include <cstring>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define TAVIMO_CRC_FOLD 1
#endif

#include "text/ByteIo.h"

namespace tavimo {
namespace {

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
                t[k][i] = (t[k - 1][i] >> 8) ^ t[0][t[k - 1][i] & 0xFFu];
            }
        }
        return t;
    }();
    return tables;
}

#ifdef TAVIMO_CRC_FOLD
// The same CRC over whole 16-byte blocks (at least 64 bytes) with carry-less multiplication:
// four 128-bit lanes folded forward 64 bytes a step, then into one lane, then reduced to 32 bits
// (Barrett). `crc` and the result are the register as the table loop keeps it (inverted).
// The constants are the powers of x modulo the bit-reflected polynomial that each fold needs.
#define TAVIMO_CRC_TARGET __attribute__((target("pclmul,sse4.1")))

TAVIMO_CRC_TARGET inline __m128i load(const std::uint8_t* at) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
}

// One lane moved forward by the distance `k` stands for, with the bytes found there added.
TAVIMO_CRC_TARGET inline __m128i fold(__m128i x, __m128i k, __m128i next) {
    const __m128i low = _mm_clmulepi64_si128(x, k, 0x00);
    const __m128i high = _mm_clmulepi64_si128(x, k, 0x11);
    return _mm_xor_si128(_mm_xor_si128(high, low), next);
}

TAVIMO_CRC_TARGET std::uint32_t CrcFold(const std::uint8_t* p, std::size_t n, std::uint32_t crc) {
    __m128i x1 = _mm_xor_si128(load(p), _mm_cvtsi32_si128(static_cast<int>(crc)));
    __m128i x2 = load(p + 16);
    __m128i x3 = load(p + 32);
    __m128i x4 = load(p + 48);
    p += 64;
    n -= 64;
    const __m128i k1k2 = _mm_set_epi64x(0x01c6e41596, 0x0154442bd4);
    for (; n >= 64; p += 64, n -= 64) {
        x1 = fold(x1, k1k2, load(p));
        x2 = fold(x2, k1k2, load(p + 16));
        x3 = fold(x3, k1k2, load(p + 32));
        x4 = fold(x4, k1k2, load(p + 48));
    }
    const __m128i k3k4 = _mm_set_epi64x(0x00ccaa009e, 0x01751997d0);
    x1 = fold(x1, k3k4, x2);
    x1 = fold(x1, k3k4, x3);
    x1 = fold(x1, k3k4, x4);
    for (; n >= 16; p += 16, n -= 16) {
        x1 = fold(x1, k3k4, load(p));
    }
    // 128 bits to 64, then Barrett reduction to 32.
    const __m128i mask32 = _mm_setr_epi32(~0, 0, ~0, 0);
    x2 = _mm_clmulepi64_si128(x1, k3k4, 0x10);
    x1 = _mm_xor_si128(_mm_srli_si128(x1, 8), x2);
    const __m128i k5 = _mm_set_epi64x(0, 0x0163cd6124);
    x2 = _mm_srli_si128(x1, 4);
    x1 = _mm_xor_si128(_mm_clmulepi64_si128(_mm_and_si128(x1, mask32), k5, 0x00), x2);
    const __m128i poly = _mm_set_epi64x(0x01f7011641, 0x01db710641);
    x2 = _mm_clmulepi64_si128(_mm_and_si128(x1, mask32), poly, 0x10);
    x2 = _mm_clmulepi64_si128(_mm_and_si128(x2, mask32), poly, 0x00);
    x1 = _mm_xor_si128(x1, x2);
    return static_cast<std::uint32_t>(_mm_extract_epi32(x1, 1));
}

bool CanFold() {
    static const bool can = __builtin_cpu_supports("pclmul") && __builtin_cpu_supports("sse4.1");
    return can;
}
#endif

}  // namespace

std::uint32_t Crc32(std::span<const std::uint8_t> bytes, std::uint32_t crc) {
    const CrcTables& t = Tables();
    crc = ~crc;
    const std::uint8_t* p = bytes.data();
    std::size_t n = bytes.size();
#ifdef TAVIMO_CRC_FOLD
    // A journal's runs are long: whole 16-byte blocks by folding, the rest by the tables.
    if (n >= 64 && CanFold()) {
        const std::size_t blocks = n & ~std::size_t{15};
        crc = CrcFold(p, blocks, crc);
        p += blocks;
        n -= blocks;
    }
#endif
    // Eight bytes a step (a journal holds whole runs of the file), then the rest one by one.
    for (; n >= 8; p += 8, n -= 8) {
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

std::optional<RollbackJournal> RollbackJournal::Decode(std::span<const std::uint8_t> bytes) {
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
        if (body - at < length || region.offset > journal.originalLength ||
            length > journal.originalLength - region.offset) {
            return std::nullopt;
        }
        region.bytes.assign(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                            bytes.begin() + static_cast<std::ptrdiff_t>(at + length));
        at += length;
        journal.regions.push_back(std::move(region));
    }
    if (at != body) {
        return std::nullopt;
    }
    return journal;
}

}  // namespace tavimo
