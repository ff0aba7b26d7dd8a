#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/AppState.h"
#include "lists/ListRequest.h"
#include "records/LearnerFile.h"

namespace tavimo {

// The word-use files: a 14-byte header and 108-byte records chained by `next`, back to back
// from offset 14 in list order.
inline constexpr std::uint32_t kWordUseHeaderSize = 14;
inline constexpr std::uint32_t kWordUseRecordSize = 108;
inline constexpr std::uint32_t kEndOfList = 0xFFFFFFFF;

// `ListState`.
namespace list_state {
inline constexpr int kInvalid = 0;
inline constexpr int kNewDictionaryList = 1;
inline constexpr int kSpeltThrough = 2;
inline constexpr int kNewScrapPadList = 4;
inline constexpr int kNewTextList = 8;
}  // namespace list_state

// 1, 2, 4 and 8 as they are; every other value reads as 0 (invalid).
int NormalizeListState(int stored);

struct WordUseHeader {
    std::uint32_t firstRecord = kWordUseHeaderSize;
    std::uint16_t state = 0;
    std::uint32_t tableOffset = 0;  // dictionary BucketTable the list was drawn from; 0 for text
    std::uint16_t wordCount = 0;
    std::uint16_t listKind = 0;
};

struct WordUseRecord {
    std::string word;          // upper case, at most 40 bytes stored
    std::string answer;        // the last answer, empty until spelt
    std::uint8_t result = 0;   // 1 right
    std::uint8_t repeats = 0;  // repeat passes that asked the word
    std::uint32_t bucketOffset = 0;
    std::uint32_t dictRecord = 0;
    std::uint16_t position = 0;
    std::uint16_t requested = 0;
    std::uint16_t soundNumber = 0;
    std::uint16_t kindCode = 0;
    std::uint16_t soundOn = 0;
    std::uint16_t unused = 0;  // bytes 102-103, carried as read
    std::uint32_t next = kEndOfList;
};

// A word for AppendWordUseRecord with where it came from (all 0 for text lists).
struct ListWord {
    std::string word;
    std::uint32_t bucketOffset = 0;  // 4 x the word's bucket
    std::uint32_t dictRecord = 0;    // offset of its WordRecord
    std::uint32_t tableOffset = 0;   // the BucketTable it was drawn from
};

// Opens the dictionary (text = false) or text (text = true) word-use file of slot 0..9 in
// LearnerFile mode 0 "rb+", 1 "wb+" or 2 "rb".
LearnerFile OpenWordUse(AppState& state, int slot, int mode, bool text);

// Reads the header into `out` (state normalised); false when the read fails.
bool ReadWordUseHeaderFields(LearnerFile& file, WordUseHeader& out);
// Reads the header into the current-list values for the text switch; false when a read fails.
bool ReadWordUseHeader(AppState& state, LearnerFile& file, bool text);
// firstRecord, or -1 when it cannot be read.
std::int64_t ReadFirstRecord(LearnerFile& file);
// state when it is 1, 2, 4 or 8, else 0 (also when it cannot be read).
int ReadListState(LearnerFile& file);

bool ReadWordUseRecord(LearnerFile& file, std::uint64_t offset, WordUseRecord& out);
// The file position after the record, or -1.
std::int64_t WriteWordUseRecord(LearnerFile& file, std::uint64_t offset,
                                const WordUseRecord& record);

// Appends the word at `position` (0 for the first word, which also writes the header and sets
// the current-list values). `lastNext` is the value the previous append returned. Returns the
// offset for the next record (the record's `next`), or -1 when a write fails.
std::int64_t AppendWordUseRecord(AppState& state, LearnerFile& file, const ListRequest& request,
                                 const ListWord& word, int position, std::int64_t lastNext,
                                 int listState, bool text);

// Walks `count` records from firstRecord checking their positions, ends the chain there and
// writes count, kind and state into the header (and the current-list values of `text`).
// Fails for a state other than 1, 2, 4 or 8, a count of 0, a chain that is broken or damaged
// (an offset that is not a record of the file), a position out of place, or a failed write.
bool FinishList(AppState& state, LearnerFile& file, int count, int kind, int listState, bool text);

// Writes state 0 into the header and the current-list values.
bool MarkListInvalid(AppState& state, LearnerFile& file, bool text);

// A spelt-through text list made new again: state 8 for kind 6, 4 for kind 5; any other kind
// becomes kind 6 with state 0. Returns 8 when the header was written, 0 otherwise.
int RearmTextList(AppState& state, LearnerFile& file);

// Writes state 0 into the word-use file of every slot that opens and holds a header; returns
// the number of files changed.
int InvalidateAllLists(AppState& state, bool text);

// 1: not in the list (also for count 0), 5: in the list, 0: a read failed or the chain is
// damaged.
int FindListWord(LearnerFile& file, std::string_view word, int count);

// The records of the list in chain order, from firstRecord to the record whose next is -1.
// False when a read fails or the chain is damaged: an offset that is not a record of the file,
// a `next` that points back, or more records than the file can hold.
bool ReadListChain(LearnerFile& file, std::vector<WordUseRecord>& out);

}  // namespace tavimo
