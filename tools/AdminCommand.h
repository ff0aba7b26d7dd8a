#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/AppState.h"
#include "platform/Prompter.h"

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

// Program text for the terminal: UTF-8, with "\r\n" turned into a line end.
std::string ForTerminal(std::string_view text);

struct Context {
    std::filesystem::path install;
    std::vector<std::string> args;  // the words after the command's name
    std::optional<std::uint32_t> seed;
    std::istream& in;
    std::ostream& out;
    std::ostream& err;
    AppState state;

    // Prints a failure on standard error and returns the failure exit code.
    int Fail(std::string_view message);
    // Reads the record of the installation into `state` and makes its start-up user current;
    // prints the program's message and returns false when that fails.
    // A new installation without a record yet works with the defaults in memory.
    bool LoadRecord();
    // Removes "--name VALUE" from args; nothing when absent. Sets `bad` when the value is missing.
    std::optional<std::string> TakeOption(std::string_view name);
    bool TakeFlag(std::string_view name);
    // An integer option within [lo, hi]; prints the failure and returns nullopt with `error` set.
    std::optional<int> TakeIntOption(std::string_view name, int lo, int hi, bool& error);
    // The --user option, made the current user; without it the record's start-up user (so call
    // it after LoadRecord). Nothing (with the failure printed) for a bad value.
    std::optional<int> TakeUserOption();
    // The words to work on: the remaining args, or one per line of standard input for "-".
    std::vector<std::string> Words();

  private:
    bool FinishLoading();
};

using CommandFn = int (*)(Context&);

struct Command {
    std::string_view group;  // "record", "dict", ... or empty for a single-word command
    std::string_view name;
    std::string_view usage;
    bool changesFiles;  // takes the installation lock first
    CommandFn run;
};

// Each command file registers its commands with a static Registrar.
void RegisterCommand(const Command& command);
const std::vector<Command>& Commands();

struct Registrar {
    explicit Registrar(std::initializer_list<Command> commands) {
        for (const Command& c : commands) {
            RegisterCommand(c);
        }
    }
};

}  // namespace tavimo::admin
