#include "dictionary/DictionaryFile.h"

#include <algorithm>
#include <unordered_set>

// The chain operations: Locate and Lookup (by the chain index when it is built, else by the
// plain walk), Take free record, Link in and Unlink and free. Owns no state of its own. May call
// the image's reads, the writes of the change log (each operation is one change), the chain
// index (kept exact through its own link writes) and the guard's exempt link.
namespace tavimo {
namespace {

// The letters where a record's stored text and a searched tail first differ (0 past the end of
// either, and past what a record's text can hold): equal letters mean the two match.
struct TextDifference {
    unsigned want;  // the tail's letter
    unsigned have;  // the record's letter
};

TextDifference FirstDifference(const std::uint8_t* stored, std::string_view tail) {
    const std::size_t n = tail.size();
    std::size_t i = 0;
    while (i < n && i < dict::kReadTextLimit && stored[i] != 0 &&
           stored[i] == static_cast<unsigned char>(tail[i])) {
        ++i;
    }
    return {i < n ? static_cast<unsigned char>(tail[i]) : 0u,
            i < dict::kReadTextLimit ? stored[i] : 0u};
}

}  // namespace

LocateResult DictionaryFile::Locate(std::uint32_t table, std::uint32_t bucketOffset,
                                    std::string_view tail) {
    m_lastIndexed = {};
    if (ChainIndex* chain = IndexFor(table, bucketOffset, tail)) {
        LocateResult indexed;
        if (LocateIndexed(*chain, table, bucketOffset, tail, indexed)) {
            return indexed;
        }
    }
    return LocateWalk(table, bucketOffset, tail);
}

LocateResult DictionaryFile::Lookup(std::uint32_t table, std::uint32_t bucketOffset,
                                    std::string_view tail) {
    m_lastIndexed = {};
    ChainIndex* chain = IndexFor(table, bucketOffset, tail);
    if (chain == nullptr || chain->count > StepLimit()) {
        return LocateWalk(table, bucketOffset, tail);
    }
    LocateResult out;
    out.kind = LocateResult::Kind::NotFound;
    if (chain->count == 0) {
        return out;  // most chains of the category table
    }
    if (!chain->WantsHash()) {
        // A chain searched only a few times in this opening: the ordered entries answer, as a
        // hash would cost a pass over every tail of the chain.
        LocateResult indexed;
        const bool answered = LocateIndexed(*chain, table, bucketOffset, tail, indexed);
        m_lastIndexed = {};  // a lookup changes nothing: no caller follows it with a link write
        if (!answered) {
            return LocateWalk(table, bucketOffset, tail);
        }
        if (indexed.kind == LocateResult::Kind::Found) {
            out.kind = LocateResult::Kind::Found;
            out.record = indexed.record;
            out.successor = indexed.successor;
        }
        return out;
    }
    if (!chain->complete && !ExtendIndex(*chain, table, bucketOffset, tail, true)) {
        DisableIndex();
        return LocateWalk(table, bucketOffset, tail);
    }
    const std::span<const std::uint8_t> image = Image();
    chain->EnsureHash(image);
    if (const std::uint32_t record = chain->HashFind(tail, image); record != 0) {
        out.kind = LocateResult::Kind::Found;
        out.record = record;
        out.successor = bytes::GetU32(m_image.get() + record);
    }
    return out;
}

LocateResult DictionaryFile::LocateWalk(std::uint32_t table, std::uint32_t bucketOffset,
                                        std::string_view tail) {
    std::uint64_t steps = 0;
    const LocateResult out = LocateIn(table, bucketOffset, tail, steps);
    if (out.kind == LocateResult::Kind::FileError && m_open) {
        NoteDamage();
    }
    return out;
}

LocateResult DictionaryFile::LocateIn(std::uint32_t table, std::uint32_t bucketOffset,
                                      std::string_view tail, std::uint64_t& stepsOut) {
    // Counted in a local and handed out at each return: a count kept in the caller's variable
    // could alias the members the loop reads, which would then be read again at every step.
    std::uint64_t steps = 0;
    stepsOut = 0;
    LocateResult out;
    if (!m_tablesValid || (table != m_tables[0] && table != m_tables[1]) ||
        bucketOffset > dict::kLastBucketOffset || bucketOffset % 4 != 0) {
        return out;
    }
    const std::uint32_t end = dict::TerminatorOf(table, bucketOffset);
    std::uint32_t link = dict::SlotOf(table, bucketOffset);
    std::uint32_t r = 0;
    if (!ReadU32(link, r)) {
        return out;
    }
    const std::uint64_t limit = StepLimit();
    // Passed-over records are compared only as far as their first difference from the wanted
    // tail; their heads are checked to lie in the file clear of the tables (a predecessor's
    // next may be written), and the found record is checked in full before it is handed out.
    const std::uint8_t* base = m_image.get();
    for (; r != end; ++steps) {
        const std::uint64_t text = std::uint64_t{r} + dict::kHeadSize;
        if (steps > limit || r < dict::kHeaderSize || text >= m_size ||
            (r < m_pastTables && HeadInTable(r))) {
            stepsOut = steps;
            return out;
        }
        const std::uint64_t room = m_size - text;
        if (!m_allLoaded && !Present(r, dict::kHeadSize + std::min(room, dict::kTextScanLimit))) {
            stepsOut = steps;
            return out;
        }
        base = m_image.get();
        const std::uint8_t* stored = base + text;
        if (stored[0] == 0 || room < dict::kTextScanLimit) {
            // An empty text, or a record near the end: the full reading rule decides.
            const std::uint8_t* head = nullptr;
            std::string_view full;
            if (!RecordView(r, head, full)) {
                stepsOut = steps;
                return out;
            }
        }
        const auto [want, have] = FirstDifference(stored, tail);
        const std::uint32_t next = bytes::GetU32(base + r);
        if (want == have) {
            const std::uint8_t* head = nullptr;
            std::string_view full;
            if (!RecordView(r, head, full)) {
                stepsOut = steps;
                return out;
            }
            out.kind = LocateResult::Kind::Found;
            out.record = r;
            out.predecessor = link;
            out.successor = next;
            stepsOut = steps;
            return out;
        }
        if (want < have) {
            break;
        }
        link = r;
        r = next;
    }
    out.kind = LocateResult::Kind::NotFound;
    out.predecessor = link;
    out.successor = r;
    stepsOut = steps;
    return out;
}

void DictionaryFile::LookupSorted(std::uint32_t table, std::span<const TailQuery> queries,
                                  std::span<LocateResult> out) {
    m_lastIndexed = {};
    bool damaged = false;
    for (std::size_t first = 0; first < queries.size();) {
        std::size_t last = first + 1;
        while (last < queries.size() && queries[last].bucketOffset == queries[first].bucketOffset) {
            ++last;
        }
        damaged = !WalkForQueries(table, queries.subspan(first, last - first),
                                  out.subspan(first, last - first)) ||
                  damaged;
        first = last;
    }
    if (damaged && m_open) {
        NoteDamage();
    }
}

bool DictionaryFile::WalkForQueries(std::uint32_t table, std::span<const TailQuery> queries,
                                    std::span<LocateResult> out) {
    const std::size_t count = queries.size();
    const auto failFrom = [&](std::size_t j) {
        for (; j < count; ++j) {
            out[j] = LocateResult{};
        }
        return false;
    };
    if (count == 0) {
        return true;
    }
    const std::uint32_t bucketOffset = queries[0].bucketOffset;
    if (!m_tablesValid || (table != m_tables[0] && table != m_tables[1]) ||
        bucketOffset > dict::kLastBucketOffset || bucketOffset % 4 != 0) {
        return failFrom(0);
    }
    const std::uint32_t end = dict::TerminatorOf(table, bucketOffset);
    std::uint32_t r = 0;
    if (!ReadU32(dict::SlotOf(table, bucketOffset), r)) {
        return failFrom(0);
    }
    // The checks and the comparison of LocateIn, record by record: every query still open when
    // a record is reached would have reached it walking alone (the records before it are below
    // the query before, hence below it), so a record's damage fails them all, and a record
    // that is not below the first open query answers it and is compared with the next.
    const std::uint64_t limit = StepLimit();
    bool clean = true;
    std::size_t j = 0;
    for (std::uint64_t steps = 0; j < count; ++steps) {
        if (r == end) {
            for (; j < count; ++j) {
                out[j] = LocateResult{};
                out[j].kind = LocateResult::Kind::NotFound;
            }
            break;
        }
        const std::uint64_t text = std::uint64_t{r} + dict::kHeadSize;
        if (steps > limit || r < dict::kHeaderSize || text >= m_size ||
            (r < m_pastTables && HeadInTable(r))) {
            return failFrom(j);
        }
        const std::uint64_t room = m_size - text;
        if (!m_allLoaded && !Present(r, dict::kHeadSize + std::min(room, dict::kTextScanLimit))) {
            return failFrom(j);
        }
        const std::uint8_t* base = m_image.get();
        const std::uint8_t* stored = base + text;
        if (stored[0] == 0 || room < dict::kTextScanLimit) {
            const std::uint8_t* head = nullptr;
            std::string_view full;
            if (!RecordView(r, head, full)) {
                return failFrom(j);
            }
        }
        const std::uint32_t next = bytes::GetU32(base + r);
        while (j < count) {
            const std::string_view tail = queries[j].tail;
            const auto [want, have] = FirstDifference(stored, tail);
            if (want > have) {
                break;  // the record is below this query: on to the next record
            }
            out[j] = LocateResult{};
            if (want < have) {
                out[j].kind = LocateResult::Kind::NotFound;
            } else {
                const std::uint8_t* head = nullptr;
                std::string_view full;
                if (RecordView(r, head, full)) {
                    out[j].kind = LocateResult::Kind::Found;
                    out[j].record = r;
                    out[j].successor = next;
                } else {
                    clean = false;  // FileError, as the walk alone gives
                }
            }
            ++j;
        }
        r = next;
    }
    return clean;
}

TakeFreeResult DictionaryFile::TakeFreeRecord(std::size_t tailLength) {
    TakeFreeResult out;
    std::uint32_t link = dict::kFreeHeadField;
    std::uint32_t r = 0;
    if (!ReadU32(link, r)) {
        return out;
    }
    // A record met twice means the list loops: taking from it would hand out a record that is
    // already back in use, so the damage is a file error.
    std::unordered_set<std::uint32_t> seen;
    for (int examined = 0; r != dict::kFreeListEnd; ++examined) {
        WordHead head;
        std::string_view stored;
        if (examined >= dict::kFreeSearchLimit || !ReadHead(r, head) || !TailAt(r, stored)) {
            return out;
        }
        if (!seen.insert(r).second) {
            NoteDamage();
            out.result = DictResult::FileError;
            return out;
        }
        if (stored.size() == tailLength) {
            if (!WriteU32Retried(link, head.next)) {
                out.result = DictResult::FileError;
                return out;
            }
            out.result = DictResult::Ok;
            out.offset = r;
            return out;
        }
        link = r;
        r = head.next;
    }
    return out;
}

bool DictionaryFile::InChain(std::uint32_t table, std::uint32_t bucketOffset,
                             std::uint32_t record) {
    if (const IndexedAt* at = LastIndexed(table, bucketOffset);
        at != nullptr && at->chain->complete) {
        // The chain's tails are unique: the record is in it when its tail leads to it.
        const std::span<const std::uint8_t> image = Image();
        at->chain->EnsureHash(image);
        return at->chain->HashFind(IndexedTail(record), image) == record;
    }
    const std::uint32_t end = dict::TerminatorOf(table, bucketOffset);
    std::uint32_t r = 0;
    if (!ReadU32(dict::SlotOf(table, bucketOffset), r)) {
        return true;
    }
    for (std::uint64_t steps = 0; r != end; ++steps) {
        WordHead head;
        if (r == record || steps > StepLimit() || !ReadHead(r, head)) {
            return true;
        }
        r = head.next;
    }
    return false;
}

DictResult DictionaryFile::LinkIn(std::uint32_t table, std::uint32_t bucketOffset,
                                  std::string_view tail, const WordHead& head) {
    DictionaryChange change(*this);
    return change.Finish(LinkInChange(table, bucketOffset, tail, head));
}

DictResult DictionaryFile::LinkInChange(std::uint32_t table, std::uint32_t bucketOffset,
                                        std::string_view tail, const WordHead& head) {
    if (tail.size() < dict::kMinTail || tail.size() > dict::kMaxTail) {
        return DictResult::NotFound;
    }
    const LocateResult at = Locate(table, bucketOffset, tail);
    const IndexedAt* const indexedPtr = LastIndexed(table, bucketOffset);
    const IndexedAt indexed = indexedPtr != nullptr ? *indexedPtr : IndexedAt{};
    if (at.kind == LocateResult::Kind::Found) {
        return DictResult::AlreadyPresent;
    }
    if (at.kind == LocateResult::Kind::FileError) {
        return DictResult::FileError;
    }
    // The gap's successor becomes the new record's next: it must end the chain or be a record
    // (a next at or past the end of the file would make the appended record point at itself).
    if (at.successor != dict::TerminatorOf(table, bucketOffset) &&
        !IsRecordSpan(at.successor, dict::kHeadSize + 1)) {
        NoteDamage();
        return DictResult::FileError;
    }
    std::array<std::uint8_t, dict::kHeadSize + dict::kMaxTail + 1> record{};
    WordHead linked = head;
    linked.next = at.successor;
    linked.Encode(record.data());
    std::copy(tail.begin(), tail.end(), record.begin() + dict::kHeadSize);
    const std::span<const std::uint8_t> bytes(record.data(), dict::kHeadSize + tail.size() + 1);

    const TakeFreeResult reuse = TakeFreeRecord(tail.size());
    if (reuse.result == DictResult::FileError) {
        return DictResult::FileError;
    }
    std::uint32_t offset = 0;
    if (reuse.result == DictResult::Ok) {
        offset = reuse.offset;
        // A free record still reachable from the chain it joins would make the chain circular.
        if (offset == at.predecessor || InChain(table, bucketOffset, offset)) {
            NoteDamage();
            return DictResult::FileError;
        }
        if (!WriteRetried(offset, bytes)) {
            return DictResult::FileError;
        }
    } else {
        const auto appended = Append(bytes);
        if (!appended) {
            return DictResult::FileError;
        }
        offset = *appended;
    }
    m_guard.AllowLink(at.predecessor);
    const bool written = WriteU32Retried(at.predecessor, offset);
    m_guard.EndAllowedLink();
    if (!written) {
        return DictResult::FileError;
    }
    if (indexed.chain != nullptr && indexed.generation == m_indexGeneration) {
        indexed.chain->Insert(indexed.piece, indexed.index, offset, ChainIndex::PrefixKey(tail),
                              Image());
        m_lastIndexed = {};  // its entry has moved
        indexed.chain->HashAdd(offset, tail, Image());
        if (!MarkRecord(offset, true)) {
            DisableIndex();
        }
    }
    return DictResult::Ok;
}

UnlinkResult DictionaryFile::UnlinkAndFree(std::uint32_t table, std::uint32_t bucketOffset,
                                           std::string_view tail, bool refuseIfSound) {
    DictionaryChange change(*this);
    const UnlinkResult result = UnlinkAndFreeChange(table, bucketOffset, tail, refuseIfSound);
    const bool keep = result != UnlinkResult::FileError;
    return change.Finish(keep) || !keep ? result : UnlinkResult::FileError;
}

UnlinkResult DictionaryFile::UnlinkAndFreeChange(std::uint32_t table, std::uint32_t bucketOffset,
                                                 std::string_view tail, bool refuseIfSound) {
    const LocateResult at = Locate(table, bucketOffset, tail);
    const IndexedAt* const indexedPtr = LastIndexed(table, bucketOffset);
    const IndexedAt indexed = indexedPtr != nullptr ? *indexedPtr : IndexedAt{};
    if (at.kind == LocateResult::Kind::NotFound) {
        return UnlinkResult::NotFound;
    }
    WordHead removed;
    if (at.kind == LocateResult::Kind::FileError || !ReadHead(at.record, removed)) {
        return UnlinkResult::FileError;
    }
    if (refuseIfSound && removed.soundNumber != 0) {
        return UnlinkResult::SoundLinked;
    }
    m_guard.AllowLink(at.predecessor);
    const bool unlinked = WriteU32Retried(at.predecessor, at.successor);
    m_guard.EndAllowedLink();
    if (!unlinked) {
        return UnlinkResult::FileError;
    }
    if (indexed.chain != nullptr && indexed.generation == m_indexGeneration) {
        // The record has left its chain: its next and text are free to change from here on.
        MarkRecord(at.record, false);
        indexed.chain->Erase(indexed.piece, indexed.index, Image());
        m_lastIndexed = {};  // its entry has moved
        indexed.chain->HashRemove(at.record, tail);
    }
    // Append to the end of the free list; the header word at offset 8 acts as its first link.
    std::uint32_t last = dict::kFreeHeadField;
    std::uint32_t r = 0;
    if (!ReadU32(last, r)) {
        return UnlinkResult::FileError;
    }
    std::unordered_set<std::uint32_t> seen;
    for (int count = 0; r != dict::kFreeListEnd; ++count) {
        if (count >= dict::kFreeAppendLimit) {
            return UnlinkResult::UnlinkedNotFreed;
        }
        WordHead free;
        // A looping list, or the removed record already on it, is damage: nothing is written.
        if (r == at.record || !seen.insert(r).second || !ReadHead(r, free)) {
            NoteDamage();
            return UnlinkResult::FileError;
        }
        last = r;
        r = free.next;
    }
    removed.next = dict::kFreeListEnd;
    std::array<std::uint8_t, dict::kHeadSize> head{};
    removed.Encode(head.data());
    std::array<std::uint8_t, 4> link{};
    bytes::PutU32(link.data(), at.record);
    if (!WriteOnce(at.record, head) || !WriteOnce(last, link)) {
        return UnlinkResult::FileError;
    }
    return UnlinkResult::Ok;
}

}  // namespace tavimo
