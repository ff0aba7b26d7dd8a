#include "records/LearnerFile.h"

#include <climits>
#include <utility>

namespace tavimo {

LearnerFile::LearnerFile(LearnerFile&& other) noexcept
    : m_file(std::exchange(other.m_file, nullptr)), m_path(std::move(other.m_path)) {}

LearnerFile& LearnerFile::operator=(LearnerFile&& other) noexcept {
    if (this != &other) {
        Close();
        m_file = std::exchange(other.m_file, nullptr);
        m_path = std::move(other.m_path);
    }
    return *this;
}

LearnerFile::~LearnerFile() {
    Close();
}

LearnerFile LearnerFile::Open(const std::filesystem::path& path, int mode) {
    static constexpr const char* kModes[] = {"rb+", "wb+", "rb"};
    LearnerFile file;
    if (mode < kUpdate || mode > kRead || path.empty()) {
        return file;
    }
    file.m_file = std::fopen(path.c_str(), kModes[mode]);
    if (file.m_file != nullptr) {
        file.m_path = path;
    }
    return file;
}

bool LearnerFile::ReadAt(std::uint64_t offset, std::span<std::uint8_t> bytes) {
    if (m_file == nullptr || offset > static_cast<std::uint64_t>(LONG_MAX)) {
        return false;
    }
    if (std::fseek(m_file, static_cast<long>(offset), SEEK_SET) != 0) {
        std::clearerr(m_file);
        return false;
    }
    if (std::fread(bytes.data(), 1, bytes.size(), m_file) != bytes.size()) {
        std::clearerr(m_file);
        return false;
    }
    return true;
}

bool LearnerFile::WriteAt(std::uint64_t offset, std::span<const std::uint8_t> bytes) {
    if (m_file == nullptr || offset > static_cast<std::uint64_t>(LONG_MAX)) {
        return false;
    }
    if (std::fseek(m_file, static_cast<long>(offset), SEEK_SET) != 0) {
        std::clearerr(m_file);
        return false;
    }
    if (std::fwrite(bytes.data(), 1, bytes.size(), m_file) != bytes.size() ||
        std::fflush(m_file) != 0) {
        std::clearerr(m_file);
        return false;
    }
    return true;
}

std::optional<std::uint64_t> LearnerFile::Size() {
    if (m_file == nullptr || std::fseek(m_file, 0, SEEK_END) != 0) {
        return std::nullopt;
    }
    const long end = std::ftell(m_file);
    if (end < 0) {
        return std::nullopt;
    }
    return static_cast<std::uint64_t>(end);
}

bool LearnerFile::Close() {
    if (m_file == nullptr) {
        return true;
    }
    const bool ok = std::fclose(m_file) == 0;
    m_file = nullptr;
    return ok;
}

}  // namespace tavimo
