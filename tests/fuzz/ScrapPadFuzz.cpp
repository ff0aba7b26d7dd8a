// Treats arbitrary bytes as a scrap pad page file: loading, appending a line and storing a page
// must not crash or hang; an appended line is found at the end of the text the next load gives.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/AppState.h"
#include "app/Paths.h"
#include "documents/ScrapPadFiles.h"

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
        std::filesystem::create_directory(std::filesystem::path(pattern) / "progdata");
        return std::filesystem::path(pattern);
    }();
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    AppState state;
    state.GetStartupInfo()->SetText(rec::installFolder, 0, RecordTextFromPath(Folder()));
    state.GetStartupInfo()->SetText(rec::dataFolder, 0, RecordTextFromPath(Folder()));
    const auto path = ScrapPadPath(state, 3, 1);
    Require(!path.empty());
    {
        std::FILE* f = std::fopen(path.c_str(), "wb");
        Require(f != nullptr);
        Require(size == 0 || std::fwrite(data, 1, size, f) == size);
        std::fclose(f);
    }
    const PadPage before = LoadScrapPadPage(state, 3, 1);
    Require(before.text.size() <= size);
    if (AppendToScrapPadFile(state, 3, "WORD")) {
        const PadPage after = LoadScrapPadPage(state, 3, 1);
        const std::string line = ScrapPadFileLine("WORD");
        Require(after.text.size() >= line.size() &&
                after.text.compare(after.text.size() - line.size(), line.size(), line) == 0);
    }
    StoreScrapPadPage(state, 3, 2, before.text);
    return 0;
}
