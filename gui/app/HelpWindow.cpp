/*
 * Shows help pages from the program's resources in one reusable window. A request for a widget
 * becomes a topic by searching its parents, then a page, with the index as fallback; the window
 * already open is used again or a new one is made. While a modal dialog is active the window
 * becomes its child and is placed beside it, and when that dialog hides it is detached and carries
 * on alone.
 */
#include "app/HelpWindow.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

#include "app/UiText.h"
#include "strings/ShellStrings.h"

namespace tavimo {
namespace {

QString PagePath(const QString& topic) {
    return QStringLiteral(":/help/%1.html").arg(topic);
}

QString TopicOf(QWidget* widget) {
    // The nearest widget with a topic wins, so a control's own topic goes before its dialog's. A
    // null widget gives an empty topic, which ShowHelpTopic turns into the index.
    for (QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
        const QString topic = w->property("helpTopic").toString();
        if (!topic.isEmpty()) {
            return topic;
        }
    }
    return {};
}

}  // namespace

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("CHelpWindow"));
    setWindowTitle(UiText(ids::kHelpWindowTitle));
    // Closing destroys the window, so a pointer from ShowHelpTopic must not be used after that;
    // the next request makes a new one.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_browser = new QTextBrowser(this);
    m_browser->setOpenExternalLinks(false);
    m_browser->setSearchPaths({QStringLiteral(":/help")});
    layout->addWidget(m_browser);
    // A Close button under the page, and Escape, close it from the keyboard as well.
    auto* buttons = new QDialogButtonBox(this);
    buttons->setContentsMargins(6, 0, 6, 6);
    QPushButton* close =
        buttons->addButton(UiText(ids::kHelpWindowClose), QDialogButtonBox::RejectRole);
    close->setObjectName(QStringLiteral("helpClose"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QWidget::close);
    layout->addWidget(buttons);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    resize(560, 480);
}

QString HelpWindow::currentPage() const {
    return m_browser->source().toString();
}

void HelpWindow::showTopic(const QString& topic) {
    // The path starts with a colon, so topic "index" gives the URL "qrc:/help/index.html".
    m_browser->setSource(QUrl(QStringLiteral("qrc") + PagePath(topic)));
}

void HelpWindow::attachTo(QWidget* dialog) {
    // A further topic for the same dialog leaves the window where the user may have moved it.
    if (dialog == m_dialog) {
        return;
    }
    if (m_dialog != nullptr) {
        m_dialog->removeEventFilter(this);
    }
    m_dialog = dialog;
    const QRect where = geometry();
    // Qt blocks input to windows outside a modal dialog's own children, so the help must be a
    // child to stay usable. Changing the parent also hides the window, which is why callers show
    // it again.
    setParent(dialog, Qt::Window);
    setAttribute(Qt::WA_ShowWithoutActivating, dialog != nullptr);
    if (dialog != nullptr) {
        dialog->installEventFilter(this);
        placeBeside(dialog);
    } else {
        setGeometry(where);
    }
}

void HelpWindow::placeBeside(const QWidget* dialog) {
    const QRect d = dialog->frameGeometry();
    const QScreen* screen = dialog->screen();
    const QRect avail = screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 1280, 1024);
    const QSize frame = frameGeometry().size();
    // The width of the window's side borders: sizes below are for the whole frame, while resize
    // takes the inner width.
    const int extra = frame.width() - width();
    const int roomRight = avail.right() - d.right();
    const int roomLeft = d.left() - avail.left();
    // Beside the dialog on the side with room; narrowed to the room when neither side holds it
    // whole, and over the dialog's edge only when the screen is too small for that.
    constexpr int kNarrowest = 280;
    // With a screen 0 to 1919 wide and a frame of 576, a dialog spanning 600 to 1299 leaves 620 on
    // the right, so x is 1300. If it spans 801 to 1500, only 419 is left there and x becomes 801 -
    // 576 = 225.
    int x = 0;
    int w = frame.width();
    if (roomRight >= w) {
        x = d.right() + 1;
    } else if (roomLeft >= w) {
        x = d.left() - w;
    } else if (std::max(roomRight, roomLeft) >= kNarrowest) {
        w = std::max(roomRight, roomLeft);
        x = roomRight >= roomLeft ? d.right() + 1 : avail.left();
    } else {
        x = std::max(avail.left(), avail.right() + 1 - w);
    }
    // The inner max keeps the upper bound from falling below the lower one when the frame is
    // taller than the screen, as std::clamp requires.
    const int y = std::clamp(d.top(), avail.top(),
                             std::max(avail.top(), avail.bottom() + 1 - frame.height()));
    resize(w - extra, height());
    move(x, y);
}

bool HelpWindow::eventFilter(QObject* watched, QEvent* event) {
    // The dialog is closing: the help window stays open as a window of its own.
    if (watched == m_dialog && event->type() == QEvent::Hide) {
        // Read before detaching, because the change of parent hides the window. Detaching also
        // keeps the help from being deleted along with the dialog.
        const bool wasVisible = isVisible();
        attachTo(nullptr);
        if (wasVisible) {
            show();
        }
    }
    return QWidget::eventFilter(watched, event);
}

HelpWindow* ShowHelpTopic(const QString& wanted) {
    QString topic = wanted.isEmpty() ? QStringLiteral("index") : wanted;
    if (!QFile::exists(PagePath(topic))) {
        topic = QStringLiteral("index");
        if (!QFile::exists(PagePath(topic))) {
            return nullptr;
        }
    }
    HelpWindow* window = nullptr;
    // Windows with a parent are listed here too, so a help window attached to a dialog is found
    // again.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* help = qobject_cast<HelpWindow*>(w)) {
            window = help;
        }
    }
    if (window == nullptr) {
        window = new HelpWindow();
    }
    window->showTopic(topic);
    QWidget* modal = QApplication::activeModalWidget();
    window->attachTo(modal);
    window->show();
    window->raise();
    // Under a modal dialog the keyboard focus stays with the dialog, so the user can go on typing
    // while reading.
    if (modal == nullptr) {
        window->activateWindow();
    }
    return window;
}

HelpWindow* ShowHelpFor(QWidget* widget) {
    return ShowHelpTopic(TopicOf(widget));
}

}  // namespace tavimo
