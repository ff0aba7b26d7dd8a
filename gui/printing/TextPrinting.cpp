/*
 * Breaks text into sheets and paints them on a printer, in two ways: documents are wrapped at the
 * page width, pad pages are drawn line by line without wrapping. Both ask a SheetWriter for each
 * sheet and get either a painter or null; on null they go on counting lines but draw nothing,
 * which keeps sheet numbers right for a page range. One SheetWriter serves a whole job, so
 * numbering runs on across several texts, and its destructor ends the painting.
 */
#include "printing/TextPrinting.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QTextLayout>
#include <algorithm>
#include <climits>
#include <cmath>

#include "documents/PadLayout.h"

namespace tavimo {
namespace {

// Hands out sheets in order, keeping the page range of the print dialog: a sheet outside it is
// counted but not painted. The painter begins on the first sheet that is printed.
class SheetWriter {
  public:
    explicit SheetWriter(QPrinter& printer) : m_printer(printer) {
        // A range without a first page leaves the defaults, which print everything; a first page
        // without a last one runs to the end.
        if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
            m_from = printer.fromPage();
            m_to = printer.toPage() > 0 ? printer.toPage() : INT_MAX;
        }
    }
    ~SheetWriter() {
        if (m_painter.isActive()) {
            m_painter.end();
        }
    }

    // Starts the next sheet; the painter to use, or null when the sheet is not printed (or
    // printing failed, see failed()).
    QPainter* next() {
        ++m_sheet;
        if (m_sheet < m_from || m_sheet > m_to || m_failed) {
            return nullptr;
        }
        // begin() opens the first page itself, so newPage() is called only from the second printed
        // sheet on. With the range 3 to 5, sheets 1 and 2 return null, sheet 3 begins the painter
        // and sheets 4 and 5 call newPage(). If no sheet falls in the range, the painter never
        // begins.
        if (!m_painter.isActive()) {
            if (!m_painter.begin(&m_printer)) {
                m_failed = true;
                return nullptr;
            }
        } else if (!m_printer.newPage()) {
            m_failed = true;
            return nullptr;
        }
        ++m_printed;
        return &m_painter;
    }
    bool beyondRange() const { return m_sheet >= m_to; }
    // A failure part way through also gives 0, whatever was counted before it.
    int printed() const { return m_failed ? 0 : m_printed; }

  private:
    QPrinter& m_printer;
    QPainter m_painter;
    int m_from = 1;
    int m_to = INT_MAX;
    int m_sheet = 0;
    int m_printed = 0;
    bool m_failed = false;
};

// Lays out `text` at `width` on the printer and paints it, sheet by sheet.
void PaintWrapped(SheetWriter& sheets, QPrinter& printer, const QString& text, const QFont& font) {
    const QRectF page = printer.pageRect(QPrinter::DevicePixel);
    const QFontMetricsF metrics(font, &printer);
    const qreal lineHeight = metrics.lineSpacing();
    // A height of 1000 with a line spacing of 48 gives 20 lines; the 21st starts a new sheet. The
    // minimum of 1 keeps the paging going on a page lower than one line.
    const int linesPerSheet = std::max(1, static_cast<int>(page.height() / lineHeight));
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);

    QPainter* painter = sheets.next();
    int line = 0;
    const QStringList paragraphs = text.split(QLatin1Char('\n'));
    for (const QString& paragraph : paragraphs) {
        QTextLayout layout(paragraph, font, &printer);
        layout.setTextOption(option);
        layout.beginLayout();
        // Setting the width is what decides how much text a line takes, so it must come before the
        // next createLine(). An empty paragraph still yields one line, which keeps blank lines in
        // print.
        for (QTextLine textLine = layout.createLine(); textLine.isValid();
             textLine = layout.createLine()) {
            textLine.setLineWidth(page.width());
        }
        layout.endLayout();
        for (int i = 0; i < layout.lineCount(); ++i) {
            // Checked before a line is placed, not after, so a text that exactly fills a sheet is
            // not followed by an empty one.
            if (line == linesPerSheet) {
                if (sheets.beyondRange()) {
                    return;
                }
                painter = sheets.next();
                line = 0;
            }
            if (painter != nullptr) {
                const QTextLine textLine = layout.lineAt(i);
                // draw() adds the line's own position within its paragraph; subtracting its y
                // leaves the place on the sheet to `line` alone.
                textLine.draw(painter, QPointF(0, line * lineHeight - textLine.y()));
            }
            ++line;
        }
    }
}

}  // namespace

int PrintTextDocument(QPrinter& printer, const QString& text, const QFont& font) {
    return PrintTextDocuments(printer, QStringList{text}, font);
}

int PrintTextDocuments(QPrinter& printer, const QStringList& texts, const QFont& font) {
    SheetWriter sheets(printer);
    for (const QString& text : texts) {
        PaintWrapped(sheets, printer, text, font);
    }
    return sheets.printed();
}

int ScrapPadLinesPerSheet(QPrinter& printer) {
    const QRect page = printer.pageRect(QPrinter::DevicePixel).toRect();
    const QFontMetrics metrics(ScrapPadPrintFont(), &printer);
    const int step = metrics.height() + metrics.leading();
    // With a height of 3000, a top of 100 and a step of 50 this is 2900 / 50 = 58 lines. The inner
    // minimum prevents a division by zero.
    return std::max(1, (page.height() - page.top()) / std::max(1, step));
}

int PrintScrapPadPage(QPrinter& printer, const QString& text) {
    const QFont font = ScrapPadPrintFont();
    const QFontMetrics metrics(font, &printer);
    const int step = metrics.height() + metrics.leading();
    const int linesPerSheet = ScrapPadLinesPerSheet(printer);
    const QStringList lines = text.split(QLatin1Char('\n'));
    const int lineCount = static_cast<int>(lines.size());
    const int sheetCount = PadPrintSheets(lineCount, linesPerSheet);
    SheetWriter sheets(printer);
    for (int sheet = 1; sheet <= sheetCount; ++sheet) {
        QPainter* painter = sheets.next();
        const int first = PadSheetFirstLine(sheet, linesPerSheet);
        if (painter != nullptr) {
            painter->setFont(font);
            for (int i = 0; i < linesPerSheet && first + i < lineCount; ++i) {
                // drawText() takes the baseline, hence the added ascent; i + 1 leaves one blank
                // step above the first line.
                painter->drawText(20, step * (i + 1) + metrics.ascent(), lines[first + i]);
            }
        }
        if (first + linesPerSheet >= lineCount || sheets.beyondRange()) {
            break;
        }
    }
    return sheets.printed();
}

}  // namespace tavimo
