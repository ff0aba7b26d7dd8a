/*
 * Holds what the commands of tavimo-admin share: loading an installation, reading words and text,
 * reporting results, checking option values and keeping the list of commands. A command declares
 * its options with the Add functions, and its run function then works through a Context, whose
 * LoadRecord must succeed before the record is used. Messages and words are code page 1252 inside
 * the program; words are converted from UTF-8 as they come in, and ForTerminal converts back on
 * the way out.
 */
#include "AdminCommand.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <charconv>
#include <fstream>
#include <iostream>
#include <iterator>

#include "app/FileErrors.h"
#include "app/Paths.h"
#include "app/Recovery.h"
#include "app/StartupSequence.h"
#include "dictionary/Categories.h"
#include "lists/TextList.h"
#include "records/WordUseFile.h"
#include "settings/StartupInfoFile.h"
#include "strings/AppStrings.h"
#include "strings/FileSafetyStrings.h"
#include "text/CodePage1252.h"
#include "text/FixedText.h"
#include "transfer/ImportTransfer.h"

namespace tavimo::admin {

// Drops a carriage return only when a line feed follows, so "a\r\nb\rc" keeps the one before c.
// The argument must be code page 1252: text already in UTF-8 would be converted twice and come out
// garbled.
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

// Adds to the program's general message a line that says what is wrong with the place. The checks
// go from the outside in: the folder, then progdata in it, then the file, so the first missing
// part is the one named.
std::string RecordFileErrorText(int code, const std::filesystem::path& install) {
    const std::filesystem::path progdata =
        DocumentedPath(install, {LoadString(ids::kProgdataFolder)});
    // With an error code is_directory does not throw; a folder that cannot be examined counts as
    // not there.
    std::error_code ec;
    std::string where;
    if (!std::filesystem::is_directory(install, ec)) {
        where = "tavimo-admin: the folder " + install.string() +
                " is not there; name an installation with --install DIR or TAVIMO_FOLDER";
    } else if (!std::filesystem::is_directory(progdata, ec)) {
        where = "tavimo-admin: " + install.string() +
                " holds no Tavimo installation (it has no progdata folder); name one with "
                "--install DIR or TAVIMO_FOLDER";
    } else {
        where = "tavimo-admin: the file is " + StartupInfoPath(install).string();
    }
    // The path line is turned into code page 1252 to match the message before it, because Fail
    // converts the whole text back to UTF-8.
    return FileErrorText(code) + "\n" + Utf8ToCp1252(where);
}

void ConsolePrompter::Inform(std::string_view text, std::string_view, MessageIcon) {
    m_out << ForTerminal(text) << '\n';
}

// Prints the question but does not wait for a reply: the answer was fixed beforehand. Standard
// input stays untouched for commands that read their words from it.
Answer ConsolePrompter::Ask(std::string_view text, std::string_view, MessageButtons, MessageIcon) {
    m_out << ForTerminal(text) << '\n';
    return m_answer;
}

void ConfirmedPrompter::Inform(std::string_view text, std::string_view, MessageIcon) {
    m_out << ForTerminal(text) << '\n';
}

// Agrees without showing the question; information still reaches the output through Inform.
Answer ConfirmedPrompter::Ask(std::string_view, std::string_view, MessageButtons, MessageIcon) {
    return Answer::Yes;
}

// Returns the exit code so that a command can report and end in one statement. The message must be
// code page 1252, as ForTerminal expects.
int Context::Fail(std::string_view message) {
    err << ForTerminal(message) << '\n';
    return kExitFailed;
}

int Context::UsageError(std::string_view message) {
    err << ForTerminal(message) << '\n';
    return kExitUsage;
}

// Brings the installation into the state, or prints the reason and returns false, after which the
// command must not go on. The order matters: folders first, then an interrupted import, then the
// check of the file, and only then reading it.
bool Context::LoadRecord() {
    state.setCurrentDirectory(install);
    state.setProgramFolder(install);
    // An overwriting import a crash cut short, before anything reads the recordings (it needs
    // no record: a new installation can be imported into before its first start).
    FinishImport(install);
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
        Fail(RecordFileErrorText(check, install));
        return false;
    }
    const int read = ReadStartupInfo(state, install);
    // A short record has its own message; the general branch below would only say that reading
    // failed.
    if (read == kRecordShort) {
        Fail(ShortRecordText(state, install));
        return false;
    }
    // 1 is the only success. 8 is reported as lack of memory and all other results as a reading
    // error.
    if (read != 1) {
        Fail(LoadMessageText(read == 8 ? ids::kOutOfMemory : ids::kErrorReadingStartup));
        return false;
    }
    // Works on the record just read, so it must follow ReadStartupInfo. The path with default
    // values returns earlier and does not come here.
    FinishCategoryChange(state, install);
    return FinishLoading();
}

// The part of loading common to a record from the file and one made of defaults.
bool Context::FinishLoading() {
    StartupInfo* info = state.GetStartupInfo();
    // The slot comes from the record and may be one the state refuses. It must be set before the
    // next step, which looks up the category under the current learner.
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
    // A damaged dictionary is only read, as after the program's start-up check: a write into it
    // would spread the damage. (A missing one is no damage: dict create makes it.)
    if (StatusOf(DictionaryPath(install)) == FileStatus::Ok && !DictionarySound(install)) {
        state.setDictionaryDamaged(true);
        // Only a warning: loading still succeeds, so commands that read go on and their exit code
        // is not affected.
        err << ForTerminal(LoadMessageText(ids::kDictionaryDamagedReadOnly)) << '\n';
    }
    return true;
}

// Without a value the learner set by FinishLoading stays. The result of the call is not looked at
// here; UserOption has already limited the number to 0 to 9.
int Context::UseUser(const std::optional<int>& user) {
    if (user) {
        state.SetCurrentUser(*user);
    }
    return state.GetCurrentUser();
}

// A single "-" means standard input, one word a line; beside other arguments it is taken as a
// word. Blank lines are kept as empty words, so "apple\r\n\r\n" gives "apple" and "".
std::vector<std::string> Context::Words(const std::vector<std::string>& args) {
    std::vector<std::string> words;
    if (args.size() == 1 && args[0] == "-") {
        std::string line;
        while (std::getline(in, line)) {
            if (!line.empty() && line.back() == '\r') {
                line.pop_back();
            }
            words.push_back(Utf8ToCp1252(line));
        }
        return words;
    }
    for (const std::string& a : args) {
        words.push_back(Utf8ToCp1252(a));
    }
    return words;
}

// Hands over the bytes as they are, with no conversion, unlike Words, so the caller has to deal
// with the encoding. Empty input is a success with empty text; false means that the source could
// not be opened or read.
bool Context::ReadInput(const std::string& source, std::string& text) {
    if (source == "-") {
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        return !in.bad();
    }
    std::ifstream file(source, std::ios::binary);
    if (!file) {
        return false;
    }
    text.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    return !file.bad();
}

// The whole chain is read before the first word is printed, so a list that cannot be read gives no
// partial output.
bool Context::PrintListWords(int user, bool text) {
    LearnerFile file = OpenWordUse(state, user, LearnerFile::kRead, text);
    std::vector<WordUseRecord> records;
    if (!file || !ReadListChain(file, records)) {
        return false;
    }
    for (const WordUseRecord& r : records) {
        out << ForTerminal(r.word) << '\n';
    }
    return true;
}

// Prints the words if a list was written, then the result line for every outcome, and last turns
// the result into an exit code. Outcomes without a message of their own share the default one.
int Context::ShowMadeTextList(int user, int result) {
    if (result == text_list::kWritten) {
        PrintListWords(user, true);
    }
    out << "result=" << result << '\n';
    switch (result) {
        case text_list::kWritten:
            return kExitDone;
        case text_list::kNoFile:
            return Fail("tavimo-admin: the text list file of learner " + std::to_string(user) +
                        " cannot be made");
        case text_list::kEmptyText:
            return Fail("tavimo-admin: no text list was made: the text is empty");
        default:
            return Fail(
                "tavimo-admin: no text list was made: the text holds no word that fits the "
                "learner's list (letters, length and dictionary)");
    }
}

namespace {

// Returns an empty string for a good value and otherwise the error text, as CLI11 validators do.
// Only digits are accepted, which also rules out a sign. For 0 to 9, "7" and "007" pass, "10"
// fails the range, "-1" fails the digit test, and a number too big for long long fails in
// from_chars.
std::string CheckNumber(const std::string& text, long long lo, long long hi) {
    long long value = 0;
    const char* first = text.data();
    const char* last = first + text.size();
    const auto [end, error] = std::from_chars(first, last, value);
    const bool digits = !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
    if (!digits || error != std::errc() || end != last || value < lo || value > hi) {
        return "needs a number from " + std::to_string(lo) + " to " + std::to_string(hi);
    }
    return {};
}

// The list is captured by value because the validator is used later, when the arguments are
// parsed. The comparison is exact: with UK, USA and Both, "uk" is refused with "needs
// UK|USA|Both".
CLI::Validator ChoiceValidator(const std::vector<std::string>& choices) {
    return CLI::Validator(
        [choices](const std::string& text) -> std::string {
            if (std::find(choices.begin(), choices.end(), text) != choices.end()) {
                return {};
            }
            return "needs " + CLI::detail::join(choices, "|");
        },
        "");
}

}  // namespace

CLI::Validator NumberIn(long long lo, long long hi) {
    return CLI::Validator([lo, hi](const std::string& text) { return CheckNumber(text, lo, hi); },
                          "");
}

CLI::Validator NotEmpty(const std::string& what) {
    return CLI::Validator(
        [what](const std::string& text) { return text.empty() ? "needs " + what : std::string(); },
        "");
}

// CLI11 keeps a reference to the value, which must therefore outlive the parsing. The optional
// stays empty when the option is not given, so a command can tell that from 0.
CLI::Option* AddNumber(CLI::App& app, const std::string& name, std::optional<int>& value, int lo,
                       int hi, const std::string& help) {
    return app.add_option(name, value, help)->type_name("N")->check(NumberIn(lo, hi));
}

CLI::Option* AddChoice(CLI::App& app, const std::string& name, std::optional<std::string>& value,
                       const std::vector<std::string>& choices, const std::string& help) {
    return app.add_option(name, value, help)
        ->type_name(CLI::detail::join(choices, "|"))
        ->check(ChoiceValidator(choices));
}

// A name without dashes makes this a positional argument. As it is required, a plain string is
// enough and no optional is needed.
CLI::Option* AddChoiceArgument(CLI::App& app, const std::string& name, std::string& value,
                               const std::vector<std::string>& choices, const std::string& help) {
    return app.add_option(name, value, help + ": " + CLI::detail::join(choices, ", "))
        ->required()
        ->check(ChoiceValidator(choices));
}

// The range matches the record's category names, which run from 0 to 63.
CLI::Option* AddCategoryArgument(CLI::App& app, const std::string& name, int& value,
                                 const std::string& help) {
    return app.add_option(name, value, help + ", 0 to 63")->required()->check(NumberIn(0, 63));
}

// Only presence is required here. Whether the file can be read shows when ReadInput opens it, and
// that is also where "-" gets its meaning.
CLI::Option* AddInputArgument(CLI::App& app, const std::string& name, std::string& value,
                              const std::string& help) {
    return app.add_option(name, value, help + ", or - for standard input")->required();
}

// The help text changes with the flag: when the option may be left out, it names the learner that
// UseUser then falls back on.
void UserOption::Declare(CLI::App& app, bool required) {
    CLI::Option* option = AddNumber(app, "--user", user, 0, 9,
                                    required ? "the learner's slot, 0 to 9"
                                             : "the learner's slot, 0 to 9 (default: the "
                                               "learner the program starts with)");
    option->required(required);
}

// Collects the arguments unchanged; Context::Words later interprets "-" and converts the text.
void WordArguments::Declare(CLI::App& app) {
    app.add_option("WORD", words, "the words, or - to read them one a line from standard input")
        ->required();
}

void AddSimulatedTime(CLI::App& app, bool& simulated) {
    app.add_flag("--simulated-time,--simulate", simulated,
                 "simulated time: every wait and sound is over at once (--simulate is the "
                 "earlier name); the results are kept all the same");
}

namespace {
// Created at the first call, so a command registered while other files' globals are still being
// set up finds the list ready, whatever the order.
std::vector<Command>& Registry() {
    static std::vector<Command> commands;
    return commands;
}
}  // namespace

// Commands keep the order of registration, and a second one with the same name is not refused.
// Adding may move the stored elements, so pointers into the list do not outlast a later
// registration.
void RegisterCommand(Command command) {
    Registry().push_back(std::move(command));
}
const std::vector<Command>& Commands() {
    return Registry();
}

// For commands without options: the declaring step ignores the CLI::App and just returns the given
// function as what to run.
Command Define(std::string_view group, std::string_view name, std::string_view help, Access access,
               int (*run)(Context&)) {
    return {group, name, help, access, [run](CLI::App&) -> CommandRun { return run; }};
}

}  // namespace tavimo::admin
