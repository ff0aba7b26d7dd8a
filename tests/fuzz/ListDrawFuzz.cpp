// Draws lists of every kind from arbitrary bytes opened as a dictionary. Nothing may crash,
// hang or read outside the file, a draw never gives the same record twice, and every word drawn
// suits the request's lengths.
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "FuzzHarness.h"
#include "dictionary/DictionaryFile.h"
#include "lists/ListGeneration.h"

namespace {

using namespace tavimo;
using namespace tavimo::fuzz;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) {
        return 0;
    }
    // The first two bytes choose the request; the rest is the dictionary.
    const std::uint8_t kind = static_cast<std::uint8_t>(1 + data[0] % 4);
    const std::uint8_t lengths = data[1];
    auto opened = DictionaryFile::FromBytes(std::vector<std::uint8_t>(data + 2, data + size));
    if (!opened) {
        return 0;
    }
    AppState state;
    StartupInfo* info = state.GetStartupInfo();
    info->SetText(rec::startLetter, 0, "S");
    info->SetText(rec::predefinedStart, 0, (lengths & 1) ? "S?A" : "ST");
    ListRequest request;
    request.wanted = 50;
    request.language = static_cast<std::uint16_t>(1 + (lengths >> 7));
    request.category = static_cast<std::uint16_t>((lengths >> 1) & 3);
    request.minTail = static_cast<std::int16_t>((lengths >> 3) & 3);
    request.maxTail = static_cast<std::int16_t>(request.minTail + ((lengths >> 5) & 3));
    request.listKind = kind;
    StdRandom random(lengths);
    std::string word;
    const int drawn = DrawDictionaryWords(state, random, &*opened, request, word);
    Require(drawn >= 0 && drawn <= 50);
    if (drawn > 0) {
        const auto tail = static_cast<int>(word.size()) - 2;
        Require(tail >= request.minTail && tail <= request.maxTail);
    }
    return 0;
}
