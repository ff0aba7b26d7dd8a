#include "dictionary/DictionaryFile.h"

#include <algorithm>
#include <cstring>

// The chain index as DictionaryFile runs it: when a chain is indexed (at its first search),
// building it from a chain that keeps every invariant,
// Locate's answer from it, confirmed in the chain, and dropping or turning it off. Owns the
// chains' indexes, their walk counts, the generation and the last indexed place. May call the
// image's reads, the index's structure (ChainIndex.h) and the guard (StructuralGuard.h).
namespace tavimo {
namespace {

// True when `text` holds a zero byte: eight bytes are tested at a time, as a tail is short.
bool HasZeroByte(std::string_view text) {
    std::size_t i = 0;
    for (; i + 8 <= text.size(); i += 8) {
        std::uint64_t w = 0;
        std::memcpy(&w, text.data() + i, 8);
        if (((w - 0x0101010101010101ull) & ~w & 0x8080808080808080ull) != 0) {
            return true;
        }
    }
    for (; i < text.size(); ++i) {
        if (text[i] == 0) {
            return true;
        }
    }
    return false;
}

}  // namespace

void DictionaryFile::UseChainIndex(bool on) {
    DropIndex();
    m_indexOff = !on;
}

void DictionaryFile::DropIndex() {
    m_chains.clear();
    m_guard.Clear();
    ++m_indexGeneration;
    m_lastIndexed = {};
}

void DictionaryFile::DisableIndex() {
    DropIndex();
    m_indexOff = true;
}

ChainIndex* DictionaryFile::IndexFor(std::uint32_t table, std::uint32_t bucketOffset,
                                     std::string_view tail) {
    if (m_indexOff || !m_open || !m_tablesValid || (table != m_tables[0] && table != m_tables[1]) ||
        bucketOffset > dict::kLastBucketOffset || bucketOffset % 4 != 0 ||
        tail.size() < dict::kMinTail || tail.size() > dict::kMaxTail || HasZeroByte(tail)) {
        return nullptr;
    }
    const std::size_t at = (table == m_tables[0] ? 0 : dict::kBuckets) + bucketOffset / 4;
    // A chain is indexed at its first search: building it is one walk of the whole chain, which
    // a plain search walks half of on average, and every later search of the chain in this
    // opening (a batch of a thousand words searches a long chain several times) is then a
    // binary search. Only the opening's very first search walks plainly, outside a batch: an
    // opening for one lookup (a single find, a bee's status write) then pays no build at all.
    const bool first = !m_searched;
    m_searched = true;
    if (first && !m_batch) {
        return nullptr;
    }
    if (m_chains.empty()) {
        m_chains.resize(2 * dict::kBuckets);
    }
    if (!m_chains[at].built && !BuildIndex(m_chains[at], table, bucketOffset)) {
        DisableIndex();
        return nullptr;
    }
    return &m_chains[at];
}

bool DictionaryFile::BuildIndex(ChainIndex& chain, std::uint32_t table,
                                std::uint32_t bucketOffset) {
    const std::uint32_t end = dict::TerminatorOf(table, bucketOffset);
    const std::uint32_t slot = dict::SlotOf(table, bucketOffset);
    std::uint32_t r = 0;
    if (!ReadU32(slot, r)) {
        return false;
    }
    // The entries are collected first and then cut into pieces of their exact size; the hash is
    // made when lookups first need it (an insertion or removal finds its place by the order
    // alone).
    chain.pieces.clear();
    chain.lastKeys.clear();
    chain.hashed.clear();
    chain.count = 0;
    chain.lookups = 0;
    m_buildRecords.clear();
    m_buildKeys.clear();
    std::string_view previous;
    std::uint64_t previousKey = 0;
    const std::uint64_t limit = StepLimit();
    while (r != end) {
        const std::uint8_t* head = nullptr;
        std::string_view tail;
        if (m_buildRecords.size() >= limit) {
            return false;
        }
        // Loading blocks never moves the image, so `previous` stays valid.
        const std::uint64_t text = std::uint64_t{r} + dict::kHeadSize;
        if (r >= m_pastTables && text + dict::kTextScanLimit <= m_size &&
            (m_allLoaded || Present(r, dict::kHeadSize + dict::kTextScanLimit))) {
            // The record-reading rule where it is simplest, as nearly every record of a chain
            // lies: past both tables with a full scan's reach in the file. The text's zero byte
            // is sought among the first bytes only, since the index takes no longer tail.
            const std::uint8_t* p = m_image.get() + text;
            const std::size_t n = dict::TextLength(p, dict::kMaxTail + 1);
            if (n == 0 || n > dict::kMaxTail) {
                return false;
            }
            head = p - dict::kHeadSize;
            tail = std::string_view(reinterpret_cast<const char*>(p), n);
        } else if (!RecordView(r, head, tail) || tail.size() > dict::kMaxTail) {
            return false;
        }
        // Strictly ascending: the keys order the tails unless they are equal.
        const std::uint64_t key = ChainIndex::ImagePrefixKey(tail);
        if (!m_buildRecords.empty() &&
            (key < previousKey || (key == previousKey && !(previous < tail)))) {
            return false;
        }
        // The bytes the index rests on: a record overlapping one already marked is damage (a
        // failure here turns the index off, which clears every mark).
        if (!m_guard.MarkRecord(r, tail.size(), true, GuardReach())) {
            return false;
        }
        m_buildRecords.push_back(r);
        m_buildKeys.push_back(key);
        previous = tail;
        previousKey = key;
        r = bytes::GetU32(head);
    }
    const std::size_t n = m_buildRecords.size();
    chain.pieces.reserve((n + ChainIndex::kPiece - 1) / ChainIndex::kPiece);
    chain.lastKeys.reserve(chain.pieces.capacity());
    for (std::size_t from = 0; from < n; from += ChainIndex::kPiece) {
        const auto first = static_cast<std::ptrdiff_t>(from);
        const auto last = static_cast<std::ptrdiff_t>(std::min(n, from + ChainIndex::kPiece));
        chain.pieces.push_back({{m_buildRecords.begin() + first, m_buildRecords.begin() + last}});
        chain.lastKeys.push_back(m_buildKeys[static_cast<std::size_t>(last - 1)]);
    }
    chain.count = n;
    if (!m_guard.Mark(slot, 4, true, GuardReach())) {
        return false;
    }
    chain.built = true;
    return true;
}

bool DictionaryFile::LocateIndexed(ChainIndex& chain, std::uint32_t table,
                                   std::uint32_t bucketOffset, std::string_view tail,
                                   LocateResult& out) {
    if (chain.count > StepLimit()) {
        return false;  // the plain walk's step limit decides
    }
    // The first entry whose tail is not below the wanted one: the first piece whose last entry
    // is not below it, then the entry in that piece. The keys decide unless they are equal;
    // then a tail of fewer than eight letters is equal, and a longer one is compared from its
    // ninth letter on in the image.
    const std::uint64_t key = ChainIndex::PrefixKey(tail);
    const auto below = [&](std::uint32_t record, std::uint64_t stored) {
        return stored != key ? stored < key
                             : tail.size() >= 8 && IndexedTail(record).substr(8) < tail.substr(8);
    };
    const auto& pieces = chain.pieces;
    std::size_t piece = 0;
    for (std::size_t hi = pieces.size(); piece < hi;) {
        const std::size_t mid = piece + (hi - piece) / 2;
        const std::uint64_t last = chain.lastKeys[mid];
        if (last != key ? last < key : below(pieces[mid].records.back(), last)) {
            piece = mid + 1;
        } else {
            hi = mid;
        }
    }
    std::size_t index = 0;
    if (piece < pieces.size()) {
        const auto& records = pieces[piece].records;
        const std::span<const std::uint8_t> image = Image();
        for (std::size_t hi = records.size(); index < hi;) {
            const std::size_t mid = index + (hi - index) / 2;
            if (below(records[mid], ChainIndex::RecordKey(image, records[mid]))) {
                index = mid + 1;
            } else {
                hi = mid;
            }
        }
    }
    const std::uint32_t end = dict::TerminatorOf(table, bucketOffset);
    const std::uint32_t link = index > 0   ? pieces[piece].records[index - 1]
                               : piece > 0 ? pieces[piece - 1].records.back()
                                           : dict::SlotOf(table, bucketOffset);
    const bool inside = piece < pieces.size();
    const std::uint32_t at = inside ? pieces[piece].records[index] : end;
    // The chain confirms the answer: the link points at the record (or gap), and a found
    // record's next is the following one.
    if (bytes::GetU32(m_image.get() + link) != at) {
        DropIndex();
        return false;
    }
    out = {};
    if (inside && IndexedTail(at) == tail) {
        const std::uint32_t next = bytes::GetU32(m_image.get() + at);
        const auto& records = pieces[piece].records;
        const std::uint32_t following = index + 1 < records.size() ? records[index + 1]
                                        : piece + 1 < pieces.size()
                                            ? pieces[piece + 1].records.front()
                                            : end;
        if (next != following) {
            DropIndex();
            return false;
        }
        out.kind = LocateResult::Kind::Found;
        out.record = at;
        out.predecessor = link;
        out.successor = next;
    } else {
        out.kind = LocateResult::Kind::NotFound;
        out.predecessor = link;
        out.successor = at;
    }
    m_lastIndexed = {&chain, table, bucketOffset, piece, index, m_indexGeneration};
    return true;
}

std::size_t DictionaryFile::HeldBytes() const {
    std::size_t held = m_allLoaded ? static_cast<std::size_t>(m_size)
                                   : static_cast<std::size_t>(std::count(
                                         m_loaded.begin(), m_loaded.end(), std::uint8_t{1})) *
                                         static_cast<std::size_t>(dict::kBlockSize);
    held += m_loaded.capacity() + m_chains.capacity() * sizeof(ChainIndex) +
            m_buildRecords.capacity() * sizeof(std::uint32_t) +
            m_buildKeys.capacity() * sizeof(std::uint64_t) + m_guard.bytes();
    for (const ChainIndex& chain : m_chains) {
        held += chain.pieces.capacity() * sizeof(ChainIndex::Piece) +
                chain.lastKeys.capacity() * sizeof(std::uint64_t) +
                chain.hashed.capacity() * sizeof(std::uint64_t);
        for (const ChainIndex::Piece& piece : chain.pieces) {
            held += piece.records.capacity() * sizeof(std::uint32_t);
        }
    }
    return held;
}

IndexedAt* DictionaryFile::LastIndexed(std::uint32_t table, std::uint32_t bucketOffset) {
    if (m_lastIndexed.chain == nullptr || m_lastIndexed.generation != m_indexGeneration ||
        m_lastIndexed.table != table || m_lastIndexed.bucketOffset != bucketOffset) {
        return nullptr;
    }
    return &m_lastIndexed;
}

bool DictionaryFile::MarkRecord(std::uint32_t record, bool on) {
    return m_guard.MarkRecord(record, IndexedTail(record).size(), on, GuardReach());
}

}  // namespace tavimo
