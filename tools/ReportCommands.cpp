// report history|history-all|last-list|last-list-attempts|last-text|last-text-attempts|
// dictionary|status: the text each report window shows.
#include <CLI/CLI.hpp>
#include <ostream>
#include <sstream>
#include <string>

#include "AdminCommand.h"
#include "SystemClock.h"
#include "app/Paths.h"
#include "records/LearnerPaths.h"
#include "reports/DictionaryReport.h"
#include "reports/HistoryReport.h"
#include "reports/ListReport.h"
#include "strings/FileSafetyStrings.h"
#include "strings/ReportStrings.h"

namespace tavimo::admin {
namespace {

// Loads the record and applies --user; false (with the failure printed) when that fails.
bool Prepare(Context& ctx, const UserOption& options) {
    if (!ctx.LoadRecord()) {
        return false;
    }
    // The handlers do not get the user from here. They, or the report builders, read it back from
    // the state.
    ctx.UseUser(options.user);
    return true;
}

// Adds a final newline only when the text lacks one, and prints nothing for an empty text. It
// returns 0 so that a handler can end with it.
int Print(Context& ctx, const std::string& text) {
    ctx.out << ForTerminal(text);
    if (!text.empty() && text.back() != '\n') {
        ctx.out << '\n';
    }
    return 0;
}

int History(Context& ctx, const UserOption& options) {
    if (!Prepare(ctx, options)) {
        return 1;
    }
    SystemClock clock;
    bool damaged = false;
    const int user = ctx.state.GetCurrentUser();
    // The report is printed even when the history is damaged, so the readable part is shown before
    // the failure names the file.
    Print(ctx, BuildHistoryReport(ctx.state, user, clock, &damaged));
    if (damaged) {
        return ctx.Fail(FormatText(LoadMessageText(ids::kHistoryDamaged),
                                   std::vector{RecordTextFromPath(HistoryPath(ctx.state, user))}));
    }
    return 0;
}

int HistoryAll(Context& ctx, const UserOption& options) {
    if (!Prepare(ctx, options)) {
        return 1;
    }
    SystemClock clock;
    // The slot is passed explicitly, so all ten are printed whichever user was chosen. The heading
    // goes before each report, which keeps an empty one recognisable.
    for (int slot = 0; slot < 10; ++slot) {
        ctx.out << "== slot " << slot << " ==\n";
        Print(ctx, BuildHistoryReport(ctx.state, slot, clock));
    }
    return 0;
}

// Serves four commands: text chooses the text list over the dictionary list, and attempts adds the
// answers.
int LastList(Context& ctx, const UserOption& options, bool text, bool attempts) {
    if (!Prepare(ctx, options)) {
        return 1;
    }
    return Print(ctx, BuildLastListReport(ctx.state, text, attempts));
}

int Dictionary(Context& ctx, const UserOption& options, bool userOnly) {
    if (!Prepare(ctx, options)) {
        return 1;
    }
    SystemClock clock;
    const DictionaryReport report = BuildDictionaryReport(ctx.state, clock, userOnly);
    // The progress lines the window shows while it counts go to standard error, so that
    // standard output holds the report alone.
    std::istringstream progress(ForTerminal(report.text.substr(0, report.progressLength)));
    // With the text "A\n\nB\nREPORT" and a progressLength of 5, standard error gets the lines A
    // and B, and standard output gets REPORT. The blank line between A and B is dropped.
    for (std::string line; std::getline(progress, line);) {
        if (!line.empty()) {
            ctx.err << line << '\n';
        }
    }
    // The text is cut before ForTerminal is applied, because progressLength counts characters of
    // the report as it was built, and a conversion may change the length.
    Print(ctx, report.text.substr(report.progressLength));
    // The message comes last, after the whole report, and makes the exit code a failure even
    // though the text was printed.
    if (report.messageId != 0) {
        return ctx.Fail(ForTerminal(LoadString(report.messageId)));
    }
    return 0;
}

// The lambdas fix the flags of the shared handlers, since a command's handler receives only the
// context and its options. In the LastList calls the first flag is text and the second attempts,
// so "last-list-attempts" passes false and true. For Dictionary, true limits the report to the
// learner's status.
const Registrar kRegistrar{
    Define<UserOption>("report", "history", "the history report of the learner", Access::Reads,
                       &History),
    Define<UserOption>("report", "history-all", "the history report of every slot 0..9",
                       Access::Reads, &HistoryAll),
    Define<UserOption>(
        "report", "last-list", "the words of the learner's last dictionary list", Access::Reads,
        [](Context& ctx, const UserOption& o) { return LastList(ctx, o, false, false); }),
    Define<UserOption>(
        "report", "last-list-attempts", "the last dictionary list with the answers", Access::Reads,
        [](Context& ctx, const UserOption& o) { return LastList(ctx, o, false, true); }),
    Define<UserOption>(
        "report", "last-text", "the words of the last text list", Access::Reads,
        [](Context& ctx, const UserOption& o) { return LastList(ctx, o, true, false); }),
    Define<UserOption>(
        "report", "last-text-attempts", "the last text list with the answers", Access::Reads,
        [](Context& ctx, const UserOption& o) { return LastList(ctx, o, true, true); }),
    Define<UserOption>(
        "report", "dictionary", "the dictionary report (its progress lines on standard error)",
        Access::Reads, [](Context& ctx, const UserOption& o) { return Dictionary(ctx, o, false); }),
    Define<UserOption>("report", "status", "the learner's dictionary status", Access::Reads,
                       [](Context& ctx, const UserOption& o) { return Dictionary(ctx, o, true); }),
};

}  // namespace
}  // namespace tavimo::admin
