#include "dictionary/DictionaryFile.h"

#include <algorithm>
#include <array>
#include <cstring>

// The chain index as DictionaryFile runs it: a chain indexed as far as its searches walk it
// (from its first search on), only where it keeps every invariant, Locate's answer from it,
// confirmed in the chain, the guard's marks made at the opening's first write, and dropping or
// turning it off. Owns the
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
    m_guardLive = false;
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
    // A chain is indexed as its searches walk it: a search beyond its last indexed record walks
    // on from there, adding each record it passes, and one before it is a binary search. So no
    // record is walked twice in an opening (a batch of a thousand words searches a long chain
    // many times), and no more of a chain is read than its searches reach (a short batch
    // touches a fraction of a long chain). Only the opening's very first search walks plainly,
    // outside a batch: an opening for one lookup (a single find, a bee's status write) then
    // pays nothing for the index's table.
    const bool first = !m_searched;
    m_searched = true;
    if (first && !m_batch) {
        return nullptr;
    }
    if (m_chains.empty()) {
        m_chains.resize(2 * dict::kBuckets);
    }
    ChainIndex& chain = m_chains[at];
    if (!chain.complete && !Covers(chain, tail) && !ExtendIndex(chain, table, bucketOffset, tail)) {
        DisableIndex();
        return nullptr;
    }
    return &chain;
}

bool DictionaryFile::Covers(const ChainIndex& chain, std::string_view tail) const {
    if (chain.count == 0) {
        return false;
    }
    const std::uint64_t key = ChainIndex::PrefixKey(tail);
    const std::uint64_t last = chain.lastKeys.back();
    return last != key ? last > key : !(IndexedTail(chain.pieces.back().records.back()) < tail);
}

bool DictionaryFile::ExtendIndex(ChainIndex& chain, std::uint32_t table, std::uint32_t bucketOffset,
                                 std::string_view tail, bool toEnd) {
    const std::uint32_t end = dict::TerminatorOf(table, bucketOffset);
    if (!chain.built) {
        const std::uint32_t slot = dict::SlotOf(table, bucketOffset);
        std::uint32_t first = 0;
        if (!ReadU32(slot, first) || (m_guardLive && !m_guard.Mark(slot, 4, true, GuardReach()))) {
            return false;
        }
        chain = ChainIndex{};
        chain.frontier = first;
        chain.built = true;
    }
    // The walk goes on from the frontier, in ascending order after the last indexed record, up
    // to the first record whose tail is not below the wanted one (which it indexes too) or the
    // chain's end. The order and the stop are decided on the first sixteen letters (tails are
    // compared in full only where those agree), so that a step has no branch that the tails'
    // lengths would make hard to predict.
    std::uint32_t previous = 0;       // the last record indexed, 0 before the first
    ChainIndex::WideKey previousKey;  // zero: below every tail
    if (chain.count > 0) {
        previous = chain.pieces.back().records.back();
        previousKey = ChainIndex::ImageWideKey(m_image.get() + previous + dict::kHeadSize);
    }
    std::array<std::uint8_t, dict::kMaxTail + 17> padded{};
    std::copy(tail.begin(), tail.end(), padded.begin());
    const ChainIndex::WideKey want = ChainIndex::ImageWideKey(padded.data());
    // The file's fields are held in locals: the stores into the list of walked records could
    // otherwise change them for the compiler, which would read them again at every step.
    const std::uint64_t limit = StepLimit() - std::min<std::uint64_t>(StepLimit(), chain.count);
    const std::uint8_t* const image = m_image.get();
    const std::uint8_t* const loaded = m_loaded.data();
    const std::uint64_t size = m_size;
    const std::uint64_t pastTables = m_pastTables;
    const bool allLoaded = m_allLoaded;
    const bool guardLive = m_guardLive;
    // The walked records go into m_walked, grown as needed (its room is kept for the opening).
    if (m_walked.size() < 1024) {
        m_walked.resize(1024);
    }
    std::uint32_t* out = m_walked.data();
    std::uint32_t* outEnd = out + m_walked.size();
    std::uint64_t steps = 0;
    std::uint32_t r = chain.frontier;
    while (r != end) {
        if (++steps > limit) {
            return false;
        }
        if (out == outEnd) {
            const std::size_t used = m_walked.size();
            m_walked.resize(used * 2);
            out = m_walked.data() + used;
            outEnd = m_walked.data() + m_walked.size();
        }
        const std::uint8_t* head = image + r;
        const std::uint8_t* text = head + dict::kHeadSize;
        const std::uint64_t reach = std::uint64_t{r} + dict::kHeadSize + dict::kTextScanLimit;
        if (r >= pastTables && reach <= size &&
            (allLoaded ||
             (loaded[r >> dict::kBlockShift] & loaded[(reach - 1) >> dict::kBlockShift]) != 0 ||
             Ensure(r, dict::kHeadSize + dict::kTextScanLimit))) {
            // The record-reading rule where it is simplest, as nearly every record of a chain
            // lies: past both tables with a full scan's reach in the file, so only the text's
            // length is left to check (a tail of 1 to 35 letters: one longer than 15 is
            // measured).
            if (text[0] == 0) {
                return false;
            }
        } else {
            std::string_view view;
            if (!RecordView(r, head, view) || view.size() > dict::kMaxTail) {
                return false;
            }
            text = head + dict::kHeadSize;
        }
        const ChainIndex::WideKey key = ChainIndex::ImageWideKey(text);
        if (!key.ended && dict::TextLength(text, dict::kMaxTail + 1) > dict::kMaxTail) {
            return false;
        }
        // Strictly ascending (so no record comes twice, as in a chain that loops).
        const bool above = (key.high > previousKey.high) |
                           ((key.high == previousKey.high) & (key.low > previousKey.low));
        if (!above && (previous == 0 || key.high != previousKey.high ||
                       key.low != previousKey.low || !(IndexedTail(previous) < IndexedTail(r)))) {
            return false;
        }
        if (guardLive && !MarkRecord(r, true)) {
            return false;
        }
        *out++ = r;
        previous = r;
        previousKey = key;
        r = bytes::GetU32(head);
        const bool past = (key.high > want.high) | ((key.high == want.high) & (key.low > want.low));
        if (!toEnd && (past || (key.high == want.high && key.low == want.low &&
                                !(IndexedTail(previous) < tail)))) {
            break;
        }
    }
    chain.AppendAll({m_walked.data(), static_cast<std::size_t>(out - m_walked.data())},
                    previousKey.high, Image());
    chain.frontier = r;
    chain.complete = r == end;
    return true;
}

void DictionaryFile::ArmGuard() {
    m_guardLive = true;
    for (std::size_t at = 0; at < m_chains.size(); ++at) {
        const ChainIndex& chain = m_chains[at];
        if (!chain.built) {
            continue;
        }
        const std::uint32_t table = at < dict::kBuckets ? m_tables[0] : m_tables[1];
        const std::uint32_t bucketOffset = static_cast<std::uint32_t>(at % dict::kBuckets) * 4;
        bool ok = m_guard.Mark(dict::SlotOf(table, bucketOffset), 4, true, GuardReach());
        for (const ChainIndex::Piece& piece : chain.pieces) {
            for (const std::uint32_t record : piece.records) {
                ok = ok && MarkRecord(record, true);
            }
        }
        if (!ok) {
            // Records overlap (or memory ran out): the file is searched by walks from here on.
            DisableIndex();
            return;
        }
    }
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
    if (!inside && !chain.complete) {
        return false;  // past the indexed part: its searches extend it first
    }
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
                                            : chain.frontier;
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
            m_walked.capacity() * sizeof(std::uint32_t) + m_guard.bytes();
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
