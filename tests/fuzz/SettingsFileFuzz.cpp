// Treats arbitrary bytes as the settings file Tvmix.ini: reading any key and writing one must
// not crash or hang, and a key just written reads back as written.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/SettingsFile.h"

namespace {

using namespace tavimo;

void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

const std::filesystem::path& Folder() {
    static const std::filesystem::path folder = [] {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "tavimo-fuzz-XXXXXX").string();
        Require(mkdtemp(pattern.data()) != nullptr);
        return std::filesystem::path(pattern);
    }();
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto path = Folder() / "Tvmix.ini";
    {
        std::FILE* f = std::fopen(path.c_str(), "wb");
        Require(f != nullptr);
        Require(size == 0 || std::fwrite(data, 1, size, f) == size);
        std::fclose(f);
    }
    const SettingsFile settings(path);
    // Names taken from the input itself, so that its own sections and keys are met.
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string section = text.substr(0, std::min<std::size_t>(size, 8));
    settings.GetString(section, "First time", "?");
    settings.GetString("Startup", text.substr(size / 2, 6), "?");
    if (settings.WriteString("Startup", "First time", "No")) {
        Require(settings.GetString("Startup", "First time", "?") == "No");
    }
    return 0;
}
