#include "dictionary/DictionaryFile.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <new>
#include <system_error>
#include <thread>
#include <unordered_set>

#include "app/AppState.h"
#include "app/Paths.h"
#include "dictionary/RollbackJournal.h"
#include "strings/AppStrings.h"
#include "text/ByteIo.h"

namespace tavimo {
namespace {

constexpr unsigned kBlockShift = dict::kBlockShift;
constexpr std::uint64_t kBlockSize = std::uint64_t{1} << kBlockShift;
// Room for growth reserved at opening: untouched memory costs nothing, and a bulk insertion of
// a few thousand words then never copies the image.
std::uint64_t InitialCapacity(std::uint64_t size) {
    return size + std::max<std::uint64_t>(256 * 1024, size / 4);
}
// The system's page: the unit in which the file's changes reach the disk.
constexpr unsigned kPageShift = 12;
constexpr std::uint64_t kMaxFileSize = std::numeric_limits<std::uint32_t>::max();

// The chain hashes' slots: the upper half of a tail's hash over the record's offset.
constexpr std::uint64_t kHashTagMask = 0xFFFFFFFF00000000ull;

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

// Slots for `records` entries, at most half full.
std::size_t HashSlotsFor(std::size_t records) {
    return std::bit_ceil(std::max<std::size_t>(8, records * 2));
}

void HashPlace(std::vector<std::uint64_t>& slots, std::uint32_t record, std::uint64_t hash) {
    const std::size_t mask = slots.size() - 1;
    std::size_t i = static_cast<std::size_t>(hash >> 32) & mask;
    while (slots[i] != 0) {
        i = (i + 1) & mask;
    }
    slots[i] = (hash & kHashTagMask) | record;
}

}  // namespace

namespace dict {

std::optional<std::uint32_t> BucketOfWord(std::string_view word) {
    if (word.size() < 2) {
        return std::nullopt;
    }
    auto index = [](char c) -> int {
        const char u = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
        return (u >= 'A' && u <= 'Z') ? u - 'A' : -1;
    };
    const int first = index(word[0]);
    const int second = index(word[1]);
    if (first < 0 || second < 0) {
        return std::nullopt;
    }
    return static_cast<std::uint32_t>((first * 26 + second) * 4);
}

std::optional<std::array<char, 2>> LettersOfBucket(std::uint32_t bucketOffset) {
    if (bucketOffset % 4 != 0) {
        return std::nullopt;
    }
    const std::uint32_t bucket = bucketOffset / 4;
    if (bucket / 26 > 25) {
        return std::nullopt;
    }
    return std::array<char, 2>{static_cast<char>('A' + bucket / 26),
                               static_cast<char>('A' + bucket % 26)};
}

}  // namespace dict

DictHeader DictHeader::Decode(const std::uint8_t* bytes) {
    DictHeader h;
    h.mainTable = bytes::GetU32(bytes + dict::kMainTableField);
    h.categoryTable = bytes::GetU32(bytes + dict::kCategoryTableField);
    h.freeHead = bytes::GetU32(bytes + dict::kFreeHeadField);
    h.reserved1 = bytes::GetU32(bytes + dict::kReserved1Field);
    h.reserved2 = bytes::GetU32(bytes + dict::kReserved2Field);
    return h;
}

void DictHeader::Encode(std::uint8_t* bytes) const {
    bytes::PutU32(bytes + dict::kMainTableField, mainTable);
    bytes::PutU32(bytes + dict::kCategoryTableField, categoryTable);
    bytes::PutU32(bytes + dict::kFreeHeadField, freeHead);
    bytes::PutU32(bytes + dict::kReserved1Field, reserved1);
    bytes::PutU32(bytes + dict::kReserved2Field, reserved2);
}

BucketTable BucketTable::Empty(std::uint32_t tableOffset) {
    BucketTable t;
    for (std::uint32_t b = 0; b < dict::kBuckets; ++b) {
        t.slots[b] = dict::TerminatorOf(tableOffset, b * 4);
    }
    return t;
}

void BucketTable::Encode(std::uint8_t* bytes) const {
    for (std::uint32_t b = 0; b < dict::kBuckets; ++b) {
        bytes::PutU32(bytes + 4 * b, slots[b]);
    }
}

void WordHead::Encode(std::uint8_t* bytes) const {
    bytes::PutU32(bytes + dict::kNextField, next);
    bytes::PutU16(bytes + dict::kStatusLowField, statusLow);
    bytes::PutU16(bytes + dict::kFlagsField, flags);
    bytes::PutU16(bytes + dict::kSoundNumberField, soundNumber);
}

std::array<std::uint8_t, 4> WordHead::StatusAndFlags() const {
    std::array<std::uint8_t, 4> out{};
    bytes::PutU16(out.data(), statusLow);
    bytes::PutU16(out.data() + 2, flags);
    return out;
}

DictionaryFile::DictionaryFile(DictionaryFile&& other) noexcept {
    *this = std::move(other);
}

DictionaryFile& DictionaryFile::operator=(DictionaryFile&& other) noexcept {
    if (this != &other) {
        Close();
        m_backing = other.m_backing;
        m_sys = std::move(other.m_sys);
        m_path = std::move(other.m_path);
        m_open = std::exchange(other.m_open, false);
        m_readOnly = other.m_readOnly;
        m_size = std::exchange(other.m_size, 0);
        m_image = std::move(other.m_image);
        m_capacity = std::exchange(other.m_capacity, 0);
        m_loaded = std::move(other.m_loaded);
        m_allLoaded = other.m_allLoaded;
        m_tables[0] = other.m_tables[0];
        m_tables[1] = other.m_tables[1];
        m_tablesValid = other.m_tablesValid;
        m_pastTables = other.m_pastTables;
        m_failWrites = other.m_failWrites;
        m_fileSize = std::exchange(other.m_fileSize, 0);
        m_batch = std::exchange(other.m_batch, false);
        m_dirty = std::move(other.m_dirty);
        m_dirtyBytes = std::move(other.m_dirtyBytes);
        m_changeMarks = std::move(other.m_changeMarks);
        m_damaged = std::exchange(other.m_damaged, nullptr);
        m_undo = std::move(other.m_undo);
        m_undoBytes = std::move(other.m_undoBytes);
        m_chains = std::move(other.m_chains);
        m_walks = std::move(other.m_walks);
        m_walkChain = kNoChain;
        m_indexOff = other.m_indexOff;
        m_indexGeneration = other.m_indexGeneration + 1;
        m_lastIndexed = {};
        m_structural = std::move(other.m_structural);
        m_structuralWords = std::exchange(other.m_structuralWords, 0);
        m_structuralMarked = std::exchange(other.m_structuralMarked, 0);
        m_hasAllowedLink = false;
        other.DropIndex();
    }
    return *this;
}

DictionaryFile::~DictionaryFile() {
    Close();
}

void DictionaryFile::Close() {
    if (!m_changeMarks.empty()) {
        // A change still open is not finished: none of it may reach the file.
        UndoTo(m_changeMarks.front().first, m_changeMarks.front().second);
        m_changeMarks.clear();
    }
    if (m_batch) {
        CommitBatch();
    }
    m_sys.Close();
    m_open = false;
    m_image.reset();
    m_capacity = 0;
    m_size = 0;
    m_loaded.clear();
    m_allLoaded = false;
    m_tablesValid = false;
    m_batch = false;
    ClearDirty();
    m_undo.clear();
    m_undoBytes.clear();
    DropIndex();
}

std::optional<std::filesystem::path> DictionaryFile::PathFor(AppState& state) {
    const StartupInfo* info = state.GetStartupInfo();
    if (info == nullptr) {
        return std::nullopt;
    }
    const std::string folder = info->Text(rec::dataFolder);
    if (folder.empty()) {
        return std::nullopt;
    }
    return DocumentedPath(PathFromRecordText(folder),
                          {LoadString(ids::kProgdataFolder), LoadString(ids::kDictionaryFileName)});
}

std::optional<DictionaryFile> DictionaryFile::Open(AppState& state) {
    const auto path = PathFor(state);
    if (!path) {
        return std::nullopt;
    }
    // A file found damaged in this run is only read until it is restored or rebuilt: writing
    // into it would spread the damage.
    auto file = OpenPath(*path, state.dictionaryDamaged());
    if (file) {
        state.GetStartupInfo()->SetInt(rec::dictionaryOpened, 0, 1);
        file->m_damaged = &state.dictionaryDamagedFlag();
    }
    return file;
}

std::optional<DictionaryFile> DictionaryFile::OpenPath(const std::filesystem::path& path,
                                                       bool readOnly) {
    DictionaryFile file;
    if (!file.OpenFile(path, readOnly)) {
        return std::nullopt;
    }
    return file;
}

std::optional<DictionaryFile> DictionaryFile::FromBytes(std::vector<std::uint8_t> bytes) {
    if (bytes.size() < dict::kHeaderSize || bytes.size() > kMaxFileSize) {
        return std::nullopt;
    }
    DictionaryFile file;
    file.m_backing = Backing::Memory;
    file.m_size = bytes.size();
    if (!file.Reserve(InitialCapacity(file.m_size))) {
        return std::nullopt;
    }
    std::copy(bytes.begin(), bytes.end(), file.m_image.get());
    file.m_fileSize = file.m_size;
    file.m_allLoaded = true;
    file.m_open = true;
    file.UpdateTables();
    return file;
}

std::filesystem::path DictionaryFile::JournalPathFor(const std::filesystem::path& path) {
    std::filesystem::path journal = path;
    journal += "-journal";
    return journal;
}

bool DictionaryFile::RecoverJournal(const std::filesystem::path& path) {
    const std::filesystem::path journalPath = JournalPathFor(path);
    // A journal a crash left half-written under its temporary name never reached the file:
    // it goes, unless its writer is still at work.
    std::filesystem::path tempPath = journalPath;
    tempPath += ".new~";
    if (StatusOf(tempPath) == FileStatus::Ok) {
        SystemFile temp = SystemFile::Open(tempPath, SystemFile::Mode::Read);
        if (temp.isOpen() && temp.TryLock() && temp.IsAt(tempPath)) {
            std::error_code ec;
            std::filesystem::remove(tempPath, ec);
        }
    }
    // A journal locked by another process belongs to a change still being written: wait a
    // little for it to end rather than undo it under the writer's feet.
    for (int attempt = 0; attempt < 100; ++attempt) {
        FileStatus status = StatusOf(journalPath);
        if (status == FileStatus::NotFound) {
            return true;
        }
        if (status != FileStatus::Ok) {
            return false;  // a link or a folder where the journal belongs
        }
        SystemFile journalFile = SystemFile::Open(journalPath, SystemFile::Mode::Read, &status);
        if (!journalFile.isOpen()) {
            if (status == FileStatus::NotFound) {
                continue;
            }
            return false;
        }
        if (!journalFile.TryLock()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            continue;
        }
        if (!journalFile.IsAt(journalPath)) {
            continue;  // its writer finished and removed it meanwhile
        }
        SystemFile file = SystemFile::Open(path, SystemFile::Mode::ReadWrite, &status);
        const auto size = file.isOpen() ? file.Size() : std::nullopt;
        if (!size) {
            return false;
        }
        // A journal holds at most every byte of the file once, with a few bytes per region.
        std::vector<std::uint8_t> bytes;
        const std::size_t cap = static_cast<std::size_t>(*size) * 2 + 65536;
        if (ReadRegularFile(journalPath, cap, bytes) != FileStatus::Ok) {
            return false;
        }
        if (const auto journal = RollbackJournal::Decode(bytes)) {
            for (const JournalRegion& r : journal->regions) {
                if (!file.WriteAt(r.offset, r.bytes)) {
                    return false;
                }
            }
            if (!file.Truncate(journal->originalLength) || !file.Sync()) {
                return false;
            }
        }
        std::error_code ec;
        std::filesystem::remove(journalPath, ec);
        SyncFolder(journalPath.parent_path());
        return !ec;
    }
    return false;
}

bool DictionaryFile::OpenFile(const std::filesystem::path& path, bool readOnly) {
    if (!RecoverJournal(path)) {
        return false;
    }
    m_sys = SystemFile::Open(path, readOnly ? SystemFile::Mode::Read : SystemFile::Mode::ReadWrite);
    if (!m_sys.isOpen()) {
        return false;
    }
    m_path = path;
    const auto end = m_sys.Size();
    if (!end || *end < dict::kHeaderSize || *end > kMaxFileSize) {
        Close();
        return false;
    }
    m_size = *end;
    m_fileSize = m_size;
    m_readOnly = readOnly;
    m_backing = Backing::File;
    if (!Reserve(InitialCapacity(m_size))) {
        Close();
        return false;
    }
    m_loaded.assign(static_cast<std::size_t>((m_size + kBlockSize - 1) >> kBlockShift), 0);
    m_open = true;
    if (!Ensure(0, dict::kHeaderSize)) {
        Close();
        return false;
    }
    UpdateTables();
    return true;
}

bool DictionaryFile::Reserve(std::uint64_t capacity) {
    if (capacity <= m_capacity) {
        return true;
    }
    std::unique_ptr<std::uint8_t[]> bigger(new (std::nothrow)
                                               std::uint8_t[capacity + dict::kImageReadSlack]);
    if (!bigger) {
        return false;
    }
    if (m_image) {
        std::copy(m_image.get(), m_image.get() + m_size, bigger.get());
    }
    m_image = std::move(bigger);
    m_capacity = capacity;
    return true;
}

void DictionaryFile::UpdateTables() {
    m_tablesValid = false;
    if (m_size < dict::kHeaderSize) {
        return;
    }
    const std::uint32_t a = bytes::GetU32(m_image.get() + dict::kMainTableField);
    const std::uint32_t b = bytes::GetU32(m_image.get() + dict::kCategoryTableField);
    auto inside = [this](std::uint32_t t) {
        return t >= dict::kHeaderSize && std::uint64_t{t} + dict::kTableSize <= m_size;
    };
    const bool apart =
        std::uint64_t{a} + dict::kTableSize <= b || std::uint64_t{b} + dict::kTableSize <= a;
    if (inside(a) && inside(b) && apart) {
        m_tables[0] = a;
        m_tables[1] = b;
        m_tablesValid = true;
        m_pastTables = std::uint64_t{std::max(a, b)} + dict::kTableSize;
    }
}

bool DictionaryFile::LoadBlock(std::size_t block) {
    return LoadBlocks(block, block + 1);
}

// Reads blocks [first, last) from the file. Bytes past the file's own end are those appended by
// an uncommitted batch, which are already in the image.
bool DictionaryFile::LoadBlocks(std::size_t first, std::size_t last) {
    const std::uint64_t start = std::uint64_t{first} << kBlockShift;
    const std::uint64_t end = std::min(std::uint64_t{last} << kBlockShift, m_fileSize);
    if (start < end) {
        if (!m_sys.ReadAt(start, m_image.get() + start, static_cast<std::size_t>(end - start))) {
            return false;
        }
    }
    std::fill(m_loaded.begin() + static_cast<std::ptrdiff_t>(first),
              m_loaded.begin() + static_cast<std::ptrdiff_t>(last), 1);
    return true;
}

bool DictionaryFile::Ensure(std::uint64_t offset, std::uint64_t length) {
    if (!m_open || offset > m_size || length > m_size - offset) {
        return false;
    }
    if (m_allLoaded || length == 0) {
        return true;
    }
    const std::size_t last = static_cast<std::size_t>((offset + length - 1) >> kBlockShift);
    for (std::size_t b = static_cast<std::size_t>(offset >> kBlockShift); b <= last; ++b) {
        if (m_loaded[b] == 0 && !LoadBlock(b)) {
            return false;
        }
    }
    return true;
}

std::span<const std::uint8_t> DictionaryFile::LoadAll() {
    if (!m_open) {
        return {};
    }
    if (!m_allLoaded) {
        // One read per run of blocks not yet present (usually one for the whole file), so that
        // nothing already in the image is read again or overwritten.
        for (std::size_t b = 0; b < m_loaded.size();) {
            if (m_loaded[b] != 0) {
                ++b;
                continue;
            }
            std::size_t end = b;
            while (end < m_loaded.size() && m_loaded[end] == 0) {
                ++end;
            }
            if (!LoadBlocks(b, end)) {
                return {};
            }
            b = end;
        }
        m_allLoaded = true;
    }
    return {m_image.get(), m_size};
}

std::optional<DictHeader> DictionaryFile::ReadHeader() {
    if (!Ensure(0, dict::kHeaderSize)) {
        return std::nullopt;
    }
    return DictHeader::Decode(m_image.get());
}

bool DictionaryFile::IsRecordSpan(std::uint32_t offset, std::uint64_t length) const {
    const std::uint64_t end = std::uint64_t{offset} + length;
    if (offset < dict::kHeaderSize || end > m_size || !m_tablesValid) {
        return false;
    }
    for (const std::uint32_t t : m_tables) {
        if (end > t && offset < std::uint64_t{t} + dict::kTableSize) {
            return false;
        }
    }
    return true;
}

bool DictionaryFile::ReadU32(std::uint32_t offset, std::uint32_t& value) {
    if (!Ensure(offset, 4)) {
        return false;
    }
    value = bytes::GetU32(m_image.get() + offset);
    return true;
}

bool DictionaryFile::ReadHead(std::uint32_t offset, WordHead& head) {
    if (!IsRecordSpan(offset, dict::kHeadSize + 1) || !Ensure(offset, dict::kHeadSize)) {
        return false;
    }
    head = WordHead::Decode(m_image.get() + offset);
    return true;
}

bool DictionaryFile::TailAt(std::uint32_t offset, std::string_view& tail) {
    const std::uint8_t* head = nullptr;
    return RecordView(offset, head, tail);
}

bool DictionaryFile::ReadRecord(std::uint32_t offset, WordRecord& record) {
    std::string_view tail;
    if (!ReadHead(offset, record.head) || !TailAt(offset, tail)) {
        return false;
    }
    record.tail.assign(tail);
    return true;
}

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
    EnsureHash(*chain);
    if (const std::uint32_t record = HashFind(*chain, tail); record != 0) {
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
    if (m_walkChain < m_walks.size()) {
        WalkCount& count = m_walks[m_walkChain];
        const std::uint64_t passed = std::min<std::uint64_t>(steps + 1, kWalkCountLimit);
        count.walked = static_cast<std::uint16_t>(
            std::min<std::uint64_t>(count.walked + passed, kWalkCountLimit));
        count.longest = static_cast<std::uint16_t>(std::max<std::uint64_t>(count.longest, passed));
    }
    m_walkChain = kNoChain;
    if (out.kind == LocateResult::Kind::FileError && m_open) {
        NoteDamage();
    }
    return out;
}

void DictionaryFile::NoteDamage() {
    // From here on this opening only reads, and so does every later opening from the state;
    // its searches walk the chains record by record.
    DisableIndex();
    m_readOnly = true;
    if (m_damaged != nullptr) {
        *m_damaged = true;
    }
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
    const std::size_t n = tail.size();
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
        std::size_t i = 0;
        while (i < n && i < dict::kReadTextLimit && stored[i] != 0 &&
               stored[i] == static_cast<unsigned char>(tail[i])) {
            ++i;
        }
        const unsigned want = i < n ? static_cast<unsigned char>(tail[i]) : 0u;
        const unsigned have = i < dict::kReadTextLimit ? stored[i] : 0u;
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
    if (const IndexedAt* at = LastIndexed(table, bucketOffset)) {
        // The chain's tails are unique: the record is in it when its tail leads to it.
        EnsureHash(*at->chain);
        return HashFind(*at->chain, IndexedTail(record)) == record;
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
    m_allowedLink = at.predecessor;
    m_hasAllowedLink = true;
    const bool written = WriteU32Retried(at.predecessor, offset);
    m_hasAllowedLink = false;
    if (!written) {
        return DictResult::FileError;
    }
    if (indexed.chain != nullptr && indexed.generation == m_indexGeneration) {
        indexed.chain->Insert(indexed.piece, indexed.index, offset, PrefixKey(tail));
        m_lastIndexed = {};  // its entry has moved
        HashAdd(*indexed.chain, offset, tail);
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
    m_allowedLink = at.predecessor;
    m_hasAllowedLink = true;
    const bool unlinked = WriteU32Retried(at.predecessor, at.successor);
    m_hasAllowedLink = false;
    if (!unlinked) {
        return UnlinkResult::FileError;
    }
    if (indexed.chain != nullptr && indexed.generation == m_indexGeneration) {
        // The record has left its chain: its next and text are free to change from here on.
        MarkRecord(at.record, false);
        indexed.chain->Erase(indexed.piece, indexed.index);
        m_lastIndexed = {};  // its entry has moved
        HashRemove(*indexed.chain, at.record, tail);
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

bool DictionaryFile::WriteAttempt(std::uint32_t offset, std::span<const std::uint8_t> bytes) {
    if (m_failWrites > 0) {
        --m_failWrites;
        return false;
    }
    if (m_backing == Backing::File) {
        if (!Ensure(offset, bytes.size())) {
            return false;
        }
        MarkDirty(offset, bytes.size());
    }
    if (m_structuralMarked != 0) {
        CheckStructuralWrite(offset, bytes);
    }
    RecordUndo(offset, bytes.size());
    StoreInImage(offset, bytes);
    return true;
}

void DictionaryFile::RecordUndo(std::uint64_t offset, std::uint64_t length) {
    if (m_changeMarks.empty() || offset >= m_size) {
        return;
    }
    length = std::min(length, m_size - offset);
    m_undo.push_back({offset, static_cast<std::uint32_t>(length), m_undoBytes.size()});
    m_undoBytes.insert(m_undoBytes.end(), m_image.get() + offset, m_image.get() + offset + length);
}

void DictionaryFile::UndoTo(std::size_t undoMark, std::uint64_t size) {
    DropIndex();
    while (m_undo.size() > undoMark) {
        const UndoEntry& e = m_undo.back();
        std::copy_n(m_undoBytes.begin() + static_cast<std::ptrdiff_t>(e.at), e.length,
                    m_image.get() + e.offset);
        m_undoBytes.resize(e.at);
        m_undo.pop_back();
    }
    m_size = std::min(m_size, size);
    if (m_backing == Backing::Memory) {
        m_fileSize = m_size;
    }
    UpdateTables();
}

void DictionaryFile::BeginChange() {
    m_changeMarks.emplace_back(m_undo.size(), m_size);
}

bool DictionaryFile::EndChange(bool keep) {
    if (m_changeMarks.empty()) {
        return m_open;
    }
    const auto [undoMark, size] = m_changeMarks.back();
    m_changeMarks.pop_back();
    if (!keep) {
        UndoTo(undoMark, size);
        if (m_changeMarks.empty() && !m_batch) {
            ClearDirty();  // everything since the last commit is undone
        }
    }
    if (!m_changeMarks.empty()) {
        return true;  // the outer change decides
    }
    bool ok = true;
    if (keep && !m_batch && m_open && m_backing == Backing::File) {
        ok = CommitPending();
        if (!ok) {
            UndoTo(undoMark, size);
            ClearDirty();
            if (!m_open) {
                Close();
            }
        }
    }
    m_undo.clear();
    m_undoBytes.clear();
    return ok;
}

void DictionaryFile::MarkDirty(std::uint64_t offset, std::uint64_t length) {
    const std::uint64_t end = std::min(offset + length, m_fileSize);
    if (offset >= end) {
        return;  // appended bytes are written as one span at the commit
    }
    // The bytes as they are before this write: the commit's journal is made from them.
    m_dirty.push_back({offset, static_cast<std::uint32_t>(end - offset), m_dirtyBytes.size()});
    m_dirtyBytes.insert(m_dirtyBytes.end(), m_image.get() + offset, m_image.get() + end);
}

void DictionaryFile::ClearDirty() {
    m_dirty.clear();
    m_dirtyBytes.clear();
}

void DictionaryFile::BeginBatch() {
    if (m_open && m_backing == Backing::File && !m_readOnly) {
        m_batch = true;
    }
}

bool DictionaryFile::CommitBatch() {
    if (!m_batch) {
        return m_open;
    }
    m_batch = false;
    if (!m_open || !CommitPending()) {
        // The file holds less than the image: no later operation may read the image or write
        // beside it as if they agreed, so the file is closed and every further operation is a
        // file error.
        Close();
        return false;
    }
    return true;
}

bool DictionaryFile::PutToFile(std::uint64_t from, std::uint64_t to) {
    if (from >= to) {
        return true;
    }
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (m_failWrites > 0) {
            --m_failWrites;
        } else if (m_sys.WriteAt(from,
                                 {m_image.get() + from, static_cast<std::size_t>(to - from)})) {
            return true;
        }
    }
    return false;
}

// The pending writes reach the file in three steps, each synced before the next: the journal of
// the original bytes (written under a temporary name and renamed, so that a journal under its
// own name is always whole and locked by its writer), the file's new bytes, the journal's
// removal. Whatever stops the program between them, the next opening finds either no journal
// or a complete one to roll back.
bool DictionaryFile::CommitPending() {
    if (m_backing != Backing::File) {
        return true;
    }
    // The changed spans in file order, those less than kMergeGap bytes apart made one: every
    // byte that a run writes has its original in the journal.
    std::vector<std::pair<std::uint64_t, std::uint64_t>> spans;
    spans.reserve(m_dirty.size());
    for (const UndoEntry& e : m_dirty) {
        spans.emplace_back(e.offset, e.offset + e.length);
    }
    std::sort(spans.begin(), spans.end());
    std::vector<std::pair<std::uint64_t, std::uint64_t>> runs;
    for (const auto& [from, to] : spans) {
        if (!runs.empty() && from <= runs.back().second + kMergeGap) {
            runs.back().second = std::max(runs.back().second, to);
        } else {
            runs.emplace_back(from, to);
        }
    }
    if (runs.empty() && m_size == m_fileSize) {
        ClearDirty();
        return true;
    }
    // Each run's original bytes without reading the file: the image as it is now, with the
    // bytes each write replaced put back, the latest write first, so that the first write's
    // wins. Bytes between the changed spans are unchanged (their blocks are present: a gap is
    // shorter than a block).
    RollbackJournal journal;
    journal.originalLength = m_fileSize;
    for (const auto& [from, to] : runs) {
        if (!Ensure(from, to - from)) {
            return false;
        }
        JournalRegion region;
        region.offset = from;
        region.bytes.assign(m_image.get() + from, m_image.get() + to);
        journal.regions.push_back(std::move(region));
    }
    for (auto e = m_dirty.rbegin(); e != m_dirty.rend(); ++e) {
        const auto run =
            std::upper_bound(runs.begin(), runs.end(), e->offset,
                             [](std::uint64_t offset, const auto& r) { return offset < r.first; }) -
            1;
        JournalRegion& region = journal.regions[static_cast<std::size_t>(run - runs.begin())];
        std::copy_n(m_dirtyBytes.begin() + static_cast<std::ptrdiff_t>(e->at), e->length,
                    region.bytes.begin() + static_cast<std::ptrdiff_t>(e->offset - run->first));
    }
    const std::filesystem::path journalPath = JournalPathFor(m_path);
    std::filesystem::path tempPath = journalPath;
    tempPath += ".new~";
    std::error_code ec;
    SystemFile journalFile = SystemFile::Open(tempPath, SystemFile::Mode::CreateOrTruncate);
    if (!journalFile.isOpen() || !journalFile.TryLock() ||
        !journalFile.WriteAt(0, journal.Encode()) || !journalFile.Sync()) {
        journalFile.Close();
        std::filesystem::remove(tempPath, ec);
        return false;
    }
    std::filesystem::rename(tempPath, journalPath, ec);
    if (ec || !SyncFolder(journalPath.parent_path())) {
        std::filesystem::remove(ec ? tempPath : journalPath, ec);
        return false;
    }

    // The new records first: nothing links to them until the pages are written. Then the runs,
    // those in the same or neighbouring pages of the file as one write: the bytes between them
    // are the file's own (unchanged, and present: a gap shorter than two pages lies in the blocks
    // of the runs beside it), their pages are written back whole by the system whichever way
    // they are written, and no page that holds no change is touched.
    bool ok = PutToFile(m_fileSize, m_size);
    for (std::size_t i = 0; ok && i < runs.size();) {
        const std::uint64_t from = runs[i].first;
        std::uint64_t to = runs[i].second;
        for (++i; i < runs.size() && (runs[i].first >> kPageShift) <= ((to - 1) >> kPageShift) + 1;
             ++i) {
            to = runs[i].second;
        }
        ok = Ensure(from, to - from) && PutToFile(from, to);
    }
    ok = ok && m_sys.Sync();
    if (!ok) {
        bool undone = true;
        for (const JournalRegion& r : journal.regions) {
            undone = undone && m_sys.WriteAt(r.offset, r.bytes);
        }
        undone = undone && m_sys.Truncate(journal.originalLength) && m_sys.Sync();
        if (undone) {
            std::filesystem::remove(journalPath, ec);
        } else {
            // The journal stays for the next opening to roll back; nothing more is written.
            m_open = false;
        }
        return false;
    }
    std::filesystem::remove(journalPath, ec);
    m_fileSize = m_size;
    ClearDirty();
    return true;
}

bool DictionaryFile::WriteOnce(std::uint32_t offset, std::span<const std::uint8_t> bytes) {
    if (!m_open || m_readOnly || std::uint64_t{offset} + bytes.size() > m_size) {
        return false;
    }
    if (m_changeMarks.empty() && !m_batch) {
        DictionaryChange change(*this);
        return change.Finish(WriteAttempt(offset, bytes));
    }
    return WriteAttempt(offset, bytes);
}

bool DictionaryFile::WriteRetried(std::uint32_t offset, std::span<const std::uint8_t> bytes) {
    if (!m_open || m_readOnly || std::uint64_t{offset} + bytes.size() > m_size) {
        return false;
    }
    if (m_changeMarks.empty() && !m_batch) {
        DictionaryChange change(*this);
        return change.Finish(WriteRetried(offset, bytes));
    }
    return WriteAttempt(offset, bytes) || WriteAttempt(offset, bytes);
}

bool DictionaryFile::WriteU32Retried(std::uint32_t offset, std::uint32_t value) {
    std::array<std::uint8_t, 4> b{};
    bytes::PutU32(b.data(), value);
    return WriteRetried(offset, b);
}

std::optional<std::uint32_t> DictionaryFile::Append(std::span<const std::uint8_t> bytes) {
    if (!m_open || m_readOnly || m_size + bytes.size() > kMaxFileSize) {
        return std::nullopt;
    }
    if (m_changeMarks.empty() && !m_batch) {
        DictionaryChange change(*this);
        auto appended = Append(bytes);
        if (!change.Finish(appended.has_value())) {
            return std::nullopt;
        }
        return appended;
    }
    const std::uint64_t offset = m_size;
    if (m_size + bytes.size() > m_capacity &&
        !Reserve(std::max(m_capacity * 2, m_size + bytes.size() + kBlockSize))) {
        return std::nullopt;
    }
    if (m_failWrites > 0) {
        --m_failWrites;
        return std::nullopt;
    }
    m_size += bytes.size();
    if (m_backing == Backing::Memory) {
        m_fileSize = m_size;
    }
    // Blocks that begin past the old end hold nothing but what is written now.
    m_loaded.resize(static_cast<std::size_t>((m_size + kBlockSize - 1) >> kBlockShift), 1);
    StoreInImage(offset, bytes);
    return static_cast<std::uint32_t>(offset);
}

void DictionaryFile::StoreInImage(std::uint64_t offset, std::span<const std::uint8_t> bytes) {
    std::copy(bytes.begin(), bytes.end(), m_image.get() + offset);
    if (offset < dict::kFreeHeadField) {
        DropIndex();
        UpdateTables();
    }
}

bool DictionaryFile::Flush() {
    return m_open;
}

void DictionaryFile::UseChainIndex(bool on) {
    DropIndex();
    m_indexOff = !on;
}

void DictionaryFile::DropIndex() {
    m_chains.clear();
    m_walks.clear();
    m_walkChain = kNoChain;
    m_structural.reset();
    m_structuralWords = 0;
    m_structuralMarked = 0;
    ++m_indexGeneration;
    m_lastIndexed = {};
}

void DictionaryFile::DisableIndex() {
    DropIndex();
    m_indexOff = true;
}

DictionaryFile::ChainIndex* DictionaryFile::IndexFor(std::uint32_t table,
                                                     std::uint32_t bucketOffset,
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

inline bool DictionaryFile::MarkRecordBits(std::uint32_t record, std::size_t tailLength, bool on) {
    // The next (4 bytes) and the text with its zero byte (at most 36 bytes from byte 10): 46
    // bits from the record's first byte, which lie in two neighbouring words of the map.
    static_assert(dict::kHeadSize + dict::kMaxTail + 1 <= 64);
    if (tailLength > dict::kMaxTail) {
        const bool next = MarkStructural(record, 4, on);
        const bool text =
            MarkStructural(std::uint64_t{record} + dict::kHeadSize, tailLength + 1, on);
        return next && text;
    }
    const std::uint64_t shape =
        0xFull | (((std::uint64_t{1} << (tailLength + 1)) - 1) << dict::kHeadSize);
    const auto at = static_cast<std::size_t>(record >> 6);
    const unsigned bit = record & 63u;
    const std::uint64_t low = shape << bit;
    const std::uint64_t high = bit == 0 ? 0 : shape >> (64 - bit);
    if (at + 1 >= m_structuralWords) {
        if (!on) {
            return MarkStructural(record, 4, false) &&
                   MarkStructural(std::uint64_t{record} + dict::kHeadSize, tailLength + 1, false);
        }
        if (!GrowStructural(at + 2)) {
            return false;
        }
    }
    std::uint64_t* bits = m_structural.get() + at;
    if (!on) {
        bits[0] &= ~low;
        bits[1] &= ~high;
        return true;
    }
    if (((bits[0] & low) | (bits[1] & high)) != 0) {
        return false;
    }
    bits[0] |= low;
    bits[1] |= high;
    m_structuralMarked = 1;
    return true;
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
        const std::uint64_t key = ImagePrefixKey(tail);
        if (chain.count != 0 && (key < previousKey || (key == previousKey && !(previous < tail)))) {
            return false;
        }
        // The bytes the index rests on: a record overlapping one already marked is damage (a
        // failure here turns the index off, which clears every mark).
        if (!MarkRecordBits(r, tail.size(), true)) {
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
    if (!MarkStructural(slot, 4, true)) {
        return false;
    }
    chain.built = true;
    return true;
}

std::uint64_t DictionaryFile::TailHash(std::string_view tail) {
    // Eight letters at a time, each multiplied in; the last one to seven letters are read as
    // two overlapping words (or three single letters), never through a buffer. The length is in
    // the seed, so the overlap cannot make two tails alike. The last multiplication carries
    // every letter into the upper half, which is the part used.
    const auto* p = reinterpret_cast<const unsigned char*>(tail.data());
    const std::size_t n = tail.size();
    const auto u32 = [](const unsigned char* at) {
        std::uint32_t v = 0;
        std::memcpy(&v, at, 4);
        return std::uint64_t{v};
    };
    const auto mix = [](std::uint64_t h, std::uint64_t word) {
        h = (h ^ word) * 0xBF58476D1CE4E5B9ull;
        return h ^ (h >> 31);
    };
    std::uint64_t h = 0x9E3779B97F4A7C15ull ^ n;
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, p + i, 8);
        h = mix(h, word);
    }
    const std::size_t rest = n - i;
    if (rest >= 4) {
        h = mix(h, u32(p + i) | (u32(p + n - 4) << 32));
    } else if (rest > 0) {
        h = mix(h, std::uint64_t{p[i]} | std::uint64_t{p[i + rest / 2]} << 8 |
                       std::uint64_t{p[n - 1]} << 16);
    }
    return h * 0x94D049BB133111EBull;
}

void DictionaryFile::Rehash(ChainIndex& chain, std::size_t slots) const {
    chain.hashed.assign(slots, 0);
    for (const ChainIndex::Piece& piece : chain.pieces) {
        for (const std::uint32_t record : piece.records) {
            HashPlace(chain.hashed, record, TailHash(IndexedTail(record)));
        }
    }
}

void DictionaryFile::EnsureHash(ChainIndex& chain) const {
    if (chain.hashed.empty()) {
        Rehash(chain, HashSlotsFor(chain.count));
    }
}

void DictionaryFile::HashAdd(ChainIndex& chain, std::uint32_t record, std::string_view tail) const {
    if (chain.hashed.empty()) {
        return;  // not made yet: it will be made from the pieces, which hold the record
    }
    if (chain.count * 2 > chain.hashed.size()) {
        Rehash(chain, HashSlotsFor(chain.count));
    } else {
        HashPlace(chain.hashed, record, TailHash(tail));
    }
}

void DictionaryFile::HashRemove(ChainIndex& chain, std::uint32_t record,
                                std::string_view tail) const {
    auto& slots = chain.hashed;
    if (slots.empty()) {
        return;
    }
    const std::size_t mask = slots.size() - 1;
    std::size_t i = static_cast<std::size_t>(TailHash(tail) >> 32) & mask;
    while (slots[i] != 0 && static_cast<std::uint32_t>(slots[i]) != record) {
        i = (i + 1) & mask;
    }
    if (slots[i] == 0) {
        return;
    }
    // Later entries of the run move back into the hole when their home slot lies at or before
    // it, so that every entry stays reachable from its home without a gap.
    for (std::size_t j = (i + 1) & mask; slots[j] != 0; j = (j + 1) & mask) {
        const std::size_t home = static_cast<std::size_t>(slots[j] >> 32) & mask;
        if (((j - home) & mask) >= ((j - i) & mask)) {
            slots[i] = slots[j];
            i = j;
        }
    }
    slots[i] = 0;
}

std::uint32_t DictionaryFile::HashFind(const ChainIndex& chain, std::string_view tail) const {
    const auto& slots = chain.hashed;
    const std::uint64_t hash = TailHash(tail);
    const std::uint64_t tag = hash & kHashTagMask;
    const std::size_t mask = slots.size() - 1;
    const std::size_t n = tail.size();
    for (std::size_t i = static_cast<std::size_t>(hash >> 32) & mask;; i = (i + 1) & mask) {
        const std::uint64_t entry = slots[i];
        if (entry == 0) {
            return 0;
        }
        if ((entry & kHashTagMask) == tag) {
            // The image confirms it: the record's text is the tail and ends there.
            const auto record = static_cast<std::uint32_t>(entry);
            const std::uint64_t text = std::uint64_t{record} + dict::kHeadSize;
            const std::uint8_t* p = m_image.get() + text;
            if (text + n < m_size && std::memcmp(p, tail.data(), n) == 0 && p[n] == 0) {
                return record;
            }
        }
    }
}

std::uint64_t DictionaryFile::PrefixKey(std::string_view tail) {
    if constexpr (std::endian::native == std::endian::little) {
        // The first eight letters in one load, the first one made the highest byte.
        if (tail.size() >= 8) {
            std::uint64_t word = 0;
            std::memcpy(&word, tail.data(), 8);
            return __builtin_bswap64(word);
        }
    }
    std::uint64_t key = 0;
    for (std::size_t i = 0; i < 8; ++i) {
        key = (key << 8) | (i < tail.size() ? static_cast<unsigned char>(tail[i]) : 0u);
    }
    return key;
}

std::uint64_t DictionaryFile::ImagePrefixKey(std::string_view tail) {
    if constexpr (std::endian::native == std::endian::little) {
        // Eight bytes are read whatever the length (the image has room past its end), and the
        // bytes past the tail are cleared.
        std::uint64_t word = 0;
        std::memcpy(&word, tail.data(), 8);
        const std::size_t kept = std::min<std::size_t>(tail.size(), 8);
        return __builtin_bswap64(word) & (~std::uint64_t{0} << (8 * (8 - kept)));
    }
    return PrefixKey(tail);
}

std::string_view DictionaryFile::IndexedTail(std::uint32_t record) const {
    const std::uint64_t text = std::uint64_t{record} + dict::kHeadSize;
    const char* p = reinterpret_cast<const char*>(m_image.get() + text);
    const std::size_t room =
        static_cast<std::size_t>(std::min<std::uint64_t>(dict::kMaxTail + 1, m_size - text));
    std::size_t n = 0;
    while (n < room && p[n] != 0) {
        ++n;
    }
    return {p, n};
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
    const std::uint64_t key = PrefixKey(tail);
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

void DictionaryFile::ChainIndex::Insert(std::size_t piece, std::size_t index, std::uint32_t record,
                                        std::uint64_t key) {
    if (piece == pieces.size()) {
        if (pieces.empty()) {
            pieces.emplace_back();
            lastKeys.push_back(key);
        }
        piece = pieces.size() - 1;
        index = pieces[piece].records.size();
    }
    Piece& p = pieces[piece];
    const auto at = static_cast<std::ptrdiff_t>(index);
    p.records.insert(p.records.begin() + at, record);
    p.keys.insert(p.keys.begin() + at, key);
    lastKeys[piece] = p.keys.back();
    ++count;
    if (p.records.size() > 2 * kPiece) {
        // Split in two; the second half follows as a piece of its own.
        const auto half = static_cast<std::ptrdiff_t>(p.records.size() / 2);
        Piece second{{p.records.begin() + half, p.records.end()},
                     {p.keys.begin() + half, p.keys.end()}};
        p.records.resize(static_cast<std::size_t>(half));
        p.keys.resize(static_cast<std::size_t>(half));
        lastKeys[piece] = p.keys.back();
        const auto next = static_cast<std::ptrdiff_t>(piece) + 1;
        lastKeys.insert(lastKeys.begin() + next, second.keys.back());
        pieces.insert(pieces.begin() + next, std::move(second));
    }
}

void DictionaryFile::ChainIndex::Erase(std::size_t piece, std::size_t index) {
    Piece& p = pieces[piece];
    const auto at = static_cast<std::ptrdiff_t>(index);
    p.records.erase(p.records.begin() + at);
    p.keys.erase(p.keys.begin() + at);
    --count;
    if (p.records.empty()) {
        pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(piece));
        lastKeys.erase(lastKeys.begin() + static_cast<std::ptrdiff_t>(piece));
    } else {
        lastKeys[piece] = p.keys.back();
    }
}

DictionaryFile::IndexedAt* DictionaryFile::LastIndexed(std::uint32_t table,
                                                       std::uint32_t bucketOffset) {
    if (m_lastIndexed.chain == nullptr || m_lastIndexed.generation != m_indexGeneration ||
        m_lastIndexed.table != table || m_lastIndexed.bucketOffset != bucketOffset) {
        return nullptr;
    }
    return &m_lastIndexed;
}

bool DictionaryFile::GrowStructural(std::size_t words) {
    // Room for the file as its image may grow, so that a batch's appended records rarely grow it.
    const std::size_t want = std::max<std::size_t>(
        words, static_cast<std::size_t>(std::max(m_capacity, m_size) / 64 + 2));
    auto* grown = static_cast<std::uint64_t*>(std::calloc(want, sizeof(std::uint64_t)));
    if (grown == nullptr) {
        return false;
    }
    if (m_structural) {
        std::copy_n(m_structural.get(), m_structuralWords, grown);
    }
    m_structural.reset(grown);
    m_structuralWords = want;
    return true;
}

bool DictionaryFile::MarkStructural(std::uint64_t offset, std::uint64_t length, bool on) {
    if (length == 0) {
        return true;
    }
    const std::uint64_t end = offset + length;
    const auto lastWord = static_cast<std::size_t>((end - 1) >> 6);
    if (lastWord >= m_structuralWords) {
        if (!on) {
            // Bits past the map are clear already.
            if ((offset >> 6) >= m_structuralWords) {
                return true;
            }
        } else if (!GrowStructural(lastWord + 1)) {
            return false;
        }
    }
    // A 64-bit word of the map at a time: a record's few bytes take one or two.
    std::uint64_t* bits = m_structural.get();
    for (std::uint64_t o = offset; o < end;) {
        const std::uint64_t bit = o & 63;
        const std::uint64_t count = std::min<std::uint64_t>(64 - bit, end - o);
        const std::uint64_t mask =
            (count == 64 ? ~std::uint64_t{0} : ((std::uint64_t{1} << count) - 1)) << bit;
        const auto at = static_cast<std::size_t>(o >> 6);
        o += count;
        if (at >= m_structuralWords) {
            break;  // clearing past the map
        }
        std::uint64_t& word = bits[at];
        if (on) {
            if ((word & mask) != 0) {
                return false;
            }
            word |= mask;
            m_structuralMarked = 1;
        } else {
            word &= ~mask;
        }
    }
    return true;
}

bool DictionaryFile::MarkRecord(std::uint32_t record, bool on) {
    return MarkRecordBits(record, IndexedTail(record).size(), on);
}

bool DictionaryFile::IsStructural(std::uint64_t offset) const {
    const auto at = static_cast<std::size_t>(offset >> 6);
    return at < m_structuralWords && ((m_structural[at] >> (offset & 63)) & 1u) != 0;
}

void DictionaryFile::CheckStructuralWrite(std::uint64_t offset,
                                          std::span<const std::uint8_t> bytes) {
    for (std::size_t k = 0; k < bytes.size() && offset + k < m_size; ++k) {
        const std::uint64_t o = offset + k;
        if (m_hasAllowedLink && o >= m_allowedLink && o < m_allowedLink + 4) {
            continue;
        }
        if (m_image[o] != bytes[k] && IsStructural(o)) {
            DropIndex();
            return;
        }
    }
}

std::vector<std::uint8_t> EmptyDictionaryImage() {
    std::vector<std::uint8_t> image(dict::kNewFileSize, 0);
    DictHeader header;
    header.mainTable = dict::kNewMainTable;
    header.categoryTable = dict::kNewCategoryTable;
    header.freeHead = dict::kFreeListEnd;
    header.Encode(image.data());
    BucketTable::Empty(dict::kNewMainTable).Encode(image.data() + dict::kNewMainTable);
    BucketTable::Empty(dict::kNewCategoryTable).Encode(image.data() + dict::kNewCategoryTable);
    return image;
}

CreateResult CreateDictionaryFile(const std::filesystem::path& path) {
    std::error_code ec;
    if (std::filesystem::exists(path, ec)) {
        return CreateResult::AlreadyExists;
    }
    // Created exclusively: an existing file (or a link placed there) is never replaced.
    FileStatus status = FileStatus::Ok;
    SystemFile f = SystemFile::Open(path, SystemFile::Mode::CreateNew, &status);
    if (!f.isOpen()) {
        return status == FileStatus::Exists ? CreateResult::AlreadyExists : CreateResult::Failed;
    }
    const std::vector<std::uint8_t> image = EmptyDictionaryImage();
    const bool written = f.WriteAt(0, image) && f.Sync();
    f.Close();
    if (!written) {
        std::filesystem::remove(path, ec);
        return CreateResult::Failed;
    }
    return CreateResult::Created;
}

}  // namespace tavimo
