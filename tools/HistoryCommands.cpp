// history create, history show: the Generate steps of the history dialog and the history ring.
#include <ostream>
#include <string>
#include <vector>

#include "AdminCommand.h"
#include "SystemClock.h"
#include "app/FileErrors.h"
#include "records/GenerateHistory.h"
#include "records/HistoryFile.h"

namespace tavimo::admin {
namespace {

int HistoryCreate(Context& ctx) {
    if (!ctx.LoadRecord()) {
        return 1;
    }
    const bool keep = ctx.TakeFlag("--keep");
    if (!ctx.TakeUserOption()) {
        return 1;
    }
    const auto count = ctx.TakeOption("--count");
    if (!count) {
        return ctx.Fail("tavimo-admin: history create needs --count K");
    }
    SystemClock clock;
    ConsolePrompter prompter(ctx.out, Answer::Ok);
    return GenerateHistory(ctx.state, prompter, clock, *count, keep, false) ==
                   GenerateResult::Created
               ? 0
               : 1;
}

int HistoryShow(Context& ctx) {
    if (!ctx.LoadRecord()) {
        return 1;
    }
    const auto user = ctx.TakeUserOption();
    if (!user) {
        return 1;
    }
    LearnerFile file = OpenHistory(ctx.state, *user, LearnerFile::kRead);
    if (!file) {
        return ctx.Fail(FileErrorText(file_error::kFileNotFound));
    }
    std::vector<HistoryRecord> records;
    if (!ReadHistoryRecords(file, true, records)) {
        return ctx.Fail("tavimo-admin: the history file is damaged");
    }
    for (const HistoryRecord& r : records) {
        std::string finished = r.finished;
        if (!finished.empty() && finished.back() == '\n') {
            finished.pop_back();
        }
        ctx.out << ForTerminal(finished) << '|' << r.score << '|' << r.listLength << '|'
                << r.minWordLength << '|' << r.maxWordLength << '|' << r.levelProgress << '|'
                << r.listKind << '|' << r.level << '|' << r.automatic << '\n';
    }
    return 0;
}

const Registrar kRegistrar{
    {"history", "create",
     "history create [--user N] --count K [--keep]   make the user's history file anew", true,
     &HistoryCreate},
    {"history", "show",
     "history show [--user N]   FINISHED|SCORE|LISTLENGTH|MINLEN|MAXLEN|PROGRESS|KIND|LEVEL|"
     "AUTOMATIC, oldest first",
     false, &HistoryShow},
};

}  // namespace
}  // namespace tavimo::admin
