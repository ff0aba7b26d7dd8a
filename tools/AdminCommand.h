#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/AppState.h"
#include "platform/Prompter.h"

namespace CLI {
class App;
class Option;
class Validator;
}  // namespace CLI

namespace tavimo::admin {

// Prints the program's messages on a terminal (code page 1252 turned into UTF-8, "\r\n" into
// a line end) and answers every question with `answer`.
class ConsolePrompter final : public Prompter {
  public:
    ConsolePrompter(std::ostream& out, Answer answer) : m_out(out), m_answer(answer) {}
    void Inform(std::string_view text, std::string_view caption, MessageIcon icon) override;
    Answer Ask(std::string_view text, std::string_view caption, MessageButtons buttons,
               MessageIcon icon) override;

  private:
    std::ostream& m_out;
    Answer m_answer;
};

// Prints every message on `out` and answers every question with Yes without printing it: the
// command itself is the user's confirmation of what the dialog would ask.
class ConfirmedPrompter final : public Prompter {
  public:
    explicit ConfirmedPrompter(std::ostream& out) : m_out(out) {}
    void Inform(std::string_view text, std::string_view caption, MessageIcon icon) override;
    Answer Ask(std::string_view text, std::string_view caption, MessageButtons buttons,
               MessageIcon icon) override;

  private:
    std::ostream& m_out;
};

// Program text for the terminal: UTF-8, with "\r\n" turned into a line end.
std::string ForTerminal(std::string_view text);

// The program's message for file error `code` from the record test of `install`, followed by
// a line that names the folder or file it is about.
std::string RecordFileErrorText(int code, const std::filesystem::path& install);

// The exit codes: what was asked was done; it could not all be done; the command line was
// wrong (nothing was done).
inline constexpr int kExitDone = 0;
inline constexpr int kExitFailed = 1;
inline constexpr int kExitUsage = 2;

struct Context {
    std::filesystem::path install;
    std::optional<std::uint32_t> seed;
    std::istream& in;
    std::ostream& out;
    std::ostream& err;
    AppState state;

    // Prints a failure on standard error and returns kExitFailed.
    int Fail(std::string_view message);
    // Prints a command-line mistake that the option declarations cannot express and returns
    // kExitUsage.
    int UsageError(std::string_view message);
    // Reads the record of the installation into `state` and makes its start-up user current;
    // prints the program's message and returns false when that fails.
    // A new installation without a record yet works with the defaults in memory.
    bool LoadRecord();
    // Makes `user` current when it is given (call it after LoadRecord); the current user.
    int UseUser(const std::optional<int>& user);
    // The words to work on: `args`, or one per line of standard input for a lone "-".
    std::vector<std::string> Words(const std::vector<std::string>& args);
    // The whole of the file `source`, or of standard input for "-"; false when it cannot be read.
    bool ReadInput(const std::string& source, std::string& text);

    // Prints the words of the learner's list file (the text list when `text`), one a line;
    // false when the file cannot be read as a list.
    bool PrintListWords(int user, bool text);
    // After a text list was made with `result`: its words when it was written, then
    // "result=N"; the exit code.
    int ShowMadeTextList(int user, int result);

  private:
    bool FinishLoading();
};

// --- Declaring options ---------------------------------------------------------------------
// Every helper adds the option to the command's CLI11 subcommand with its help text; a value
// that does not fit is refused while the command line is read (exit kExitUsage).

// --NAME N: a whole number from `lo` to `hi` (digits only: no sign, no other text).
CLI::Option* AddNumber(CLI::App& app, const std::string& name, std::optional<int>& value, int lo,
                       int hi, const std::string& help);
// --NAME VALUE: one of `choices`, spelt exactly.
CLI::Option* AddChoice(CLI::App& app, const std::string& name, std::optional<std::string>& value,
                       const std::vector<std::string>& choices, const std::string& help);
// A positional NAME: one of `choices`, spelt exactly.
CLI::Option* AddChoiceArgument(CLI::App& app, const std::string& name, std::string& value,
                               const std::vector<std::string>& choices, const std::string& help);
// A positional category number 0..63.
CLI::Option* AddCategoryArgument(CLI::App& app, const std::string& name, int& value,
                                 const std::string& help);
// A positional FILE, or "-" for standard input (read with Context::ReadInput).
CLI::Option* AddInputArgument(CLI::App& app, const std::string& name, std::string& value,
                              const std::string& help);
// Refuses an empty value: "needs `what`".
CLI::Validator NotEmpty(const std::string& what);
// The check behind AddNumber, for any option or argument: a whole number from `lo` to `hi`
// (digits only: no sign, no other text).
CLI::Validator NumberIn(long long lo, long long hi);

// --user N, the learner slot 0..9; without it the record's start-up user.
struct UserOption {
    std::optional<int> user;
    void Declare(CLI::App& app, bool required = false);
};

// WORD... or "-": the words to work on, read one per line from standard input for "-".
struct WordArguments {
    std::vector<std::string> words;
    void Declare(CLI::App& app);
};

// --simulated-time: the engine's clock and sounds simulated, the run over at once. The
// earlier name --simulate is kept as a synonym.
void AddSimulatedTime(CLI::App& app, bool& simulated);

// --- Registering commands ------------------------------------------------------------------

// What a command does to the installation, which decides what the front end does first.
enum class Access {
    Reads,    // reads the installation only
    Changes,  // changes its files: the installation lock is taken first
    // Lays out a new installation: no program can be using the folder yet, so no lock.
    Creates,
    // Changes its files, or with --dry-run works on a scratch copy of them and changes nothing
    // (the lock is taken all the same, so that the copy is consistent).
    ChangesOrDryRun,
};

// What runs a command once its options are read.
using CommandRun = std::function<int(Context&)>;

struct Command {
    std::string_view group;  // "record", "dict", ... or empty for a single-word command
    std::string_view name;
    std::string_view help;  // what the command does, one line
    Access access;
    // Declares the command's options and arguments on its subcommand, and returns what runs it.
    std::function<CommandRun(CLI::App&)> declare;
};

// A command whose options are the members of `Options`, declared by `Options::Declare` and
// handed to `run` once they are read.
template <class Options, class Run>
Command Define(std::string_view group, std::string_view name, std::string_view help, Access access,
               Run run) {
    return {group, name, help, access, [run](CLI::App& app) -> CommandRun {
                auto options = std::make_shared<Options>();
                options->Declare(app);
                return [options, run](Context& ctx) { return run(ctx, *options); };
            }};
}

// A command without options or arguments.
Command Define(std::string_view group, std::string_view name, std::string_view help, Access access,
               int (*run)(Context&));

// Each command file registers its commands with a static Registrar.
void RegisterCommand(Command command);
const std::vector<Command>& Commands();

struct Registrar {
    explicit Registrar(std::initializer_list<Command> commands) {
        for (const Command& c : commands) {
            RegisterCommand(c);
        }
    }
};

}  // namespace tavimo::admin
