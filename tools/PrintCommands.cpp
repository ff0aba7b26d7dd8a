// print text|report|scrappad ... --pdf OUT: a text list, a report or a scrap pad page printed
// with the windows' page layout into a PDF file, through the print module (Qt's printer on the
// offscreen platform), which is loaded only for these commands.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>

#include "AdminCommand.h"
#include "ModuleLoader.h"
#include "SystemClock.h"
#include "documents/ScrapPadFiles.h"
#include "documents/TextListFile.h"
#include "reports/DictionaryReport.h"
#include "reports/HistoryReport.h"
#include "reports/ListReport.h"
#include "strings/StringTable.h"

namespace tavimo::admin {
namespace {

// A text of the program (code page 1252) as the print module takes it.
std::string Utf8(const std::string& cp1252) {
    return DecodeTextList(cp1252).utf8;
}

// Prints `texts` into the --pdf file and reports the sheets.
int PrintToPdf(Context& ctx, const std::string& pdf, PrintLayout layout,
               const std::vector<std::string>& texts) {
    ModuleObject<PdfPrinter> printer = NewPdfPrinter();
    if (!printer.object) {
        return ctx.Fail(printer.message);
    }
    const int sheets = printer.object->Print(pdf, layout, texts);
    if (sheets <= 0) {
        return ctx.Fail("tavimo-admin: cannot print to " + pdf);
    }
    ctx.out << "sheets printed: " << sheets << '\n';
    return 0;
}

// The --pdf option, required.
std::optional<std::string> TakePdf(Context& ctx) {
    auto pdf = ctx.TakeOption("--pdf");
    if (!pdf || pdf->empty()) {
        ctx.Fail("tavimo-admin: print needs --pdf OUT");
        return std::nullopt;
    }
    return pdf;
}

int PrintText(Context& ctx) {
    const auto pdf = TakePdf(ctx);
    if (!pdf) {
        return 1;
    }
    if (ctx.args.size() != 1) {
        return ctx.Fail("tavimo-admin: print text takes one FILE");
    }
    std::error_code ec;
    std::ifstream file(ctx.args[0], std::ios::binary);
    if (!std::filesystem::is_regular_file(ctx.args[0], ec) || !file) {
        return ctx.Fail("tavimo-admin: cannot read " + ctx.args[0]);
    }
    const std::string bytes((std::istreambuf_iterator<char>(file)), {});
    return PrintToPdf(ctx, *pdf, PrintLayout::TextList, {Utf8(bytes)});
}

int PrintReport(Context& ctx) {
    const auto pdf = TakePdf(ctx);
    if (!pdf || !ctx.LoadRecord() || !ctx.TakeUserOption()) {
        return 1;
    }
    if (ctx.args.size() != 1) {
        return ctx.Fail("tavimo-admin: print report takes one NAME");
    }
    SystemClock clock;
    AppState& state = ctx.state;
    const std::string& name = ctx.args[0];
    std::vector<std::string> texts;
    int messageId = 0;
    if (name == "history") {
        texts.push_back(BuildHistoryReport(state, state.GetCurrentUser(), clock));
    } else if (name == "history-all") {
        for (int slot = 0; slot < 10; ++slot) {
            texts.push_back(BuildHistoryReport(state, slot, clock));
        }
    } else if (name == "last-list" || name == "last-list-attempts" || name == "last-text" ||
               name == "last-text-attempts") {
        texts.push_back(
            BuildLastListReport(state, name.starts_with("last-text"), name.ends_with("-attempts")));
    } else if (name == "dictionary" || name == "status") {
        DictionaryReport report = BuildDictionaryReport(state, clock, name == "status");
        texts.push_back(std::move(report.text));
        messageId = report.messageId;
    } else {
        return ctx.Fail("tavimo-admin: unknown report " + name);
    }
    std::vector<std::string> pages;
    for (const std::string& text : texts) {
        pages.push_back(Utf8(text));
    }
    const int result = PrintToPdf(ctx, *pdf, PrintLayout::Reports, pages);
    if (result == 0 && messageId != 0) {
        return ctx.Fail(ForTerminal(LoadString(messageId)));
    }
    return result;
}

int PrintScrapPad(Context& ctx) {
    const auto pdf = TakePdf(ctx);
    if (!pdf || !ctx.LoadRecord()) {
        return 1;
    }
    const auto user = ctx.TakeUserOption();
    bool bad = false;
    const auto page = ctx.TakeIntOption("--page", 1, 2, bad);
    if (!user || bad) {
        return 1;
    }
    if (!ctx.args.empty()) {
        return ctx.Fail("tavimo-admin: print scrappad takes no words");
    }
    const int pageNumber = page.value_or(pad_page::kPage1);
    const PadPage loaded = LoadScrapPadPage(ctx.state, *user, pageNumber);
    if (loaded.status != PadLoad::Loaded) {
        return ctx.Fail("tavimo-admin: no page: " +
                        ScrapPadPath(ctx.state, *user, pageNumber).string());
    }
    return PrintToPdf(ctx, *pdf, PrintLayout::ScrapPad, {Utf8(loaded.text)});
}

const Registrar kRegistrar{
    {"print", "text", "print text FILE --pdf OUT             a text list as its window prints it",
     false, &PrintText},
    {"print", "report",
     "print report NAME [--user N] --pdf OUT a report (NAME as for report) as its window prints it",
     false, &PrintReport},
    {"print", "scrappad",
     "print scrappad [--user N] [--page 1|2] --pdf OUT  a scrap pad page as the pad prints it",
     false, &PrintScrapPad},
};

}  // namespace
}  // namespace tavimo::admin
