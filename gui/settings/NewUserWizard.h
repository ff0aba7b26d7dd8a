#pragma once

#include <QWizard>
#include <QWizardPage>

class QLineEdit;
class QListWidget;
class QRadioButton;

namespace tavimo {

class AppState;
class Prompter;

// Wizard page 1: choose the slot.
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

// Wizard page 2: the name and the language variant of the chosen slot.
class NewUserNamePage : public QWizardPage {
    Q_OBJECT
  public:
    NewUserNamePage(AppState& state, Prompter& prompter, const NewUserSlotPage& first,
                    QWidget* parent = nullptr);

    void initializePage() override;
    bool validatePage() override;

  private:
    AppState& m_state;
    Prompter& m_prompter;
    const NewUserSlotPage& m_first;
    QLineEdit* m_name = nullptr;
    QRadioButton* m_uk = nullptr;
    QRadioButton* m_us = nullptr;
    int m_slot = 0;
};

// "Setup a new user": gives a slot a name and a language variant. Never changes the current
// user. Ends accepted after Finish, whether or not the name was taken.
class NewUserWizard : public QWizard {
    Q_OBJECT
  public:
    NewUserWizard(AppState& state, Prompter& prompter, QWidget* parent = nullptr);

  private:
    NewUserSlotPage* m_first = nullptr;
};

}  // namespace tavimo
