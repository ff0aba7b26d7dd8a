// category new|rename|move|combine|delete, reset-status: the category setup and the word status
// reset without their Yes/No questions, printing the program's messages.
#include <CLI/CLI.hpp>
#include <ostream>
#include <string>

#include "AdminCommand.h"
#include "dictionary/Categories.h"
#include "dictionary/StatusReset.h"
#include "text/CodePage1252.h"

namespace tavimo::admin {
namespace {

// Only a real change gives 0. Callers handle Ignored beforehand, because that outcome needs a
// message of its own.
int ExitFor(CategoryOutcome outcome) {
    return outcome == CategoryOutcome::Changed ? 0 : 1;
}

std::string IgnoredText() {
    return "tavimo-admin: nothing done for this selection";
}

// category new|rename N NAME...: the name is the words after N, one blank between them.
struct NameArguments {
    int slot = 0;
    std::vector<std::string> name;
    void Declare(CLI::App& app) {
        AddCategoryArgument(app, "N", slot, "the category slot");
        app.add_option("NAME", name, "the category's name")->required();
    }
};

// Serves both new and rename, which differ only in the function called at the end; `rename`
// chooses it.
int Name(Context& ctx, const NameArguments& args, bool rename) {
    std::string name;
    for (const std::string& word : args.name) {
        // The blank goes before every word but the first, so Farm and animals give "Farm animals"
        // with none at either end.
        name += (name.empty() ? "" : " ") + word;
    }
    if (!ctx.LoadRecord()) {
        return 1;
    }
    ConfirmedPrompter prompter(ctx.out);
    // The arguments are UTF-8, while the category functions are given code page 1252. The name is
    // joined first and converted once.
    const std::string text = Utf8ToCp1252(name);
    const CategoryOutcome outcome = rename ? RenameCategory(ctx.state, prompter, args.slot, text)
                                           : NewCategory(ctx.state, prompter, args.slot, text);
    // Turned into an error line on standard error, so that exit code 1 comes with an explanation.
    if (outcome == CategoryOutcome::Ignored) {
        return ctx.Fail(IgnoredText());
    }
    return ExitFor(outcome);
}

// Used as a template argument, so that each command gets its own options type and its own instance
// of Words to register.
enum class Kind { Move, Combine, Delete };

// category move|combine FROM TO, category delete N.
template <Kind kKind>
struct WordsArguments {
    int from = 0;
    // Stays 0 for delete, which neither declares it nor passes it on.
    int to = 0;
    void Declare(CLI::App& app) {
        // Decided at compile time: delete takes the single argument N, the other two take FROM and
        // TO in that order.
        if constexpr (kKind == Kind::Delete) {
            AddCategoryArgument(app, "N", from, "the category");
        } else {
            AddCategoryArgument(app, "FROM", from, "the category whose words go");
            AddCategoryArgument(app, "TO", to, "the category they go to");
        }
    }
};

// Shared body of move, combine and delete. The record has to be loaded before the name of slot
// `from` can be looked up, and that name goes to the category function along with the numbers.
template <Kind kKind>
int Words(Context& ctx, const WordsArguments<kKind>& args) {
    if (!ctx.LoadRecord()) {
        return 1;
    }
    ConfirmedPrompter prompter(ctx.out);
    // The From box shows the selected slot's name, as the dialog has it after a selection.
    const std::string editText = ctx.state.GetStartupInfo()->Text(rec::categoryName, args.from);
    CategoryOutcome outcome = CategoryOutcome::Ignored;
    // kKind is fixed for each instance, so one and the same case runs every time that instance is
    // called.
    switch (kKind) {
        case Kind::Move:
            outcome = MoveCategory(ctx.state, prompter, args.from, args.to, editText);
            break;
        case Kind::Combine:
            outcome = CombineCategories(ctx.state, prompter, args.from, args.to, editText);
            break;
        case Kind::Delete:
            outcome = DeleteCategory(ctx.state, prompter, args.from, editText);
            break;
    }
    if (outcome == CategoryOutcome::Ignored) {
        return ctx.Fail(IgnoredText());
    }
    return ExitFor(outcome);
}

struct ResetOptions {
    UserOption user;
    std::optional<int> level;
    void Declare(CLI::App& app) {
        // The user and the level are both required, so ResetStatus can dereference them without a
        // test.
        user.Declare(app, true);
        AddNumber(app, "--level", level, 1, 2, "1: every word Neutral; 2: every word Successful")
            ->required();
    }
};

int ResetStatus(Context& ctx, const ResetOptions& options) {
    if (!ctx.LoadRecord()) {
        return 1;
    }
    ConfirmedPrompter prompter(ctx.out);
    // The level can only be 1 or 2 after parsing, so the cast to unsigned keeps its value. The
    // bool result becomes exit code 0 or 1.
    return ResetUserStatus(ctx.state, prompter, *options.user.user,
                           static_cast<unsigned>(*options.level))
               ? 0
               : 1;
}

// The lambdas fix the `rename` flag so that new and rename share one function and one options
// type. Every command here is registered as Changes, since each may write to the installation's
// files; a command added here that writes needs the same, so that the lock is taken first.
const Registrar kRegistrar{
    Define<NameArguments>("category", "new", "name the free category slot N", Access::Changes,
                          [](Context& ctx, const NameArguments& a) { return Name(ctx, a, false); }),
    Define<NameArguments>("category", "rename", "rename the category in slot N", Access::Changes,
                          [](Context& ctx, const NameArguments& a) { return Name(ctx, a, true); }),
    Define<WordsArguments<Kind::Move>>("category", "move", "give category FROM the free number TO",
                                       Access::Changes, &Words<Kind::Move>),
    Define<WordsArguments<Kind::Combine>>("category", "combine",
                                          "put the words of FROM into TO, free FROM",
                                          Access::Changes, &Words<Kind::Combine>),
    Define<WordsArguments<Kind::Delete>>("category", "delete",
                                         "remove the words of category N and free it",
                                         Access::Changes, &Words<Kind::Delete>),
    Define<ResetOptions>("", "reset-status",
                         "set the learner's status of every word to Neutral (1) or Successful (2)",
                         Access::Changes, &ResetStatus),
};

}  // namespace
}  // namespace tavimo::admin
