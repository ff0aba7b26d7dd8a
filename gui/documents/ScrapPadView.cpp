/*
 * Shows the two pages as a notebook and carries out editing, list making, printing and storing for
 * them. Text goes to the core functions as a snapshot with byte offsets from pageContent(); they
 * change the snapshot, and applyInsertion() brings the difference back into the edit box. Most
 * commands work on m_activePage, which follows the keyboard focus through events posted by the
 * pages. The pages are stored on Save, when the pad closes and when its top-level window is asked
 * to close. Once m_closed is set, the closing paths store nothing more and appendLine() takes no
 * text.
 */
#include "documents/ScrapPadView.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QMimeData>
#include <QPainter>

#include "app/AccessibleState.h"
#include "app/AppState.h"
#include "app/CommandTable.h"
#include "app/Printing.h"
#include "app/UiText.h"
#include "documents/PageCopyRules.h"
#include "documents/ScrapPadCommands.h"
#include "documents/ScrapPadPage.h"
#include "documents/TextListRules.h"
#include "lists/ListRequest.h"
#include "records/WordUseFile.h"
#include "strings/AccessibilityStrings.h"

namespace tavimo {
namespace {

QRect ToRect(const PadRect& r) {
    return QRect(r.left, r.top, r.width(), r.height());
}

// The wait cursor for the length of a command; gone again before any message is shown.
class WaitCursor {
  public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { restore(); }
    // Override cursors form a stack, so each one set must be taken off exactly once. m_on lets a
    // command restore early without the destructor taking off a second one.
    void restore() {
        if (m_on) {
            QApplication::restoreOverrideCursor();
            m_on = false;
        }
    }

  private:
    bool m_on = true;
};

// Bytes of the pad's text up to `position` of the edit box's text.
std::size_t BytesBefore(const QString& text, int position) {
    // Each line break before the position adds a byte: in "ab\ncd" position 3 follows "ab\n",
    // which is "ab\r\n" in bytes, so the offset is 4.
    return ToPadBytes(text.left(position)).size();
}

const QColor kDesk(86, 104, 120);
const QColor kCover(32, 58, 96);

}  // namespace

ScrapPadView::ScrapPadView(AppState& state, Prompter& prompter, int screenWidth, int untitledNumber,
                           QWidget* parent)
    : QWidget(parent),
      m_state(state),
      m_prompter(prompter),
      m_doc(state, prompter, untitledNumber),
      m_layout(ChoosePadLayout(screenWidth)),
      m_pictures(DrawPadPictures()) {
    setObjectName(QStringLiteral("cscappadVIEW"));
    setProperty("helpTopic", QStringLiteral("scrappad"));
    // The order matters: loading fills the page widgets, and setActivePage() describes both of
    // them, so they must exist first.
    createWidgets();
    loadFromRecord();
    setActivePage(0);
}

void ScrapPadView::createWidgets() {
    for (int i = 0; i < 2; ++i) {
        m_pages[i] = new ScrapPadPage(i, this);
        m_pages[i]->setGeometry(ToRect(i == 0 ? m_layout.page1 : m_layout.page2));
    }
    // The extra 14 pixels give room for the cover and its shadow, which are drawn beyond the
    // paper's edges.
    setMinimumSize(m_layout.paper.right + 14, m_layout.paper.bottom + 14);
}

void ScrapPadView::loadFromRecord() {
    // Open() comes before pages() and title() are read, since it fills both. setPlainText() also
    // resets the undo history, so Undo cannot go back to the empty page.
    m_doc.Open();
    const ScrapPadPages& pages = m_doc.pages();
    m_pages[0]->setPlainText(FromPadBytes(pages.page1.text));
    m_pages[1]->setPlainText(FromPadBytes(pages.page2.text));
    setWindowTitle(m_doc.title());
}

std::string ScrapPadView::pageBytes(int index) const {
    return ToPadBytes(page(index)->toPlainText());
}

TextWindowContent ScrapPadView::pageContent(int index) const {
    const ScrapPadPage* edit = page(index);
    // The text and all three offsets come from the same string, so they fit together. The caret
    // may be at either end of the selection.
    const QString text = edit->toPlainText();
    const QTextCursor cursor = edit->textCursor();
    TextWindowContent content;
    content.text = ToPadBytes(text);
    content.selectionStart = BytesBefore(text, cursor.selectionStart());
    content.selectionEnd = BytesBefore(text, cursor.selectionEnd());
    content.caret = BytesBefore(text, cursor.position());
    return content;
}

// Relies on core having made one insertion at the selection or caret and left the caret right
// behind it. With "ab\r\n" and the caret at 4, adding "cat\r\n" moves the caret to 9; the 5 bytes
// from 4 are what was inserted, and they enter the edit box as "cat\n".
void ScrapPadView::applyInsertion(int index, const TextWindowContent& before,
                                  const TextWindowContent& after) {
    if (after.text == before.text) {
        return;
    }
    // An insertion replaces the selection, so it starts at the selection's lower end, wherever the
    // caret is.
    std::size_t from = std::min(before.selectionStart, before.selectionEnd);
    if (before.selectionStart == before.selectionEnd) {
        from = before.caret;
    }
    from = std::min(from, before.text.size());
    const std::string inserted = after.text.substr(from, after.caret - from);
    ScrapPadPage* edit = page(index);
    QTextCursor cursor = edit->textCursor();
    QTextDocument* document = edit->document();
    // Switching undo off and on again empties the undo stack: like the edit box it stands for,
    // the page cannot undo past text put in by the program.
    document->setUndoRedoEnabled(false);
    // The cursor still holds the page's selection, and insertText() replaces it just as core did
    // in its copy.
    cursor.insertText(FromPadBytes(inserted));
    document->setUndoRedoEnabled(true);
    // textCursor() gave a copy, so the box's own caret moves behind the new text only when the
    // cursor is set back.
    edit->setTextCursor(cursor);
}

bool ScrapPadView::appendLine(std::string_view text) {
    if (m_closed) {
        return false;  // closed: its pages are stored already
    }
    TextWindowContent page1 = pageContent(0);
    const TextWindowContent before = page1;
    // Only the snapshot is changed here; a refused text leaves the edit box as it was.
    if (!AppendToOpenPad(page1, text)) {
        return false;
    }
    applyInsertion(0, before, page1);
    return true;
}

bool ScrapPadView::save() {
    // Both pages are passed, whichever is active; the document skips the work when both equal the
    // texts last stored.
    return m_doc.Store(pageBytes(0), pageBytes(1));
}

bool ScrapPadView::saveAs() {
    // The pad has no file of its own to choose: its pages are the learner's.
    return save();
}

// The active page, in 12-point Courier with the pad's lines per sheet.
void ScrapPadView::print(QPrinter& printer) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Without print support nothing is printed, but the wait cursor must still be taken off below.
    if (PrintSupport* support = LoadPrintSupport(m_prompter)) {
        support->PrintScrapPadPage(printer, page(m_activePage)->toPlainText());
    }
    QApplication::restoreOverrideCursor();
}

void ScrapPadView::printPreview() {
    // The preview draws through print(), so it shows the same active page that would go to paper.
    ShowPrintPreview(this, m_prompter, nullptr, [this](QPrinter& printer) { print(printer); });
}

QString ScrapPadView::plainText() const {
    return page(m_activePage)->toPlainText();
}

void ScrapPadView::setActivePage(int index) {
    m_activePage = index == 0 ? 0 : 1;
    // The marker beside the active page, in words.
    for (int i = 0; i < 2; ++i) {
        DescribeState(m_pages[i], i == m_activePage ? UiText(ids::kAccPadActivePage) : QString());
    }
    // Both marker places are repainted: the old one must lose the marker and the new one gain it.
    update(markerRect(0));
    update(markerRect(1));
}

QRect ScrapPadView::markerRect(int index) const {
    const PadPoint at = index == 0 ? m_layout.markerPage1 : m_layout.markerPage2;
    return QRect(QPoint(at.x, at.y), m_pictures.marker.size());
}

// An empty result means the command is not one of the pad's, which leaves the answer to the
// caller.
std::optional<bool> ScrapPadView::commandEnabled(int command) const {
    const QTextCursor cursor = page(m_activePage)->textCursor();
    // True when any widget of the program has the focus, not just the active page.
    const bool focus = QApplication::focusWidget() != nullptr;
    switch (command) {
        case cmd::kCut:
        case cmd::kCopy:
            return cursor.hasSelection() && focus;
        case cmd::kClear:
            return cursor.hasSelection();
        case cmd::kPaste: {
            const QMimeData* data = QGuiApplication::clipboard()->mimeData();
            return focus && data != nullptr && data->hasText();
        }
        case cmd::kUndo:
            // Unavailable right after applyInsertion(), which empties the undo stack.
            return page(m_activePage)->document()->isUndoAvailable();
        case cmd::kSelectAll:
        case cmd::kMakeList:
        case cmd::kMoveNotFoundToPage2:
        case cmd::kMoveFoundToPage2:
            return true;
        default:
            return std::nullopt;
    }
}

// Handles the same commands that commandEnabled() answers for, so a new command belongs in both.
// False tells the caller that the pad did not handle it.
bool ScrapPadView::runCommand(int command) {
    switch (command) {
        case cmd::kCut:
        case cmd::kCopy:
        case cmd::kClear:
        case cmd::kPaste:
        case cmd::kUndo:
        case cmd::kSelectAll:
            editCommand(command);
            return true;
        case cmd::kMakeList:
            makeList();
            return true;
        case cmd::kMoveNotFoundToPage2:
            copyPage1Words(false);
            return true;
        case cmd::kMoveFoundToPage2:
            copyPage1Words(true);
            return true;
        default:
            return false;
    }
}

void ScrapPadView::editCommand(int command) {
    ScrapPadPage* edit = page(m_activePage);
    switch (command) {
        case cmd::kSelectAll:
            edit->selectAll();
            edit->ensureCursorVisible();
            break;
        case cmd::kCut:
            edit->cut();
            break;
        case cmd::kCopy:
            edit->copy();
            break;
        case cmd::kPaste:
            edit->paste();
            break;
        case cmd::kUndo:
            edit->undo();
            break;
        // Unlike Cut, this leaves the clipboard alone; the removal can still be undone.
        case cmd::kClear: {
            QTextCursor cursor = edit->textCursor();
            cursor.removeSelectedText();
            edit->setTextCursor(cursor);
            break;
        }
        default:
            break;
    }
}

void ScrapPadView::makeList() {
    WaitCursor wait;
    const int result = MakeTextList(m_state, pageContent(m_activePage), list_kind::kScrapPad,
                                    list_state::kNewScrapPadList);
    const PadListOutcome outcome = ApplyPadListResult(m_state, result);
    // Restored by hand, because the destructor would run only after Inform() had returned.
    wait.restore();
    if (outcome.beep) {
        QApplication::beep();
    }
    // The beep and the message are independent; an id of 0 means there is nothing to show.
    if (outcome.messageId != 0) {
        m_prompter.Inform(LoadMessageText(outcome.messageId), LoadCaption(outcome.captionId),
                          MessageIcon::Exclamation);
    }
}

void ScrapPadView::copyPage1Words(bool takeFound) {
    WaitCursor wait;
    // Page 1 is only read, although the command names speak of a move; page 2 receives the words,
    // whichever page is active.
    const std::string page1 = pageBytes(0);
    TextWindowContent page2 = pageContent(1);
    const TextWindowContent before = page2;
    CopyPage1Words(m_state, page1, page2, takeFound, m_prompter);
    applyInsertion(1, before, page2);
}

bool ScrapPadView::event(QEvent* event) {
    // Sent by a page's focusInEvent(). The type number is what makes the cast below valid.
    if (event->type() == PadPageFocusEvent::kType) {
        setActivePage(static_cast<PadPageFocusEvent*>(event)->page());
        return true;
    }
    return QWidget::event(event);
}

void ScrapPadView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The end of the program closes the main window without closing its document windows:
    // the pad stores its pages when that window is asked to close.
    QWidget* top = window();
    // Done on showing, as the pad may not yet be inside its final window while it is constructed.
    // A pad that is its own top-level window needs no filter, and one shown under another window
    // moves the filter there.
    if (top != this && top != m_watchedWindow) {
        if (m_watchedWindow != nullptr) {
            m_watchedWindow->removeEventFilter(this);
        }
        m_watchedWindow = top;
        m_watchedWindow->installEventFilter(this);
    }
}

bool ScrapPadView::eventFilter(QObject* watched, QEvent* event) {
    // Only stores and does not set m_closed, because the window may still refuse to close and the
    // pad then stays in use. A later closeEvent() writes again only if a text has changed or this
    // store failed.
    if (watched == m_watchedWindow && event->type() == QEvent::Close && !m_closed) {
        m_doc.Store(pageBytes(0), pageBytes(1));
    }
    return QWidget::eventFilter(watched, event);
}

void ScrapPadView::closeEvent(QCloseEvent* event) {
    if (!m_closed) {
        // Set before storing, so that a text arriving meanwhile is refused by appendLine() instead
        // of being accepted too late to be stored.
        m_closed = true;
        m_doc.Close(pageBytes(0), pageBytes(1));
    }
    event->accept();
}

// Paints from back to front: desk, cover, paper, page shadows, marker, tabs and rings. The pages
// are child widgets and appear on top of all this.
void ScrapPadView::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), kDesk);

    // The paper: whole tiles from the paper area's top-left corner, on the notebook's cover.
    const TileCount tiles = PaperTiles(m_layout.paper);
    // Measured in whole tiles, so the cover and shadow fit the paper as it is really drawn.
    const QRect paper(m_layout.paper.left, m_layout.paper.top, tiles.columns * kPaperTileWidth,
                      tiles.rows * kPaperTileHeight);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 60));
    // The shadow reaches 10 pixels past the right and bottom edges and the cover drawn next only
    // 8, so a 2-pixel strip stays visible there. At the left and top the cover hides it.
    painter.drawRoundedRect(QRectF(paper.adjusted(-6, -6, 10, 10)), 8, 8);
    painter.setBrush(kCover);
    painter.drawRoundedRect(QRectF(paper.adjusted(-8, -8, 8, 8)), 7, 7);
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (int row = 0; row < tiles.rows; ++row) {
        for (int column = 0; column < tiles.columns; ++column) {
            painter.drawPixmap(paper.left() + column * kPaperTileWidth,
                               paper.top() + row * kPaperTileHeight, m_pictures.paper);
        }
    }
    // A soft shadow of each page on the paper.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(90, 70, 40, 50));
    for (const PadRect& r : {m_layout.page1, m_layout.page2}) {
        // The page itself covers all but 2 pixels at the right and 3 at the bottom.
        painter.drawRect(ToRect(r).translated(2, 3));
    }

    const QRect marker = markerRect(m_activePage);
    painter.drawPixmap(marker.topLeft(), m_pictures.marker);
    painter.drawPixmap(m_layout.tab1.x, m_layout.tab1.y, m_pictures.tab1);
    painter.drawPixmap(m_layout.tab2.x, m_layout.tab2.y, m_pictures.tab2);

    const PadRect& column = m_layout.ringTopCell;
    const int rings = RingCount(m_layout);
    for (int i = 0; i < rings; ++i) {
        // The cells are as high as they are wide: in a column 30 pixels wide the third ring starts
        // 60 pixels below the top.
        painter.drawPixmap(column.left, column.top + i * column.width(), m_pictures.ring);
    }
}

}  // namespace tavimo
