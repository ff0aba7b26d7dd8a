/*
 * Edits a text list in a plain-text editor and hands it on to files, printing and list making.
 * openFile loads the TextListDocument first, since the text, the title and the progress message
 * come from it. The editor's modified flag drives the title's marker and decides whether sentFile
 * names a file and whether closing asks; it is cleared after a load or a successful save. Saving,
 * printing and list making read the text through EditorText, so they work on the same characters.
 */
#include "documents/TextListView.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QProgressDialog>
#include <QTextBlock>
#include <QTextCursor>

#include "app/AppState.h"
#include "app/CommandTable.h"
#include "app/Printing.h"
#include "app/SaveAsDialog.h"
#include "app/StartupSequence.h"
#include "app/UiText.h"
#include "documents/TextListFile.h"
#include "documents/TextListRules.h"
#include "strings/AppStrings.h"
#include "strings/ShellStrings.h"
#include "strings/TextListStrings.h"

namespace tavimo {
namespace {

// A text larger than this is put into the view in steps of about this size, with the events
// of the program handled in between.
constexpr qsizetype kLoadStep = 256 * 1024;

// The editor's text with '\n' between its lines: its raw text keeps no-break spaces, which
// toPlainText() would turn into blanks.
QString EditorText(const QPlainTextEdit& edit) {
    // Each separator is swapped for exactly one '\n', so an index into the result is also a cursor
    // position in the editor; ByteOffset depends on this.
    QString text = edit.document()->toRawText();
    for (QChar& c : text) {
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator) {
            c = QLatin1Char('\n');
        }
    }
    return text;
}

// The offset in the list's bytes of editor position `pos`: one byte a character ('?' for one
// the code page lacks, a surrogate pair included), two for a line end written as "\r\n".
std::size_t ByteOffset(const QString& text, int pos, bool crlf) {
    // For the text a, '\n', b and pos 3 the count is 1 + 2 + 1 = 4 with "\r\n" and 3 without. A
    // `pos` past the end counts as the end.
    std::size_t bytes = 0;
    const qsizetype end = std::min<qsizetype>(pos, text.size());
    for (qsizetype i = 0; i < end; ++i) {
        const QChar c = text.at(i);
        if (c.isLowSurrogate()) {
            continue;
        }
        bytes += (crlf && c == QLatin1Char('\n')) ? 2 : 1;
    }
    return bytes;
}

QString Formatted(int id, const QString& value) {
    return UiText(id).replace(QStringLiteral("%s"), value);
}

}  // namespace

TextListView::TextListView(AppState& state, Prompter& prompter, ProgramPrinter* printer,
                           QWidget* parent)
    : QPlainTextEdit(parent), m_state(state), m_prompter(prompter), m_printer(printer) {
    setObjectName(QStringLiteral("CTvmmfcverView"));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    m_settingsFile = QString::fromStdString(SettingsFilePath(state).string());
    connect(document(), &QTextDocument::modificationChanged, this,
            [this](bool changed) { setWindowModified(changed); });
}

void TextListView::newList(const QString& proposedPath, const QString& title) {
    m_doc.InitNew(proposedPath, title);
    updateTitle();
}

bool TextListView::openFile(const QString& path) {
    QString text;
    QString error;
    if (!m_doc.Load(path, text, error)) {
        showError(error);
        return false;
    }
    setListText(text);
    updateTitle();
    return true;
}

void TextListView::setListText(const QString& text) {
    // Turning undo off drops the old history and keeps the load itself from being undone; it comes
    // back on once the text is in.
    setUndoRedoEnabled(false);
    if (text.size() <= kLoadStep) {
        setPlainText(text);
    } else {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // The null cancel label leaves the dialog without a button. Each step but the last covers
        // at least kLoadStep characters, so size / kLoadStep + 1 is an upper bound: 600 * 1024
        // characters give 2 + 1 = 3. Long lines can make for fewer steps.
        QProgressDialog progress(Formatted(ids::kOpeningFile, m_doc.title()), QString(), 0,
                                 static_cast<int>(text.size() / kLoadStep) + 1, parentWidget());
        progress.setObjectName(QStringLiteral("loadProgress"));
        progress.setWindowModality(Qt::ApplicationModal);
        progress.setMinimumDuration(200);
        QPlainTextEdit::clear();
        QTextCursor cursor(document());
        qsizetype at = 0;
        int step = 0;
        while (at < text.size()) {
            // Steps end after a line end, so that no line is laid out twice.
            qsizetype end = std::min(text.size(), at + kLoadStep);
            // The search starts at `end`, so a step runs on to the next line end, or takes all
            // that is left when there is none.
            const qsizetype lineEnd = text.indexOf(QLatin1Char('\n'), end);
            end = lineEnd < 0 ? text.size() : lineEnd + 1;
            cursor.movePosition(QTextCursor::End);
            cursor.insertText(text.mid(at, end - at));
            at = end;
            progress.setValue(++step);
            // Lets the windows repaint between steps, but holds back keys and clicks, which could
            // otherwise reach a half-loaded text.
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        }
        QApplication::restoreOverrideCursor();
        // The insertions push the editor's own caret along to the end; setPlainText leaves it at
        // the start, so the stepwise load does too.
        moveCursor(QTextCursor::Start);
    }
    setUndoRedoEnabled(true);
    document()->setModified(false);
}

void TextListView::updateTitle() {
    // "[*]" is Qt's placeholder for the modified marker: it must be in the title for
    // setWindowModified to show anything.
    setWindowTitle(m_doc.title() + QStringLiteral("[*]"));
    setWindowModified(document()->isModified());
}

void TextListView::showError(const QString& text) {
    m_prompter.Inform(ToCore(text), LoadString(ids::kApplicationTitle), MessageIcon::Exclamation);
}

QString TextListView::plainText() const {
    return EditorText(*this);
}

QString TextListView::sentFile() const {
    // Unsaved edits, or a file no longer on disk, give an empty string, as the path would then not
    // stand for the text in the view.
    return !document()->isModified() && QFileInfo(m_doc.path()).isFile() ? m_doc.path() : QString();
}

TextWindowContent TextListView::content() const {
    const QString text = EditorText(*this);
    const QTextCursor cursor = textCursor();
    TextWindowContent out;
    // The encoder and ByteOffset get the same string and the same crlf flag; otherwise the offsets
    // would point at the wrong bytes of out.text.
    out.text = EncodeTextList(text.toStdString(), m_doc.crlf());
    out.selectionStart = ByteOffset(text, cursor.selectionStart(), m_doc.crlf());
    out.selectionEnd = ByteOffset(text, cursor.selectionEnd(), m_doc.crlf());
    out.caret = ByteOffset(text, cursor.position(), m_doc.crlf());
    return out;
}

int TextListView::makeBeeList() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const int result = MakeTextList(m_state, content(), 6, 8);
    QApplication::restoreOverrideCursor();
    ApplyTextListResult(m_state, result);
    return result;
}

bool TextListView::save() {
    if (m_doc.needsName()) {
        return saveAs();
    }
    QString error;
    if (!m_doc.Save(m_doc.path(), plainText(), error)) {
        showError(error);
        return false;
    }
    // Reached only when the write succeeded: after a failure the list still counts as changed, and
    // closing asks about it.
    document()->setModified(false);
    updateTitle();
    emit saved(m_doc.path());
    return true;
}

bool TextListView::saveAs() {
    const QString path = AskSaveAsPath(this, m_doc.path(), UiText(ids::kTextFilesFilter));
    if (path.isEmpty()) {
        return false;
    }
    QString error;
    if (!m_doc.Save(path, plainText(), error)) {
        showError(error);
        return false;
    }
    document()->setModified(false);
    updateTitle();
    emit saved(m_doc.path());
    return true;
}

void TextListView::print(QPrinter& printer) {
    PrintPlainText(printer, m_prompter, plainText(), font());
}

void TextListView::printPreview() {
    ShowPrintPreview(this, m_prompter, m_printer, [this](QPrinter& printer) { print(printer); });
}

bool TextListView::runCommand(int command) {
    switch (command) {
        case cmd::kMakeList:
            makeBeeList();
            return true;
        case cmd::kClear:
            textCursor().removeSelectedText();
            return true;
        default:
            return false;
    }
}

std::optional<bool> TextListView::commandEnabled(int command) const {
    if (command == cmd::kClear) {
        return textCursor().hasSelection();
    }
    return std::nullopt;
}

void TextListView::closeEvent(QCloseEvent* event) {
    if (document()->isModified()) {
        const std::string question = ToCore(Formatted(ids::kAskSaveChanges, m_doc.title()));
        const Answer answer = m_prompter.Ask(question, LoadString(ids::kApplicationTitle),
                                             MessageButtons::YesNoCancel, MessageIcon::Exclamation);
        // Yes closes only if the save worked: a write error or a cancelled Save As makes save()
        // return false, and the window stays open with its text. No accepts the close and drops
        // the edits.
        if (answer == Answer::Cancel || (answer == Answer::Yes && !save())) {
            event->ignore();
            return;
        }
    }
    event->accept();
}

}  // namespace tavimo
