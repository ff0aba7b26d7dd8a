#pragma once

#include <cstdint>
#include <string>

#include "dictionary/DictionaryFile.h"

namespace tavimo {

// A reading position in one bucket table of the dictionary, for paging through it in
// alphabetical order (browse, the dictionary editor's word list). The caller sets `table`
// (mainTable for category 0, else categoryTable), `slot` (the file offset of the bucket slot to
// start in) and `key` before a first read; ReadNextWord keeps the rest.
struct WordCursor {
    std::string foundWord;     // the whole word last found (bucket letters + tail)
    std::string key;           // a first read starts at or after this tail in its own bucket
    std::string previousWord;  // the found word before the last one
    std::uint32_t table = 0;
    std::uint32_t slot = 0;                // slot of the bucket being read
    std::uint32_t readSlot = 0;            // slot currently examined
    std::uint32_t stopSlot = 0;            // slot at which a full circle ends
    std::uint32_t terminator = 0;          // chain terminator of the bucket being read
    std::uint32_t wrapSlot = 0;            // the table's first slot (bucket AA)
    std::uint32_t record = 0;              // offset of the record examined
    std::uint32_t nextRecord = kNoRecord;  // record after the last one found, or kNoRecord

    static constexpr std::uint32_t kNoRecord = 0xFFFFFFFFu;
};

// The selection and outputs of one read: the fields of a list request (ListRequest) that the
// reader uses. Words pass when WordMatches (language, category, mode 1) accepts them and their
// tail length lies between minTail and maxTail.
struct ReadCriteria {
    std::uint16_t language = 0;
    std::uint16_t category = 0;
    std::int16_t minTail = 1;
    std::int16_t maxTail = 35;
    // Outputs: the found word's fields; error 1 when a read failed or a stored tail was empty.
    std::int16_t soundNumber = 0;
    std::int16_t kindCode = 0;
    std::int16_t soundOn = 0;
    std::int16_t error = 0;
};

// ReadNextWord: moves `cursor` to the next word that meets `criteria`, wrapping from bucket ZZ to
// bucket AA. first = true starts at the cursor's slot and key (the first passing word of that
// bucket whose tail is not smaller than the key, byte comparison); first = false continues
// after the word found last. Not found when a whole circle holds no passing word. On damage
// (a failed read, an empty tail, an offset outside the file, a looping chain) it sets
// criteria.error and gives not found.
bool ReadNextWord(DictionaryFile& file, ReadCriteria& criteria, WordCursor& cursor, bool first);

// The same for any request type with the fields of ReadCriteria (such as ListRequest): copies
// them in and the outputs back.
template <class Request>
bool ReadNextWord(DictionaryFile& file, Request& request, WordCursor& cursor, bool first) {
    ReadCriteria criteria;
    criteria.language = static_cast<std::uint16_t>(request.language);
    criteria.category = static_cast<std::uint16_t>(request.category);
    criteria.minTail = static_cast<std::int16_t>(request.minTail);
    criteria.maxTail = static_cast<std::int16_t>(request.maxTail);
    criteria.soundNumber = static_cast<std::int16_t>(request.soundNumber);
    criteria.kindCode = static_cast<std::int16_t>(request.kindCode);
    criteria.soundOn = static_cast<std::int16_t>(request.soundOn);
    criteria.error = static_cast<std::int16_t>(request.error);
    const bool found = ReadNextWord(file, criteria, cursor, first);
    request.soundNumber = criteria.soundNumber;
    request.kindCode = criteria.kindCode;
    request.soundOn = criteria.soundOn;
    request.error = criteria.error;
    return found;
}

}  // namespace tavimo
