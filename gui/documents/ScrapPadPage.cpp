/*
 * Draws one notebook page as a plain text box over ruled paper and reports when it gets the
 * keyboard focus. The constructor stops the viewport from filling itself, so that paintEvent() can
 * lay down paper, rules and margin line before the base class adds the text. The focus report goes
 * to the parent widget as a posted event.
 */
#include "documents/ScrapPadPage.h"

#include <QCoreApplication>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <algorithm>

#include "app/AccessibleState.h"
#include "app/ControlIds.h"
#include "strings/AccessibilityStrings.h"

namespace tavimo {
namespace {

const QColor kPageColour(255, 253, 244);
const QColor kRuleColour(176, 206, 232);
const QColor kMarginColour(236, 150, 150);
constexpr int kMarginX = 3;

}  // namespace

ScrapPadPage::ScrapPadPage(int page, QWidget* parent) : QPlainTextEdit(parent), m_page(page) {
    setObjectName(ctl::Name(page == 0 ? ctl::scrap_pad::kPage1 : ctl::scrap_pad::kPage2));
    // Pages count from 0 in the code but from 1 in the spoken name, so page 0 is announced as 1.
    setAccessibleName(UiFormat(ids::kAccPadPage, {std::to_string(page + 1)}));
    setLineWrapMode(QPlainTextEdit::NoWrap);
    // Tab moves between the pages, so both can be reached from the keyboard.
    setTabChangesFocus(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setFrameShape(QFrame::Box);
    setFrameShadow(QFrame::Plain);
    setLineWidth(1);
    // The ruled paper is drawn under the text; the viewport does not fill itself.
    viewport()->setAutoFillBackground(false);
    QPalette colours = palette();
    colours.setColor(QPalette::Base, kPageColour);
    colours.setColor(QPalette::Text, QColor(20, 24, 60));
    setPalette(colours);
    // Text starts right of the margin line.
    document()->setDocumentMargin(kMarginX + 4);
}

void ScrapPadPage::focusInEvent(QFocusEvent* event) {
    QPlainTextEdit::focusInEvent(event);
    if (QWidget* view = parentWidget()) {
        // Posted rather than sent, so the parent handles it from the event loop once this focus
        // change is over. The event queue deletes the event.
        QCoreApplication::postEvent(view, new PadPageFocusEvent(m_page));
    }
}

void ScrapPadPage::paintEvent(QPaintEvent* event) {
    {
        // This painter must end with its scope, before the base class opens its own painter on the
        // same viewport.
        QPainter painter(viewport());
        painter.fillRect(event->rect(), kPageColour);
        // A rule under every line of text, continued below the text at the same spacing.
        painter.setPen(QPen(kRuleColour, 1));
        const int height = viewport()->height();
        const int width = viewport()->width();
        qreal spacing = fontMetrics().lineSpacing();
        qreal bottom = document()->documentMargin();
        for (QTextBlock block = firstVisibleBlock(); block.isValid(); block = block.next()) {
            const QRectF box = blockBoundingGeometry(block).translated(contentOffset());
            if (box.top() > height) {
                break;
            }
            // A block without a layout yet reports 0 lines; max() keeps the division below valid.
            const int lines = std::max(1, block.layout()->lineCount());
            spacing = box.height() / lines;
            for (int i = 1; i <= lines; ++i) {
                // A one-line block from 4 to 21 gives a spacing of 17 and a rule at 20.5, the
                // middle of pixel row 20.
                bottom = box.top() + spacing * i;
                painter.drawLine(QPointF(0, bottom - 0.5), QPointF(width, bottom - 0.5));
            }
        }
        // Goes on from the last rule: after 21 with a spacing of 17 come 38, 55 and so on, until
        // the viewport is covered.
        for (qreal y = bottom + spacing; y < height + spacing; y += spacing) {
            painter.drawLine(QPointF(0, y - 0.5), QPointF(width, y - 0.5));
        }
        painter.setPen(QPen(kMarginColour, 1));
        // The margin line scrolls sideways with the text: scrolled by 10 pixels it lies at -6.5,
        // out of view.
        const qreal x = kMarginX + 0.5 - horizontalScrollBar()->value();
        painter.drawLine(QPointF(x, 0), QPointF(x, viewport()->height()));
    }
    QPlainTextEdit::paintEvent(event);
}

}  // namespace tavimo
