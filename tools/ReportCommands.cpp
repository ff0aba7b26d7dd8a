// report history|history-all|last-list|last-list-attempts|last-text|last-text-attempts|
// dictionary|status: the text each report window shows.
#include <ostream>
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

// Loads the record and applies --user; false (with the failure printed) when either fails.
bool Prepare(Context& ctx) {
    return ctx.LoadRecord() && ctx.TakeUserOption().has_value();
}

int Print(Context& ctx, const std::string& text) {
    ctx.out << ForTerminal(text);
    if (!text.empty() && text.back() != '\n') {
        ctx.out << '\n';
    }
    return 0;
}

int History(Context& ctx) {
    if (!Prepare(ctx)) {
        return 1;
    }
    SystemClock clock;
    bool damaged = false;
    const int user = ctx.state.GetCurrentUser();
    Print(ctx, BuildHistoryReport(ctx.state, user, clock, &damaged));
    if (damaged) {
        return ctx.Fail(FormatText(LoadMessageText(ids::kHistoryDamaged),
                                   std::vector{RecordTextFromPath(HistoryPath(ctx.state, user))}));
    }
    return 0;
}

int HistoryAll(Context& ctx) {
    if (!Prepare(ctx)) {
        return 1;
    }
    SystemClock clock;
    for (int slot = 0; slot < 10; ++slot) {
        ctx.out << "== slot " << slot << " ==\n";
        Print(ctx, BuildHistoryReport(ctx.state, slot, clock));
    }
    return 0;
}

int LastList(Context& ctx, bool text, bool attempts) {
    if (!Prepare(ctx)) {
        return 1;
    }
    return Print(ctx, BuildLastListReport(ctx.state, text, attempts));
}

int Dictionary(Context& ctx, bool userOnly) {
    if (!Prepare(ctx)) {
        return 1;
    }
    SystemClock clock;
    const DictionaryReport report = BuildDictionaryReport(ctx.state, clock, userOnly);
    Print(ctx, report.text);
    if (report.messageId != 0) {
        return ctx.Fail(ForTerminal(LoadString(report.messageId)));
    }
    return 0;
}

const Registrar kRegistrar{
    {"report", "history", "report history [--user N]            the history report of the user",
     false, &History},
    {"report", "history-all",
     "report history-all                    the history report of every slot 0..9", false,
     &HistoryAll},
    {"report", "last-list",
     "report last-list [--user N]          the words of the user's last dictionary list", false,
     [](Context& ctx) { return LastList(ctx, false, false); }},
    {"report", "last-list-attempts",
     "report last-list-attempts [--user N] the last dictionary list with the answers", false,
     [](Context& ctx) { return LastList(ctx, false, true); }},
    {"report", "last-text", "report last-text [--user N]          the words of the last text list",
     false, [](Context& ctx) { return LastList(ctx, true, false); }},
    {"report", "last-text-attempts",
     "report last-text-attempts [--user N] the last text list with the answers", false,
     [](Context& ctx) { return LastList(ctx, true, true); }},
    {"report", "dictionary", "report dictionary                     the dictionary report", false,
     [](Context& ctx) { return Dictionary(ctx, false); }},
    {"report", "status", "report status [--user N]             the user's dictionary status", false,
     [](Context& ctx) { return Dictionary(ctx, true); }},
};

}  // namespace
}  // namespace tavimo::admin
