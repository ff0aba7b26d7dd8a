#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>

#include "platform/SystemFile.h"

namespace tavimo {

// One open per-learner binary file (history or word-use), read and written at absolute
// offsets without newline translation. Closed when the object goes.
class LearnerFile {
  public:
    // The program's open modes.
    static constexpr int kUpdate = 0;  // "rb+": an existing file, read and written in place
    static constexpr int kCreate = 1;  // "wb+": created or truncated, then read and written
    static constexpr int kRead = 2;    // "rb": an existing file, read only

    LearnerFile() = default;
    LearnerFile(const LearnerFile&) = delete;
    LearnerFile& operator=(const LearnerFile&) = delete;
    LearnerFile(LearnerFile&& other) noexcept;
    LearnerFile& operator=(LearnerFile&& other) noexcept;
    ~LearnerFile();

    // Not open when the mode is unknown or the file cannot be opened in it; a link, a folder or
    // a special file is never opened (status() tells which).
    static LearnerFile Open(const std::filesystem::path& path, int mode);

    bool IsOpen() const { return m_file.isOpen(); }
    FileStatus status() const { return m_status; }
    explicit operator bool() const { return IsOpen(); }
    const std::filesystem::path& path() const { return m_path; }

    // Reads exactly bytes.size() bytes at `offset`; false on a failed seek or a short read.
    bool ReadAt(std::uint64_t offset, std::span<std::uint8_t> bytes);
    // Writes all bytes at `offset`; false on a failed seek or write.
    bool WriteAt(std::uint64_t offset, std::span<const std::uint8_t> bytes);
    // The current length of the file, or nothing when it cannot be found.
    std::optional<std::uint64_t> Size();
    // Makes what was written durable.
    bool Sync() { return m_file.Sync(); }
    // Flushes and closes; false when that failed. The file counts as closed afterwards.
    bool Close();

  private:
    SystemFile m_file;
    std::filesystem::path m_path;
    FileStatus m_status = FileStatus::Ok;
};

}  // namespace tavimo
