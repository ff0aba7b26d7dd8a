// import list, import PACKAGE: the import wizard's choices as options, printing the program's
// messages. The command itself is the confirmation the wizard's Start asks for.
#include <algorithm>
#include <ostream>
#include <string>

#include "AdminCommand.h"
#include "settings/StartupInfoFile.h"
#include "text/CodePage1252.h"
#include "transfer/ImportWizard.h"

namespace tavimo::admin {
namespace {

// Prints every message on standard output, answers every question with Yes.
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

// Keeps the messages of reading a package's configuration, to print them beside its name.
class CollectingPrompter final : public Prompter {
  public:
    void Inform(std::string_view text, std::string_view, MessageIcon) override {
        messages += (messages.empty() ? "" : "; ") + ForTerminal(text);
    }
    Answer Ask(std::string_view, std::string_view, MessageButtons, MessageIcon) override {
        return Answer::No;
    }
    std::string messages;
};

int List(Context& ctx) {
    if (!ctx.args.empty()) {
        return ctx.Fail("usage: tavimo-admin import list");
    }
    if (!ctx.LoadRecord()) {
        return 1;
    }
    ConfirmedPrompter prompter(ctx.out);
    for (const std::string& name : ListImportPackages(ctx.state, prompter)) {
        ImportWizardState wizard;
        wizard.Reset();
        SelectPackage(ctx.state, wizard, name);
        CollectingPrompter messages;
        const PackageConfigRead read = ReadPackageCategoryName(wizard, messages);
        ctx.out << ForTerminal(name) << '\t';
        if (read == PackageConfigRead::Ok) {
            ctx.out << ForTerminal(wizard.packageCategoryName);
        }
        if (!messages.messages.empty()) {
            ctx.out << (read == PackageConfigRead::Ok ? " " : "") << '(' << messages.messages
                    << ')';
        }
        ctx.out << '\n';
    }
    return 0;
}

// "yes" or "no" for --NAME; `fallback` when absent; nothing (failure printed) otherwise.
std::optional<bool> YesNoOption(Context& ctx, std::string_view name, bool fallback) {
    const auto text = ctx.TakeOption(name);
    if (!text) {
        return fallback;
    }
    if (*text == "yes" || *text == "no") {
        return *text == "yes";
    }
    ctx.Fail("tavimo-admin: " + std::string(name) + " needs yes or no");
    return std::nullopt;
}

int Import(Context& ctx) {
    bool bad = false;
    const auto destination = ctx.TakeIntOption("--destination", 0, 63, bad);
    if (bad) {
        return 1;
    }
    const auto move = YesNoOption(ctx, "--move", true);
    const auto overwrite = YesNoOption(ctx, "--overwrite", true);
    if (!move || !overwrite) {
        return 1;
    }
    if (!destination || ctx.args.size() != 1) {
        return ctx.Fail(
            "usage: tavimo-admin import PACKAGE --destination C [--move yes|no] "
            "[--overwrite yes|no]");
    }
    if (!ctx.LoadRecord()) {
        return 1;
    }
    ConfirmedPrompter prompter(ctx.out);
    const std::string package = Utf8ToCp1252(ctx.args[0]);
    const auto packages = ListImportPackages(ctx.state, prompter);
    if (std::find(packages.begin(), packages.end(), package) == packages.end()) {
        return ctx.Fail("tavimo-admin: there is no import package " + ctx.args[0]);
    }
    ImportWizardState wizard;
    wizard.Reset();
    SelectPackage(ctx.state, wizard, package);
    if (ReadPackageCategoryName(wizard, prompter) != PackageConfigRead::Ok) {
        return 1;
    }
    SelectDestination(ctx.state, wizard, *destination);
    wizard.moveExisting = *move;
    wizard.overwriteSounds = *overwrite;
    StdRandom random = ctx.seed ? StdRandom(*ctx.seed) : StdRandom();
    const ImportStartOutcome outcome = StartImport(ctx.state, prompter, random, wizard);
    if (outcome.renamed) {
        ctx.out << "Category " << wizard.destination << ": "
                << ForTerminal(
                       ctx.state.GetStartupInfo()->Text(rec::categoryName, wizard.destination))
                << '\n';
    }
    return outcome.started && !outcome.saveFailed ? 0 : 1;
}

// "import list" comes first: the one-word "import" would otherwise take "list" as a package.
const Registrar kRegistrar{
    {"import", "list", "import list            the import packages and their category names", false,
     &List},
    {"", "import",
     "import PACKAGE --destination C [--move yes|no] [--overwrite yes|no]  import a package's "
     "words and recordings into category C",
     true, &Import},
};

}  // namespace
}  // namespace tavimo::admin
