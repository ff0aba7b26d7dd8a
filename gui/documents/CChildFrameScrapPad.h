#pragma once

#include <QMdiSubWindow>

namespace tavimo {

// The frame of the scrap pad and of the report windows: on a screen recorded wider than 800
// pixels it opens as an 800 x 500 window at the top-left of the window area, otherwise
// maximised. The text list windows use a plain sub-window.
class CChildFrameScrapPad : public QMdiSubWindow {
  public:
    CChildFrameScrapPad(int screenWidth, QWidget* parent = nullptr);

    bool showMaximised() const { return m_showMaximised; }
    // Shows the frame the way it was made to open: maximised, or at its place and size.
    void showDefault();

  private:
    bool m_showMaximised = true;
};

}  // namespace tavimo
