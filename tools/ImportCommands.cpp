// import list, import PACKAGE: the import wizard's choices as options, printing the program's
// messages. The command itself is the confirmation the wizard's Start asks for.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <ostream>
#include <string>

#include "AdminCommand.h"
#include "app/FileSafety.h"
#include "settings/StartupInfoFile.h"
#include "text/CodePage1252.h"
#include "transfer/ImportWizard.h"

namespace tavimo::admin {
namespace {

// Keeps the messages of reading a package's configuration, to print them beside its name.
class CollectingPrompter final : public Prompter {
  public:
    // Joins the messages with "; " so that they fit on the package's line: "A" and then "B" become
    // "A; B". The caption is left out, and ForTerminal is applied here, so the collected text is
    // ready to print.
    void Inform(std::string_view text, std::string_view, MessageIcon) override {
        messages += (messages.empty() ? "" : "; ") + ForTerminal(text);
    }
    // Nobody is asked while a package is being listed, so a question gets No.
    Answer Ask(std::string_view, std::string_view, MessageButtons, MessageIcon) override {
        return Answer::No;
    }
    std::string messages;
};

// Prints one line for each package: its name, a tab, the category name if it could be read, and
// the messages in brackets. A package whose configuration cannot be read still gets its line and
// does not change the exit code, which is 1 only when the record does not load.
int List(Context& ctx) {
    if (!ctx.LoadRecord()) {
        return 1;
    }
    // Serves the search for packages only. Messages about a single package go to its own
    // CollectingPrompter below.
    ConfirmedPrompter prompter(ctx.out);
    for (const std::string& name : ListImportPackages(ctx.state, prompter)) {
        // The wizard state and the collector are new for each package, so neither a category name
        // nor a message carries over to the next line.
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
            // The space is needed only after a printed category name: "PKG, tab, Birds (message)"
            // against "PKG, tab, (message)".
            ctx.out << (read == PackageConfigRead::Ok ? " " : "") << '(' << messages.messages
                    << ')';
        }
        ctx.out << '\n';
    }
    return 0;
}

// The optional members tell an option that was left out from one that was given. This matters for
// the destination, where 0 is a valid category.
struct ImportOptions {
    std::string package;
    std::optional<int> destination;
    std::optional<std::string> move;
    std::optional<std::string> overwrite;
    void Declare(CLI::App& app) {
        // Not required while the command line is read: "import list" goes through here too.
        app.add_option("PACKAGE", package, "the package's folder name in importdr");
        AddNumber(app, "--destination", destination, 0, 63,
                  "the category the words go to, 0 to 63");
        AddChoice(app, "--move", move, {"yes", "no"},
                  "move words the dictionary has into the category (default: yes)");
        AddChoice(app, "--overwrite", overwrite, {"yes", "no"},
                  "replace recordings the installation has (default: yes)");
    }
};

// Checks the arguments, the package name and the package's configuration in that order, and calls
// StartImport only when all three hold. A failure on the way returns before the import begins.
int Import(Context& ctx, const ImportOptions& options) {
    // Tests whether a destination was given, not its value, so --destination 0 passes.
    if (options.package.empty() || !options.destination) {
        return ctx.UsageError(
            "tavimo-admin: import needs PACKAGE and --destination C (see tavimo-admin import "
            "--help)");
    }
    if (!ctx.LoadRecord()) {
        return 1;
    }
    ConfirmedPrompter prompter(ctx.out);
    // The comparison with the listed names uses the code page 1252 form. The text as typed is kept
    // for the folder path and the error message.
    const std::string package = Utf8ToCp1252(options.package);
    const auto packages = ListImportPackages(ctx.state, prompter);
    if (std::find(packages.begin(), packages.end(), package) == packages.end()) {
        // A package folder that is a link is passed over by the list: say so.
        const auto folder = ImportFolder(ctx.state) / options.package;
        // The link is looked for only when the name has no slash. Something like "a/b" is a path,
        // not a folder name in the import folder, and gets the plain "no import package" message.
        if (const auto link = LinkOnPath(folder);
            link && options.package.find('/') == std::string::npos) {
            return ctx.Fail(FolderLinkText(*link));
        }
        return ctx.Fail("tavimo-admin: there is no import package " + options.package);
    }
    ImportWizardState wizard;
    wizard.Reset();
    SelectPackage(ctx.state, wizard, package);
    // The prompter was handed over for the messages of the read, so the command adds none of its
    // own and just ends with 1.
    if (ReadPackageCategoryName(wizard, prompter) != PackageConfigRead::Ok) {
        return 1;
    }
    SelectDestination(ctx.state, wizard, *options.destination);
    // An option left out compares unequal to "no", which makes yes the default for this setting
    // and the next.
    wizard.moveExisting = options.move != "no";
    wizard.overwriteSounds = options.overwrite != "no";
    // With a seed in the context the random source starts from it, so its sequence can be
    // repeated; without one it starts by its own default.
    StdRandom random = ctx.seed ? StdRandom(*ctx.seed) : StdRandom();
    const ImportStartOutcome outcome = StartImport(ctx.state, prompter, random, wizard);
    // Printed ahead of the failure checks, so a category name that did change is shown even when
    // the command then ends with an error.
    if (outcome.renamed) {
        ctx.out << "Category " << wizard.destination << ": "
                << ForTerminal(
                       ctx.state.GetStartupInfo()->Text(rec::categoryName, wizard.destination))
                << '\n';
    }
    // The checks run from the most specific to the least: a failure text from the import itself
    // wins over the general message for an import that did not start, and a name that could not be
    // saved is reported last.
    if (!outcome.failure.empty()) {
        return ctx.Fail("tavimo-admin: import failed: " + outcome.failure);
    }
    if (!outcome.started) {
        return ctx.Fail("tavimo-admin: import failed: the dictionaries could not be opened");
    }
    if (outcome.saveFailed) {
        return ctx.Fail("tavimo-admin: import failed: the category name could not be saved");
    }
    return 0;
}

// "import list" comes first: the one-word "import" would otherwise take "list" as a package.
const Registrar kRegistrar{
    Define("import", "list", "the import packages and their category names", Access::Reads, &List),
    Define<ImportOptions>("", "import",
                          "import a package's words and recordings into category C (the "
                          "dictionary, the category's name and the recordings change)",
                          Access::Changes, &Import),
};

}  // namespace
}  // namespace tavimo::admin
