#include "dictionary/DictionaryCheck.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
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
        const void* zero = std::memchr(p, 0, static_cast<std::size_t>(scan));
        if (zero == nullptr) {
            return false;
        }
        const auto length = static_cast<std::size_t>(static_cast<const std::uint8_t*>(zero) - p);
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

struct Span {
    std::uint32_t offset;
    std::uint32_t length;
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
        if (m_bytes.size() > 0xFFFFFFFFull) {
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
        m_mark.assign(m_bytes.size(), 0);
        for (int i = 0; i < 2; ++i) {
            for (std::uint32_t b = 0; b < dict::kBuckets; ++b) {
                CheckChain(i, tables[i], b * 4);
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
        auto& tails = m_tails[bucketOffset / 4];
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
            if (m_mark[r] != 0) {
                Add(link, m_mark[r] == kInChain ? ids::kCheckChainLoops : ids::kCheckRecordShared,
                    {bucket, tableName, Num(r)});
                return;
            }
            m_mark[r] = kInChain;
            m_spans.push_back({r, static_cast<std::uint32_t>(dict::kHeadSize + text.size() + 1)});
            auto word = [&bucket, text] { return bucket + std::string(text); };
            if (!IsLetterTail(text)) {
                Add(r, ids::kCheckBadTail, {bucket, tableName});
            } else if (!previous.empty() && !(previous < text)) {
                Add(r, ids::kCheckNotAscending,
                    {bucket, tableName, word(), bucket + std::string(previous)});
            }
            const unsigned category = head.Category();
            if ((tableIndex == 0) != (category == 0)) {
                Add(r, ids::kCheckWrongTable, {word(), Num(category), tableName});
            }
            // Each bucket holds the words of its own two first letters, so a word is the same
            // as another exactly when both bucket and tail are.
            if (!tails.insert(text).second) {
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
            if (m_mark[r] == kOnFreeList) {
                Add(link, ids::kCheckFreeLoops, {});
                return;
            }
            if (m_mark[r] == kInChain) {
                Add(link, ids::kCheckFreeInChain, {Num(r)});
                return;
            }
            m_mark[r] = kOnFreeList;
            m_spans.push_back({r, static_cast<std::uint32_t>(dict::kHeadSize + text.size() + 1)});
            ++m_report.freeRecords;
            link = r;
            r = head.next;
        }
    }

    void CheckOverlaps() {
        std::sort(m_spans.begin(), m_spans.end(),
                  [](const Span& a, const Span& b) { return a.offset < b.offset; });
        for (std::size_t i = 1; i < m_spans.size(); ++i) {
            const Span& before = m_spans[i - 1];
            if (std::uint64_t{before.offset} + before.length > m_spans[i].offset) {
                Add(m_spans[i].offset, ids::kCheckRecordsOverlap, {Num(before.offset)});
            }
        }
    }

    static constexpr std::uint8_t kInChain = 1;
    static constexpr std::uint8_t kOnFreeList = 2;

    std::span<const std::uint8_t> m_bytes;
    std::size_t m_max;
    DictCheckReport m_report;
    const ImageReader* m_reader = nullptr;
    std::vector<std::uint8_t> m_mark;
    std::vector<Span> m_spans;
    std::vector<std::unordered_set<std::string_view>> m_tails =
        std::vector<std::unordered_set<std::string_view>>(dict::kBuckets);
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
