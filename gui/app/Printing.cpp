/*
 * Passes printing work to a separately loaded module: each operation first asks LoadPrintSupport
 * for it and does nothing with a printer when the answer is null. The program's printer is made
 * through the module on first request and goes back to the same support to be deleted.
 */
#include "app/Printing.h"

#include <QApplication>
#include <QFont>
#include <QString>

#include "ModuleLoader.h"
#include "platform/Prompter.h"
#include "strings/AppStrings.h"

namespace tavimo {

PrintSupport* LoadPrintSupport(Prompter& prompter) {
    const LoadedModule loaded = LoadModule(kPrintSupportEntry);
    if (loaded.entry == nullptr) {
        if (loaded.firstFailure) {
            prompter.Inform(loaded.message, LoadString(ids::kApplicationTitle),
                            MessageIcon::Exclamation);
        }
        return nullptr;
    }
    // The compiler cannot check this cast: the entry has to be a function without arguments that
    // returns a PrintSupport pointer.
    return reinterpret_cast<PrintSupport* (*)()>(loaded.entry)();
}

ProgramPrinter::~ProgramPrinter() {
    if (m_printer != nullptr) {
        m_support->DeletePrinter(m_printer);
    }
}

QPrinter* ProgramPrinter::get() {
    // A failure leaves m_printer null, so the next call asks for the module again.
    if (m_printer == nullptr) {
        m_support = LoadPrintSupport(m_prompter);
        if (m_support != nullptr) {
            m_printer = m_support->NewPrinter();
        }
    }
    return m_printer;
}

void ShowPrintPreview(QWidget* parent, Prompter& prompter, ProgramPrinter* printer,
                      const std::function<void(QPrinter&)>& paint) {
    if (PrintSupport* support = LoadPrintSupport(prompter)) {
        support->ShowPrintPreview(parent, printer != nullptr ? printer->get() : nullptr, paint);
    }
}

void PrintPlainText(QPrinter& printer, Prompter& prompter, const QString& text, const QFont& font) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (PrintSupport* support = LoadPrintSupport(prompter)) {
        support->PrintTextDocument(printer, text, font);
    }
    QApplication::restoreOverrideCursor();
}

}  // namespace tavimo
