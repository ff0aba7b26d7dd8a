#pragma once

#include <QWizardPage>

class QListWidget;

namespace tavimo {

class AppState;
class Prompter;

// The New User wizard's first page: choose the slot.
class NewUserSlotPage : public QWizardPage {
    Q_OBJECT
  public:
    NewUserSlotPage(AppState& state, Prompter& prompter, QWidget* parent = nullptr);

    // The chosen slot; -1 means none.
    int chosenSlot() const { return m_slot; }
    void initializePage() override;
    bool validatePage() override;

  private:
    AppState& m_state;
    Prompter& m_prompter;
    QListWidget* m_list = nullptr;
    int m_slot = -1;
};

}  // namespace tavimo
