/*
 * Both forms end in one ReplaceFile call and reduce its status to success or failure; text goes
 * through the byte form with no conversion or added terminator.
 */
#include "app/AtomicFile.h"

#include "platform/SystemFile.h"

namespace tavimo {

bool WriteFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> data) {
    return ReplaceFile(path, data) == FileStatus::Ok;
}

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view data) {
    return WriteFileAtomically(
        path, std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(data.data()),
                                            data.size()));
}

}  // namespace tavimo
