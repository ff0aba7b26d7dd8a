#pragma once

#include <QMdiSubWindow>

namespace tavimo {

// The frame of a text-list window: a plain sub-window of the main frame's window area, made
// and shown with the defaults. Closing it asks its view, which asks whether to save.
class CChildFrame : public QMdiSubWindow {
  public:
    explicit CChildFrame(QWidget* parent = nullptr) : QMdiSubWindow(parent) {}
};

}  // namespace tavimo
