#include "documents/TextListFrame.h"

#include <algorithm>

namespace tavimo {

void TextListFrame::showEvent(QShowEvent* event) {
    if (!m_shown && parentWidget() != nullptr && !isMaximized()) {
        m_shown = true;
        const QSize area = parentWidget()->size();
        resize(std::max(area.width() * 3 / 4, minimumSizeHint().width()),
               std::max(area.height() * 3 / 4, minimumSizeHint().height()));
        // The window area cascades each new window from the last one: one that would reach
        // past the area's right or lower edge is moved back inside it.
        move(std::clamp(x(), 0, std::max(0, area.width() - width())),
             std::clamp(y(), 0, std::max(0, area.height() - height())));
    }
    QMdiSubWindow::showEvent(event);
}

}  // namespace tavimo
