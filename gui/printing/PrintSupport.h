#pragma once

#include <QFont>
#include <QString>
#include <QStringList>
#include <functional>

class QPixmap;
class QPrinter;
class QWidget;

namespace tavimo {

// Qt Print Support as the program's windows use it: the printer, its dialogs and the printed
// page layout (printing/TextPrinting.h). It lives in the print module, tavimo-print.so, so that
// the program starts without Print Support and the printing system's libraries; the windows
// reach it through LoadPrintSupport (app/Printing.h). One object for the run, never deleted.
class PrintSupport {
  public:
    // A printer on the system's default printer; DeletePrinter ends it.
    virtual QPrinter* NewPrinter() = 0;
    virtual void DeletePrinter(QPrinter* printer) = 0;
    // The print dialog on `printer`: true when the user chose to print. Print Setup (`setup`)
    // also offers printing to a file.
    virtual bool ExecPrintDialog(QPrinter& printer, QWidget* parent, bool setup) = 0;
    // The print preview: `paint` draws the pages on `printer` (a default printer when null).
    virtual void ShowPrintPreview(QWidget* parent, QPrinter* printer,
                                  const std::function<void(QPrinter&)>& paint) = 0;
    // As the functions of printing/TextPrinting.h.
    virtual int PrintTextDocument(QPrinter& printer, const QString& text, const QFont& font) = 0;
    virtual int PrintTextDocuments(QPrinter& printer, const QStringList& texts,
                                   const QFont& font) = 0;
    virtual int PrintScrapPadPage(QPrinter& printer, const QString& text) = 0;
    // `picture` on one sheet, scaled to fit it and kept in proportion.
    virtual void PrintPicture(QPrinter& printer, const QPixmap& picture) = 0;

  protected:
    ~PrintSupport() = default;
};

}  // namespace tavimo
