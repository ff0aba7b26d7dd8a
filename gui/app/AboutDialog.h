#pragma once

#include <QDialog>

namespace tavimo {

// The About box: the program's picture, "Tavimo v3.1" and OK.
class AboutDialog : public QDialog {
    Q_OBJECT
  public:
    explicit AboutDialog(QWidget* parent = nullptr);
};

}  // namespace tavimo
