#include "dictionary/DictionaryFile.h"

#include <algorithm>

// The writes and the change log: every write to the image goes through WriteAttempt, which keeps
// the bytes it replaces in the undo log (and notes the span for the commit, and lets the guard
// see it); changes nest, and the outermost one, when kept, is committed, when not, undone. Owns
// the change marks and the undo log. May call the image, the commit (MarkDirty, CommitPending),
// the guard's check and the index's drop.
namespace tavimo {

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
    if (!m_guardLive && !m_chains.empty()) {
        ArmGuard();
    }
    if (m_guard.anyMarked() && m_guard.Changes(offset, bytes, Image())) {
        DropIndex();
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
    if (!m_open || m_readOnly || m_size + bytes.size() > dict::kMaxFileSize) {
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
        !Reserve(std::max(m_capacity * 2, m_size + bytes.size() + dict::kBlockSize))) {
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
    m_loaded.resize(static_cast<std::size_t>((m_size + dict::kBlockSize - 1) >> dict::kBlockShift),
                    1);
    StoreInImage(offset, bytes);
    return static_cast<std::uint32_t>(offset);
}

}  // namespace tavimo
