/*
 * Decides once, in the constructor, between a maximised frame and a placed one, using PadFrameFor;
 * showDefault() later shows the frame according to that stored choice.
 */
#include "documents/CChildFrameScrapPad.h"

#include "documents/PadLayout.h"

namespace tavimo {

CChildFrameScrapPad::CChildFrameScrapPad(int screenWidth, QWidget* parent) : QMdiSubWindow(parent) {
    const PadFramePlacement placement = PadFrameFor(screenWidth);
    m_showMaximised = placement.maximised;
    if (!m_showMaximised) {
        setGeometry(0, 0, placement.width, placement.height);
    }
}

void CChildFrameScrapPad::showDefault() {
    if (m_showMaximised) {
        showMaximized();
    } else {
        show();
        move(0, 0);
    }
}

}  // namespace tavimo
