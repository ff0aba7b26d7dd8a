/*
 * Finds the mount a folder lies on by matching its device number and canonical path against the
 * process's mount table, and falls back to the bare magic number from statfs when the table gives
 * no match.
 */
#include "platform/FileSystemProbe.h"

#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/sysmacros.h>

#include <fstream>
#include <sstream>

namespace tavimo {

std::optional<MountFacts> ProbeFileSystem(const std::filesystem::path& folder) {
    struct statfs fs {};
    struct stat st {};
    if (::statfs(folder.c_str(), &fs) != 0 || ::stat(folder.c_str(), &st) != 0) {
        return std::nullopt;
    }
    // The step through unsigned long keeps a magic number with its top bit set from being
    // sign-extended where f_type is a signed 32-bit type.
    const auto magic = static_cast<std::uint64_t>(static_cast<unsigned long>(fs.f_type));
    std::error_code ec;
    const std::filesystem::path real = std::filesystem::canonical(folder, ec);
    std::ifstream in("/proc/self/mountinfo");
    std::ostringstream text;
    text << in.rdbuf();
    if (!ec) {
        if (auto facts =
                MountOf(text.str(), major(st.st_dev), minor(st.st_dev), real.string(), magic)) {
            return facts;
        }
    }
    // No mount table (or the folder not found in it): the magic number alone decides.
    MountFacts facts;
    facts.magic = magic;
    return facts;
}

}  // namespace tavimo
