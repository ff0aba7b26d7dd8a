// scrappad show, scrappad add, scrappad copy: a learner's two scrap pad pages.
#include <CLI/CLI.hpp>
#include <ostream>
#include <string>

#include "AdminCommand.h"
#include "documents/PageCopyRules.h"
#include "documents/ScrapPadFiles.h"
#include "strings/DocumentStrings.h"

namespace tavimo::admin {
namespace {

// Shows, extends and fills a learner's scrap pad pages. Each command loads the record and applies
// --user before it reads a page, since the page's path depends on both. Adding either appends to
// the file or stores the whole page again, depending on the page and on whether it has a file.
// Copying takes words from page 1, chosen by whether the dictionary holds them, and stores page 2
// once at the end.
struct PageOptions {
    UserOption user;
    std::optional<int> page;
    void Declare(CLI::App& app, const std::string& pageHelp) {
        user.Declare(app);
        AddNumber(app, "--page", page, 1, 2, pageHelp);
    }
};

// Hides the base's Declare, which also needs a help text, behind one that takes only the app. The
// wording differs because leaving out --page means both pages here, but page 1 for add.
struct ShowOptions : PageOptions {
    void Declare(CLI::App& app) { PageOptions::Declare(app, "only this page, 1 or 2"); }
};

struct AddOptions : PageOptions {
    WordArguments words;
    void Declare(CLI::App& app) {
        PageOptions::Declare(app, "the page, 1 (default) or 2");
        words.Declare(app);
    }
};

struct CopyOptions {
    UserOption user;
    bool found = false;
    bool missing = false;
    void Declare(CLI::App& app) {
        user.Declare(app);
        CLI::Option* f = app.add_flag("--found", found, "copy the words the dictionary holds");
        // The exclusion makes the parser refuse both flags together. Having neither is not caught
        // there, so ScrapPadCopy checks for it.
        app.add_flag("--missing", missing, "copy the words the dictionary lacks")->excludes(f);
    }
};

int ScrapPadShow(Context& ctx, const ShowOptions& options) {
    if (!ctx.LoadRecord()) {
        return 1;
    }
    const int user = ctx.UseUser(options.user.user);
    const std::optional<int>& page = options.page;
    // A page that cannot be loaded does not end the loop, so the other page is still printed. The
    // failure is remembered for the exit code.
    bool missing = false;
    for (int p = pad_page::kPage1; p <= pad_page::kPage2; ++p) {
        if (page && *page != p) {
            continue;
        }
        const PadPage loaded = LoadScrapPadPage(ctx.state, user, p);
        // The heading appears only when both pages are shown. With --page the output is the page's
        // text alone.
        if (!page) {
            ctx.out << "[page " << p << "]\n";
        }
        if (loaded.status == PadLoad::Loaded) {
            std::string text = ForTerminal(loaded.text);
            if (!text.empty() && text.back() != '\n') {
                text += '\n';
            }
            ctx.out << text;
        } else {
            missing = true;
            ctx.err << "tavimo-admin: "
                    << (loaded.status == PadLoad::TooLarge ? "page file too large: " : "no page: ")
                    << ScrapPadPath(ctx.state, user, p).string() << '\n';
        }
    }
    return missing ? 1 : 0;
}

int ScrapPadAdd(Context& ctx, const AddOptions& options) {
    if (!ctx.LoadRecord()) {
        return 1;
    }
    const int user = ctx.UseUser(options.user.user);
    const int page = options.page.value_or(pad_page::kPage1);
    const std::vector<std::string> words = ctx.Words(options.words.words);
    if (words.empty()) {
        return ctx.Fail("tavimo-admin: scrappad add needs WORD... or -");
    }
    // All words are checked before the first is written, so one bad word leaves the page as it
    // was.
    for (const std::string& w : words) {
        // The length 3 is given because a view made from the bare literal would end at the NUL. A
        // line break or NUL inside a word would break the rule of one word a line.
        if (w.empty() || w.size() > kMaxPadLineText ||
            w.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos) {
            return ctx.Fail("tavimo-admin: not a pad line (1 to 38 characters): " + ForTerminal(w));
        }
    }
    // Page 1 with a file takes the lines the bee and browse append to a closed pad; a page
    // without a file is made the way the pad window stores it.
    const PadPage old = LoadScrapPadPage(ctx.state, user, page);
    if (old.status == PadLoad::TooLarge) {
        return ctx.Fail("tavimo-admin: page file too large");
    }
    if (page == pad_page::kPage1 && old.status == PadLoad::Loaded) {
        for (const std::string& w : words) {
            if (!AppendToScrapPadFile(ctx.state, user, w)) {
                return ctx.Fail(LoadMessageText(ids::kNoScrapPad));
            }
        }
    } else {
        // Starts from the text already loaded, because StoreScrapPadPage is given the whole page.
        // Starting with an empty string would lose the lines page 2 already holds.
        std::string text = old.text;
        for (const std::string& w : words) {
            text += ScrapPadFileLine(w);
        }
        if (!StoreScrapPadPage(ctx.state, user, page, text)) {
            return ctx.Fail(LoadMessageText(ids::kNoScrapPad));
        }
    }
    ctx.out << "added " << words.size() << " to page " << page << ": "
            << ScrapPadPath(ctx.state, user, page).string() << '\n';
    return 0;
}

int ScrapPadCopy(Context& ctx, const CopyOptions& options) {
    const bool found = options.found;
    // Checked before the record is loaded, so a wrong command line is reported as such whatever
    // state the installation is in.
    if (!found && !options.missing) {
        return ctx.UsageError("tavimo-admin: scrappad copy needs --found or --missing");
    }
    if (!ctx.LoadRecord()) {
        return 1;
    }
    const int user = ctx.UseUser(options.user.user);
    const PadPage page1 = LoadScrapPadPage(ctx.state, user, pad_page::kPage1);
    const PadPage page2 = LoadScrapPadPage(ctx.state, user, pad_page::kPage2);
    // A page 2 that is too large stops the copy here, since its text would otherwise be replaced
    // by an incomplete one. A missing page 2 is no error: it is made when the result is stored.
    if (page2.status == PadLoad::TooLarge) {
        return ctx.Fail("tavimo-admin: page file too large");
    }
    TextWindowContent target;
    target.text = page2.text;
    // Caret and selection all stand at the end of the text, so nothing is selected and the caret
    // follows the last existing character.
    target.caret = target.selectionStart = target.selectionEnd = target.text.size();
    ConsolePrompter prompter(ctx.err, Answer::Ok);
    // Passing found alone is enough: once the checks above are passed, false can only mean
    // --missing. The new text stays in target until it is stored below.
    const CopyResult result = CopyPage1Words(ctx.state, page1.text, target, found, prompter);
    if (result.outcome == CopyOutcome::NoDictionary) {
        return ctx.Fail("tavimo-admin: the dictionary cannot be opened");
    }
    if (result.outcome != CopyOutcome::Done) {
        return 1;
    }
    // With nothing copied the store is skipped, so page 2 is not rewritten, nor created if it was
    // missing. The command still succeeds and prints a count of 0.
    if (result.copied > 0 && !StoreScrapPadPage(ctx.state, user, pad_page::kPage2, target.text)) {
        return ctx.Fail(LoadMessageText(ids::kNoScrapPad));
    }
    ctx.out << "copied " << result.copied << " to page 2\n";
    return 0;
}

// Show only reads, while add and copy are declared as Access::Changes because they write page
// files.
const Registrar kRegistrar{
    Define<ShowOptions>("scrappad", "show", "print the learner's scrap pad pages", Access::Reads,
                        &ScrapPadShow),
    Define<AddOptions>("scrappad", "add", "add \" WORD\" lines to a page (page 1 by default)",
                       Access::Changes, &ScrapPadAdd),
    Define<CopyOptions>("scrappad", "copy",
                        "copy the page 1 words the dictionary holds or lacks to page 2",
                        Access::Changes, &ScrapPadCopy),
};

}  // namespace
}  // namespace tavimo::admin
