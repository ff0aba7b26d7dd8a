#include "documents/TextListFrame.h"

#include <algorithm>

namespace tavimo {

void TextListFrame::showEvent(QShowEvent* event) {
    if (!m_shown && parentWidget() != nullptr && !isMaximized()) {
        m_shown = true;
        const QSize area = parentWidget()->size();
        resize(std::max(area.width() * 3 / 4, minimumSizeHint().width()),
               std::max(area.height() * 3 / 4, minimumSizeHint().height()));
    }
    QMdiSubWindow::showEvent(event);
}

}  // namespace tavimo
