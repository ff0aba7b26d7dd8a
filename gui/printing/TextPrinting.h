#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

#include "printing/PrintFonts.h"

class QPrinter;

namespace tavimo {

// Page layout of the printed document windows, shared by the program's windows and by
// tavimo-admin's print commands through the print module (printing/PrintSupport.h). Each function
// paints on `printer` as set up (a printer, or a PDF file) and returns the sheets it printed,
// 0 when printing could not start. A page range chosen in the print dialog is kept: sheets
// outside it are laid out but not printed.

// Prints a text as the edit views paginate: every line ('\n' between lines) wrapped at the
// printable width in `font`, as many lines a sheet as fit below each other. An empty text
// prints one empty sheet.
int PrintTextDocument(QPrinter& printer, const QString& text, const QFont& font);
// Several texts in one job, each from a new sheet (the ten history reports of all learners).
int PrintTextDocuments(QPrinter& printer, const QStringList& texts, const QFont& font);

// Lines of a pad page on one sheet: (printable height - physical top offset) / (text height +
// external leading) in the pad's print font on `printer`; at least 1.
int ScrapPadLinesPerSheet(QPrinter& printer);
// Prints the active scrap pad page (`text`, '\n' between the lines the page's box holds): one
// sheet when it has fewer lines than a sheet holds, otherwise lines / lines per sheet rounded
// up; each line 20 device units right of the printable area's left edge, the first one line
// below its top, and a sheet ends early at the end of the text.
int PrintScrapPadPage(QPrinter& printer, const QString& text);

}  // namespace tavimo
