#pragma once

#include <QDialog>

class QRadioButton;

namespace tavimo {

class StartupInfo;

// Asks a first-time user for the language variant; OK applies it to all ten user slots. The
// record is saved with the next change or at exit.
class WelcomeDialog : public QDialog {
    Q_OBJECT
  public:
    WelcomeDialog(StartupInfo& info, QWidget* parent = nullptr);

    void accept() override;

  private:
    void createWidgets();
    void loadFromRecord();
    void saveToRecord();

    StartupInfo& m_info;
    QRadioButton* m_uk = nullptr;
    QRadioButton* m_us = nullptr;
};

}  // namespace tavimo
