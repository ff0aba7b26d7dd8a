#pragma once

#include <functional>

class QPrinter;
class QWidget;

namespace tavimo {

// The print preview of a document window: `paint` draws the pages on `printer` (the program's
// printer, so the choice of Print Setup holds; a default one when null).
void ShowPrintPreview(QWidget* parent, QPrinter* printer,
                      const std::function<void(QPrinter&)>& paint);

}  // namespace tavimo
