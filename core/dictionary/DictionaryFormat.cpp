/*
 * Converts between the dictionary's in-memory structures and their bytes in the file, and maps a
 * word's first two letters to its bucket and back. The encoders and the header decoder work on raw
 * pointers without checking lengths, so the caller supplies a large enough buffer. An empty
 * dictionary is composed from the same header and table encoders.
 */
#include "dictionary/DictionaryFormat.h"

namespace tavimo {

namespace dict {

// Only the first two characters count, in either case; anything outside A to Z there gives
// nothing. The result is a byte offset into a table, not a bucket number: "ca" gives (2 * 26 + 0)
// * 4 = 208.
std::optional<std::uint32_t> BucketOfWord(std::string_view word) {
    if (word.size() < 2) {
        return std::nullopt;
    }
    auto index = [](char c) -> int {
        const char u = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
        return (u >= 'A' && u <= 'Z') ? u - 'A' : -1;
    };
    const int first = index(word[0]);
    const int second = index(word[1]);
    if (first < 0 || second < 0) {
        return std::nullopt;
    }
    return static_cast<std::uint32_t>((first * 26 + second) * 4);
}

std::optional<std::array<char, 2>> LettersOfBucket(std::uint32_t bucketOffset) {
    if (bucketOffset % 4 != 0) {
        return std::nullopt;
    }
    const std::uint32_t bucket = bucketOffset / 4;
    // Offset 2700 is bucket 675, ZZ; 2704 would give a first letter of 26 and is refused.
    if (bucket / 26 > 25) {
        return std::nullopt;
    }
    return std::array<char, 2>{static_cast<char>('A' + bucket / 26),
                               static_cast<char>('A' + bucket % 26)};
}

}  // namespace dict

DictHeader DictHeader::Decode(const std::uint8_t* bytes) {
    DictHeader h;
    h.mainTable = bytes::GetU32(bytes + dict::kMainTableField);
    h.categoryTable = bytes::GetU32(bytes + dict::kCategoryTableField);
    h.freeHead = bytes::GetU32(bytes + dict::kFreeHeadField);
    h.reserved1 = bytes::GetU32(bytes + dict::kReserved1Field);
    h.reserved2 = bytes::GetU32(bytes + dict::kReserved2Field);
    return h;
}

void DictHeader::Encode(std::uint8_t* bytes) const {
    bytes::PutU32(bytes + dict::kMainTableField, mainTable);
    bytes::PutU32(bytes + dict::kCategoryTableField, categoryTable);
    bytes::PutU32(bytes + dict::kFreeHeadField, freeHead);
    bytes::PutU32(bytes + dict::kReserved1Field, reserved1);
    bytes::PutU32(bytes + dict::kReserved2Field, reserved2);
}

// Slots hold absolute file offsets, so the table must be stored at the very `tableOffset` given
// here, or WalkTable would not recognise its chain ends.
BucketTable BucketTable::Empty(std::uint32_t tableOffset) {
    BucketTable t;
    for (std::uint32_t b = 0; b < dict::kBuckets; ++b) {
        t.slots[b] = dict::TerminatorOf(tableOffset, b * 4);
    }
    return t;
}

void BucketTable::Encode(std::uint8_t* bytes) const {
    for (std::uint32_t b = 0; b < dict::kBuckets; ++b) {
        bytes::PutU32(bytes + 4 * b, slots[b]);
    }
}

void WordHead::Encode(std::uint8_t* bytes) const {
    bytes::PutU32(bytes + dict::kNextField, next);
    bytes::PutU16(bytes + dict::kStatusLowField, statusLow);
    bytes::PutU16(bytes + dict::kFlagsField, flags);
    bytes::PutU16(bytes + dict::kSoundNumberField, soundNumber);
}

// Packs statusLow into bytes 0 and 1 and flags into bytes 2 and 3, leaving out the link and the
// sound number.
std::array<std::uint8_t, 4> WordHead::StatusAndFlags() const {
    std::array<std::uint8_t, 4> out{};
    bytes::PutU16(out.data(), statusLow);
    bytes::PutU16(out.data() + 2, flags);
    return out;
}

std::vector<std::uint8_t> EmptyDictionaryImage() {
    std::vector<std::uint8_t> image(dict::kNewFileSize, 0);
    DictHeader header;
    header.mainTable = dict::kNewMainTable;
    header.categoryTable = dict::kNewCategoryTable;
    // The free list starts at its end marker, so no record can be taken from it yet.
    header.freeHead = dict::kFreeListEnd;
    header.Encode(image.data());
    BucketTable::Empty(dict::kNewMainTable).Encode(image.data() + dict::kNewMainTable);
    BucketTable::Empty(dict::kNewCategoryTable).Encode(image.data() + dict::kNewCategoryTable);
    return image;
}

}  // namespace tavimo
