/*
 * Shows help pages from the program's resources in a single reused window. HelpKeyFilter turns F1
 * into a target widget, ShowHelpFor finds the topic nearest to that widget, and ShowHelpTopic
 * loads its page or falls back to the index.
 */
#include "app/CHelpWindow.h"

#include <QApplication>
#include <QCursor>
#include <QFile>
#include <QKeyEvent>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "app/UiText.h"
#include "strings/ShellStrings.h"

namespace tavimo {
namespace {

QString PagePath(const QString& topic) {
    return QStringLiteral(":/help/%1.html").arg(topic);
}

// The nearest helpTopic wins, so a control can override its dialog. A null widget gives an empty
// topic, which ShowHelpTopic treats as the index.
QString TopicOf(QWidget* widget) {
    for (QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
        const QString topic = w->property("helpTopic").toString();
        if (!topic.isEmpty()) {
            return topic;
        }
    }
    return {};
}

}  // namespace

CHelpWindow::CHelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("CHelpWindow"));
    setWindowTitle(UiText(ids::kHelpWindowTitle));
    // Closing deletes the window, which is why ShowHelpTopic searches the top-level widgets each
    // time instead of keeping a pointer.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_browser = new QTextBrowser(this);
    m_browser->setOpenExternalLinks(false);
    m_browser->setSearchPaths({QStringLiteral(":/help")});
    layout->addWidget(m_browser);
    resize(560, 480);
}

QString CHelpWindow::currentPage() const {
    return m_browser->source().toString();
}

void CHelpWindow::showTopic(const QString& topic) {
    // QFile takes ":/help/index.html", but a URL needs the scheme, so the prefix makes it
    // "qrc:/help/index.html".
    m_browser->setSource(QUrl(QStringLiteral("qrc") + PagePath(topic)));
}

CHelpWindow* ShowHelpTopic(const QString& wanted) {
    QString topic = wanted.isEmpty() ? QStringLiteral("index") : wanted;
    if (!QFile::exists(PagePath(topic))) {
        topic = QStringLiteral("index");
        if (!QFile::exists(PagePath(topic))) {
            // With no index page either, no window opens and the caller gets null.
            return nullptr;
        }
    }
    CHelpWindow* window = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* help = qobject_cast<CHelpWindow*>(w)) {
            window = help;
        }
    }
    if (window == nullptr) {
        window = new CHelpWindow();
    }
    window->showTopic(topic);
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

CHelpWindow* ShowHelpFor(QWidget* widget) {
    return ShowHelpTopic(TopicOf(widget));
}

bool HelpKeyFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_F1 && !key->isAutoRepeat()) {
            QWidget* target = nullptr;
            // Shift+F1 asks about the widget under the mouse pointer; if there is none, the focus
            // widget and then the active windows are tried, as for plain F1.
            if (key->modifiers() == Qt::ShiftModifier) {
                target = QApplication::widgetAt(QCursor::pos());
            }
            if (target == nullptr) {
                target = QApplication::focusWidget();
            }
            if (target == nullptr) {
                target = QApplication::activeModalWidget();
            }
            if (target == nullptr) {
                target = QApplication::activeWindow();
            }
            ShowHelpFor(target);
            // Consumes the key press, so the watched object does not receive it.
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace tavimo
