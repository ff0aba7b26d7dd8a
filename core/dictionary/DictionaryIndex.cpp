#include "dictionary/DictionaryFile.h"

#include <algorithm>
#include <cstring>

// The chain index as DictionaryFile runs it: when a chain is indexed (after enough plain walks,
// or at its first search in a batch), building it from a chain that keeps every invariant,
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
    m_walks.clear();
    m_walkChain = kNoChain;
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
    if (m_chains.empty() || !m_chains[at].built) {
        // A chain is walked record by record until its walks have passed about four times as
        // many records as the longest of them, then indexed: an opening for one lookup, or a
        // batch that searches each chain a few times, pays no more than the walks, and the
        // index's cost (a walk of its own and a few entries per record) is met only where it
        // is won back.
        if (m_walks.empty()) {
            m_walks.resize(2 * dict::kBuckets);
        }
        // A batch is a bulk change (many words in one go): its chains are indexed at their
        // first search, as each is likely to be searched again within it.
        const WalkCount& count = m_walks[at];
        if (!m_batch && (count.walked == 0 ||
                         (count.walked < kWalkCountLimit &&
                          count.walked < kIndexAfterWalks * std::uint32_t{count.longest}))) {
            m_walkChain = at;
            return nullptr;
        }
        if (m_chains.empty()) {
            m_chains.resize(2 * dict::kBuckets);
        }
        if (!BuildIndex(m_chains[at], table, bucketOffset)) {
            DisableIndex();
            return nullptr;
        }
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
    // The entries go straight into their pieces; the hash is made when a lookup first needs it
    // (an insertion or removal finds its place by the order alone).
    chain.pieces.clear();
    chain.lastKeys.clear();
    chain.hashed.clear();
    chain.count = 0;
    ChainIndex::Piece* piece = nullptr;
    std::string_view previous;
    std::uint64_t previousKey = 0;
    const std::uint64_t limit = StepLimit();
    while (r != end) {
        const std::uint8_t* head = nullptr;
        std::string_view tail;
        // Loading blocks never moves the image, so `previous` stays valid.
        if (chain.count >= limit || !RecordView(r, head, tail) || tail.size() > dict::kMaxTail) {
            return false;
        }
        // Strictly ascending: the keys order the tails unless they are equal.
        const std::uint64_t key = ChainIndex::ImagePrefixKey(tail);
        if (chain.count != 0 && (key < previousKey || (key == previousKey && !(previous < tail)))) {
            return false;
        }
        // The bytes the index rests on: a record overlapping one already marked is damage (a
        // failure here turns the index off, which clears every mark).
        if (!m_guard.MarkRecord(r, tail.size(), true, GuardReach())) {
            return false;
        }
        if (piece == nullptr || piece->records.size() == ChainIndex::kPiece) {
            if (piece != nullptr) {
                chain.lastKeys.push_back(previousKey);
            }
            piece = &chain.pieces.emplace_back();
            piece->records.reserve(ChainIndex::kPiece);
            piece->keys.reserve(ChainIndex::kPiece);
        }
        piece->records.push_back(r);
        piece->keys.push_back(key);
        ++chain.count;
        previous = tail;
        previousKey = key;
        r = bytes::GetU32(head);
    }
    if (piece != nullptr) {
        chain.lastKeys.push_back(previousKey);
    }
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
        const auto& keys = pieces[piece].keys;
        for (std::size_t hi = records.size(); index < hi;) {
            const std::size_t mid = index + (hi - index) / 2;
            if (below(records[mid], keys[mid])) {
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
