#pragma once

#include <QDialog>

class QLabel;
class QRadioButton;

namespace tavimo {

class AppState;
class Prompter;

// "Reset your Dynamic Dictionary word status" (dialog 139): sets one user's status of every
// word back to the Default or the Success level, through core's status reset.
class StatusResetDialog : public QDialog {
    Q_OBJECT
  public:
    StatusResetDialog(AppState& state, Prompter& prompter, const QString& userName, int slot,
                      QWidget* parent = nullptr);

  private:
    void createWidgets();
    void connectWidgets();
    void loadFromRecord();

    AppState& m_state;
    Prompter& m_prompter;
    QString m_userName;
    int m_slot;
    QLabel* m_user = nullptr;
    QRadioButton* m_default = nullptr;
    QRadioButton* m_success = nullptr;
};

}  // namespace tavimo
