#pragma once

#include <functional>

#include "printing/PrintSupport.h"

class QFont;
class QPrinter;
class QString;
class QWidget;

namespace tavimo {

class Prompter;

// The print module's support (printing/PrintSupport.h), loaded at the first call. Null when the
// module cannot be loaded; its message is shown through `prompter` the first time.
PrintSupport* LoadPrintSupport(Prompter& prompter);

// The program's printer, made through the print module when first asked for, so that starting
// the program loads no printing; the choice of Print Setup holds on it for the run.
class ProgramPrinter {
  public:
    explicit ProgramPrinter(Prompter& prompter) : m_prompter(prompter) {}
    ~ProgramPrinter();
    ProgramPrinter(const ProgramPrinter&) = delete;
    ProgramPrinter& operator=(const ProgramPrinter&) = delete;

    // Null when the print module cannot be loaded.
    QPrinter* get();

  private:
    Prompter& m_prompter;
    PrintSupport* m_support = nullptr;
    QPrinter* m_printer = nullptr;
};

// The print preview of a document window: `paint` draws the pages on `printer` (the program's
// printer, so the choice of Print Setup holds; a default one when null).
void ShowPrintPreview(QWidget* parent, Prompter& prompter, ProgramPrinter* printer,
                      const std::function<void(QPrinter&)>& paint);

// Prints a document window's plain text in `font` on `printer`, with the wait cursor shown.
void PrintPlainText(QPrinter& printer, Prompter& prompter, const QString& text, const QFont& font);

}  // namespace tavimo
