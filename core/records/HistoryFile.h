#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "app/AppState.h"
#include "platform/Clock.h"
#include "records/LearnerFile.h"

namespace tavimo {

// The history file: a 56-byte header and a ring of 56-byte record slots, one per finished bee.
inline constexpr std::uint32_t kHistoryPartSize = 56;
// Largest number of slots whose records CreateHistory carries over into a new file.
inline constexpr int kHistoryMaxCarriedSlots = 100;

// Fields 2 to 51 of a history record slot.
struct HistoryRecord {
    std::uint16_t automatic = 0;      // 1 when the bee ran in Automatic level mode
    std::uint16_t listLength = 0;     // 0: the slot has never held a bee
    std::uint16_t score = 0;          // words right in the first pass
    std::uint16_t minWordLength = 0;  // range in force at the end of the bee
    std::uint16_t maxWordLength = 0;
    std::uint16_t levelProgress = 0;  // 0..100
    std::uint16_t listKind = 0;       // 1..6
    std::uint16_t level = 0;          // 1 Elementary, 2 Intermediate, 3 Advanced
    std::string finished;             // date text as stored, line feed included
};

// Opens the history file of `slot` (0..9, or kTemporaryHistorySlot for the temporary file) in
// LearnerFile mode 0 "rb+", 1 "wb+" or 2 "rb". Not open when installFolder is empty, the slot
// is out of range or the file cannot be opened. `builtPath`, when given, receives the path.
LearnerFile OpenHistory(AppState& state, int slot, int mode,
                        std::filesystem::path* builtPath = nullptr);

struct HistoryHeader {
    std::uint16_t recordCount = 0;
    std::string created;  // date text the file was made
    std::uint32_t nextSlot = 0;
};

// The 56-byte header; false when it cannot be read.
bool ReadHistoryHeader(LearnerFile& file, HistoryHeader& out);

// recordCount from the header, or 0 when the header cannot be read.
int ReadHistoryCount(LearnerFile& file);

// The i-th record counting from nextSlot (1 = the oldest, recordCount = the newest). Fails when
// the header cannot be read, i is not 1..recordCount, a read fails, or the file is damaged: it
// cannot hold recordCount slots, or nextSlot or a `next` on the way is not a slot offset or
// leads back to a slot already passed.
bool ReadHistoryRecord(LearnerFile& file, int i, HistoryRecord& out);

// All recordCount records oldest first, in one walk of the ring (the same checks as
// ReadHistoryRecord). `usedOnly` leaves out slots that never held a bee.
bool ReadHistoryRecords(LearnerFile& file, bool usedOnly, std::vector<HistoryRecord>& out);

// The records oldest first as far as they can be read, for a reader that shows what a damaged
// file still holds: the walk of ReadHistoryRecords without its check of the file's size, stopping
// at the first slot that cannot be read or is out of place. `out` holds every slot read before
// that (unused ones included); true when all recordCount records were read.
bool ReadHistoryRecordsUntilFailure(LearnerFile& file, std::vector<HistoryRecord>& out);

// Writes fields 2..17 of `fields` and, with `keepDate`, its date text (otherwise the clock's
// current date and time) into the slot at nextSlot, then moves nextSlot on to that slot's
// `next`. Fails on any failed read or write and, before writing anything, when the ring is
// damaged (the checks of ReadHistoryRecords, and the slot's `next` must be a slot offset).
bool AppendHistoryRecord(LearnerFile& file, const HistoryRecord& fields, bool keepDate,
                         Clock& clock);

// Makes the history file of `slot` anew with `count` empty slots. With `keepOld`, the used
// records of the existing file (when it opens) are carried over oldest first, through the
// temporary file that is then renamed over the slot's file; an old file with more than 100
// slots, or one that cannot be read, fails and leaves the slot's file as it was.
bool CreateHistory(AppState& state, int count, int slot, bool keepOld, Clock& clock);

}  // namespace tavimo
