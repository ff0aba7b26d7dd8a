// Treats arbitrary bytes as a scrap pad page file: loading, appending a line and storing a page
// must not crash or hang; an appended line is found at the end of the text the next load gives.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "FuzzHarness.h"
#include "app/AppState.h"
#include "app/Paths.h"
#include "documents/ScrapPadFiles.h"

namespace {

using namespace tavimo;
using namespace tavimo::fuzz;

// The installation folder: the scratch folder, with its progdata.
const std::filesystem::path& Installation() {
    static const bool made = std::filesystem::create_directory(Folder() / "progdata");
    Require(made);
    return Folder();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    AppState state;
    state.GetStartupInfo()->SetText(rec::installFolder, 0, RecordTextFromPath(Installation()));
    state.GetStartupInfo()->SetText(rec::dataFolder, 0, RecordTextFromPath(Installation()));
    const auto path = ScrapPadPath(state, 3, 1);
    Require(!path.empty());
    WriteFile(path, data, size);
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
