// The integrity check and the rebuild on arbitrary bytes: neither may crash or hang, and what
// the rebuild writes always passes the check and holds every word it counted.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "dictionary/DictionaryCheck.h"
#include "dictionary/DictionaryFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tavimo;
    const std::span<const std::uint8_t> bytes(data, size);
    const DictCheckReport report = CheckDictionary(bytes);
    std::vector<std::uint8_t> rebuilt;
    const RebuildReport rebuild = RebuildDictionaryImage(bytes, rebuilt);
    const DictCheckReport after = CheckDictionary(rebuilt);
    if (rebuild.result != DictResult::Ok || !after.Sound() ||
        after.mainWords + after.categoryWords != rebuild.words ||
        (report.Sound() && rebuild.words != report.mainWords + report.categoryWords)) {
        std::abort();
    }
    return 0;
}
