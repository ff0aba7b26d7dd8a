// Treats arbitrary bytes as the settings file Tvmix.ini: reading any key and writing one must
// not crash or hang, and a key just written reads back as written.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "FuzzHarness.h"
#include "app/SettingsFile.h"

namespace {

using namespace tavimo;
using namespace tavimo::fuzz;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto path = Folder() / "Tvmix.ini";
    WriteFile(path, data, size);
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
