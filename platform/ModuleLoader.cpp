/*
 * Opens the program's separate libraries on demand and turns their entry functions into objects.
 * Factories such as NewFtpClient go through Make, which asks LoadModule for the entry function,
 * calls it, and hands over the object or the message why there is none. LoadModule keeps each
 * result, failures included, in one map under one mutex, so a file and entry name are tried once a
 * run. The phoneme source puts its load off until the first word, and OpenAnswerLog goes on to
 * open the log itself.
 */
#include "ModuleLoader.h"

#include <dlfcn.h>

#include <cstdlib>
#include <map>
#include <mutex>
#include <string_view>
#include <system_error>
#include <vector>

#include "ProgramLocation.h"
#include "app/AppState.h"
#include "insight/InsightFiles.h"
#include "settings/StartupInfoLayout.h"
#include "text/CodePage1252.h"

namespace tavimo {
namespace {

struct Loaded {
    void* entry = nullptr;
    std::string reason;
    bool failureTold = false;  // a call that tells the user has had the failure
};

// Opens the first of the places that holds the file; the reason names the first place when
// none does.
Loaded Open(const ModuleName& module) {
    std::vector<std::filesystem::path> places{ProgramFolder() / module.file};
    // An empty variable counts as unset; it would otherwise add the bare file name, which is
    // looked up in the current directory.
    if (const char* dir = std::getenv("TAVIMO_MODULE_DIR"); dir != nullptr && *dir != '\0') {
        places.push_back(std::filesystem::path(dir) / module.file);
    }
    Loaded out;
    for (const std::filesystem::path& place : places) {
        std::error_code ec;
        if (!std::filesystem::is_regular_file(place, ec)) {
            continue;
        }
        // Kept open for the rest of the run: the objects it makes may live until the end.
        void* handle = ::dlopen(place.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (handle == nullptr) {
            // dlerror forgets its text once read, so it is called a single time. The first place
            // that has the file decides: when that file does not load, the next place is not
            // tried.
            const char* error = ::dlerror();
            out.reason = error != nullptr ? error : place.string();
            return out;
        }
        out.entry = ::dlsym(handle, module.entry);
        if (out.entry == nullptr) {
            const char* error = ::dlerror();
            out.reason = error != nullptr ? error : module.entry;
        }
        return out;
    }
    out.reason = (places.front()).string() + ": " + std::generic_category().message(ENOENT);
    return out;
}

}  // namespace

LoadedModule LoadModule(const ModuleName& module, bool quiet) {
    static std::mutex mutex;
    static std::map<std::string, Loaded> opened;
    const std::lock_guard lock(mutex);
    // The entry name is part of the key because one file can have two entries, as tavimo-print.so
    // does, and each needs its own function and its own failure record.
    const std::string key = std::string(module.file) + '\n' + module.entry;
    auto it = opened.find(key);
    if (it == opened.end()) {
        // Runs with the mutex held, so a second thread asking meanwhile waits for the result
        // instead of loading the module again.
        it = opened.emplace(key, Open(module)).first;
    }
    LoadedModule out;
    out.entry = it->second.entry;
    if (out.entry == nullptr) {
        const std::vector<std::string> args{LoadString(module.whatId), module.file,
                                            Utf8ToCp1252(it->second.reason)};
        out.message = FormatText(LoadString(ids::kModuleNotLoaded), args);
        if (!quiet) {
            // For a missing module, a quiet call followed by two others gives firstFailure false,
            // true, false: the quiet one leaves failureTold as it was.
            out.firstFailure = !it->second.failureTold;
            it->second.failureTold = true;
        }
    }
    return out;
}

namespace {

template <class T>
ModuleObject<T> Make(const ModuleName& module, bool quiet = false) {
    const LoadedModule loaded = LoadModule(module, quiet);
    ModuleObject<T> out;
    if (loaded.entry == nullptr) {
        out.message = loaded.message;
        out.firstFailure = loaded.firstFailure;
        return out;
    }
    // The cast is unchecked: T must be the very interface that the module's entry function
    // returns, as listed beside the names in ModuleNames.h.
    out.object.reset(reinterpret_cast<T* (*)()>(loaded.entry)());
    return out;
}

}  // namespace

ModuleObject<SoundBackend> NewSoundBackend() {
    return Make<SoundBackend>(kSoundModule);
}

ModuleObject<PdfPrinter> NewPdfPrinter() {
    return Make<PdfPrinter>(kPrintModule);
}

ModuleObject<FtpClient> NewFtpClient() {
    return Make<FtpClient>(kFtpModule);
}

ModuleObject<AnswerLog> NewAnswerLog() {
    return Make<AnswerLog>(kAnswerLogModule);
}

namespace {

// Loads the sound module at the first word and keeps its backend for as long as the source.
class ModulePhonemes final : public PhonemeSource {
  public:
    explicit ModulePhonemes(bool englishUK) : m_englishUK(englishUK) {}
    std::string Phonemes(std::string_view word) override {
        if (!m_tried) {
            // Set before the attempt, so a missing module is not asked for again at every word.
            m_tried = true;
            m_backend = Make<SoundBackend>(kSoundModule, true).object;
            if (m_backend) {
                m_source = m_backend->NewPhonemeSource(m_englishUK);
            }
        }
        return m_source ? m_source->Phonemes(word) : std::string();
    }

  private:
    bool m_englishUK;
    bool m_tried = false;
    std::unique_ptr<SoundBackend> m_backend;
    std::unique_ptr<PhonemeSource> m_source;  // declared after the backend: it goes first
};

}  // namespace

std::unique_ptr<PhonemeSource> NewModulePhonemes(bool englishUK) {
    return std::make_unique<ModulePhonemes>(englishUK);
}

std::unique_ptr<PhonemeSource> NewLearnerPhonemes(AppState& state, int slot) {
    const StartupInfo* info = state.GetStartupInfo();
    return NewModulePhonemes(info != nullptr && info->Flag(rec::englishUK, slot));
}

std::unique_ptr<AnswerLog> OpenAnswerLog(AppState& state, std::string* moduleMessage) {
    const std::filesystem::path path = AnswerLogPath(state);
    if (path.empty()) {
        return nullptr;
    }
    ModuleObject<AnswerLog> made = NewAnswerLog();
    if (!made.object) {
        if (moduleMessage != nullptr) {
            *moduleMessage = made.message;
        }
        return nullptr;
    }
    if (!made.object->Open(path)) {
        return nullptr;
    }
    // The move is spelled out because a member of a local object is not moved implicitly on
    // return.
    return std::move(made.object);
}

}  // namespace tavimo
