#pragma once

#include <QDialog>

class QComboBox;

namespace tavimo {

class AppState;
class Prompter;

// "Dictionary Category Setup" (dialog 126): names, renames, moves, combines and deletes the
// dictionary categories. The rules and messages are core's category operations; after each the
// two boxes are refilled from the record and their selections put back.
class CategorySetupDialog : public QDialog {
    Q_OBJECT
  public:
    CategorySetupDialog(AppState& state, Prompter& prompter, QWidget* parent = nullptr);

    int fromIndex() const { return m_fromIndex; }
    int toIndex() const { return m_toIndex; }

  private:
    void createWidgets();
    void connectWidgets();
    void loadFromRecord();
    // Runs one operation on the two selections and the From box's text, then refills.
    void run(int button);

    AppState& m_state;
    Prompter& m_prompter;
    QComboBox* m_from = nullptr;
    QComboBox* m_to = nullptr;
    int m_fromIndex = 0;
    int m_toIndex = 0;
};

}  // namespace tavimo
