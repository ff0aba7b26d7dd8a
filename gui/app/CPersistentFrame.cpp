/*
 * Restores a main window's place and state from QSettings when it is first activated and stores
 * them when a close is accepted. Between the two, move and resize events keep the last normal
 * geometry in m_normal, and changeEvent notes whether a minimized window was maximized before.
 * ActivateFrame should be the call that first shows the window, because the stored values are
 * applied only there.
 */
#include "app/CPersistentFrame.h"

#include <QCloseEvent>
#include <QSettings>
#include <algorithm>

#include "app/MainFrameRules.h"

namespace tavimo {
namespace {

const QString kSection = QStringLiteral("Window size");

QSettings Profile() {
    return QSettings(QStringLiteral("Norvail"), QStringLiteral("Tavimo"));
}

}  // namespace

CPersistentFrame::CPersistentFrame(QWidget* parent) : QMainWindow(parent) {}

void CPersistentFrame::ActivateFrame() {
    if (!m_firstActivate) {
        show();
        return;
    }
    m_firstActivate = false;
    QSettings profile = Profile();
    profile.beginGroup(kSection);
    const WindowRect r =
        ParseWindowRect(profile.value(QStringLiteral("Rect")).toString().toStdString());
    const Placement placement =
        PlacementFromProfile(profile.value(QStringLiteral("icon"), 0).toInt(),
                             profile.value(QStringLiteral("max"), 0).toInt());
    profile.endGroup();

    // The stored rectangle is the window's own area (without the title bar the system adds),
    // so that it comes back exactly on every platform.
    setGeometry(r.left, r.top, std::max(r.right - r.left, 100), std::max(r.bottom - r.top, 80));
    // Taken before the window is shown, so one that opens maximized and is closed that way still
    // has a normal rectangle to store.
    m_normal = geometry();
    m_restoreMaximized = placement.restoreMaximized;
    switch (placement.show) {
        case ShowState::Minimized:
            if (placement.restoreMaximized) {
                // Both flags are set so that restoring the minimized window brings it back
                // maximized.
                setWindowState(Qt::WindowMaximized | Qt::WindowMinimized);
            } else {
                setWindowState(Qt::WindowMinimized);
            }
            // Holds for this one show, so that a minimized start does not take the focus; later
            // shows activate as usual.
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

void CPersistentFrame::rememberNormalGeometry() {
    // Skips geometry from special states, which would otherwise replace the rectangle to return
    // to.
    if (isVisible() &&
        !(windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen))) {
        m_normal = geometry();
    }
}

void CPersistentFrame::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    rememberNormalGeometry();
}

void CPersistentFrame::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    rememberNormalGeometry();
}

void CPersistentFrame::changeEvent(QEvent* event) {
    if (event->type() == QEvent::WindowStateChange) {
        if (windowState() & Qt::WindowMinimized) {
            // Qt can keep the maximized flag beside the minimized one, so it is read at the moment
            // of minimizing.
            m_restoreMaximized = (windowState() & Qt::WindowMaximized) != 0;
        }
    }
    QMainWindow::changeEvent(event);
}

void CPersistentFrame::SavePlacement() {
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
    // Right and bottom are left plus width and top plus height, since QRect::right() is one less.
    // Left 100 and width 800 store 900, and ActivateFrame's subtraction gives 800 again.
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

void CPersistentFrame::closeEvent(QCloseEvent* event) {
    // The base handler runs first because the event's final state decides: a refused close saves
    // nothing and emits no signal.
    QMainWindow::closeEvent(event);
    if (event->isAccepted()) {
        SavePlacement();
        emit closed();
    }
}

}  // namespace tavimo
