#include "AdminCommand.h"

#include <algorithm>
#include <iostream>

#include "app/FileErrors.h"
#include "app/Paths.h"
#include "app/StartupSequence.h"
#include "settings/StartupInfoFile.h"
#include "strings/AppStrings.h"
#include "strings/FileSafetyStrings.h"
#include "text/CodePage1252.h"
#include "text/FixedText.h"

namespace tavimo::admin {

std::string ForTerminal(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            continue;
        }
        out.push_back(text[i]);
    }
    return Cp1252ToUtf8(out);
}

void ConsolePrompter::Inform(std::string_view text, std::string_view, MessageIcon) {
    m_out << ForTerminal(text) << '\n';
}

Answer ConsolePrompter::Ask(std::string_view text, std::string_view, MessageButtons, MessageIcon) {
    m_out << ForTerminal(text) << '\n';
    return m_answer;
}

int Context::Fail(std::string_view message) {
    err << ForTerminal(message) << '\n';
    return 1;
}

bool Context::LoadRecord() {
    state.setCurrentDirectory(install);
    state.setProgramFolder(install);
    const int check = CheckStartupInfoFile(install);
    if (check == file_error::kFileNotFound) {
        // A new installation before its first start: work with the defaults that start will
        // write, without writing them (the first start still asks for the language).
        if (!MakeDefaultStartupInfo(state)) {
            Fail(LoadMessageText(ids::kOutOfMemory));
            return false;
        }
        return FinishLoading();
    }
    if (check != file_error::kNone) {
        Fail(FileErrorText(check));
        return false;
    }
    const int read = ReadStartupInfo(state, install);
    if (read == kRecordShort) {
        Fail(ShortRecordText(state, install));
        return false;
    }
    if (read != 1) {
        Fail(LoadMessageText(read == 8 ? ids::kOutOfMemory : ids::kErrorReadingStartup));
        return false;
    }
    return FinishLoading();
}

bool Context::FinishLoading() {
    StartupInfo* info = state.GetStartupInfo();
    if (!state.SetCurrentUser(info->Int(rec::startupUser))) {
        Fail(LoadMessageText(ids::kErrorReadingStartup));
        return false;
    }
    state.currentWord().setCategory(
        static_cast<unsigned>(info->Int(rec::currentCategory, state.GetCurrentUser())));
    // Paths of the installation follow the folder it is used from, as at start-up.
    const std::string folder = RecordTextFromPath(install);
    info->SetText(rec::installFolder, 0, folder);
    info->SetText(rec::dataFolder, 0, folder);
    return true;
}

std::optional<std::string> Context::TakeOption(std::string_view name) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == name) {
            if (i + 1 >= args.size()) {
                args.erase(args.begin() + static_cast<std::ptrdiff_t>(i));
                return std::string();
            }
            std::string value = args[i + 1];
            args.erase(args.begin() + static_cast<std::ptrdiff_t>(i),
                       args.begin() + static_cast<std::ptrdiff_t>(i + 2));
            return value;
        }
    }
    return std::nullopt;
}

bool Context::TakeFlag(std::string_view name) {
    const auto it = std::find(args.begin(), args.end(), name);
    if (it == args.end()) {
        return false;
    }
    args.erase(it);
    return true;
}

std::optional<int> Context::TakeIntOption(std::string_view name, int lo, int hi, bool& error) {
    const auto text = TakeOption(name);
    if (!text) {
        return std::nullopt;
    }
    const bool digits = !text->empty() && std::all_of(text->begin(), text->end(), [](char c) {
        return (c >= '0' && c <= '9') || c == '-';
    });
    const int value = TextToNumber(*text);
    if (!digits || value < lo || value > hi) {
        err << "tavimo-admin: " << name << " needs a number from " << lo << " to " << hi << '\n';
        error = true;
        return std::nullopt;
    }
    return value;
}

std::optional<int> Context::TakeUserOption() {
    bool bad = false;
    const auto user = TakeIntOption("--user", 0, 9, bad);
    if (bad) {
        return std::nullopt;
    }
    if (user) {
        state.SetCurrentUser(*user);
    }
    return state.GetCurrentUser();
}

std::vector<std::string> Context::Words() {
    if (args.size() == 1 && args[0] == "-") {
        std::vector<std::string> words;
        std::string line;
        while (std::getline(in, line)) {
            if (!line.empty() && line.back() == '\r') {
                line.pop_back();
            }
            words.push_back(Utf8ToCp1252(line));
        }
        return words;
    }
    std::vector<std::string> words;
    for (const std::string& a : args) {
        words.push_back(Utf8ToCp1252(a));
    }
    return words;
}

namespace {
std::vector<Command>& Registry() {
    static std::vector<Command> commands;
    return commands;
}
}  // namespace

void RegisterCommand(const Command& command) {
    Registry().push_back(command);
}
const std::vector<Command>& Commands() {
    return Registry();
}

}  // namespace tavimo::admin
