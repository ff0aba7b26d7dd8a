// category new|rename|move|combine|delete, reset-status: the category setup and the word status
// reset without their Yes/No questions, printing the program's messages.
#include <ostream>
#include <string>

#include "AdminCommand.h"
#include "dictionary/Categories.h"
#include "dictionary/StatusReset.h"
#include "text/CodePage1252.h"
#include "text/FixedText.h"

namespace tavimo::admin {
namespace {

// Prints every message on standard output and answers every question with Yes without
// printing it: the command itself is the user's confirmation.
class ConfirmedPrompter final : public Prompter {
  public:
    explicit ConfirmedPrompter(std::ostream& out) : m_out(out) {}
    void Inform(std::string_view text, std::string_view, MessageIcon) override {
        m_out << ForTerminal(text) << '\n';
    }
    Answer Ask(std::string_view, std::string_view, MessageButtons, MessageIcon) override {
        return Answer::Yes;
    }

  private:
    std::ostream& m_out;
};

// A category number argument 0..63; nullopt (with the failure printed) otherwise.
std::optional<int> CategoryArg(Context& ctx, std::size_t index) {
    if (index >= ctx.args.size()) {
        ctx.Fail("tavimo-admin: a category number from 0 to 63 is missing");
        return std::nullopt;
    }
    const std::string& text = ctx.args[index];
    const bool digits = !text.empty() && text.size() <= 2 &&
                        text.find_first_not_of("0123456789") == std::string::npos;
    const int value = digits ? TextToNumber(text) : -1;
    if (value < 0 || value > 63) {
        ctx.Fail("tavimo-admin: a category number from 0 to 63 is needed, not " + text);
        return std::nullopt;
    }
    return value;
}

int ExitFor(CategoryOutcome outcome) {
    return outcome == CategoryOutcome::Changed ? 0 : 1;
}

std::string IgnoredText() {
    return "tavimo-admin: nothing done for this selection";
}

int Name(Context& ctx, bool rename) {
    const auto slot = CategoryArg(ctx, 0);
    if (!slot) {
        return 1;
    }
    if (ctx.args.size() < 2) {
        return ctx.Fail("tavimo-admin: the category name is missing");
    }
    std::string name;
    for (std::size_t i = 1; i < ctx.args.size(); ++i) {
        name += (i > 1 ? " " : "") + ctx.args[i];
    }
    if (!ctx.LoadRecord()) {
        return 1;
    }
    ConfirmedPrompter prompter(ctx.out);
    const std::string text = Utf8ToCp1252(name);
    const CategoryOutcome outcome = rename ? RenameCategory(ctx.state, prompter, *slot, text)
                                           : NewCategory(ctx.state, prompter, *slot, text);
    if (outcome == CategoryOutcome::Ignored) {
        return ctx.Fail(IgnoredText());
    }
    return ExitFor(outcome);
}

int New(Context& ctx) {
    return Name(ctx, false);
}
int Rename(Context& ctx) {
    return Name(ctx, true);
}

enum class Kind { Move, Combine, Delete };

int Words(Context& ctx, Kind kind) {
    const auto from = CategoryArg(ctx, 0);
    if (!from) {
        return 1;
    }
    std::optional<int> to = 0;
    if (kind != Kind::Delete) {
        to = CategoryArg(ctx, 1);
        if (!to) {
            return 1;
        }
    }
    if (ctx.args.size() != (kind == Kind::Delete ? 1u : 2u)) {
        return ctx.Fail("tavimo-admin: too many arguments");
    }
    if (!ctx.LoadRecord()) {
        return 1;
    }
    ConfirmedPrompter prompter(ctx.out);
    // The From box shows the selected slot's name, as the dialog has it after a selection.
    const std::string editText = ctx.state.GetStartupInfo()->Text(rec::categoryName, *from);
    CategoryOutcome outcome = CategoryOutcome::Ignored;
    switch (kind) {
        case Kind::Move:
            outcome = MoveCategory(ctx.state, prompter, *from, *to, editText);
            break;
        case Kind::Combine:
            outcome = CombineCategories(ctx.state, prompter, *from, *to, editText);
            break;
        case Kind::Delete:
            outcome = DeleteCategory(ctx.state, prompter, *from, editText);
            break;
    }
    if (outcome == CategoryOutcome::Ignored) {
        return ctx.Fail(IgnoredText());
    }
    return ExitFor(outcome);
}

int Move(Context& ctx) {
    return Words(ctx, Kind::Move);
}
int Combine(Context& ctx) {
    return Words(ctx, Kind::Combine);
}
int Delete(Context& ctx) {
    return Words(ctx, Kind::Delete);
}

int ResetStatus(Context& ctx) {
    bool bad = false;
    const auto user = ctx.TakeIntOption("--user", 0, 9, bad);
    const auto level = ctx.TakeIntOption("--level", 1, 2, bad);
    if (bad) {
        return 1;
    }
    if (!user || !level || !ctx.args.empty()) {
        return ctx.Fail("usage: tavimo-admin reset-status --user N --level 1|2");
    }
    if (!ctx.LoadRecord()) {
        return 1;
    }
    ConfirmedPrompter prompter(ctx.out);
    return ResetUserStatus(ctx.state, prompter, *user, static_cast<unsigned>(*level)) ? 0 : 1;
}

const Registrar kRegistrar{
    {"category", "new", "category new N NAME    name the free category slot N", true, &New},
    {"category", "rename", "category rename N NAME rename the category in slot N", true, &Rename},
    {"category", "move", "category move FROM TO  give category FROM the free number TO", true,
     &Move},
    {"category", "combine", "category combine FROM TO  put the words of FROM into TO, free FROM",
     true, &Combine},
    {"category", "delete", "category delete N     remove the words of category N and free it", true,
     &Delete},
    {"", "reset-status",
     "reset-status --user N --level 1|2  set user N's status of every word to Neutral (1) or "
     "Successful (2)",
     true, &ResetStatus},
};

}  // namespace
}  // namespace tavimo::admin
