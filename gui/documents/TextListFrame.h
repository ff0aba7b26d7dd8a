#pragma once

#include <QMdiSubWindow>

namespace tavimo {

// The frame of a text-list window: a plain sub-window of the main frame's window area. It
// first opens at three quarters of the area's size, as a cascaded child window would, rather
// than at the few lines an empty editor asks for. Closing it asks its view, which asks whether
// to save.
class TextListFrame : public QMdiSubWindow {
  public:
    explicit TextListFrame(QWidget* parent = nullptr) : QMdiSubWindow(parent) {}

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    bool m_shown = false;
};

}  // namespace tavimo
