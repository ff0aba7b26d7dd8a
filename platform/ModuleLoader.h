#pragma once

#include <memory>
#include <string>

#include "ModuleNames.h"
#include "documents/PdfPrinter.h"
#include "insight/AnswerLog.h"
#include "sound/SoundBackend.h"
#include "transfer/FtpClient.h"

namespace tavimo {

class AppState;

struct LoadedModule {
    void* entry = nullptr;      // the module's entry function; null when it could not be loaded
    std::string message;        // then the message to show (code page 1252)
    bool firstFailure = false;  // this was the first call to find it missing (told once a run)
};

// Loads `module` at its first use and finds its entry function; later calls give the same
// result without trying again, and the module stays loaded until the process ends. The file is
// looked for in the folder of the running program file, then in the folder that the environment
// variable TAVIMO_MODULE_DIR names (for tests and benchmarks that run from the build tree).
// A `quiet` call, for a use that works on without the module, never counts as the first failure:
// the notice is left to the first call that tells the user.
LoadedModule LoadModule(const ModuleName& module, bool quiet = false);

// An object made by a module's entry function, or null with the message why not.
template <class T>
struct ModuleObject {
    std::unique_ptr<T> object;
    std::string message;
    bool firstFailure = false;
};

ModuleObject<SoundBackend> NewSoundBackend();
ModuleObject<PdfPrinter> NewPdfPrinter();
ModuleObject<FtpClient> NewFtpClient();
// A closed answer log.
ModuleObject<AnswerLog> NewAnswerLog();

// The spoken form of words in the speech's U.K. (`englishUK`) or U.S. English voice, from the
// sound module, which is loaded (quietly) when the first word is asked for. Without the module
// or its voice data every word's phonemes are empty, and the error patterns use the rules of
// spelling alone.
std::unique_ptr<PhonemeSource> NewModulePhonemes(bool englishUK);
// The same in the voice of learner `slot` (the record's englishUK flag; U.S. without a record).
std::unique_ptr<PhonemeSource> NewLearnerPhonemes(AppState& state, int slot);

// The installation's answer log opened, or null when it cannot be opened; then, when the
// answer log module could not be loaded, its message goes to `moduleMessage` (given).
std::unique_ptr<AnswerLog> OpenAnswerLog(AppState& state, std::string* moduleMessage = nullptr);

}  // namespace tavimo
