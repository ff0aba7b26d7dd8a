#include "app/PersistentMainWindow.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <QToolBar>
#include <algorithm>

#include "app/MainFrameRules.h"

namespace tavimo {
namespace {

const QString kSection = QStringLiteral("Window size");

QSettings Profile() {
    return QSettings(QStringLiteral("Norvail"), QStringLiteral("Tavimo"));
}

// The scrap pad's frame opens at 800 x 500 inside the window area on a wide screen.
constexpr QSize kLargestDocumentWindow(800, 500);
// The largest dialogs at their laid-out size: the bee is 758 wide, the editor 574 high.
constexpr QSize kLargestDialog(758, 574);

}  // namespace

PersistentMainWindow::PersistentMainWindow(QWidget* parent) : QMainWindow(parent) {}

void PersistentMainWindow::ActivateFrame() {
    if (!m_firstActivate) {
        show();
        return;
    }
    m_firstActivate = false;
    QSettings profile = Profile();
    profile.beginGroup(kSection);
    const bool stored = profile.contains(QStringLiteral("Rect"));
    WindowRect r = ParseWindowRect(profile.value(QStringLiteral("Rect")).toString().toStdString());
    const Placement placement =
        PlacementFromProfile(profile.value(QStringLiteral("icon"), 0).toInt(),
                             profile.value(QStringLiteral("max"), 0).toInt());
    profile.endGroup();

    // The first window is made large enough for its toolbars and status panes and for the
    // largest window it opens, centred on the main screen; a stored one keeps its size and
    // place. Either is kept on a screen that exists, and no larger than it.
    std::vector<WindowRect> screens;
    const QList<QScreen*> all = QGuiApplication::screens();
    for (const QScreen* screen : all) {
        const QRect a = screen->availableGeometry();
        const WindowRect area{a.left(), a.top(), a.left() + a.width(), a.top() + a.height()};
        if (screen == QGuiApplication::primaryScreen()) {
            screens.insert(screens.begin(), area);
        } else {
            screens.push_back(area);
        }
    }
    const QSize wanted = stored ? QSize(0, 0) : wholeBarsSize();
    if (!stored && !screens.empty()) {
        const WindowRect& s = screens.front();
        const int w = std::min(wanted.width(), s.right - s.left);
        const int h = std::min(wanted.height(), s.bottom - s.top);
        const int left = s.left + (s.right - s.left - w) / 2;
        const int top = s.top + (s.bottom - s.top - h) / 2;
        r = WindowRect{left, top, left + w, top + h};
    }
    r = FitWindowRect(r, wanted.width(), wanted.height(), screens);

    // The stored rectangle is the window's own area (without the title bar the system adds),
    // so that it comes back exactly on every platform.
    setGeometry(r.left, r.top, std::max(r.right - r.left, 100), std::max(r.bottom - r.top, 80));
    m_normal = geometry();
    m_restoreMaximized = placement.restoreMaximized;
    switch (placement.show) {
        case ShowState::Minimized:
            if (placement.restoreMaximized) {
                setWindowState(Qt::WindowMaximized | Qt::WindowMinimized);
            } else {
                setWindowState(Qt::WindowMinimized);
            }
            setAttribute(Qt::WA_ShowWithoutActivating);
            show();
            setAttribute(Qt::WA_ShowWithoutActivating, false);
            break;
        case ShowState::Maximized:
            showMaximized();
            break;
        case ShowState::Normal:
            show();
            break;
    }
}

QSize PersistentMainWindow::wholeBarsSize() const {
    // The top toolbars stand in rows (a break starts a new one): the widest row, the menu bar
    // or the status bar's panes, whichever is widest, and every row's height above a window
    // area that holds the largest document window, the scrap pad's; and no smaller than the
    // largest dialog the window opens (the bee, the editor), which are placed over it.
    int width = 0;
    int height = 0;
    int rowWidth = 0;
    int rowHeight = 0;
    for (QToolBar* bar : findChildren<QToolBar*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (toolBarArea(bar) != Qt::TopToolBarArea || bar->isHidden()) {
            continue;
        }
        if (toolBarBreak(bar)) {
            width = std::max(width, rowWidth);
            height += rowHeight;
            rowWidth = 0;
            rowHeight = 0;
        }
        const QSize hint = bar->sizeHint();
        rowWidth += hint.width();
        rowHeight = std::max(rowHeight, hint.height());
    }
    width = std::max(width, rowWidth);
    height += rowHeight;
    if (QMenuBar* menu = menuBar()) {
        width = std::max(width, menu->sizeHint().width());
        height += menu->sizeHint().height();
    }
    if (QStatusBar* status = statusBar()) {
        width = std::max(width, status->sizeHint().width());
        height += status->sizeHint().height();
    }
    const QSize area = kLargestDocumentWindow;
    const QSize dialog = kLargestDialog;
    const QRect def(kDefaultWindowRect.left, kDefaultWindowRect.top,
                    kDefaultWindowRect.right - kDefaultWindowRect.left,
                    kDefaultWindowRect.bottom - kDefaultWindowRect.top);
    return {std::max({width + 8, area.width() + 8, dialog.width(), def.width()}),
            std::max({height + area.height() + 8, dialog.height(), def.height()})};
}

void PersistentMainWindow::rememberNormalGeometry() {
    if (isVisible() &&
        !(windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen))) {
        m_normal = geometry();
    }
}

void PersistentMainWindow::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    rememberNormalGeometry();
}

void PersistentMainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    rememberNormalGeometry();
}

void PersistentMainWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::WindowStateChange) {
        if (windowState() & Qt::WindowMinimized) {
            m_restoreMaximized = (windowState() & Qt::WindowMaximized) != 0;
        }
    }
    QMainWindow::changeEvent(event);
}

void PersistentMainWindow::SavePlacement() {
    ShowState state = ShowState::Normal;
    if (windowState() & Qt::WindowMinimized) {
        state = ShowState::Minimized;
    } else if (windowState() & Qt::WindowMaximized) {
        state = ShowState::Maximized;
    }
    const PlacementValues values = PlacementToProfile(state, m_restoreMaximized);
    if (state == ShowState::Normal) {
        m_normal = geometry();
    }
    const WindowRect r{m_normal.left(), m_normal.top(), m_normal.left() + m_normal.width(),
                       m_normal.top() + m_normal.height()};
    QSettings profile = Profile();
    profile.beginGroup(kSection);
    profile.setValue(QStringLiteral("icon"), values.icon);
    profile.setValue(QStringLiteral("max"), values.max);
    profile.setValue(QStringLiteral("Rect"), QString::fromStdString(FormatWindowRect(r)));
    profile.endGroup();
    profile.sync();
    m_placementSaved = true;
}

void PersistentMainWindow::closeEvent(QCloseEvent* event) {
    QMainWindow::closeEvent(event);
    if (event->isAccepted()) {
        SavePlacement();
        emit closed();
    }
}

}  // namespace tavimo
