// Imports arbitrary bytes as an import package's dictionary into a new program dictionary.
// Nothing may crash, hang or write outside the installation's dictionary and waveform folder,
// and the program's dictionary must pass the integrity check afterwards.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "app/AppState.h"
#include "dictionary/DictionaryCheck.h"
#include "dictionary/DictionaryFile.h"
#include "settings/StartupInfoFile.h"
#include "transfer/ImportTransfer.h"

namespace {

using namespace tavimo;
namespace fs = std::filesystem;

// Answers Yes to each question and drops the messages, so a run never waits for a user.
class SilentPrompter final : public Prompter {
  public:
    void Inform(std::string_view, std::string_view, MessageIcon) override {}
    Answer Ask(std::string_view, std::string_view, MessageButtons, MessageIcon) override {
        return Answer::Yes;
    }
};

// One installation with a package beside it, in a folder named after the process id so that
// fuzzers running in parallel do not share files. The destructor removes it at a normal exit.
struct Installation {
    Installation() {
        root = fs::temp_directory_path() / ("tavimo-import-fuzz-" + std::to_string(getpid()));
        fs::create_directories(root / "progdata");
        fs::create_directories(root / "package" / "waveform" / "Awavefrm");
        // The one recording on offer: a word that starts with ABCD and has sound number 1 can
        // reach the copying step, while others find no file.
        std::ofstream(root / "package" / "waveform" / "Awavefrm" / "ABCD0001.wav") << "wave";
        state.setCurrentDirectory(root);
        MakeDefaultStartupInfo(state);
        wizard.Reset();
        wizard.packageFolder = root / "package";
        wizard.packageDictionary = root / "package" / "sonddict.dis";
        wizard.packageWaveFolder = root / "package" / "waveform";
        wizard.destination = 5;
    }
    ~Installation() {
        // The error code keeps remove_all from throwing out of the destructor, which would end the
        // process.
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    fs::path root;
    AppState state;
    ImportWizardState wizard;
};

void Write(const fs::path& path, const std::uint8_t* data, std::size_t size) {
    // The stream is a temporary, so it is closed at the end of the statement and the bytes are in
    // the file before the import opens it.
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Built once and kept for later inputs, as creating the folders each time would slow the
    // fuzzer.
    static Installation inst;
    const std::vector<std::uint8_t> empty = EmptyDictionaryImage();
    // Each input starts from an empty program dictionary, so words from an earlier input cannot
    // influence the result.
    Write(inst.root / "progdata" / "sonddict.dis", empty.data(), empty.size());
    Write(inst.wizard.packageDictionary, data, size);
    SilentPrompter prompter;
    // The fixed seed makes a failing input draw the same numbers when it is run again.
    StdRandom random(1);
    ImportCounts counts;
    RunImportTransfer(inst.state, prompter, random, inst.wizard, &counts);
    if (counts.successful < 0 || counts.alreadyExists < 0 || counts.unsuccessful < 0) {
        std::abort();
    }
    // Reads the file back from disk, so the check sees what the import really left there.
    std::ifstream in(inst.root / "progdata" / "sonddict.dis", std::ios::binary);
    const std::vector<std::uint8_t> after((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    if (!CheckDictionary(after).Sound()) {
        std::abort();
    }
    return 0;
}
