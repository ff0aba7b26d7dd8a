// history create, history show: the Generate steps of the history dialog and the history ring.
#include <CLI/CLI.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "AdminCommand.h"
#include "SystemClock.h"
#include "app/FileErrors.h"
#include "records/GenerateHistory.h"
#include "records/HistoryFile.h"
#include "records/LearnerPaths.h"
#include "text/CodePage1252.h"

namespace tavimo::admin {
namespace {

// Makes a learner's history file anew and prints the bees it holds. Both handlers load the record
// first and then apply the --user choice, since that choice decides whose file they work on.
// Creating hands the typed count and the keep flag to GenerateHistory and turns its result into
// the exit code. Showing opens the file for reading, collects the records and only then prints
// them as rows separated by bars. The registrar at the end ties each handler to its options and
// its kind of access.
struct CreateOptions {
    UserOption user;
    std::string count;
    bool keep = false;
    void Declare(CLI::App& app) {
        user.Declare(app);
        // The count is checked as the dialog checks its box, with the dialog's message.
        app.add_option("--count", count, "how many bees the file holds")
            ->type_name("K")
            ->required();
        app.add_flag("--keep", keep, "keep the newest bees of the file");
    }
};

// Exit code 0 stands for GenerateResult::Created alone; each other result gives 1. The count
// travels on as the text that was typed, with no number parsed here.
int HistoryCreate(Context& ctx, const CreateOptions& options) {
    if (!ctx.LoadRecord()) {
        return 1;
    }
    // GenerateHistory is given no user number, so the --user choice has to be applied to the
    // context before that call.
    ctx.UseUser(options.user.user);
    SystemClock clock;
    ConsolePrompter prompter(ctx.out, Answer::Ok);
    return GenerateHistory(ctx.state, prompter, clock, options.count, options.keep, false) ==
                   GenerateResult::Created
               ? 0
               : 1;
}

constexpr std::string_view kShowHeader =
    "FINISHED|SCORE|LISTLENGTH|MINLEN|MAXLEN|PROGRESS|KIND|LEVEL|AUTOMATIC";

int HistoryShow(Context& ctx, const UserOption& options) {
    if (!ctx.LoadRecord()) {
        return 1;
    }
    const int user = ctx.UseUser(options.user);
    LearnerFile file = OpenHistory(ctx.state, user, LearnerFile::kRead);
    if (!file) {
        return ctx.Fail(
            FileErrorText(file_error::kFileNotFound) + "\n" +
            Utf8ToCp1252("tavimo-admin: the file is " + HistoryPath(ctx.state, user).string()));
    }
    std::vector<HistoryRecord> records;
    // The records are collected before the header goes out, so a damaged file gives the error and
    // no partial table.
    if (!ReadHistoryRecords(file, true, records)) {
        return ctx.Fail("tavimo-admin: the history file is damaged");
    }
    ctx.out << kShowHeader << '\n';
    for (const HistoryRecord& r : records) {
        // Works on a copy because the record is const. One newline at the end of the time is
        // dropped, as it would otherwise split the row in two after its first field.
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
    Define<CreateOptions>("history", "create", "make the learner's history file anew",
                          Access::Changes, &HistoryCreate),
    Define<UserOption>("history", "show",
                       "a header line, then one line a finished bee, oldest first", Access::Reads,
                       &HistoryShow),
};

}  // namespace
}  // namespace tavimo::admin
