#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "text/ByteIo.h"

// The on-disk codec of the dictionary file: the layout's constants, the header, the bucket
// tables and the record heads and tails, decoded from and encoded to bytes, and the bytes of a
// new empty file. Owns no state and touches no file; may call the byte helpers only. Everything
// else in this folder reads and writes the format through it.
namespace tavimo {

// The dictionary file sonddict.dis: a 20-byte header, two bucket tables of 676 chain heads each
// (the main table for category 0, the category table for categories 1 to 63), and word records
// linked into sorted chains, one chain per two-letter bucket. All numbers are little-endian;
// every offset is an absolute byte offset stored as u32. See core/dictionary/README.md.
namespace dict {

// DictHeader (20 bytes at offset 0).
inline constexpr std::uint32_t kHeaderSize = 20;
inline constexpr std::uint32_t kMainTableField = 0;
inline constexpr std::uint32_t kCategoryTableField = 4;
inline constexpr std::uint32_t kFreeHeadField = 8;  // doubles as the first link of the free list
inline constexpr std::uint32_t kReserved1Field = 12;
inline constexpr std::uint32_t kReserved2Field = 16;
inline constexpr std::uint32_t kFreeListEnd = 12;  // freeHead or next of the last free record

// BucketTable: 676 u32 slots; bucket b's slot at table + 4b.
inline constexpr std::uint32_t kBuckets = 676;
inline constexpr std::uint32_t kTableSize = kBuckets * 4;               // 2,704
inline constexpr std::uint32_t kLastBucketOffset = (kBuckets - 1) * 4;  // 2,700: bucket ZZ

// WordHead (10 bytes) and the tail text after it.
inline constexpr std::uint32_t kNextField = 0;
inline constexpr std::uint32_t kStatusLowField = 4;
inline constexpr std::uint32_t kFlagsField = 6;
inline constexpr std::uint32_t kSoundNumberField = 8;
inline constexpr std::uint32_t kHeadSize = 10;
inline constexpr std::size_t kMinTail = 1;
inline constexpr std::size_t kMaxTail = 35;
// Reading a record stores at most 40 text bytes and cuts the text to 38 characters.
inline constexpr std::size_t kReadTextStore = 40;
inline constexpr std::size_t kReadTextLimit = 38;
// A text is searched this far for its zero byte: no record the program writes comes near it, and
// the bound keeps a file without zero bytes from making every record read scan the whole file.
inline constexpr std::uint64_t kTextScanLimit = 256;
// The image's memory reaches this far past its capacity, so that eight bytes may be read at any
// offset inside the file (the bytes past its end are never used).
inline constexpr std::size_t kImageReadSlack = 8;
// The image is read in blocks of 64 KiB: a search that walks a long chain reads it in a few
// reads, and an opening for one lookup reads one or two.
inline constexpr unsigned kBlockShift = 16;
inline constexpr std::uint64_t kBlockSize = std::uint64_t{1} << kBlockShift;
// The largest dictionary taken: ten times the largest word list fits many times over, so a
// larger file is damage (a sparse or runaway file), never read into memory (and every offset,
// a u32, stays far inside its range).
inline constexpr std::uint64_t kMaxFileSize = std::uint64_t{256} << 20;
// The shortest record a chain can hold: a head, one letter and the terminating zero.
inline constexpr std::uint32_t kMinRecordSize = kHeadSize + 2;

// flags bit fields.
inline constexpr unsigned kUser8Shift = 0;
inline constexpr unsigned kUser9Shift = 2;
inline constexpr unsigned kUserMarkShift = 4;
inline constexpr unsigned kKindCodeShift = 5;
inline constexpr unsigned kLanguageShift = 7;
inline constexpr unsigned kCategoryShift = 9;
inline constexpr unsigned kSoundOnShift = 15;

// Free-list limits: a removal gives up appending after more than 1,000 free records; reuse gives
// up after examining the 1,002nd.
inline constexpr int kFreeAppendLimit = 1000;
inline constexpr int kFreeSearchLimit = 1002;

// The layout of a new empty file: header, main table, category table.
inline constexpr std::uint32_t kNewMainTable = kHeaderSize;
inline constexpr std::uint32_t kNewCategoryTable = kHeaderSize + kTableSize;
inline constexpr std::uint32_t kNewFileSize = kHeaderSize + 2 * kTableSize;  // 5,428

// The file offset of the slot of `bucketOffset` (4 x bucket, 0 to 2,700) in `table`.
constexpr std::uint32_t SlotOf(std::uint32_t table, std::uint32_t bucketOffset) {
    return table + bucketOffset;
}
// The terminator of a chain: the next bucket's slot, or the table's own offset for bucket ZZ.
constexpr std::uint32_t TerminatorOf(std::uint32_t table, std::uint32_t bucketOffset) {
    return bucketOffset == kLastBucketOffset ? table : table + bucketOffset + 4;
}

// Bucket of word: 4 x ((L1 - 'A') x 26 + (L2 - 'A')) of the first two letters after
// upper-casing; nothing when either is not a letter A to Z or the word is shorter than two.
std::optional<std::uint32_t> BucketOfWord(std::string_view word);
// Letters of bucket: the two letters of a bucket offset; nothing when the first index is not
// 0 to 25 or the offset is not a multiple of 4.
std::optional<std::array<char, 2>> LettersOfBucket(std::uint32_t bucketOffset);

// The length of the zero-terminated text at `p`, looked for in its first `avail` bytes;
// `avail` when there is no zero byte among them. Texts are short (a tail has at most 35
// letters), so eight bytes are tested at a time rather than calling memchr for each.
inline std::size_t TextLength(const std::uint8_t* p, std::size_t avail) {
    std::size_t n = 0;
    if constexpr (std::endian::native == std::endian::little) {
        // In each word the lowest flagged byte is its first zero byte (flags above it may be
        // false). Most tails end within 16 bytes: both words are tested without a branch
        // on the length.
        const auto zeros = [p](std::size_t at) {
            std::uint64_t w = 0;
            std::memcpy(&w, p + at, 8);
            return (w - 0x0101010101010101ull) & ~w & 0x8080808080808080ull;
        };
        if (avail >= 16) {
            const std::uint64_t low = zeros(0);
            const std::uint64_t high = zeros(8);
            if ((low | high) != 0) {
                // countr_zero gives 64 for a word without a zero byte: the high word's count
                // is added only then.
                const unsigned inLow = static_cast<unsigned>(std::countr_zero(low));
                const unsigned inHigh = static_cast<unsigned>(std::countr_zero(high));
                return (inLow + (inHigh & (0u - (inLow >> 6)))) >> 3;
            }
            n = 16;
        }
        for (; n + 8 <= avail; n += 8) {
            const std::uint64_t z = zeros(n);
            if (z != 0) {
                return n + static_cast<std::size_t>(std::countr_zero(z) >> 3);
            }
        }
    }
    while (n < avail && p[n] != 0) {
        ++n;
    }
    return n;
}

}  // namespace dict

// The five header words.
struct DictHeader {
    std::uint32_t mainTable = 0;
    std::uint32_t categoryTable = 0;
    std::uint32_t freeHead = dict::kFreeListEnd;
    std::uint32_t reserved1 = 0;
    std::uint32_t reserved2 = 0;

    static DictHeader Decode(const std::uint8_t* bytes);
    void Encode(std::uint8_t* bytes) const;
};

// The 676 slots of one table, as a new file holds them.
struct BucketTable {
    std::array<std::uint32_t, dict::kBuckets> slots{};

    // Every bucket empty: slot b holds its own terminator.
    static BucketTable Empty(std::uint32_t tableOffset);
    void Encode(std::uint8_t* bytes) const;
};

// The first ten bytes of a word record, with the bit fields of `flags` taken apart. The
// accessors give the stored values as they are; CurrentWord applies the read rules.
struct WordHead {
    std::uint32_t next = 0;
    std::uint16_t statusLow = 0;
    std::uint16_t flags = 0;
    std::uint16_t soundNumber = 0;

    static WordHead Decode(const std::uint8_t* bytes) {
        WordHead h;
        h.next = bytes::GetU32(bytes + dict::kNextField);
        h.statusLow = bytes::GetU16(bytes + dict::kStatusLowField);
        h.flags = bytes::GetU16(bytes + dict::kFlagsField);
        h.soundNumber = bytes::GetU16(bytes + dict::kSoundNumberField);
        return h;
    }
    void Encode(std::uint8_t* bytes) const;

    // Status of user slot 0 to 9 (two bits); 0 for other slots.
    unsigned Status(int user) const {
        if (user >= 0 && user < 8) {
            return (statusLow >> (2 * user)) & 3u;
        }
        if (user == 8) {
            return (flags >> dict::kUser8Shift) & 3u;
        }
        if (user == 9) {
            return (flags >> dict::kUser9Shift) & 3u;
        }
        return 0;
    }
    // Stores the two bits of `user`; other slots and values above 3 change nothing. Inline, as
    // every new record's head is made with it.
    void SetStatus(int user, unsigned status) {
        if (status > 3) {
            return;
        }
        if (user >= 0 && user < 8) {
            const unsigned shift = 2u * static_cast<unsigned>(user);
            statusLow =
                static_cast<std::uint16_t>((statusLow & ~(3u << shift)) | (status << shift));
        } else if (user == 8) {
            SetBits(dict::kUser8Shift, 3u, status);
        } else if (user == 9) {
            SetBits(dict::kUser9Shift, 3u, status);
        }
    }
    unsigned UserMark() const { return (flags >> dict::kUserMarkShift) & 1u; }
    unsigned KindCode() const { return (flags >> dict::kKindCodeShift) & 3u; }
    unsigned Language() const { return (flags >> dict::kLanguageShift) & 3u; }
    unsigned Category() const { return (flags >> dict::kCategoryShift) & 63u; }
    unsigned SoundOn() const { return (flags >> dict::kSoundOnShift) & 1u; }
    // Each setter masks its value to the field's width.
    void SetUserMark(unsigned v) { SetBits(dict::kUserMarkShift, 1u, v); }
    void SetKindCode(unsigned v) { SetBits(dict::kKindCodeShift, 3u, v); }
    void SetLanguage(unsigned v) { SetBits(dict::kLanguageShift, 3u, v); }
    void SetCategory(unsigned v) { SetBits(dict::kCategoryShift, 63u, v); }
    void SetSoundOn(unsigned v) { SetBits(dict::kSoundOnShift, 1u, v); }

    // The four bytes statusLow + flags as stored at record offset 4.
    std::array<std::uint8_t, 4> StatusAndFlags() const;

  private:
    void SetBits(unsigned shift, unsigned mask, unsigned v) {
        flags = static_cast<std::uint16_t>((flags & ~(mask << shift)) | ((v & mask) << shift));
    }
};

// One record as read by the record-reading rule: its head and its text (at most 38 characters).
struct WordRecord {
    WordHead head;
    std::string tail;
};

// The bytes of a new empty dictionary: header (main table at 20, category table at 2,724, free
// list empty, reserved words 0) and two empty tables.
std::vector<std::uint8_t> EmptyDictionaryImage();

}  // namespace tavimo
