#include "dictionary/DictionaryCheck.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstring>
#include <memory>
#include <system_error>
#include <unordered_set>

#include "strings/DictionaryStrings.h"
#include "text/ByteIo.h"

namespace tavimo {
namespace {

constexpr std::uint64_t kTextScanLimit = 256;

std::string Num(std::uint64_t v) {
    return std::to_string(v);
}

std::string BucketName(std::uint32_t bucketOffset) {
    const auto letters = dict::LettersOfBucket(bucketOffset);
    return letters ? std::string{letters->at(0), letters->at(1)} : std::string("??");
}

// Reads records of a whole-file image under the same rules as DictionaryFile, without it.
class ImageReader {
  public:
    ImageReader(std::span<const std::uint8_t> bytes, std::uint32_t mainTable,
                std::uint32_t categoryTable)
        : m_bytes(bytes), m_tables{mainTable, categoryTable} {}

    std::uint64_t size() const { return m_bytes.size(); }
    std::uint32_t U32(std::uint32_t offset) const { return bytes::GetU32(m_bytes.data() + offset); }
    bool InTable(std::uint32_t offset) const {
        for (const std::uint32_t t : m_tables) {
            if (offset >= t && offset < std::uint64_t{t} + dict::kTableSize) {
                return true;
            }
        }
        return false;
    }
    // A record at `offset` with its full text length (before any cut); false when it is not
    // a readable record position.
    bool Record(std::uint32_t offset, WordHead& head, std::string_view& text) const {
        const std::uint64_t start = std::uint64_t{offset} + dict::kHeadSize;
        if (offset < dict::kHeaderSize || start >= size()) {
            return false;
        }
        const std::uint64_t scan = std::min(kTextScanLimit, size() - start);
        const auto* p = m_bytes.data() + start;
        // Tails are short: a plain loop finds their end sooner than a library call.
        std::size_t length = 0;
        while (length < scan && p[length] != 0) {
            ++length;
        }
        if (length == scan) {
            return false;
        }
        const std::uint64_t end = start + length + 1;
        for (const std::uint32_t t : m_tables) {
            if (end > t && offset < std::uint64_t{t} + dict::kTableSize) {
                return false;
            }
        }
        if (length == 0) {
            return false;
        }
        head = WordHead::Decode(m_bytes.data() + offset);
        text = std::string_view(reinterpret_cast<const char*>(p), length);
        return true;
    }

  private:
    std::span<const std::uint8_t> m_bytes;
    std::uint32_t m_tables[2];
};

bool IsLetterTail(std::string_view tail) {
    if (tail.size() < dict::kMinTail || tail.size() > dict::kMaxTail) {
        return false;
    }
    return std::all_of(tail.begin(), tail.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

// a < b as std::string_view orders them (bytes unsigned), inline for short tails.
bool TailLess(std::string_view a, std::string_view b) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        if (a[i] != b[i]) {
            return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[i]);
        }
    }
    return a.size() < b.size();
}

// The tails met in the chains, each chain's once, kept as places in the image: the tails of
// the chain being walked and, for each bucket whose category chain is not empty, those of its
// main chain, for the category chain to compare with. While a chain's tails come in strictly
// ascending order (every chain of a sound file) a tail is new exactly when it is greater than
// the last one, and a look-up is a binary search; the first tail out of order moves that chain's
// tails into a hash set.
class TailStore {
  public:
    // No chain holds more records than the file has room for: the places never move.
    explicit TailStore(std::span<const std::uint8_t> bytes) : m_bytes(bytes) {
        m_places.reserve(bytes.size() / dict::kMinRecordSize + 1);
    }

    void StartChain() {
        m_start = m_places.size();
        m_chain = {};
        m_previousAdded = false;
    }
    // Offers the next tail of the chain being walked (a view into the image) and adds it when
    // new; false for one the chain had already, or that is `known` to be a duplicate.
    // `afterPrevious`: the tail is greater than the one offered before it.
    bool Offer(std::string_view tail, bool afterPrevious, bool known) {
        if (known) {
            m_previousAdded = false;
            return false;
        }
        Chain& c = m_chain;
        if (c.ascending) {
            if (m_places.size() == m_start || (afterPrevious && m_previousAdded) ||
                TailLess(TailOf(m_places.back()), tail)) {
                m_places.push_back(PlaceOf(tail));
                m_previousAdded = true;
                return true;
            }
            m_previousAdded = false;
            if (Search(m_start, m_places.size(), tail)) {
                return false;
            }
            c.set = std::make_unique<std::unordered_set<std::string_view>>();
            for (std::size_t i = m_start; i < m_places.size(); ++i) {
                c.set->insert(TailOf(m_places[i]));
            }
            m_places.resize(m_start);
            c.ascending = false;
        }
        m_previousAdded = c.set->insert(tail).second;
        return m_previousAdded;
    }
    // Keeps the chain just walked as the main table's chain of `bucket`, or lets it go.
    void EndChain(std::uint32_t bucket, bool keep) {
        if (keep) {
            m_chain.first = m_start;
            m_chain.end = m_places.size();
            m_main[bucket] = std::move(m_chain);
        } else {
            m_places.resize(m_start);
        }
        m_chain = {};
    }
    // Whether the main table's chain of `bucket`, kept, had `tail`.
    bool MainHas(std::uint32_t bucket, std::string_view tail) const {
        const Chain& c = m_main[bucket];
        return c.ascending ? Search(c.first, c.end, tail) : c.set->contains(tail);
    }

  private:
    struct Place {
        std::uint32_t offset;  // of the tail's first letter
        std::uint32_t length;
    };
    struct Chain {
        std::size_t first = 0;  // its places, while ascending
        std::size_t end = 0;
        bool ascending = true;
        std::unique_ptr<std::unordered_set<std::string_view>> set;  // otherwise
    };

    Place PlaceOf(std::string_view tail) const {
        return {static_cast<std::uint32_t>(reinterpret_cast<const std::uint8_t*>(tail.data()) -
                                           m_bytes.data()),
                static_cast<std::uint32_t>(tail.size())};
    }
    std::string_view TailOf(const Place& p) const {
        return {reinterpret_cast<const char*>(m_bytes.data()) + p.offset, p.length};
    }
    bool Search(std::size_t first, std::size_t end, std::string_view tail) const {
        if (first == end || TailLess(TailOf(m_places[end - 1]), tail)) {
            return false;
        }
        const auto it = std::lower_bound(
            m_places.begin() + static_cast<std::ptrdiff_t>(first),
            m_places.begin() + static_cast<std::ptrdiff_t>(end), tail,
            [this](const Place& p, std::string_view t) { return TailLess(TailOf(p), t); });
        return TailOf(*it) == tail;
    }

    std::span<const std::uint8_t> m_bytes;
    std::vector<Place> m_places;
    std::size_t m_start = 0;
    bool m_previousAdded = false;  // the tail offered last was new
    Chain m_chain;
    std::vector<Chain> m_main = std::vector<Chain>(dict::kBuckets);
};

// One bit per file offset.
class OffsetBits {
  public:
    explicit OffsetBits(std::size_t size) : m_words((size + 63) / 64, 0) {}
    bool Test(std::uint32_t offset) const { return (m_words[offset / 64] >> (offset % 64)) & 1; }
    void Set(std::uint32_t offset) { m_words[offset / 64] |= std::uint64_t{1} << (offset % 64); }
    const std::vector<std::uint64_t>& words() const { return m_words; }

  private:
    std::vector<std::uint64_t> m_words;
};

class Checker {
  public:
    Checker(std::span<const std::uint8_t> bytes, std::size_t maxViolations)
        : m_bytes(bytes), m_max(maxViolations) {}

    DictCheckReport Run() {
        if (m_bytes.size() < dict::kHeaderSize) {
            Add(0, ids::kCheckHeaderShort, {});
            return std::move(m_report);
        }
        if (m_bytes.size() > dict::kMaxFileSize) {
            Add(0, ids::kCheckFileTooLarge, {});
            return std::move(m_report);
        }
        const DictHeader header = DictHeader::Decode(m_bytes.data());
        const std::uint32_t tables[2] = {header.mainTable, header.categoryTable};
        bool usable = true;
        for (int i = 0; i < 2; ++i) {
            const std::uint32_t t = tables[i];
            if (t < dict::kHeaderSize || std::uint64_t{t} + dict::kTableSize > m_bytes.size()) {
                Add(static_cast<std::uint64_t>(i) * 4, ids::kCheckTableOutside,
                    {TableName(i), Num(t)});
                usable = false;
            }
        }
        if (usable && !(std::uint64_t{tables[0]} + dict::kTableSize <= tables[1] ||
                        std::uint64_t{tables[1]} + dict::kTableSize <= tables[0])) {
            Add(dict::kCategoryTableField, ids::kCheckTablesOverlap, {});
            usable = false;
        }
        if (!usable) {
            return std::move(m_report);
        }
        ImageReader reader(m_bytes, tables[0], tables[1]);
        m_reader = &reader;
        m_inChain = OffsetBits(m_bytes.size());
        m_onFreeList = OffsetBits(m_bytes.size());
        for (int i = 0; i < 2; ++i) {
            for (std::uint32_t b = 0; b < dict::kBuckets; ++b) {
                m_tails.StartChain();
                CheckChain(i, tables[i], b * 4);
                // The main table's tails of a bucket are kept only when the bucket's category
                // chain has records to compare with them.
                m_tails.EndChain(b, i == 0 && m_reader->U32(dict::SlotOf(tables[1], b * 4)) !=
                                                  dict::TerminatorOf(tables[1], b * 4));
            }
        }
        CheckFreeList();
        CheckOverlaps();
        m_reader = nullptr;
        return std::move(m_report);
    }

  private:
    static std::string TableName(int i) {
        return LoadString(i == 0 ? ids::kTableNameMain : ids::kTableNameCategory);
    }

    void Add(std::uint64_t offset, int id, std::initializer_list<std::string> args) {
        if (m_report.violations.size() >= m_max) {
            return;
        }
        const std::vector<std::string> list(args);
        m_report.violations.push_back({offset, FormatText(LoadString(id), list)});
    }

    void CheckChain(int tableIndex, std::uint32_t table, std::uint32_t bucketOffset) {
        const std::uint32_t terminator = dict::TerminatorOf(table, bucketOffset);
        const std::string bucket = BucketName(bucketOffset);
        const std::string tableName = TableName(tableIndex);
        std::uint32_t link = dict::SlotOf(table, bucketOffset);
        std::uint32_t r = m_reader->U32(link);
        // Views into the image, which outlives the check: nothing is copied per record.
        std::string_view previous;
        // Each bucket holds the words of its own two first letters, so a word is the same as
        // another exactly when both bucket and tail are: a tail met before in this chain or, in
        // the category table, in the main table's chain of the bucket.
        const bool inCategories = tableIndex == 1;
        const std::uint64_t limit = m_bytes.size() / dict::kMinRecordSize + 2;
        for (std::uint64_t steps = 0; r != terminator; ++steps) {
            if (steps > limit) {
                Add(dict::SlotOf(table, bucketOffset), ids::kCheckChainLoops, {bucket, tableName});
                return;
            }
            WordHead head;
            std::string_view text;
            if (m_reader->InTable(r)) {
                Add(link, ids::kCheckWrongTerminator, {bucket, tableName, Num(r), Num(terminator)});
                return;
            }
            if (!m_reader->Record(r, head, text)) {
                Add(link, ids::kCheckBadRecordOffset, {bucket, tableName, Num(r)});
                return;
            }
            if (m_inChain.Test(r) || m_onFreeList.Test(r)) {
                Add(link, m_inChain.Test(r) ? ids::kCheckChainLoops : ids::kCheckRecordShared,
                    {bucket, tableName, Num(r)});
                return;
            }
            m_inChain.Set(r);
            auto word = [&bucket, text] { return bucket + std::string(text); };
            const bool ascending = previous.empty() || TailLess(previous, text);
            if (!IsLetterTail(text)) {
                Add(r, ids::kCheckBadTail, {bucket, tableName});
            } else if (!ascending) {
                Add(r, ids::kCheckNotAscending,
                    {bucket, tableName, word(), bucket + std::string(previous)});
            }
            const unsigned category = head.Category();
            if ((tableIndex == 0) != (category == 0)) {
                Add(r, ids::kCheckWrongTable, {word(), Num(category), tableName});
            }
            if (!m_tails.Offer(text, ascending,
                               inCategories && m_tails.MainHas(bucketOffset / 4, text))) {
                Add(r, ids::kCheckDuplicateWord, {word()});
            }
            (tableIndex == 0 ? m_report.mainWords : m_report.categoryWords)++;
            previous = text;
            link = r;
            r = head.next;
        }
    }

    void CheckFreeList() {
        std::uint32_t link = dict::kFreeHeadField;
        std::uint32_t r = m_reader->U32(link);
        const std::uint64_t limit = m_bytes.size() / dict::kMinRecordSize + 2;
        for (std::uint64_t steps = 0; r != dict::kFreeListEnd; ++steps) {
            WordHead head;
            std::string_view text;
            if (steps > limit) {
                Add(dict::kFreeHeadField, ids::kCheckFreeLoops, {});
                return;
            }
            if (m_reader->InTable(r) || !m_reader->Record(r, head, text)) {
                Add(link, ids::kCheckFreeBadOffset, {Num(r)});
                return;
            }
            if (m_onFreeList.Test(r)) {
                Add(link, ids::kCheckFreeLoops, {});
                return;
            }
            if (m_inChain.Test(r)) {
                Add(link, ids::kCheckFreeInChain, {Num(r)});
                return;
            }
            m_onFreeList.Set(r);
            ++m_report.freeRecords;
            link = r;
            r = head.next;
        }
    }

    // Every record reached (in a chain or on the free list) against the one before it in the
    // file: the marks give them in offset order without sorting.
    void CheckOverlaps() {
        const std::vector<std::uint64_t>& chain = m_inChain.words();
        const std::vector<std::uint64_t>& free = m_onFreeList.words();
        bool havePrevious = false;
        std::uint32_t previous = 0;
        for (std::size_t w = 0; w < chain.size(); ++w) {
            for (std::uint64_t bits = chain[w] | free[w]; bits != 0; bits &= bits - 1) {
                const auto r = static_cast<std::uint32_t>(w * 64 + std::countr_zero(bits));
                if (havePrevious && Overlaps(previous, r)) {
                    Add(r, ids::kCheckRecordsOverlap, {Num(previous)});
                }
                havePrevious = true;
                previous = r;
            }
        }
    }

    // Whether the record at `before`, reached before, runs into `next`, a later offset: its
    // text ends with its first zero byte. Records one after the other (a sound file) have the
    // zero that ends the text right before the next record, so the text is not read again.
    bool Overlaps(std::uint32_t before, std::uint32_t next) const {
        if (next > before + dict::kHeadSize && m_bytes[next - 1] == 0) {
            return false;
        }
        WordHead head;
        std::string_view text;
        m_reader->Record(before, head, text);
        return std::uint64_t{before} + dict::kHeadSize + text.size() + 1 > next;
    }

    std::span<const std::uint8_t> m_bytes;
    std::size_t m_max;
    DictCheckReport m_report;
    const ImageReader* m_reader = nullptr;
    OffsetBits m_inChain{0};
    OffsetBits m_onFreeList{0};
    TailStore m_tails{m_bytes};
};

struct RebuiltWord {
    std::string word;
    WordHead head;
};

}  // namespace

DictCheckReport CheckDictionary(std::span<const std::uint8_t> bytes, std::size_t maxViolations) {
    return Checker(bytes, maxViolations).Run();
}

RebuildReport RebuildDictionaryImage(std::span<const std::uint8_t> old,
                                     std::vector<std::uint8_t>& out) {
    RebuildReport report;
    std::vector<RebuiltWord> words[2];
    if (old.size() >= dict::kHeaderSize && old.size() <= 0xFFFFFFFFull) {
        const DictHeader header = DictHeader::Decode(old.data());
        const std::uint32_t tables[2] = {header.mainTable, header.categoryTable};
        auto inside = [&old](std::uint32_t t) {
            return t >= dict::kHeaderSize && std::uint64_t{t} + dict::kTableSize <= old.size();
        };
        const bool apart = std::uint64_t{tables[0]} + dict::kTableSize <= tables[1] ||
                           std::uint64_t{tables[1]} + dict::kTableSize <= tables[0];
        if (inside(tables[0]) && inside(tables[1]) && apart) {
            const ImageReader reader(old, tables[0], tables[1]);
            std::vector<std::uint8_t> seen(old.size(), 0);
            std::unordered_set<std::string> kept;
            for (const std::uint32_t table : tables) {
                for (std::uint32_t b = 0; b < dict::kBuckets; ++b) {
                    const std::uint32_t terminator = dict::TerminatorOf(table, b * 4);
                    const std::string bucket = BucketName(b * 4);
                    std::uint32_t r = reader.U32(dict::SlotOf(table, b * 4));
                    WordHead head;
                    std::string_view text;
                    while (r != terminator && !reader.InTable(r) && reader.Record(r, head, text) &&
                           seen[r] == 0) {
                        seen[r] = 1;
                        std::string word = bucket + std::string(text);
                        if (!IsLetterTail(text) || !kept.insert(word).second) {
                            ++report.dropped;
                        } else {
                            words[head.Category() == 0 ? 0 : 1].push_back({std::move(word), head});
                        }
                        r = head.next;
                    }
                }
            }
        }
    }
    out = EmptyDictionaryImage();
    const std::uint32_t newTables[2] = {dict::kNewMainTable, dict::kNewCategoryTable};
    for (int i = 0; i < 2; ++i) {
        auto& list = words[i];
        std::sort(list.begin(), list.end(),
                  [](const RebuiltWord& a, const RebuiltWord& b) { return a.word < b.word; });
        const std::uint32_t table = newTables[i];
        std::uint32_t link = 0;
        std::uint32_t linkBucket = 0;
        bool chainOpen = false;
        for (const RebuiltWord& w : list) {
            const std::uint32_t bucketOffset = *dict::BucketOfWord(w.word);
            const auto offset = static_cast<std::uint32_t>(out.size());
            if (chainOpen && linkBucket == bucketOffset) {
                bytes::PutU32(out.data() + link, offset);
            } else {
                if (chainOpen) {
                    bytes::PutU32(out.data() + link, dict::TerminatorOf(table, linkBucket));
                }
                bytes::PutU32(out.data() + dict::SlotOf(table, bucketOffset), offset);
            }
            WordHead head = w.head;
            head.next = 0;
            out.resize(out.size() + dict::kHeadSize + (w.word.size() - 2) + 1, 0);
            head.Encode(out.data() + offset);
            std::copy(w.word.begin() + 2, w.word.end(), out.begin() + offset + dict::kHeadSize);
            link = offset;
            linkBucket = bucketOffset;
            chainOpen = true;
        }
        if (chainOpen) {
            bytes::PutU32(out.data() + link, dict::TerminatorOf(table, linkBucket));
        }
        report.words += list.size();
    }
    report.result = DictResult::Ok;
    return report;
}

RebuildReport RebuildDictionary(DictionaryFile& old, const std::filesystem::path& out) {
    RebuildReport report;
    const std::span<const std::uint8_t> bytes = old.LoadAll();
    if (bytes.empty()) {
        return report;
    }
    std::vector<std::uint8_t> image;
    report = RebuildDictionaryImage(bytes, image);
    std::error_code ec;
    if (std::filesystem::exists(out, ec)) {
        report.result = DictResult::FileError;
        return report;
    }
    std::FILE* f = std::fopen(out.c_str(), "wbx");
    if (f == nullptr) {
        report.result = DictResult::FileError;
        return report;
    }
    const bool written = std::fwrite(image.data(), 1, image.size(), f) == image.size();
    if (std::fclose(f) != 0 || !written) {
        std::filesystem::remove(out, ec);
        report.result = DictResult::FileError;
    }
    return report;
}

}  // namespace tavimo
