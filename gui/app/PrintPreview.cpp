/*
 * Runs a modal preview dialog that calls `paint` whenever it needs the pages drawn.
 */
#include "app/PrintPreview.h"

#include <QPrintPreviewDialog>
#include <QPrinter>

namespace tavimo {

void ShowPrintPreview(QWidget* parent, QPrinter* printer,
                      const std::function<void(QPrinter&)>& paint) {
    QPrinter fallback;
    QPrintPreviewDialog preview(printer != nullptr ? printer : &fallback, parent);
    preview.setObjectName(QStringLiteral("printPreview"));
    // `paint` may be captured by reference because exec() returns before this function does.
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&paint](QPrinter* target) { paint(*target); });
    preview.exec();
}

}  // namespace tavimo
