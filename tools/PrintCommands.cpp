// print text|report|scrappad ... --pdf OUT: a text list, a report or a scrap pad page printed
// with the windows' page layout into a PDF file, through the print module (Qt's printer on the
// offscreen platform), which is loaded only for these commands.
#include <CLI/CLI.hpp>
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
    // The printer comes from a module loaded at this point, so a module that cannot be loaded
    // shows up as an empty object with a message and not as a failed program start.
    ModuleObject<PdfPrinter> printer = NewPdfPrinter();
    if (!printer.object) {
        return ctx.Fail(printer.message);
    }
    // Each element of texts is handed over separately and the layout decides how it is set on the
    // page. A result of zero or less is a failure, so success means at least one sheet.
    const int sheets = printer.object->Print(pdf, layout, texts);
    if (sheets <= 0) {
        return ctx.Fail("tavimo-admin: cannot print to " + pdf);
    }
    ctx.out << "sheets printed: " << sheets << '\n';
    return 0;
}

// The --pdf option, required.
void AddPdf(CLI::App& app, std::string& pdf) {
    // A missing or empty file name is turned down while the command line is parsed, so the
    // handlers can rely on having a name.
    app.add_option("--pdf", pdf, "the PDF file to print into")
        ->type_name("OUT")
        ->required()
        ->check(NotEmpty("a file name"));
}

struct TextOptions {
    std::string file;
    std::string pdf;
    void Declare(CLI::App& app) {
        app.add_option("FILE", file, "the text list")->required();
        AddPdf(app, pdf);
    }
};

// Works on the file alone, without the record or a user.
int PrintText(Context& ctx, const TextOptions& options) {
    std::error_code ec;
    std::ifstream file(options.file, std::ios::binary);
    // Being able to open the path is not enough: a directory can be opened as a stream on some
    // systems, so it must also be a regular file.
    if (!std::filesystem::is_regular_file(options.file, ec) || !file) {
        return ctx.Fail("tavimo-admin: cannot read " + options.file);
    }
    // Read in binary mode, so line ends and code page 1252 bytes reach Utf8 unchanged.
    const std::string bytes((std::istreambuf_iterator<char>(file)), {});
    return PrintToPdf(ctx, options.pdf, PrintLayout::TextList, {Utf8(bytes)});
}

// The names offered here and the branches in PrintReport must be kept in step. A name added only
// here passes the parser and then ends as an unknown report.
struct ReportOptions {
    std::string name;
    UserOption user;
    std::string pdf;
    void Declare(CLI::App& app) {
        AddChoiceArgument(app, "NAME", name,
                          {"history", "history-all", "last-list", "last-list-attempts", "last-text",
                           "last-text-attempts", "dictionary", "status"},
                          "the report");
        user.Declare(app);
        AddPdf(app, pdf);
    }
};

int PrintReport(Context& ctx, const ReportOptions& options) {
    if (!ctx.LoadRecord()) {
        return 1;
    }
    // The report builders take the user from the state, so this has to come before any of them is
    // called.
    ctx.UseUser(options.user.user);
    SystemClock clock;
    AppState& state = ctx.state;
    const std::string& name = options.name;
    std::vector<std::string> texts;
    int messageId = 0;
    if (name == "history") {
        texts.push_back(BuildHistoryReport(state, state.GetCurrentUser(), clock));
    } else if (name == "history-all") {
        // Puts the ten slots, 0 to 9, into ten separate texts, which PrintToPdf prints into one
        // file.
        for (int slot = 0; slot < 10; ++slot) {
            texts.push_back(BuildHistoryReport(state, slot, clock));
        }
    } else if (name == "last-list" || name == "last-list-attempts" || name == "last-text" ||
               name == "last-text-attempts") {
        // The two flags are read from the name itself: "last-list" gives false and false,
        // "last-text-attempts" gives true and true.
        texts.push_back(
            BuildLastListReport(state, name.starts_with("last-text"), name.ends_with("-attempts")));
    } else if (name == "dictionary" || name == "status") {
        DictionaryReport report = BuildDictionaryReport(state, clock, name == "status");
        texts.push_back(std::move(report.text));
        // Kept until the printing is done, because the report's text is still worth printing when
        // it comes with a message.
        messageId = report.messageId;
    } else {
        return ctx.Fail("tavimo-admin: unknown report " + name);
    }
    std::vector<std::string> pages;
    for (const std::string& text : texts) {
        // The builders return code page 1252 while the print module takes UTF-8, so each text is
        // converted once, here.
        pages.push_back(Utf8(text));
    }
    const int result = PrintToPdf(ctx, options.pdf, PrintLayout::Reports, pages);
    // The PDF has been written by now, but the command still fails with the report's message. A
    // printing failure comes first, as it has already been reported.
    if (result == 0 && messageId != 0) {
        return ctx.Fail(ForTerminal(LoadString(messageId)));
    }
    return result;
}

struct ScrapPadOptions {
    UserOption user;
    std::optional<int> page;
    std::string pdf;
    void Declare(CLI::App& app) {
        user.Declare(app);
        AddNumber(app, "--page", page, 1, 2, "the page, 1 (default) or 2");
        AddPdf(app, pdf);
    }
};

int PrintScrapPad(Context& ctx, const ScrapPadOptions& options) {
    if (!ctx.LoadRecord()) {
        return 1;
    }
    const int user = ctx.UseUser(options.user.user);
    // Without --page the first page is printed. The parser accepts only 1 and 2.
    const int pageNumber = options.page.value_or(pad_page::kPage1);
    const PadPage loaded = LoadScrapPadPage(ctx.state, user, pageNumber);
    // Any status but Loaded ends here, so a page file that is too large gives the same message as
    // one that is missing.
    if (loaded.status != PadLoad::Loaded) {
        return ctx.Fail("tavimo-admin: no page: " +
                        ScrapPadPath(ctx.state, user, pageNumber).string());
    }
    return PrintToPdf(ctx, options.pdf, PrintLayout::ScrapPad, {Utf8(loaded.text)});
}

// These commands are declared as Access::Reads: what they produce is the PDF file named by --pdf.
const Registrar kRegistrar{
    Define<TextOptions>("print", "text", "a text list printed as its window prints it",
                        Access::Reads, &PrintText),
    Define<ReportOptions>("print", "report", "a report printed as its window prints it",
                          Access::Reads, &PrintReport),
    Define<ScrapPadOptions>("print", "scrappad", "a scrap pad page printed as the pad prints it",
                            Access::Reads, &PrintScrapPad),
};

}  // namespace
}  // namespace tavimo::admin
