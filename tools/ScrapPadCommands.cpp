// scrappad show, scrappad add, scrappad copy: a learner's two scrap pad pages.
#include <ostream>
#include <string>

#include "AdminCommand.h"
#include "documents/PageCopyRules.h"
#include "documents/ScrapPadFiles.h"
#include "strings/DocumentStrings.h"

namespace tavimo::admin {
namespace {

// The --page option: 1 or 2, or nothing for both pages (`both` allowed) or page 1.
std::optional<int> TakePage(Context& ctx, bool bothAllowed, bool& error) {
    const auto page = ctx.TakeIntOption("--page", 1, 2, error);
    if (error) {
        return std::nullopt;
    }
    if (!page && !bothAllowed) {
        return pad_page::kPage1;
    }
    return page;
}

int ScrapPadShow(Context& ctx) {
    if (!ctx.LoadRecord()) {
        return 1;
    }
    const auto user = ctx.TakeUserOption();
    bool bad = false;
    const auto page = TakePage(ctx, true, bad);
    if (!user || bad) {
        return 1;
    }
    if (!ctx.args.empty()) {
        return ctx.Fail("tavimo-admin: scrappad show takes no words");
    }
    bool missing = false;
    for (int p = pad_page::kPage1; p <= pad_page::kPage2; ++p) {
        if (page && *page != p) {
            continue;
        }
        const PadPage loaded = LoadScrapPadPage(ctx.state, *user, p);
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
                    << ScrapPadPath(ctx.state, *user, p).string() << '\n';
        }
    }
    return missing ? 1 : 0;
}

int ScrapPadAdd(Context& ctx) {
    if (!ctx.LoadRecord()) {
        return 1;
    }
    const auto user = ctx.TakeUserOption();
    bool bad = false;
    const auto page = TakePage(ctx, false, bad);
    if (!user || bad) {
        return 1;
    }
    const std::vector<std::string> words = ctx.Words();
    if (words.empty()) {
        return ctx.Fail("tavimo-admin: scrappad add needs WORD... or -");
    }
    for (const std::string& w : words) {
        if (w.empty() || w.size() > kMaxPadLineText ||
            w.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos) {
            return ctx.Fail("tavimo-admin: not a pad line (1 to 38 characters): " + ForTerminal(w));
        }
    }
    // Page 1 with a file takes the lines the bee and browse append to a closed pad; a page
    // without a file is made the way the pad window stores it.
    const PadPage old = LoadScrapPadPage(ctx.state, *user, *page);
    if (old.status == PadLoad::TooLarge) {
        return ctx.Fail("tavimo-admin: page file too large");
    }
    if (*page == pad_page::kPage1 && old.status == PadLoad::Loaded) {
        for (const std::string& w : words) {
            if (!AppendToScrapPadFile(ctx.state, *user, w)) {
                return ctx.Fail(LoadMessageText(ids::kNoScrapPad));
            }
        }
    } else {
        std::string text = old.text;
        for (const std::string& w : words) {
            text += ScrapPadFileLine(w);
        }
        if (!StoreScrapPadPage(ctx.state, *user, *page, text)) {
            return ctx.Fail(LoadMessageText(ids::kNoScrapPad));
        }
    }
    ctx.out << "added " << words.size() << " to page " << *page << ": "
            << ScrapPadPath(ctx.state, *user, *page).string() << '\n';
    return 0;
}

int ScrapPadCopy(Context& ctx) {
    if (!ctx.LoadRecord()) {
        return 1;
    }
    const auto user = ctx.TakeUserOption();
    if (!user) {
        return 1;
    }
    const bool found = ctx.TakeFlag("--found");
    const bool missing = ctx.TakeFlag("--missing");
    if (found == missing || !ctx.args.empty()) {
        return ctx.Fail("tavimo-admin: scrappad copy needs --found or --missing");
    }
    const PadPage page1 = LoadScrapPadPage(ctx.state, *user, pad_page::kPage1);
    const PadPage page2 = LoadScrapPadPage(ctx.state, *user, pad_page::kPage2);
    if (page2.status == PadLoad::TooLarge) {
        return ctx.Fail("tavimo-admin: page file too large");
    }
    TextWindowContent target;
    target.text = page2.text;
    target.caret = target.selectionStart = target.selectionEnd = target.text.size();
    ConsolePrompter prompter(ctx.err, Answer::Ok);
    const CopyResult result = CopyPage1Words(ctx.state, page1.text, target, found, prompter);
    if (result.outcome == CopyOutcome::NoDictionary) {
        return ctx.Fail("tavimo-admin: the dictionary cannot be opened");
    }
    if (result.outcome != CopyOutcome::Done) {
        return 1;
    }
    if (result.copied > 0 && !StoreScrapPadPage(ctx.state, *user, pad_page::kPage2, target.text)) {
        return ctx.Fail(LoadMessageText(ids::kNoScrapPad));
    }
    ctx.out << "copied " << result.copied << " to page 2\n";
    return 0;
}

const Registrar kRegistrar{
    {"scrappad", "show",
     "scrappad show [--user N] [--page 1|2]   print the learner's scrap pad pages", false,
     &ScrapPadShow},
    {"scrappad", "add",
     "scrappad add [--user N] [--page 1|2] WORD...|-   add \" WORD\" lines to a page (page 1 "
     "by default)",
     true, &ScrapPadAdd},
    {"scrappad", "copy",
     "scrappad copy [--user N] --found|--missing   copy page 1 words the dictionary holds or "
     "lacks to page 2",
     true, &ScrapPadCopy},
};

}  // namespace
}  // namespace tavimo::admin
