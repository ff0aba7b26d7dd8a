/*
 * Finds the program's folder through the link /proc/self/exe, and reads the current directory with
 * error codes in place of exceptions.
 */
#include "ProgramLocation.h"

#include <system_error>

namespace tavimo {

std::filesystem::path ProgramFolder() {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) {
        // The fallback is itself empty when the current directory cannot be read.
        return std::filesystem::current_path(ec);
    }
    return exe.parent_path();
}

std::optional<std::filesystem::path> ReadCurrentDirectory() {
    std::error_code ec;
    auto path = std::filesystem::current_path(ec);
    if (ec || path.empty()) {
        return std::nullopt;
    }
    return path;
}

}  // namespace tavimo
