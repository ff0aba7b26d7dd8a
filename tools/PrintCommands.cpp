// print text|report|scrappad ... --pdf OUT: a text list, a report or a scrap pad page printed
// with the windows' page layout into a PDF file, through Qt's printer on the offscreen platform.
// Qt Gui is started only for these commands.
// The dictionary's headers use the name `slots`, which Qt makes a macro: they come first.
#include "reports/DictionaryReport.h"

#include <QFile>
#include <QGuiApplication>
#include <QPrinter>
#include <functional>
#include <ostream>
#include <string>

#include "AdminCommand.h"
#include "SystemClock.h"
#include "documents/ScrapPadFiles.h"
#include "documents/TextListFile.h"
#include "printing/TextPrinting.h"
#include "reports/HistoryReport.h"
#include "reports/ListReport.h"
#include "strings/StringTable.h"

namespace tavimo::admin {
namespace {

// The Qt application printing needs, on the offscreen platform unless another is asked for.
class PrintingApplication {
  public:
    PrintingApplication() : m_app(Prepare(), m_argv) {}

  private:
    static int& Prepare() {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
        static int argc = 1;
        return argc;
    }
    char m_name[16] = "tavimo-admin";
    char* m_argv[2] = {m_name, nullptr};
    QGuiApplication m_app;
};

QString Utf8(const std::string& cp1252) {
    const TextListText text = DecodeTextList(cp1252);
    return QString::fromStdString(text.utf8);
}

// Prints with `paint` into the --pdf file and reports the sheets.
int PrintToPdf(Context& ctx, const std::string& pdf, const std::function<int(QPrinter&)>& paint) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(pdf));
    const int sheets = paint(printer);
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
    PrintingApplication app;
    QFile file(QString::fromStdString(ctx.args[0]));
    if (!file.open(QIODevice::ReadOnly)) {
        return ctx.Fail("tavimo-admin: cannot read " + ctx.args[0]);
    }
    const QByteArray bytes = file.readAll();
    const QString text = Utf8(bytes.toStdString());
    return PrintToPdf(ctx, *pdf, [&](QPrinter& printer) {
        return PrintTextDocument(printer, text, QGuiApplication::font());
    });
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
    PrintingApplication app;
    QStringList pages;
    for (const std::string& text : texts) {
        pages << Utf8(text);
    }
    const int result = PrintToPdf(ctx, *pdf, [&](QPrinter& printer) {
        return PrintTextDocuments(printer, pages, ReportFont());
    });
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
    PrintingApplication app;
    const QString text = Utf8(loaded.text);
    return PrintToPdf(ctx, *pdf,
                      [&](QPrinter& printer) { return PrintScrapPadPage(printer, text); });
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
