#include "dictionary/WordCursor.h"

#include "dictionary/WordOperations.h"

namespace tavimo {
namespace {

enum class Scan { Found, NotFound, Damaged };

// One pass over (part of) a bucket's chain. `from` is the first record to examine; records are
// examined while `keep(tail, offset)` allows, and the first passing one is taken.
class CircleReader {
  public:
    CircleReader(DictionaryFile& file, ReadCriteria& criteria, WordCursor& cursor)
        : m_file(file), m_criteria(criteria), m_cursor(cursor) {}

    template <class Filter, class Until>
    Scan ScanBucket(std::uint32_t slot, std::uint32_t from, Filter&& accept, Until&& stopAt) {
        const std::uint32_t terminator = dict::TerminatorOf(m_cursor.table, slot - m_cursor.table);
        std::uint32_t r = from;
        WordRecord record;
        std::string_view tail;
        std::uint64_t steps = 0;
        const std::uint64_t limit = m_file.StepLimit();
        // Records are looked at in the file's image; only the one taken is copied.
        while (r != terminator) {
            if (++steps > limit || !m_file.ViewRecord(r, record.head, tail)) {
                return Scan::Damaged;
            }
            if (stopAt(tail, r)) {
                return Scan::NotFound;
            }
            if (Passes(record.head, tail) && accept(tail)) {
                record.tail.assign(tail);
                Take(slot, terminator, r, record);
                return Scan::Found;
            }
            r = record.head.next;
        }
        return Scan::NotFound;
    }

    bool FirstOf(std::uint32_t slot, std::uint32_t& first) { return m_file.ReadU32(slot, first); }

  private:
    bool Passes(const WordHead& head, std::string_view tail) const {
        const auto length = static_cast<int>(tail.size());
        return length >= m_criteria.minTail && length <= m_criteria.maxTail &&
               WordMatches(head, m_criteria.language, m_criteria.category, 0, kMatchNoStatus, 0);
    }

    void Take(std::uint32_t slot, std::uint32_t terminator, std::uint32_t r,
              const WordRecord& record) {
        const auto letters = dict::LettersOfBucket(slot - m_cursor.table);
        std::string word{letters->at(0), letters->at(1)};
        word += record.tail;
        if (word.size() > dict::kReadTextLimit) {
            word.resize(dict::kReadTextLimit);
        }
        m_cursor.previousWord = std::move(m_cursor.foundWord);
        m_cursor.foundWord = std::move(word);
        m_cursor.readSlot = slot;
        m_cursor.terminator = terminator;
        m_cursor.record = r;
        m_cursor.nextRecord =
            record.head.next == terminator ? WordCursor::kNoRecord : record.head.next;
        m_criteria.soundNumber = static_cast<std::int16_t>(record.head.soundNumber);
        m_criteria.kindCode = static_cast<std::int16_t>(record.head.KindCode());
        m_criteria.soundOn = static_cast<std::int16_t>(record.head.SoundOn());
    }

    DictionaryFile& m_file;
    ReadCriteria& m_criteria;
    WordCursor& m_cursor;
};

bool IsSlotOf(std::uint32_t table, std::uint32_t slot) {
    return slot >= table && slot - table <= dict::kLastBucketOffset && (slot - table) % 4 == 0;
}

std::uint32_t NextSlot(std::uint32_t table, std::uint32_t slot) {
    return slot - table == dict::kLastBucketOffset ? table : slot + 4;
}

}  // namespace

// A read goes once round the table: the rest of the bucket it starts in, every other bucket in
// order with the wrap from ZZ to AA, and finally the start bucket again from its first record up
// to where the read began (so a word passed over by the key, or the word found last, can be
// found again after a full circle). It therefore always ends, with "not found" when the whole
// circle holds no passing word.
bool ReadNextWord(DictionaryFile& file, ReadCriteria& criteria, WordCursor& cursor, bool first) {
    const auto tables = file.Tables();
    auto damaged = [&criteria] {
        criteria.error = 1;
        return false;
    };
    if (!tables || (cursor.table != tables->first && cursor.table != tables->second)) {
        return damaged();
    }
    const std::uint32_t table = cursor.table;
    CircleReader reader(file, criteria, cursor);
    auto any = [](std::string_view) { return true; };
    auto never = [](std::string_view, std::uint32_t) { return false; };

    std::uint32_t start = 0;
    Scan scan = Scan::NotFound;
    std::uint32_t lastFound = 0;
    if (first) {
        if (!IsSlotOf(table, cursor.slot)) {
            return damaged();
        }
        start = cursor.slot;
        cursor.wrapSlot = table;
        cursor.stopSlot = start == table ? table + dict::kLastBucketOffset : start - 4;
        std::uint32_t r = 0;
        if (!reader.FirstOf(start, r)) {
            return damaged();
        }
        const std::string key = cursor.key;
        scan = reader.ScanBucket(
            start, r, [&key](std::string_view tail) { return tail.compare(key) >= 0; }, never);
    } else {
        if (!IsSlotOf(table, cursor.readSlot)) {
            return damaged();
        }
        start = cursor.readSlot;
        lastFound = cursor.record;
        if (cursor.nextRecord != WordCursor::kNoRecord) {
            scan = reader.ScanBucket(start, cursor.nextRecord, any, never);
        }
    }
    for (std::uint32_t slot = NextSlot(table, start); scan == Scan::NotFound && slot != start;
         slot = NextSlot(table, slot)) {
        std::uint32_t r = 0;
        if (!reader.FirstOf(slot, r)) {
            return damaged();
        }
        scan = reader.ScanBucket(slot, r, any, never);
    }
    if (scan == Scan::NotFound) {
        std::uint32_t r = 0;
        if (!reader.FirstOf(start, r)) {
            return damaged();
        }
        if (first) {
            const std::string key = cursor.key;
            scan = reader.ScanBucket(start, r, any, [&key](std::string_view tail, std::uint32_t) {
                return tail.compare(key) >= 0;
            });
        } else {
            bool passed = false;
            scan = reader.ScanBucket(start, r, any,
                                     [&passed, lastFound](std::string_view, std::uint32_t at) {
                                         const bool stop = passed;
                                         passed = passed || at == lastFound;
                                         return stop;
                                     });
        }
    }
    if (scan == Scan::Damaged) {
        return damaged();
    }
    return scan == Scan::Found;
}

}  // namespace tavimo
