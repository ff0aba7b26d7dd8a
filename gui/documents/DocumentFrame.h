#pragma once

#include <QMdiSubWindow>

namespace tavimo {

// The frame of the scrap pad and of the report windows: on a screen recorded wider than 800
// pixels it opens as an 800 x 500 window at the top-left of the window area, otherwise
// maximised. The text list windows use a plain sub-window.
//
// A frame made ahead in the window area's viewport (a report window waiting for its command)
// is added to the area without being moved: the area still sets the same parent, and the
// frame then skips the reparenting work of a sub-window that came from elsewhere, which would
// repaint the main window's whole menu bar.
class DocumentFrame : public QMdiSubWindow {
  public:
    DocumentFrame(int screenWidth, QWidget* parent = nullptr);

    bool showMaximised() const { return m_showMaximised; }
    // Shows the frame the way it was made to open: maximised, or at its place and size.
    void showDefault();

  protected:
    bool event(QEvent* event) override;

  private:
    bool m_showMaximised = true;
    QWidget* m_parent = nullptr;  // the parent of the last parent change
};

}  // namespace tavimo
