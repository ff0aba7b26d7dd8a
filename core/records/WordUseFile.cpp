/*
 * Keeps word lists on disk as a short header followed by fixed-size records linked by file offset.
 * A list is built by repeated AppendWordUseRecord calls, each fed the result of the one before,
 * and is closed by FinishList, which checks the chain, writes its end mark and sets the final
 * header fields. FindListWord and ReadListChain later walk the same links. CurrentList in AppState
 * mirrors the header, so the functions that take an AppState and change the header change it too.
 */
#include "records/WordUseFile.h"

#include <array>

#include "records/LearnerPaths.h"
#include "text/ByteIo.h"
#include "text/FixedText.h"

namespace tavimo {
namespace {

using HeaderBytes = std::array<std::uint8_t, kWordUseHeaderSize>;
using RecordBytes = std::array<std::uint8_t, kWordUseRecordSize>;

// The state, count and kind offsets let WriteU16 patch one header field in place. They must agree
// with the literal offsets in EncodeHeader and ReadWordUseHeaderFields.
constexpr std::size_t kStateAt = 4;
constexpr std::size_t kWordCountAt = 10;
constexpr std::size_t kListKindAt = 12;
constexpr std::size_t kWordWidth = 41;
constexpr std::size_t kAnswerAt = 41;
constexpr std::size_t kNextAt = 104;
// Longer words are cut to this length on appending, which keeps them within the 41-byte word
// field.
constexpr std::size_t kMaxListWord = 37;

// Accepts only the start of a whole record. In a 230-byte file 14 and 122 pass, since 122 + 108 =
// 230, while 230 itself fails. The lower bound is tested first because the unsigned subtraction
// would wrap for an offset below 14.
bool IsRecordOffset(std::uint64_t offset, std::uint64_t fileSize) {
    return offset >= kWordUseHeaderSize &&
           (offset - kWordUseHeaderSize) % kWordUseRecordSize == 0 &&
           offset + kWordUseRecordSize <= fileSize;
}

// Counts whole records only: 280 bytes give 266 / 108 = 2, and the 50 bytes left over are ignored.
// The size test keeps the unsigned subtraction from wrapping.
std::uint64_t Capacity(std::uint64_t fileSize) {
    return fileSize < kWordUseHeaderSize ? 0 : (fileSize - kWordUseHeaderSize) / kWordUseRecordSize;
}

// Fields are placed one by one because the 32-bit tableOffset sits at byte 6, where a plain struct
// copy would normally have padding.
void EncodeHeader(const WordUseHeader& h, HeaderBytes& out) {
    bytes::PutU32(out.data() + 0, h.firstRecord);
    bytes::PutU16(out.data() + 4, h.state);
    bytes::PutU32(out.data() + 6, h.tableOffset);
    bytes::PutU16(out.data() + 10, h.wordCount);
    bytes::PutU16(out.data() + 12, h.listKind);
}

// The layout must mirror Decode byte for byte: two 41-byte texts fill 0 to 81, two single bytes
// follow, and the numbers run from 84 up to `next`, which ends the record at 108.
void Encode(const WordUseRecord& r, RecordBytes& out) {
    out.fill(0);
    const std::span<std::uint8_t> all(out);
    WriteFixedText(all.subspan(0, kWordWidth), r.word);
    WriteFixedText(all.subspan(kAnswerAt, kWordWidth), r.answer);
    std::uint8_t* p = out.data();
    p[82] = r.result;
    p[83] = r.repeats;
    bytes::PutU32(p + 84, r.bucketOffset);
    bytes::PutU32(p + 88, r.dictRecord);
    bytes::PutU16(p + 92, r.position);
    bytes::PutU16(p + 94, r.requested);
    bytes::PutU16(p + 96, r.soundNumber);
    bytes::PutU16(p + 98, r.kindCode);
    bytes::PutU16(p + 100, r.soundOn);
    bytes::PutU16(p + 102, r.unused);
    bytes::PutU32(p + kNextAt, r.next);
}

void Decode(const RecordBytes& in, WordUseRecord& r) {
    const std::span<const std::uint8_t> all(in);
    r.word = ReadFixedText(all.subspan(0, kWordWidth));
    r.answer = ReadFixedText(all.subspan(kAnswerAt, kWordWidth));
    const std::uint8_t* p = in.data();
    r.result = p[82];
    r.repeats = p[83];
    r.bucketOffset = bytes::GetU32(p + 84);
    r.dictRecord = bytes::GetU32(p + 88);
    r.position = bytes::GetU16(p + 92);
    r.requested = bytes::GetU16(p + 94);
    r.soundNumber = bytes::GetU16(p + 96);
    r.kindCode = bytes::GetU16(p + 98);
    r.soundOn = bytes::GetU16(p + 100);
    r.unused = bytes::GetU16(p + 102);
    r.next = bytes::GetU32(p + kNextAt);
}

bool WriteU16(LearnerFile& file, std::uint64_t offset, std::uint16_t value) {
    std::array<std::uint8_t, 2> b{};
    bytes::PutU16(b.data(), value);
    return file.WriteAt(offset, b);
}

// The states are single values, not flags to combine, so 3 is refused. 0 is refused as well, which
// is why FinishList cannot be used to mark a list invalid.
bool IsStoredState(int value) {
    return value == list_state::kNewDictionaryList || value == list_state::kSpeltThrough ||
           value == list_state::kNewScrapPadList || value == list_state::kNewTextList;
}

}  // namespace

int NormalizeListState(int stored) {
    return IsStoredState(stored) ? stored : list_state::kInvalid;
}

LearnerFile OpenWordUse(AppState& state, int slot, int mode, bool text) {
    const std::filesystem::path path = WordUsePath(state, slot, text);
    if (path.empty()) {
        return {};
    }
    return LearnerFile::Open(path, mode);
}

// The header is read as one block before any field is set, so a failed read leaves `out` as it
// was.
bool ReadWordUseHeaderFields(LearnerFile& file, WordUseHeader& out) {
    HeaderBytes b{};
    if (!file.ReadAt(0, b)) {
        return false;
    }
    out.firstRecord = bytes::GetU32(b.data() + 0);
    out.state = static_cast<std::uint16_t>(NormalizeListState(bytes::GetU16(b.data() + 4)));
    out.tableOffset = bytes::GetU32(b.data() + 6);
    out.wordCount = bytes::GetU16(b.data() + 10);
    out.listKind = bytes::GetU16(b.data() + 12);
    return true;
}

// Reading into a local header first means a failed read leaves CurrentList untouched. State, word
// count and list kind are kept apart for text and dictionary lists, but firstRecord and
// tableOffset are shared, so loading one sort of list replaces those two values for the other.
bool ReadWordUseHeader(AppState& state, LearnerFile& file, bool text) {
    WordUseHeader h;
    if (!ReadWordUseHeaderFields(file, h)) {
        return false;
    }
    CurrentList& list = state.currentList();
    list.firstRecord = h.firstRecord;
    list.tableOffset = h.tableOffset;
    list.SetState(text, h.state);
    list.SetWordCount(text, h.wordCount);
    list.SetListKind(text, h.listKind);
    return true;
}

// The result is a signed 64-bit number so that -1 stays distinct from every 32-bit offset,
// 0xFFFFFFFF included.
std::int64_t ReadFirstRecord(LearnerFile& file) {
    std::array<std::uint8_t, 4> b{};
    if (!file.ReadAt(0, b)) {
        return -1;
    }
    return bytes::GetU32(b.data());
}

int ReadListState(LearnerFile& file) {
    std::array<std::uint8_t, 2> b{};
    if (!file.ReadAt(kStateAt, b)) {
        return list_state::kInvalid;
    }
    return NormalizeListState(bytes::GetU16(b.data()));
}

bool ReadWordUseRecord(LearnerFile& file, std::uint64_t offset, WordUseRecord& out) {
    RecordBytes b{};
    if (!file.ReadAt(offset, b)) {
        return false;
    }
    Decode(b, out);
    return true;
}

std::int64_t WriteWordUseRecord(LearnerFile& file, std::uint64_t offset,
                                const WordUseRecord& record) {
    RecordBytes b{};
    Encode(record, b);
    if (!file.WriteAt(offset, b)) {
        return -1;
    }
    return static_cast<std::int64_t>(offset + kWordUseRecordSize);
}

// Writes each record twice: zeros first to extend the file, then the real content once the new end
// is known. Starting from an empty file, position 0 fills bytes 14 to 121 and returns 122; passing
// 122 back as lastNext puts position 1 there and returns 230. `next` is the place of the following
// record only if nothing lies beyond this one in the file. The last record keeps pointing at the
// end of the file until FinishList ends the chain.
std::int64_t AppendWordUseRecord(AppState& state, LearnerFile& file, const ListRequest& request,
                                 const ListWord& word, int position, std::int64_t lastNext,
                                 int listState, bool text) {
    // The position is stored in 16 bits; 65536 would wrap to 0 and later fail the place check in
    // FinishList.
    if (position < 0 || position > 0xFFFF) {
        return -1;
    }
    WordUseRecord record;
    record.word = word.word.substr(0, kMaxListWord);
    record.position = static_cast<std::uint16_t>(position);
    record.requested = static_cast<std::uint16_t>(request.wanted);
    // Text lists skip these assignments, so the dictionary offsets and sound fields keep their
    // zero defaults.
    if (!text) {
        record.bucketOffset = word.bucketOffset;
        record.dictRecord = word.dictRecord;
        record.soundNumber = static_cast<std::uint16_t>(request.soundNumber);
        record.kindCode = static_cast<std::uint16_t>(request.kindCode);
        record.soundOn = static_cast<std::uint16_t>(request.soundOn);
    }

    std::uint64_t offset = 0;
    if (position == 0) {
        // CurrentList is set first and the header is then filled from it, so both carry the same
        // values, already narrowed to their stored widths.
        CurrentList& list = state.currentList();
        list.SetState(text, static_cast<std::uint16_t>(listState));
        list.SetWordCount(text, static_cast<std::uint16_t>(request.wanted));
        list.SetListKind(text, static_cast<std::uint16_t>(request.listKind));
        list.tableOffset = text ? 0 : word.tableOffset;
        list.firstRecord = kWordUseHeaderSize;
        WordUseHeader header;
        header.firstRecord = list.firstRecord;
        header.state = list.State(text);
        header.tableOffset = list.tableOffset;
        header.wordCount = list.WordCount(text);
        header.listKind = list.ListKind(text);
        HeaderBytes b{};
        EncodeHeader(header, b);
        if (!file.WriteAt(0, b)) {
            return -1;
        }
        offset = kWordUseHeaderSize;
    } else {
        if (lastNext < 0) {
            return -1;
        }
        offset = static_cast<std::uint64_t>(lastNext);
    }

    // Claim the record's space first: the end of the file after it is the record's `next`.
    const RecordBytes blank{};
    if (!file.WriteAt(offset, blank)) {
        return -1;
    }
    const auto end = file.Size();
    // 0xFFFFFFFF is the end mark and anything larger does not fit in `next`, so 0xFFFFFFFE is the
    // last usable offset.
    if (!end || *end > kEndOfList - 1) {
        return -1;
    }
    record.next = static_cast<std::uint32_t>(*end);
    if (WriteWordUseRecord(file, offset, record) < 0) {
        return -1;
    }
    return static_cast<std::int64_t>(record.next);
}

// Verifies the list before changing a byte of it: the walk must meet `count` whole records whose
// positions run 0, 1, 2 and so on. A count below the number appended shortens the list; with 2 of
// 3 records the one at 122 gets the end mark, and the one at 230 stays in the file but is no
// longer reached.
bool FinishList(AppState& state, LearnerFile& file, int count, int kind, int listState, bool text) {
    if (!IsStoredState(listState) || count < 1 || count > 0xFFFF) {
        return false;
    }
    const std::int64_t first = ReadFirstRecord(file);
    const auto size = file.Size();
    // A count above what the file can hold is refused before the walk; 230 bytes have room for two
    // records, so 3 fails here.
    if (first < 0 || !size || static_cast<std::uint64_t>(count) > Capacity(*size)) {
        return false;
    }
    auto offset = static_cast<std::uint64_t>(first);
    WordUseRecord record;
    for (int place = 0;; ++place) {
        if (!IsRecordOffset(offset, *size) || !ReadWordUseRecord(file, offset, record) ||
            record.position != place) {
            return false;
        }
        // Leave before looking at `next`: in the last appended record it still points at the end
        // of the file, which is not a record.
        if (place == count - 1) {
            break;
        }
        // Links must lead forward, so a damaged chain cannot loop.
        if (record.next <= offset) {
            return false;
        }
        offset = record.next;
    }
    record.next = kEndOfList;
    // The writes stop at the first failure and the state goes last, so an earlier failure leaves
    // the previous state in the header. CurrentList is updated only after all four have succeeded.
    if (WriteWordUseRecord(file, offset, record) < 0 ||
        !WriteU16(file, kWordCountAt, static_cast<std::uint16_t>(count)) ||
        !WriteU16(file, kListKindAt, static_cast<std::uint16_t>(kind)) ||
        !WriteU16(file, kStateAt, static_cast<std::uint16_t>(listState))) {
        return false;
    }
    CurrentList& list = state.currentList();
    list.SetWordCount(text, static_cast<std::uint16_t>(count));
    list.SetListKind(text, static_cast<std::uint16_t>(kind));
    list.SetState(text, static_cast<std::uint16_t>(listState));
    return true;
}

// The state in memory is cleared before the write, so the current list counts as invalid even when
// the write fails.
bool MarkListInvalid(AppState& state, LearnerFile& file, bool text) {
    state.currentList().SetState(text, list_state::kInvalid);
    return WriteU16(file, kStateAt, list_state::kInvalid);
}

// The kind stored in the file decides the new state. The result only signals success: a scrap pad
// list is stored with state 4, yet 8 is returned, so read the state from CurrentList or the header
// instead.
int RearmTextList(AppState& state, LearnerFile& file) {
    std::array<std::uint8_t, 2> kindBytes{};
    if (!file.ReadAt(kListKindAt, kindBytes)) {
        return 0;
    }
    int kind = bytes::GetU16(kindBytes.data());
    int listState = list_state::kInvalid;
    if (kind == list_kind::kTextFile) {
        listState = list_state::kNewTextList;
    } else if (kind == list_kind::kScrapPad) {
        listState = list_state::kNewScrapPadList;
    } else {
        kind = list_kind::kTextFile;
    }
    if (!WriteU16(file, kStateAt, static_cast<std::uint16_t>(listState)) ||
        !WriteU16(file, kListKindAt, static_cast<std::uint16_t>(kind))) {
        return 0;
    }
    state.currentList().SetState(true, static_cast<std::uint16_t>(listState));
    state.currentList().SetListKind(true, static_cast<std::uint16_t>(kind));
    return list_state::kNewTextList;
}

int InvalidateAllLists(AppState& state, bool text) {
    int changed = 0;
    for (int slot = 0; slot < 10; ++slot) {
        LearnerFile file = OpenWordUse(state, slot, LearnerFile::kUpdate, text);
        if (!file) {
            continue;
        }
        // A file too short for a header is left alone: writing into it would only add bytes.
        const auto size = file.Size();
        // A file is counted only when Close also succeeds, and Close is reached only after the
        // state has been written.
        if (size && *size >= kWordUseHeaderSize && WriteU16(file, kStateAt, list_state::kInvalid) &&
            file.Close()) {
            ++changed;
        }
    }
    // The slot the current list came from is not examined; one changed file is enough to
    // invalidate it.
    if (changed > 0) {
        state.currentList().SetState(text, list_state::kInvalid);
    }
    return changed;
}

// Compares the stored word exactly, case included. `count` is tested only for zero, where the
// answer is given without touching the file; it does not limit the walk.
int FindListWord(LearnerFile& file, std::string_view word, int count) {
    if (count == 0) {
        return 1;
    }
    const std::int64_t first = ReadFirstRecord(file);
    const auto size = file.Size();
    if (first < 0 || !size) {
        return 0;
    }
    auto offset = static_cast<std::uint64_t>(first);
    WordUseRecord record;
    // Each step moves forward by at least one record, so the walk ends within the file.
    while (true) {
        if (!IsRecordOffset(offset, *size) || !ReadWordUseRecord(file, offset, record)) {
            return 0;
        }
        if (record.word == word) {
            return 5;
        }
        // Covers both ways a list can end: the end mark, which is above any file size
        // AppendWordUseRecord accepts, and the last record of an unfinished list, whose `next`
        // equals the file size.
        if (record.next >= *size) {
            return 1;
        }
        if (record.next <= offset) {
            return 0;
        }
        offset = record.next;
    }
}

// Stricter than FindListWord, since only the end mark finishes the list; a `next` equal to the
// file size fails the offset check, so a list not yet closed by FinishList returns false. Records
// read before a failure stay in `out`, so callers must check the result before using them.
bool ReadListChain(LearnerFile& file, std::vector<WordUseRecord>& out) {
    out.clear();
    const std::int64_t first = ReadFirstRecord(file);
    const auto size = file.Size();
    if (first < 0 || !size) {
        return false;
    }
    auto offset = static_cast<std::uint64_t>(first);
    while (true) {
        WordUseRecord record;
        if (!IsRecordOffset(offset, *size) || !ReadWordUseRecord(file, offset, record)) {
            return false;
        }
        out.push_back(record);
        if (record.next == kEndOfList) {
            return true;
        }
        if (record.next <= offset) {
            return false;
        }
        offset = record.next;
    }
}

}  // namespace tavimo
