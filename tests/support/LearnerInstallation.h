#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/AppState.h"
#include "settings/StartupInfoFile.h"
#include "support/FakeClock.h"
#include "support/TempFolder.h"

namespace tavimo::test {

// An installation folder with progdata and a default record whose installFolder and dataFolder
// name it, for the per-learner files.
struct LearnerInstallation {
    LearnerInstallation() {
        MakeInstallationFolders(folder.path(), false);
        state.setCurrentDirectory(folder.path());
        MakeDefaultStartupInfo(state);
    }
    StartupInfo& info() { return *state.GetStartupInfo(); }
    std::filesystem::path progdata(const std::string& name) const {
        return folder.path() / "progdata" / name;
    }

    TempFolder folder;
    AppState state;
    FakeClock clock;
};

// Little-endian reads over raw file bytes with literal offsets, independent of core's layout
// constants, so a test checks a file the way an outside reader would.
inline unsigned Le16(const std::vector<std::uint8_t>& b, std::size_t at) {
    return b.at(at) | (b.at(at + 1) << 8u);
}
inline std::uint32_t Le32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<std::uint32_t>(b.at(at)) | (static_cast<std::uint32_t>(b.at(at + 1)) << 8) |
           (static_cast<std::uint32_t>(b.at(at + 2)) << 16) |
           (static_cast<std::uint32_t>(b.at(at + 3)) << 24);
}
inline void SetLe16(std::vector<std::uint8_t>& b, std::size_t at, unsigned v) {
    b.at(at) = static_cast<std::uint8_t>(v);
    b.at(at + 1) = static_cast<std::uint8_t>(v >> 8);
}
inline void SetLe32(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        b.at(at + static_cast<std::size_t>(i)) = static_cast<std::uint8_t>(v >> (8 * i));
    }
}
// Zero-terminated text in a field of `width` bytes.
inline std::string CText(const std::vector<std::uint8_t>& b, std::size_t at, std::size_t width) {
    std::string s;
    for (std::size_t i = 0; i < width && b.at(at + i) != 0; ++i) {
        s.push_back(static_cast<char>(b.at(at + i)));
    }
    return s;
}

}  // namespace tavimo::test
