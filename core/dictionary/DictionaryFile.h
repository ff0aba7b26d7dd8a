#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "dictionary/ChainIndex.h"
#include "dictionary/DictResult.h"
#include "dictionary/DictionaryFormat.h"
#include "dictionary/StructuralGuard.h"
#include "platform/LockFile.h"
#include "platform/SystemFile.h"
#include "text/ByteIo.h"

// The dictionary file as its callers see it: opening and closing, the record reads, the chain
// operations (Locate, Link in, Unlink and free, Take free record), the writes, changes and
// batches, and the whole-table walk. The class's members are defined room by room, each file
// owning one concern (see README.md): DictionaryFile.cpp (opening, closing, damage),
// DictionaryChains.cpp (the chain operations), DictionaryImage.cpp (the image and its block
// loading), DictionaryChanges.cpp (writes, the change log and undo), DictionaryCommit.cpp (the
// journal, batches and the writes to the file) and DictionaryIndex.cpp (the chain index), with
// the format in DictionaryFormat.h, the index's structure in ChainIndex.h and its guard in
// StructuralGuard.h.
namespace tavimo {

class AppState;

// Locate's answer for one bucket of one table.
struct LocateResult {
    enum class Kind { Found, NotFound, FileError };
    Kind kind = Kind::FileError;
    std::uint32_t record = 0;       // Found: the record's offset
    std::uint32_t predecessor = 0;  // the link (slot or record start) that points at it / the gap
    std::uint32_t successor = 0;    // Found: the record's next; NotFound: what follows the gap
};

// Unlink and free's answer. UnlinkedNotFreed: the record left its chain but the free list was
// already longer than 1,000 records; the file stays consistent and only the space is lost.
enum class UnlinkResult { Ok, NotFound, SoundLinked, FileError, UnlinkedNotFreed };

// Take free record's answer: Ok with the offset of a free record of the wanted length (already
// taken off the free list), NotFound when there is none, FileError when the link write failed.
struct TakeFreeResult {
    DictResult result = DictResult::NotFound;
    std::uint32_t offset = 0;
};

// One record handed on by the whole-table walk. `tail` points into the file image and is valid
// only until the dictionary is next changed: copy it before changing the dictionary.
struct WalkedRecord {
    std::uint32_t offset = 0;
    std::uint32_t bucketOffset = 0;  // 4 x bucket
    WordHead head;
    std::string_view tail;
};

// An open dictionary file, for the length of one operation (or one browse run). Opening reads
// only the header; the rest of the file is read into an image in blocks as the operation needs
// them (a whole-table walk reads it all in one go). Nothing survives Close: the next opening
// reads the file again.
//
// Every change is all or nothing. Writes change the image at once (reads see them) and reach
// the file when the change ends: the original bytes of the changed spans and the file's length
// go into the rollback journal beside the file (sonddict.dis-journal), which is synced; then
// the file is written and synced, the journal marked finished and synced (the change's commit
// point), and the journal removed. A failed write or mark rolls the file back from the journal
// and the image back to where the change began; a failed removal leaves a finished journal,
// which nothing rolls back. Opening (for reading too) first rolls back a complete journal that
// a crash left behind, removes a finished one, and discards an incomplete one.
// The bytes of a completed change are exactly those of the documented single writes.
//
// Damage never makes an operation loop, read outside the file or write outside it: every
// offset is checked against the file's size (a record may not start in the header or overlap a
// bucket table, a table must lie inside the file), and every chain walk stops with a file error
// after more steps than the file could hold records.
class DictionaryFile {
  public:
    // How the file was given: a file on disk, or bytes in memory (tests, fuzzing, rebuild).
    enum class Backing { File, Memory };

    DictionaryFile(DictionaryFile&& other) noexcept;
    DictionaryFile& operator=(DictionaryFile&& other) noexcept;
    DictionaryFile(const DictionaryFile&) = delete;
    DictionaryFile& operator=(const DictionaryFile&) = delete;
    ~DictionaryFile();

    // Open dictionary: dataFolder + "\progdata\" + "sonddict.dis" of the state's record, opened
    // for reading and writing in place; sets the record's dictionaryOpened to 1. Nothing when
    // there is no record, dataFolder is empty, the file cannot be opened (a link, a folder or a
    // special file is refused), its 20-byte header cannot be read, or a journal left by a crash
    // cannot be rolled back.
    static std::optional<DictionaryFile> Open(AppState& state);
    // The same for a given path (the backup copy, an import package's dictionary). A read-only
    // file makes every write a file error.
    static std::optional<DictionaryFile> OpenPath(const std::filesystem::path& path,
                                                  bool readOnly = false);
    // A dictionary held in memory: writes change only `bytes()`. Nothing when shorter than the
    // header.
    static std::optional<DictionaryFile> FromBytes(std::vector<std::uint8_t> bytes);
    // The path of the state's dictionary, or nothing when the record or dataFolder is missing.
    static std::optional<std::filesystem::path> PathFor(AppState& state);

    // Closes the file; later calls fail with file errors. The destructor closes too.
    void Close();
    bool isOpen() const { return m_open; }
    Backing backing() const { return m_backing; }
    std::uint64_t size() const { return m_size; }

    // Read header: the five words as they are now (re-read from the image, which follows every
    // write). Nothing when the file is closed.
    std::optional<DictHeader> ReadHeader();
    // The header's two table offsets when both tables lie inside the file, after the header and
    // apart from each other; nothing otherwise (the operations then give FileError).
    std::optional<std::pair<std::uint32_t, std::uint32_t>> Tables() const {
        if (!m_open || !m_tablesValid) {
            return std::nullopt;
        }
        return std::pair{m_tables[0], m_tables[1]};
    }

    // The record-reading rule: the 10-byte head, then the text up to its zero byte, cut to 38
    // characters. False (a damaged file) when the offset is not a record position, the text is
    // empty or meets the end of the file.
    bool ReadRecord(std::uint32_t offset, WordRecord& record);
    // The same rule without copying: `tail` views the image and is valid until the dictionary is
    // next changed or closed. For walks that look at many records and keep few.
    bool ViewRecord(std::uint32_t offset, WordHead& head, std::string_view& tail) {
        const std::uint8_t* bytes = nullptr;
        if (!RecordView(offset, bytes, tail)) {
            return false;
        }
        head = WordHead::Decode(bytes);
        return true;
    }
    bool ReadHead(std::uint32_t offset, WordHead& head);
    // The u32 at `offset` (a slot, a header word or a record's next); false past the end.
    bool ReadU32(std::uint32_t offset, std::uint32_t& value);

    // Locate `tail` in the chain of `bucketOffset` in `table` (the table as the header gives it).
    LocateResult Locate(std::uint32_t table, std::uint32_t bucketOffset, std::string_view tail);
    // Locate's answer without the links, for callers that want only the record: kind, record
    // and (when found) successor as Locate gives them; predecessor is 0 for an indexed chain,
    // whose tail hash answers without a search.
    LocateResult Lookup(std::uint32_t table, std::uint32_t bucketOffset, std::string_view tail);
    // One wanted tail of a batch lookup (LookupSorted).
    struct TailQuery {
        std::uint32_t bucketOffset = 0;
        std::string_view tail;
    };
    // Lookup of many tails in `table` at once. `queries` must be sorted by bucket, then tail
    // (repeats allowed); out[i] receives Lookup's answer for queries[i] (kind, record and, when
    // found, successor; predecessor 0). Each chain the queries touch is walked once, from its
    // slot to the place of its last query, in step with its sorted queries, so a record is read
    // at most once a batch and nothing is indexed; a query meets exactly the records the plain
    // walk would, damage included. A walk that met damage notes it, as Lookup does.
    void LookupSorted(std::uint32_t table, std::span<const TailQuery> queries,
                      std::span<LocateResult> out);
    // Link in: a new record with `head` (its next is replaced) and `tail` into the chain; reuses a
    // free record of the same tail length or appends one. Ok, AlreadyPresent (nothing written)
    // or FileError.
    DictResult LinkIn(std::uint32_t table, std::uint32_t bucketOffset, std::string_view tail,
                      const WordHead& head);
    // Unlink and free: takes the record out of its chain and appends it to the free list. With
    // `refuseIfSound` a record whose soundNumber is not 0 gives SoundLinked and nothing written.
    UnlinkResult UnlinkAndFree(std::uint32_t table, std::uint32_t bucketOffset,
                               std::string_view tail, bool refuseIfSound);
    // Take free record: the first free record whose text has `tailLength` characters, taken off
    // the free list; the search ends at the end marker 12, an unreadable record, or after the
    // 1,002nd record examined.
    TakeFreeResult TakeFreeRecord(std::size_t tailLength);

    // The retried write (seek, write; on failure rewind, seek again and write once more) and the
    // single write. False when the write failed, the file is read-only or closed, or the bytes
    // would not lie inside the file (a single write may end exactly at the end of the file only
    // through Append).
    bool WriteRetried(std::uint32_t offset, std::span<const std::uint8_t> bytes);
    bool WriteOnce(std::uint32_t offset, std::span<const std::uint8_t> bytes);
    bool WriteU32Retried(std::uint32_t offset, std::uint32_t value);
    // Grows the file at its end by `bytes` (whole records only); the new record's offset, or
    // nothing on failure or when the file would pass dict::kMaxFileSize.
    std::optional<std::uint32_t> Append(std::span<const std::uint8_t> bytes);
    // True while the file is open and nothing of it is known to be lost: every change ends by
    // reaching the file (or being undone), so there is nothing left to push.
    bool Flush();

    // A change: every write from BeginChange to the matching EndChange is one all-or-nothing
    // change. EndChange(true) writes it to the file through the journal when it is the
    // outermost change outside a batch (false, with file and image as before the change, when
    // that fails); EndChange(false) undoes the image back to the matching BeginChange. A write
    // outside any change and batch is a change of its own. Changes nest.
    void BeginChange();
    bool EndChange(bool keep);
    // Rolls back a complete journal beside `path`, removes a finished one and discards an
    // incomplete one, holding the dictionary byte of the lock file exclusively for it (a journal
    // whose writer still holds it is waited for, never rolled back); false when a complete one
    // cannot be rolled back (the file must then not be used). A journal that cannot be removed once
    // dealt with is left marked finished. Every opening does this first; a whole-file copy of the
    // dictionary needs it too.
    static bool RecoverJournal(const std::filesystem::path& path);
    // The journal beside the dictionary at `path`: path + "-journal".
    static std::filesystem::path JournalPathFor(const std::filesystem::path& path);
    // The file's bytes change only under an exclusive lock (a commit from its journal to its
    // finished mark, a journal's rollback): the dictionary byte of the lock file beside it
    // (LockFileBeside), with a flock on the file itself for older readers. Every opening holds
    // that byte shared from before its journal check to its Close, and readers of the whole file
    // (ReadRegularFileLocked) take both shared, so they see the file before or after a change,
    // and a journal an opening finds is never a live writer's. Either waits this long for the
    // other.
    static constexpr int kLockWaitMs = 10000;
    bool readOnly() const { return m_readOnly; }

    // A batch of changes to one open file (bulk transfer, import, category moves, status
    // reset): from BeginBatch on, the changes collect in the image (reads see them), and
    // CommitBatch writes them all to the file as one change through the journal, with a few
    // large writes: first the records appended at the end, then every changed span in file
    // order (spans less than kMergeGap apart written as one). Close commits an open batch. The file
    // holds none of the batch before the commit and, after a crash or a failed commit, either all
    // of it or none (the journal is rolled back). Each large write is retried once. CommitBatch
    // returns false on failure, and every result of the batch must then be taken as FileError; the
    // file is then closed, so every later operation on it is a FileError too. No effect on memory
    // or read-only files.
    void BeginBatch();
    bool CommitBatch();
    // Ends an open batch without writing any of it and closes the file: the file stays as it
    // was before BeginBatch. Without a batch, closes the file.
    void DiscardBatch();
    bool inBatch() const { return m_batch; }

    // Walk table: hands on every record of buckets AA to ZY of `table` in chain order, with its
    // bucket, and returns Ok when the walk reached its end or `fn` returned false, FileError on
    // a damaged chain (the records before the damage have been handed on). `fn(const
    // WalkedRecord&) -> bool` may change the dictionary: the walk goes on from the next value
    // it read before calling `fn`. Records in the chain of bucket ZZ are not visited.
    template <class Fn>
    DictResult WalkTable(std::uint32_t table, Fn&& fn);

    // Makes the whole file's image present and returns it (the integrity check and the
    // rebuild read it as a whole). Empty when the file cannot be read.
    std::span<const std::uint8_t> LoadAll();
    // The image as it stands (only the loaded parts are meaningful unless after LoadAll; with
    // memory backing, the whole dictionary).
    std::span<const std::uint8_t> bytes() const { return {m_image.get(), m_size}; }

    // Test hook: the next `count` write attempts (a batch's large writes included) fail as on
    // a full disk.
    void FailNextWrites(int count) { m_failWrites = count; }
    // Test hook: false makes every search walk its chain record by record, as it does on a
    // damaged file; true (the default) lets searches use the chain index.
    void UseChainIndex(bool on);
    // The number of chains whose index is built now (tests).
    std::size_t IndexedChains() const {
        return static_cast<std::size_t>(std::count_if(m_chains.begin(), m_chains.end(),
                                                      [](const ChainIndex& c) { return c.built; }));
    }
    // The memory this opening holds for the file (benchmarks): the image's loaded blocks (the
    // whole image once all of it is loaded), the chain index with its build buffers, and the
    // guard's map.
    std::size_t HeldBytes() const;

    // The most steps a chain walk may take in this file before it counts as looping.
    std::uint64_t StepLimit() const { return m_size / dict::kMinRecordSize + 2; }
    // True when a record of `length` bytes at `offset` may be read: past the header, inside the
    // file and clear of both tables (`tables` as Tables() gave them).
    bool IsRecordSpan(std::uint32_t offset, std::uint64_t length) const;

  private:
    DictionaryFile() = default;

    // Opening and damage (DictionaryFile.cpp).
    bool OpenFile(const std::filesystem::path& path, bool readOnly);
    // A walk met damage: the file becomes read-only, and the state it was opened from is told.
    void NoteDamage();

    // The chain operations (DictionaryChains.cpp).
    // The plain walk; `steps` receives the records it passed.
    LocateResult LocateIn(std::uint32_t table, std::uint32_t bucketOffset, std::string_view tail,
                          std::uint64_t& steps);
    // The plain walk of one chain for the sorted queries of its bucket, answering each into
    // `out`; false when a query met damage.
    bool WalkForQueries(std::uint32_t table, std::span<const TailQuery> queries,
                        std::span<LocateResult> out);
    // Locate by the plain walk, noting the damage it meets.
    LocateResult LocateWalk(std::uint32_t table, std::uint32_t bucketOffset, std::string_view tail);
    DictResult LinkInChange(std::uint32_t table, std::uint32_t bucketOffset, std::string_view tail,
                            const WordHead& head);
    UnlinkResult UnlinkAndFreeChange(std::uint32_t table, std::uint32_t bucketOffset,
                                     std::string_view tail, bool refuseIfSound);
    // True when `record` is reachable from the chain (or the chain cannot be walked).
    bool InChain(std::uint32_t table, std::uint32_t bucketOffset, std::uint32_t record);

    // The file image (DictionaryImage.cpp).
    // Room for growth reserved at opening for a file of `size` bytes.
    static std::uint64_t InitialCapacity(std::uint64_t size);
    // Makes [offset, offset + length) present in the image; false past the end or on a failed
    // read.
    bool Ensure(std::uint64_t offset, std::uint64_t length);
    bool LoadBlock(std::size_t block);
    bool LoadBlocks(std::size_t first, std::size_t last);
    void StoreInImage(std::uint64_t offset, std::span<const std::uint8_t> bytes);
    bool Reserve(std::uint64_t capacity);
    void UpdateTables();
    // The image's bytes as they stand, for the rooms that read tails from it.
    std::span<const std::uint8_t> Image() const { return {m_image.get(), m_size}; }
    // Reads the tail at record `offset` into a view of the image; false on damage.
    bool TailAt(std::uint32_t offset, std::string_view& tail);
    // The head bytes and the text of the record at `offset` under the record-reading rule, as
    // views of the image; false when it is not a readable record position. Inline, as the chain
    // walks call it for every record.
    bool RecordView(std::uint32_t offset, const std::uint8_t*& head, std::string_view& tail) {
        const std::uint64_t text = std::uint64_t{offset} + dict::kHeadSize;
        if (offset < dict::kHeaderSize || text >= m_size || !m_tablesValid) {
            return false;
        }
        const std::uint64_t avail = std::min(dict::kTextScanLimit, m_size - text);
        if (!m_allLoaded && !Present(offset, dict::kHeadSize + avail)) {
            return false;
        }
        const std::uint8_t* p = m_image.get() + text;
        const std::size_t n = dict::TextLength(p, static_cast<std::size_t>(avail));
        if (n == 0 || n == avail) {
            return false;
        }
        const std::uint64_t end = text + n + 1;
        for (const std::uint32_t t : m_tables) {
            if (end > t && offset < std::uint64_t{t} + dict::kTableSize) {
                return false;
            }
        }
        head = p - dict::kHeadSize;
        tail =
            std::string_view(reinterpret_cast<const char*>(p), std::min(n, dict::kReadTextLimit));
        return true;
    }
    // True when a record head (with at least one text byte) at `offset` would overlap a table.
    bool HeadInTable(std::uint32_t offset) const {
        for (const std::uint32_t t : m_tables) {
            if (std::uint64_t{offset} + dict::kHeadSize + 1 > t &&
                offset < std::uint64_t{t} + dict::kTableSize) {
                return true;
            }
        }
        return false;
    }
    // Ensure for a span shorter than a block (it touches at most two).
    bool Present(std::uint64_t offset, std::uint64_t length) {
        const auto first = static_cast<std::size_t>(offset >> dict::kBlockShift);
        const auto last = static_cast<std::size_t>((offset + length - 1) >> dict::kBlockShift);
        return (m_loaded[first] != 0 && m_loaded[last] != 0) || Ensure(offset, length);
    }

    // The change log (DictionaryChanges.cpp).
    bool WriteAttempt(std::uint32_t offset, std::span<const std::uint8_t> bytes);
    // The image back to `mark` (an index into the undo log) and the size it had then.
    void UndoTo(std::size_t undoMark, std::uint64_t size);
    void RecordUndo(std::uint64_t offset, std::uint64_t length);

    // The commit (DictionaryCommit.cpp).
    // Writes everything changed since the last commit to the file through the journal.
    bool CommitPending();
    // One write of the image span [from, to) to the file, retried once.
    bool PutToFile(std::uint64_t from, std::uint64_t to);
    // Notes a span of the file (the part before its end) about to be written, with its bytes,
    // for the commit.
    void MarkDirty(std::uint64_t offset, std::uint64_t length);
    void ClearDirty();
    // Changed spans closer than this are journalled as one region: a region's head costs 12
    // bytes, so a shorter gap is cheaper kept than described. (The writes to the file are
    // merged by pages, whatever the regions.)
    static constexpr std::uint64_t kMergeGap = 16;

    // The chain index (DictionaryIndex.cpp, ChainIndex.h) and its guard (StructuralGuard.h).
    // The index of the chain, indexed at least as far as the first record whose tail is not
    // below `tail` (or to its end); nullptr for a plain walk.
    ChainIndex* IndexFor(std::uint32_t table, std::uint32_t bucketOffset, std::string_view tail);
    // True when the chain's last indexed record's tail is not below `tail`.
    bool Covers(const ChainIndex& chain, std::string_view tail) const;
    // Walks the chain on from its frontier, indexing each record, through the first record whose
    // tail is not below `tail` or to its end (always to its end with `toEnd`); false on damage
    // (a record unreadable, out of order, overlapping a marked one, or more than the file could
    // hold).
    bool ExtendIndex(ChainIndex& chain, std::uint32_t table, std::uint32_t bucketOffset,
                     std::string_view tail, bool toEnd = false);
    // Marks the bytes every index rests on in the guard (the opening's first write does it, as
    // until then nothing needs checking); a failure turns the index off.
    void ArmGuard();
    // Locate's answer from the index; false (and the index dropped) when the chain disagrees.
    bool LocateIndexed(ChainIndex& chain, std::uint32_t table, std::uint32_t bucketOffset,
                       std::string_view tail, LocateResult& out);
    std::string_view IndexedTail(std::uint32_t record) const {
        return ChainIndex::IndexedTail(Image(), record);
    }
    // The index entry the last Locate of this chain found or bracketed, or nullptr.
    IndexedAt* LastIndexed(std::uint32_t table, std::uint32_t bucketOffset);
    void DropIndex();
    void DisableIndex();
    // Marks (or clears) the bytes of an indexed record in the guard; false when a byte to mark
    // was already marked (records overlap).
    bool MarkRecord(std::uint32_t record, bool on);
    // How far the guard's map should reach: the image as it may grow.
    std::uint64_t GuardReach() const { return std::max(m_capacity, m_size); }

    // Opening.
    Backing m_backing = Backing::File;
    SystemFile m_sys;
    // The readers' hold on the dictionary byte of the lock file beside it, for the whole opening:
    // no other process's commit or rollback changes the file while this opening reads it.
    LockFileHold m_readLock;
    std::filesystem::path m_path;
    bool m_open = false;
    bool m_readOnly = false;
    bool* m_damaged = nullptr;  // the state's dictionaryDamaged flag (Open only)
    int m_failWrites = 0;

    // The file image.
    std::uint64_t m_size = 0;
    // m_size bytes of m_capacity, left uninitialised until loaded (a new image costs no clearing,
    // which keeps open + find + close cheap); only loaded blocks are meaningful.
    std::unique_ptr<std::uint8_t[]> m_image;
    std::uint64_t m_capacity = 0;
    std::vector<std::uint8_t> m_loaded;  // one flag per block
    bool m_allLoaded = false;
    std::uint32_t m_tables[2] = {0, 0};
    bool m_tablesValid = false;
    // With valid tables: the end of the later one. A record starting there or beyond cannot
    // overlap either table.
    std::uint64_t m_pastTables = 0;
    std::uint64_t m_fileSize = 0;  // bytes in the file itself (less than m_size during a batch)

    // The commit.
    bool m_batch = false;
    // The spans of the file changed since the commit, in the order written, with the bytes
    // each write replaced (appended bytes are not among them).
    struct UndoEntry {
        std::uint64_t offset = 0;
        std::uint32_t length = 0;
        std::size_t at = 0;  // into m_dirtyBytes or m_undoBytes
    };
    std::vector<UndoEntry> m_dirty;
    std::vector<std::uint8_t> m_dirtyBytes;

    // The change log.
    // Open changes: where each began (undo log length, image size), and the undo log: the old
    // bytes of every span written since the outermost BeginChange.
    std::vector<std::pair<std::size_t, std::uint64_t>> m_changeMarks;
    std::vector<UndoEntry> m_undo;
    std::vector<std::uint8_t> m_undoBytes;

    // The chain index: 2 x 676 chains (main table, then category table), made at first use.
    std::vector<ChainIndex> m_chains;
    // The records one extension of an index walks, before they join its pieces (kept, so an
    // opening allocates it once).
    std::vector<std::uint32_t> m_walked;
    bool m_searched = false;  // a chain has been searched in this opening
    bool m_indexOff = false;
    std::uint64_t m_indexGeneration = 0;  // counts drops
    IndexedAt m_lastIndexed;
    // The bytes the index rests on, marked from the opening's first write on (m_guardLive).
    StructuralGuard m_guard;
    bool m_guardLive = false;
};

// One operation as one change: Finish(result) keeps what it wrote unless the result is
// FileError (and turns a failed commit into FileError); leaving without Finish undoes it.
class DictionaryChange {
  public:
    explicit DictionaryChange(DictionaryFile& file) : m_file(file) { m_file.BeginChange(); }
    DictionaryChange(const DictionaryChange&) = delete;
    DictionaryChange& operator=(const DictionaryChange&) = delete;
    ~DictionaryChange() {
        if (!m_finished) {
            m_file.EndChange(false);
        }
    }
    DictResult Finish(DictResult result) {
        m_finished = true;
        const bool keep = result != DictResult::FileError;
        return m_file.EndChange(keep) || !keep ? result : DictResult::FileError;
    }
    bool Finish(bool ok) {
        m_finished = true;
        return m_file.EndChange(ok) && ok;
    }

  private:
    DictionaryFile& m_file;
    bool m_finished = false;
};

enum class CreateResult { Created, AlreadyExists, Failed };
// Writes a new empty dictionary file at `path`; never replaces an existing file.
CreateResult CreateDictionaryFile(const std::filesystem::path& path);

template <class Fn>
DictResult DictionaryFile::WalkTable(std::uint32_t table, Fn&& fn) {
    const auto tables = Tables();
    if (!tables || (table != tables->first && table != tables->second) || LoadAll().empty()) {
        return DictResult::FileError;
    }
    const std::uint32_t end = table + dict::kLastBucketOffset;
    std::uint32_t slot = table;
    std::uint32_t nextSlot = slot + 4;
    std::uint32_t r = bytes::GetU32(m_image.get() + slot);  // the table lies inside the file
    std::uint64_t steps = 0;
    const std::uint64_t limit = StepLimit() + dict::kBuckets;
    WalkedRecord walked;
    const auto damaged = [this] {
        NoteDamage();
        return DictResult::FileError;
    };
    while (r != end) {
        if (r == nextSlot) {
            slot += 4;
            nextSlot += 4;
            r = bytes::GetU32(m_image.get() + slot);
            continue;
        }
        // The record-reading rule of RecordView, written out for the loop: the walk hands on
        // every record of the file, so each check here is paid once per record.
        const std::uint64_t text = std::uint64_t{r} + dict::kHeadSize;
        if (++steps > limit || r < dict::kHeaderSize || text >= m_size || !m_tablesValid) {
            return damaged();
        }
        const std::uint8_t* base = m_image.get();
        const std::uint64_t avail = std::min(dict::kTextScanLimit, m_size - text);
        const std::size_t n = dict::TextLength(base + text, static_cast<std::size_t>(avail));
        if (n == 0 || n == avail) {
            return damaged();  // empty text, or no zero byte in reach
        }
        if (r < m_pastTables) {
            const std::uint64_t recordEnd = text + n + 1;
            for (const std::uint32_t t : m_tables) {
                if (recordEnd > t && r < std::uint64_t{t} + dict::kTableSize) {
                    return damaged();
                }
            }
        }
        walked.head = WordHead::Decode(base + r);
        walked.tail = std::string_view(reinterpret_cast<const char*>(base + text),
                                       std::min(n, dict::kReadTextLimit));
        walked.offset = r;
        walked.bucketOffset = slot - table;
        r = walked.head.next;
        if (!fn(static_cast<const WalkedRecord&>(walked))) {
            return DictResult::Ok;
        }
    }
    return DictResult::Ok;
}

}  // namespace tavimo
