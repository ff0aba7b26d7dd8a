#include "dictionary/DictionaryFile.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <system_error>
#include <thread>

#include "dictionary/RollbackJournal.h"

// The commit: the changed spans since the last commit with their original bytes, batches, and
// the three synced steps that take a change to the file (the journal, the page-merged writes,
// the journal's removal), with the rolling back of a journal a crash left. Owns the dirty spans
// and the batch flag. May call the image (its bytes and blocks), the rollback journal's codec
// and the system file; nothing here decides what a change is.
namespace tavimo {
namespace {

// The system's page: the unit in which the file's changes reach the disk.
constexpr unsigned kPageShift = 12;

// Gives up the lock on the file at the end of the scope.
struct Unlocking {
    explicit Unlocking(SystemFile& f) : file(f) {}
    SystemFile& file;
    Unlocking(const Unlocking&) = delete;
    Unlocking& operator=(const Unlocking&) = delete;
    ~Unlocking() { file.Unlock(); }
};

// Writes the finished mark over the journal's head and syncs it.
bool MarkFinished(SystemFile& journalFile) {
    const std::array<std::uint8_t, kJournalFinishedMarkSize> zero{};
    return journalFile.WriteAt(0, zero) && journalFile.Sync();
}

}  // namespace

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
    LockFileHold writer;
    bool writerTried = false;
    if (StatusOf(tempPath) == FileStatus::Ok) {
        writerTried = true;
        // Its writer, if still at work, holds the writer's hold (and a lock on the file itself).
        writer = LockFileHold::Take(LockFileBeside(path), kDictionaryLockByte,
                                    SystemFile::LockKind::Exclusive, kLockWaitMs);
        SystemFile temp = SystemFile::Open(tempPath, SystemFile::Mode::Read);
        if ((writer.held() || writer.outcome() == LockFileHold::Outcome::Unavailable) &&
            temp.isOpen() && temp.TryLock() && temp.IsAt(tempPath)) {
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
        if (status == FileStatus::Link || status == FileStatus::NotRegular) {
            // A link, a folder or a special file is no journal this program wrote: it is passed
            // by as if nothing were there (the start-up and the check say so), and a commit
            // renames its own journal over a link.
            return true;
        }
        if (status != FileStatus::Ok) {
            return false;
        }
        // Only the writer's hold may undo a journal: one taken while a writer still holds it
        // waits for its commit to end (and then finds the journal finished or gone).
        // (A folder that can hold no lock file has no writer to wait for: there the lock on the
        // journal itself decides.)
        if (!writer.held()) {
            if (!writerTried) {
                writerTried = true;
                writer = LockFileHold::Take(LockFileBeside(path), kDictionaryLockByte,
                                            SystemFile::LockKind::Exclusive, kLockWaitMs);
                continue;  // looked at again under the hold
            }
            if (writer.outcome() != LockFileHold::Outcome::Unavailable) {
                return false;
            }
        }
        SystemFile journalFile =
            SystemFile::Open(journalPath, SystemFile::Mode::ReadWrite, &status);
        if (!journalFile.isOpen()) {
            if (status == FileStatus::NotFound || status == FileStatus::Link ||
                status == FileStatus::NotRegular) {
                continue;  // removed or replaced meanwhile: looked at again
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
        if (RollbackJournal::IsFinished(bytes)) {
            // Its change is whole in the file: only the journal goes, and one that cannot be
            // removed now stays harmless until a later opening or commit.
            RemoveFile(journalPath);
            return true;
        }
        if (const auto journal = RollbackJournal::Decode(bytes)) {
            // Readers of the whole file wait until it is rolled back.
            if (!file.LockWaiting(SystemFile::LockKind::Exclusive, kLockWaitMs)) {
                return false;
            }
            for (const JournalRegion& r : journal->regions) {
                if (!file.WriteAt(r.offset, r.bytes)) {
                    return false;
                }
            }
            if (!file.Truncate(journal->originalLength) || !file.Sync()) {
                return false;
            }
            // Rolled back and synced: marked finished so that it is never applied again. Were
            // the mark or the removal to fail, applying it again would write the same bytes.
            MarkFinished(journalFile);
        }
        if (RemoveFile(journalPath)) {
            SyncFolder(journalPath.parent_path());
        }
        return true;
    }
    return false;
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

void DictionaryFile::DiscardBatch() {
    // None of the batch has reached the file: dropping the image drops the batch.
    m_batch = false;
    Close();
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
    // The writer's hold from before its journal is in place to after the finished mark: no
    // opening reads the file meanwhile, and none takes the journal for a stopped writer's.
    const LockFileHold writer = LockFileHold::Take(LockFileBeside(m_path), kDictionaryLockByte,
                                                   SystemFile::LockKind::Exclusive, kLockWaitMs);
    if (!writer.held()) {
        return false;
    }
    std::error_code ec;
    const std::vector<std::uint8_t> encoded = journal.Encode();
    SystemFile journalFile = SystemFile::Open(tempPath, SystemFile::Mode::CreateOrTruncate);
    if (!journalFile.isOpen() || !journalFile.TryLock() || !journalFile.WriteAt(0, encoded) ||
        !journalFile.Sync()) {
        journalFile.Close();
        std::filesystem::remove(tempPath, ec);
        return false;
    }
    std::filesystem::rename(tempPath, journalPath, ec);
    if (ec || !SyncFolder(journalPath.parent_path())) {
        std::filesystem::remove(ec ? tempPath : journalPath, ec);
        return false;
    }
    // Readers of the whole file wait from here to the finished mark (or the undo): they see the
    // file before the change or after it.
    if (!m_sys.LockWaiting(SystemFile::LockKind::Exclusive, kLockWaitMs)) {
        RemoveFile(journalPath);  // nothing of the file was written
        return false;
    }
    const Unlocking unlocking{m_sys};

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
    // The commit point: the journal marked finished, and synced. From here on the change is the
    // file's: a journal left behind (its removal failed, or the program stopped before it) is
    // removed by the next opening, never rolled back.
    const auto committed = [&] {
        RemoveFile(journalPath);
        m_fileSize = m_size;
        ClearDirty();
        return true;
    };
    const std::array<std::uint8_t, kJournalFinishedMarkSize> zero{};
    const bool markWritten = ok && journalFile.WriteAt(0, zero);
    if (!markWritten || !journalFile.Sync()) {
        // A mark written but not synced is what every reader of the journal meets, whatever the
        // disk holds: before the file is undone, the journal's head is put back so that the
        // journal undoes the change again. Where the head cannot be put back, the journal stays
        // finished and the change, whole and synced in the file, is kept and reported done.
        if (markWritten) {
            if (!journalFile.WriteAt(0, std::span(encoded).first(kJournalFinishedMarkSize))) {
                return committed();
            }
            journalFile.Sync();
        }
        bool undone = true;
        for (const JournalRegion& r : journal.regions) {
            undone = undone && m_sys.WriteAt(r.offset, r.bytes);
        }
        undone = undone && m_sys.Truncate(journal.originalLength) && m_sys.Sync();
        if (undone) {
            RemoveFile(journalPath);  // one left behind rolls back the bytes the file holds
        } else {
            m_open = false;  // the journal stays for the next opening to roll back
        }
        return false;
    }
    return committed();
}

}  // namespace tavimo
