#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;

namespace tavimo {

class AppState;
class Clock;
class Prompter;

// "Generate new history records": makes the current user's history file anew with a chosen
// number of record slots, keeping the old records or not. Stays open after Generate.
class GenerateHistoryDialog : public QDialog {
    Q_OBJECT
  public:
    GenerateHistoryDialog(AppState& state, Prompter& prompter, Clock& clock,
                          QWidget* parent = nullptr);

  private:
    void generate();

    AppState& m_state;
    Prompter& m_prompter;
    Clock& m_clock;
    int m_slot = 0;
    QLabel* m_user = nullptr;
    QCheckBox* m_keepOld = nullptr;
    QLineEdit* m_count = nullptr;
};

}  // namespace tavimo
