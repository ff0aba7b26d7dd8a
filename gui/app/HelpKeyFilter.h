#pragma once

#include <QObject>

namespace tavimo {

// F1 shows the help topic of the window with the keyboard focus; Shift+F1 that of the widget
// under the mouse pointer. Installed once on the application.
class HelpKeyFilter : public QObject {
    Q_OBJECT
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace tavimo
