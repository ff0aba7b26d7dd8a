#include "records/LearnerFile.h"

#include <utility>

namespace tavimo {

LearnerFile::LearnerFile(LearnerFile&& other) noexcept
    : m_file(std::move(other.m_file)), m_path(std::move(other.m_path)), m_status(other.m_status) {}

LearnerFile& LearnerFile::operator=(LearnerFile&& other) noexcept {
    if (this != &other) {
        Close();
        m_file = std::move(other.m_file);
        m_path = std::move(other.m_path);
        m_status = other.m_status;
    }
    return *this;
}

LearnerFile::~LearnerFile() {
    Close();
}

LearnerFile LearnerFile::Open(const std::filesystem::path& path, int mode) {
    static constexpr SystemFile::Mode kModes[] = {
        SystemFile::Mode::ReadWrite, SystemFile::Mode::CreateOrTruncate, SystemFile::Mode::Read};
    LearnerFile file;
    if (mode < kUpdate || mode > kRead || path.empty()) {
        file.m_status = FileStatus::Failed;
        return file;
    }
    // Never through a link, never a folder or special file: a link placed in progdata would
    // otherwise send the learner's records to any file the user can write.
    file.m_file = SystemFile::Open(path, kModes[mode], &file.m_status);
    if (file.m_file.isOpen()) {
        file.m_path = path;
    }
    return file;
}

bool LearnerFile::ReadAt(std::uint64_t offset, std::span<std::uint8_t> bytes) {
    return m_file.ReadAt(offset, bytes.data(), bytes.size());
}

bool LearnerFile::WriteAt(std::uint64_t offset, std::span<const std::uint8_t> bytes) {
    return m_file.WriteAt(offset, bytes);
}

std::optional<std::uint64_t> LearnerFile::Size() {
    return m_file.Size();
}

bool LearnerFile::Close() {
    m_file.Close();
    return true;
}

}  // namespace tavimo
