#include "documents/DocumentFrame.h"

#include "documents/PadLayout.h"

#include <QEvent>

namespace tavimo {

DocumentFrame::DocumentFrame(int screenWidth, QWidget* parent)
    : QMdiSubWindow(parent), m_parent(parent) {
    const PadFramePlacement placement = PadFrameFor(screenWidth);
    m_showMaximised = placement.maximised;
    if (!m_showMaximised) {
        setGeometry(0, 0, placement.width, placement.height);
    }
}

bool DocumentFrame::event(QEvent* event) {
    if (event->type() == QEvent::ParentChange) {
        if (parentWidget() != nullptr && parentWidget() == m_parent && !isVisible()) {
            // The same parent set again, on a frame not yet shown: there is nothing of another
            // window area (menu bar buttons, a drag, a maximised state) to undo.
            return QWidget::event(event);
        }
        m_parent = parentWidget();
    }
    return QMdiSubWindow::event(event);
}

void DocumentFrame::showDefault() {
    if (m_showMaximised) {
        showMaximized();
    } else {
        show();
        move(0, 0);
    }
}

}  // namespace tavimo
