#pragma once

#include <QWizardPage>

class QLineEdit;
class QRadioButton;

namespace tavimo {

class AppState;
class NewUserSlotPage;
class Prompter;

// The New User wizard's second page: the name and the language variant of the chosen slot.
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

}  // namespace tavimo
