/*
 * Builds the whole file as one byte vector in memory, then writes it out in one call. Words are
 * split by category into two lists, and each list's records are appended behind the space already
 * set aside for both tables. Links are offsets into the vector, so they are file offsets too.
 */
#include "DictionaryImage.h"

#include <fstream>

#include "text/ByteIo.h"

namespace tavimo::bench {
namespace {

constexpr std::uint32_t kHeaderSize = 20;
constexpr std::uint32_t kTableSize = 2704;
constexpr std::uint32_t kBuckets = 676;

// Needs two leading letters A to Z: "CAT" gives 2 * 26 + 0 = 52.
std::uint32_t BucketOf(const std::string& word) {
    return static_cast<std::uint32_t>(word[0] - 'A') * 26 +
           static_cast<std::uint32_t>(word[1] - 'A');
}

// A chain ends by pointing at the slot after its own: bucket 52 of the table at 20 ends at 20 + 4
// * 53 = 232. The last bucket has no next slot and ends at the table's start.
std::uint32_t Terminator(std::uint32_t table, std::uint32_t bucket) {
    return bucket == kBuckets - 1 ? table : table + 4 * (bucket + 1);
}

// Appends the records of one table's words to `image`, linking its slots.
void LayOutTable(std::vector<std::uint8_t>& image, std::uint32_t table,
                 const std::vector<const BenchWord*>& words) {
    // A bucket that gets no words keeps this value, an empty chain.
    for (std::uint32_t b = 0; b < kBuckets; ++b) {
        bytes::PutU32(&image[table + 4 * b], Terminator(table, b));
    }
    std::uint32_t link = 0;  // offset of the `next` field to point at the coming record
    std::uint32_t bucket = kBuckets;
    for (const BenchWord* w : words) {
        const std::uint32_t b = BucketOf(w->text);
        // Words of one bucket must be adjacent: a bucket met again would restart at its slot and
        // lose its earlier records.
        if (b != bucket) {
            bucket = b;
            link = table + 4 * b;
        }
        const auto offset = static_cast<std::uint32_t>(image.size());
        bytes::PutU32(&image[link], offset);
        image.resize(image.size() + 10 + (w->text.size() - 2) + 1, 0);
        // Taken after the resize, which may move the bytes.
        std::uint8_t* rec = &image[offset];
        bytes::PutU32(rec, Terminator(table, b));
        bytes::PutU16(rec + 4, 0x5555);
        // Language 3 with category 0 gives 0x1B5.
        const std::uint16_t flags = static_cast<std::uint16_t>(
            0x5 | (1u << 4) | (1u << 5) | (static_cast<unsigned>(w->language & 3) << 7) |
            (static_cast<unsigned>(w->category & 63) << 9));
        bytes::PutU16(rec + 6, flags);
        bytes::PutU16(rec + 8, 0);
        for (std::size_t i = 2; i < w->text.size(); ++i) {
            rec[10 + i - 2] = static_cast<std::uint8_t>(w->text[i]);
        }
        // The link is a record's first field, so the two offsets are equal.
        link = offset;
    }
}

}  // namespace

bool WriteDictionaryImage(const std::filesystem::path& file, const std::vector<BenchWord>& words) {
    std::vector<const BenchWord*> mainWords;
    std::vector<const BenchWord*> categoryWords;
    for (const BenchWord& w : words) {
        (w.category == 0 ? mainWords : categoryWords).push_back(&w);
    }
    const std::uint32_t mainTable = kHeaderSize;
    const std::uint32_t categoryTable = kHeaderSize + kTableSize;
    std::vector<std::uint8_t> image(kHeaderSize + 2 * kTableSize, 0);
    bytes::PutU32(&image[0], mainTable);
    bytes::PutU32(&image[4], categoryTable);
    bytes::PutU32(&image[8], 12);
    LayOutTable(image, mainTable, mainWords);
    LayOutTable(image, categoryTable, categoryWords);

    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(image.data()),
              static_cast<std::streamsize>(image.size()));
    return static_cast<bool>(out);
}

}  // namespace tavimo::bench
