// The dictionary's headers use the name `slots`, which Qt makes a macro: they come first.
#include "reports/DictionaryReport.h"

#include "reports/ReportView.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QCloseEvent>
#include <QImage>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QTextBlock>
#include <QTextDocument>
#include <algorithm>
#include <array>

#include "app/AppState.h"
#include "app/CommandTable.h"
#include "app/Printing.h"
#include "app/SaveAsDialog.h"
#include "app/UiText.h"
#include "platform/Clock.h"
#include "printing/PrintFonts.h"
#include "reports/HistoryReport.h"
#include "reports/ListReport.h"
#include "strings/AppStrings.h"
#include "strings/ReportStrings.h"
#include "strings/ShellStrings.h"
#include "strings/TextListStrings.h"

namespace tavimo {
namespace {

// The hidden message, each character raised by the amount of its place in kScramble.
constexpr std::array<int, 34> kScrambled = {
    87,  98,  122, 106, 114, 120, 34,  120, 106, 115, 116, 122, 125, 122, 67,  35,  103,
    121, 109, 118, 127, 34,  125, 115, 117, 103, 40,  102, 113, 124, 119, 121, 116, 48};
constexpr std::array<int, 34> kScramble = {3, 1, 4, 1, 5, 9, 2, 6, 5, 3, 5, 8, 9, 7, 9, 3, 2,
                                           3, 8, 4, 6, 2, 6, 4, 3, 3, 8, 3, 2, 7, 9, 5, 1, 2};

}  // namespace

ReportView::ReportView(AppState& state, Prompter& prompter, Clock& clock, ProgramPrinter* printer,
                       QWidget* parent)
    : QPlainTextEdit(parent),
      m_state(state),
      m_prompter(prompter),
      m_clock(clock),
      m_printer(printer) {
    setObjectName(QStringLiteral("statswnd"));
    setFont(WindowFont());
    setLineWrapMode(QPlainTextEdit::NoWrap);
}

void ReportView::setKind(int kind, int historySlot) {
    m_doc.setKind(kind);
    m_historySlot = historySlot;
    // Posted, so that the command puts the window in place first.
    QMetaObject::invokeMethod(this, &ReportView::build, Qt::QueuedConnection);
}

void ReportView::build() {
    if (m_built) {
        return;
    }
    m_built = true;
    const int kind = m_doc.kind();
    if (kind < report_kind::kLastDictList || kind > 10) {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) {
            sub->close();
        } else {
            close();
        }
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    setUpdatesEnabled(false);
    std::string text;
    int messageId = 0;
    switch (kind) {
        case report_kind::kLastDictList:
        case report_kind::kLastDictListAttempts:
        case report_kind::kLastTextList:
        case report_kind::kLastTextListAttempts:
            text = BuildLastListReport(m_state, kind >= report_kind::kLastTextList,
                                       kind == report_kind::kLastDictListAttempts ||
                                           kind == report_kind::kLastTextListAttempts);
            break;
        case report_kind::kDictionary:
        case report_kind::kStatus: {
            DictionaryReport report =
                BuildDictionaryReport(m_state, m_clock, kind == report_kind::kStatus);
            text = std::move(report.text);
            messageId = report.messageId;
            break;
        }
        case report_kind::kHistory:
            text = BuildHistoryReport(m_state, m_state.GetCurrentUser(), m_clock);
            break;
        case report_kind::kHistoryOfSlot:
            text = BuildHistoryReport(m_state, m_historySlot, m_clock);
            break;
        default:
            break;
    }
    setReportText(text);
    setUpdatesEnabled(true);
    QApplication::restoreOverrideCursor();
    if (messageId != 0) {
        m_prompter.Inform(LoadString(messageId), LoadString(ids::kReportWarningCaption),
                          MessageIcon::Exclamation);
    }
    emit reportBuilt();
}

void ReportView::showText(const std::string& text) {
    m_built = true;
    setReportText(text);
    emit reportBuilt();
}

void ReportView::setReportText(const std::string& text) {
    setPlainText(FromCore(text));
    document()->setModified(false);
    // The editor puts its scroll bars in place in a posted call, after the first paint, and
    // learns the widest line only when it lays the line out to paint it: a report would be
    // painted, then laid out and painted again as its scroll bars came in. Here they are put
    // in place at once, the vertical one first (for the width of the lines), then the
    // horizontal one after the longest lines have been laid out (in the fixed-pitch font the
    // longest lines are the widest; laying out every line would cost more than the rest of
    // the window). The window is then painted once, as it stays.
    placeScrollBars();
    QTextDocument* doc = document();
    int longest = 0;
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        longest = std::max(longest, block.length());
    }
    QAbstractTextDocumentLayout* layout = doc->documentLayout();
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        if (block.length() * 4 >= longest * 3) {
            layout->blockBoundingRect(block);
        }
    }
    placeScrollBars();
}

void ReportView::placeScrollBars() {
    // A scroll area shows or hides its bars for their ranges when it is asked to lay out.
    QEvent request(QEvent::LayoutRequest);
    QCoreApplication::sendEvent(this, &request);
}

QFont ReportView::WindowFont() {
    // Reports are Latin text in a fixed-pitch font, which a text shaper leaves as it is: laid
    // out without one it looks the same and is laid out several times faster.
    QFont font = ReportFont();
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

void ReportView::WarmUp(QWidget* area) {
    // Every character a report can hold, on lines that need both scroll bars.
    std::string characters;
    for (int c = 0x20; c < 0x100; ++c) {
        characters += static_cast<char>(c);
    }
    QString text;
    for (int i = 0; i < 100; ++i) {
        text += FromCore(characters) + QLatin1Char('\n');
    }
    QMdiSubWindow frame(area);
    frame.hide();
    auto* edit = new QPlainTextEdit;
    edit->setFont(WindowFont());
    edit->setLineWrapMode(QPlainTextEdit::NoWrap);
    frame.setWidget(edit);
    frame.setGeometry(0, 0, 800, 500);
    edit->setPlainText(text);
    QImage picture(frame.size(), QImage::Format_ARGB32_Premultiplied);
    frame.render(&picture);
}

QString ReportView::plainText() const {
    QString text = document()->toRawText();
    for (QChar& c : text) {
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator) {
            c = QLatin1Char('\n');
        }
    }
    return text;
}

void ReportView::clearModified() {
    document()->setModified(false);
}

bool ReportView::runCommand(int command) {
    if (command != cmd::kClear) {
        return false;
    }
    textCursor().removeSelectedText();
    return true;
}

std::optional<bool> ReportView::commandEnabled(int command) const {
    if (command == cmd::kClear) {
        return textCursor().hasSelection();
    }
    return std::nullopt;
}

void ReportView::showError(const QString& text) {
    m_prompter.Inform(ToCore(text), LoadString(ids::kApplicationTitle), MessageIcon::Exclamation);
}

bool ReportView::save() {
    if (m_doc.path().isEmpty()) {
        return saveAs();
    }
    QString error;
    if (!m_doc.Save(m_doc.path(), plainText(), error)) {
        showError(error);
        return false;
    }
    document()->setModified(false);
    return true;
}

bool ReportView::saveAs() {
    const QString path = AskSaveAsPath(
        this, m_doc.path(), QCoreApplication::translate("ReportView", "Stat Files (*.txt)"));
    if (path.isEmpty()) {
        return false;
    }
    QString error;
    if (!m_doc.Save(path, plainText(), error)) {
        showError(error);
        return false;
    }
    document()->setModified(false);
    setWindowTitle(m_doc.title());
    return true;
}

void ReportView::print(QPrinter& printer) {
    PrintPlainText(printer, m_prompter, plainText(), font());
}

void ReportView::printPreview() {
    ShowPrintPreview(this, m_prompter, m_printer, [this](QPrinter& printer) { print(printer); });
}

QString ReportView::HiddenMessage() {
    QString text;
    for (std::size_t i = 0; i < kScrambled.size(); ++i) {
        text += QChar(kScrambled[i] - kScramble[i]);
    }
    return text;
}

void ReportView::keyReleaseEvent(QKeyEvent* event) {
    const Qt::KeyboardModifiers both = Qt::ShiftModifier | Qt::ControlModifier;
    if (event->key() == Qt::Key_Insert && (event->modifiers() & both) == both) {
        const std::string message = ToCore(HiddenMessage());
        m_prompter.Inform(message, message, MessageIcon::Information);
        return;
    }
    QPlainTextEdit::keyReleaseEvent(event);
}

void ReportView::closeEvent(QCloseEvent* event) {
    document()->setModified(false);
    event->accept();
}

}  // namespace tavimo
