// The print module, tavimo-print.so: Qt Print Support for the program's windows
// (printing/PrintSupport.h) and PDF printing for tavimo-admin's print commands
// (documents/PdfPrinter.h), loaded when printing is first asked for.
#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <memory>

#include "TerminalQtApplication.h"
#include "documents/PdfPrinter.h"
#include "printing/PrintSupport.h"
#include "printing/TextPrinting.h"

namespace tavimo {
namespace {

// The object holds no state of its own: the caller passes the printer into every call, and the
// text functions forward to printing/TextPrinting.h.
class QtPrintSupport final : public PrintSupport {
  public:
    QPrinter* NewPrinter() override { return new QPrinter; }
    // Ends a printer from NewPrinter. PrintSupport.h only forward-declares QPrinter, so code that
    // includes just that header has no complete type to delete.
    void DeletePrinter(QPrinter* printer) override { delete printer; }
    bool ExecPrintDialog(QPrinter& printer, QWidget* parent, bool setup) override {
        QPrintDialog dialog(&printer, parent);
        if (setup) {
            dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
        }
        // The dialog works directly on the caller's printer, so an accepted page range is in it
        // when the text functions later read it.
        return dialog.exec() == QDialog::Accepted;
    }
    void ShowPrintPreview(QWidget* parent, QPrinter* printer,
                          const std::function<void(QPrinter&)>& paint) override {
        // Declared before the preview so that it outlives it; the preview keeps only a pointer to
        // its printer.
        QPrinter fallback;
        QPrintPreviewDialog preview(printer != nullptr ? printer : &fallback, parent);
        preview.setObjectName(QStringLiteral("printPreview"));
        // The preview may ask for the pages more than once, so `paint` must be repeatable.
        // Capturing it by reference holds because exec() returns before the caller's function
        // object can go away.
        QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                         [&paint](QPrinter* target) { paint(*target); });
        preview.exec();
    }
    int PrintTextDocument(QPrinter& printer, const QString& text, const QFont& font) override {
        // The namespace must be written out: inside the class the plain name finds this member,
        // which would call itself.
        return tavimo::PrintTextDocument(printer, text, font);
    }
    int PrintTextDocuments(QPrinter& printer, const QStringList& texts,
                           const QFont& font) override {
        return tavimo::PrintTextDocuments(printer, texts, font);
    }
    int PrintScrapPadPage(QPrinter& printer, const QString& text) override {
        return tavimo::PrintScrapPadPage(printer, text);
    }
    void PrintPicture(QPrinter& printer, const QPixmap& picture) override {
        QPainter painter(&printer);
        const QRect page = painter.viewport();
        QSize size = picture.size();
        // A 400 x 300 picture on a 2000 x 3000 page becomes 2000 x 1500. The viewport takes that
        // size at the page's top left and the window takes the picture's own coordinates, so
        // drawing at (0, 0) fills it.
        size.scale(page.size(), Qt::KeepAspectRatio);
        painter.setViewport(page.x(), page.y(), size.width(), size.height());
        painter.setWindow(picture.rect());
        painter.drawPixmap(0, 0, picture);
    }
};

// Printing from a terminal: a Qt Gui application on the offscreen platform (unless another is
// asked for) for as long as the printer.
class QtPdfPrinter final : public PdfPrinter {
  public:
    int Print(const std::filesystem::path& pdf, PrintLayout layout,
              const std::vector<std::string>& texts) override {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(pdf.string()));
        QStringList pages;
        for (const std::string& text : texts) {
            pages << QString::fromStdString(text);
        }
        // Text lists and pad pages are joined into one running text, while reports stay separate
        // so that each starts on a new sheet.
        switch (layout) {
            case PrintLayout::TextList:
                return tavimo::PrintTextDocument(printer, pages.join(QLatin1Char('\n')),
                                                 QGuiApplication::font());
            case PrintLayout::Reports:
                return tavimo::PrintTextDocuments(printer, pages, ReportFont());
            case PrintLayout::ScrapPad:
                return tavimo::PrintScrapPadPage(printer, pages.join(QLatin1Char('\n')));
        }
        return 0;
    }

  private:
    static bool Offscreen() {
        // An application that already exists, or a platform set in the environment, is left as it
        // is.
        if (QCoreApplication::instance() == nullptr &&
            qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
        return true;
    }

    // Must stay declared before m_app: members are initialised in this order, and Qt reads the
    // platform variable when the application is constructed. The value itself is not used.
    [[maybe_unused]] bool m_offscreen = Offscreen();
    TerminalQtApplication<QGuiApplication> m_app;
};

}  // namespace
}  // namespace tavimo

// C linkage keeps the symbol name unmangled, so it can be looked up by name in the loaded module.
extern "C" __attribute__((visibility("default"))) tavimo::PrintSupport* tavimo_print_support() {
    static tavimo::QtPrintSupport support;
    return &support;
}

// Makes a new object on each call and keeps no pointer to it, unlike the shared object above.
extern "C" __attribute__((visibility("default"))) tavimo::PdfPrinter* tavimo_new_pdf_printer() {
    return new tavimo::QtPdfPrinter;
}
