// Treats arbitrary bytes as a history file and as a word-use file and runs every reader and
// updater over them. Nothing may crash, hang or read outside the file; a ring or chain that a
// reader accepts must hold no more records than the file has room for.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "FuzzHarness.h"
#include "records/HistoryFile.h"
#include "records/WordUseFile.h"

namespace {

using namespace tavimo;
using namespace tavimo::fuzz;

class FixedClock final : public Clock {
  public:
    std::uint32_t TickCount() override { return 0; }
    LocalDateTime Now() override { return {}; }
};

LearnerFile WithBytes(const std::string& name, const std::uint8_t* data, std::size_t size) {
    const auto path = Folder() / name;
    LearnerFile file = LearnerFile::Open(path, LearnerFile::kCreate);
    Require(file.IsOpen());
    if (size > 0) {
        Require(file.WriteAt(0, std::span<const std::uint8_t>(data, size)));
    }
    return file;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FixedClock clock;
    {
        LearnerFile history = WithBytes("history.his", data, size);
        std::vector<HistoryRecord> records;
        if (ReadHistoryRecords(history, false, records)) {
            Require(56 * (records.size() + 1) <= size);
        }
        HistoryRecord one;
        ReadHistoryRecord(history, ReadHistoryCount(history), one);
        ReadHistoryRecord(history, 1, one);
        HistoryRecord fields;
        fields.listLength = 5;
        AppendHistoryRecord(history, fields, false, clock);
    }
    {
        AppState state;
        LearnerFile list = WithBytes("list.wrd", data, size);
        std::vector<WordUseRecord> chain;
        if (ReadListChain(list, chain)) {
            Require(14 + 108 * chain.size() <= size);
        }
        FindListWord(list, "WORD", 1);
        WordUseHeader header;
        if (ReadWordUseHeaderFields(list, header)) {
            FinishList(state, list, header.wordCount, header.listKind, 2, false);
        }
        RearmTextList(state, list);
    }
    return 0;
}
