// Treats arbitrary bytes as the rollback journal beside a small dictionary and opens the
// dictionary, as every reader does after a crash. Nothing may crash or hang; a journal that
// decodes must encode back to the same bytes and lie inside the old file, and after the opening
// the journal is gone and the file is either rolled back or left as it was.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "FuzzHarness.h"
#include "dictionary/DictionaryFile.h"
#include "dictionary/RollbackJournal.h"
#include "dictionary/WordOperations.h"

namespace {

using namespace tavimo;
using namespace tavimo::fuzz;

const std::vector<std::uint8_t>& Dictionary() {
    static const std::vector<std::uint8_t> bytes = [] {
        DictionaryFile file = *DictionaryFile::FromBytes(EmptyDictionaryImage());
        CurrentWord w;
        w.setLanguage(3);
        for (const char* word : {"CAT", "COW", "DOG"}) {
            InsertWord(file, w, word);
        }
        return std::vector<std::uint8_t>(file.bytes().begin(), file.bytes().end());
    }();
    return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    if (const auto journal = RollbackJournal::Decode(bytes)) {
        Require(journal->Encode() == std::vector<std::uint8_t>(data, data + size));
        for (const JournalRegion& r : journal->regions) {
            Require(r.offset + r.bytes.size() <= journal->originalLength);
        }
    }
    const auto path = Folder() / "sonddict.dis";
    const auto& dictionary = Dictionary();
    WriteFile(path, dictionary.data(), dictionary.size());
    WriteFile(DictionaryFile::JournalPathFor(path), data, size);
    const auto opened = DictionaryFile::OpenPath(path, true);
    Require(!std::filesystem::exists(DictionaryFile::JournalPathFor(path)));
    if (opened && !RollbackJournal::Decode(bytes)) {
        Require(opened->size() == dictionary.size());
    }
    return 0;
}
