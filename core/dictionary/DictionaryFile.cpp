#include "dictionary/DictionaryFile.h"

#include <algorithm>
#include <array>
#include <system_error>

#include "app/AppState.h"
#include "app/Paths.h"
#include "dictionary/RollbackJournal.h"
#include "strings/AppStrings.h"

// Opening, closing and moving a DictionaryFile, the damage that turns an opening read-only, and
// the making of a new file. Owns the opening's state (backing, path, system file, read-only,
// the state's damage flag). May call every room: opening recovers the journal (commit), reads
// the header into the image, and closing undoes an open change (change log), commits an open
// batch and drops the index.
namespace tavimo {

DictionaryFile::DictionaryFile(DictionaryFile&& other) noexcept {
    *this = std::move(other);
}

DictionaryFile& DictionaryFile::operator=(DictionaryFile&& other) noexcept {
    if (this != &other) {
        Close();
        m_backing = other.m_backing;
        m_sys = std::move(other.m_sys);
        m_readLock = std::move(other.m_readLock);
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
        m_indexOff = other.m_indexOff;
        m_indexGeneration = other.m_indexGeneration + 1;
        m_lastIndexed = {};
        m_searched = other.m_searched;
        m_guard = std::move(other.m_guard);
        m_guardLive = other.m_guardLive;
        m_guard.EndAllowedLink();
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
    m_readLock.Release();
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
    auto file = OpenPath(*path, state.dictionaryDamaged() || state.installationReadOnly());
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
    if (bytes.size() < dict::kHeaderSize || bytes.size() > dict::kMaxFileSize) {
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

namespace {

// A journal at `journalPath` that does not carry the finished mark (one that does is harmless:
// its change is whole in the file).
bool UnfinishedJournalAt(const std::filesystem::path& journalPath) {
    if (StatusOf(journalPath) != FileStatus::Ok) {
        return false;
    }
    SystemFile journal = SystemFile::Open(journalPath, SystemFile::Mode::Read);
    std::array<std::uint8_t, kJournalFinishedMarkSize> head{};
    return !journal.isOpen() || !journal.ReadAt(0, head.data(), head.size()) ||
           !RollbackJournal::IsFinished(head);
}

}  // namespace

bool DictionaryFile::OpenFile(const std::filesystem::path& path, bool readOnly) {
    // The readers' hold, taken once no journal is left: a journal found under it was left by a
    // writer that stopped (a live one holds the byte exclusively), and is dealt with without it.
    // A folder that cannot hold a lock file (read-only) has no writer to keep out.
    for (int attempt = 0;; ++attempt) {
        if (!RecoverJournal(path)) {
            return false;
        }
        m_readLock = LockFileHold::Take(LockFileBeside(path), kDictionaryLockByte,
                                        SystemFile::LockKind::Shared, kLockWaitMs, !readOnly);
        if (!m_readLock.held() && m_readLock.outcome() != LockFileHold::Outcome::Unavailable) {
            return false;
        }
        if (!UnfinishedJournalAt(JournalPathFor(path))) {
            break;
        }
        m_readLock.Release();
        if (attempt == 3) {
            return false;
        }
    }
    m_sys = SystemFile::Open(path, readOnly ? SystemFile::Mode::Read : SystemFile::Mode::ReadWrite);
    if (!m_sys.isOpen()) {
        return false;
    }
    m_path = path;
    const auto end = m_sys.Size();
    if (!end || *end < dict::kHeaderSize || *end > dict::kMaxFileSize) {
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
    m_loaded.assign(static_cast<std::size_t>((m_size + dict::kBlockSize - 1) >> dict::kBlockShift),
                    0);
    m_open = true;
    if (!Ensure(0, dict::kHeaderSize)) {
        Close();
        return false;
    }
    UpdateTables();
    return true;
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

bool DictionaryFile::Flush() {
    return m_open;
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
