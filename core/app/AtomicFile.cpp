#include "app/AtomicFile.h"

#include <cstdio>
#include <system_error>

namespace tavimo {

bool WriteFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> data) {
    std::filesystem::path temp = path;
    temp += ".new~";
    std::FILE* f = std::fopen(temp.c_str(), "wb");
    if (f == nullptr) {
        return false;
    }
    bool ok = data.empty() || std::fwrite(data.data(), 1, data.size(), f) == data.size();
    ok = std::fflush(f) == 0 && ok;
    ok = std::fclose(f) == 0 && ok;
    std::error_code ec;
    if (ok) {
        std::filesystem::rename(temp, path, ec);
        ok = !ec;
    }
    if (!ok) {
        std::filesystem::remove(temp, ec);
    }
    return ok;
}

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view data) {
    return WriteFileAtomically(
        path, std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(data.data()),
                                            data.size()));
}

}  // namespace tavimo
