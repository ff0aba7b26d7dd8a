#pragma once

#include "settings/PropertyPage.h"

class QLabel;
class QLineEdit;

namespace tavimo {

class AppState;
class Prompter;

// "New User": renames the current slot with "Confirm new user".
class NewUserPage : public PropertyPage {
    Q_OBJECT
  public:
    NewUserPage(AppState& state, Prompter& prompter, QWidget* parent = nullptr);

  protected:
    void onSetActive(bool first) override;

  private:
    void confirm();

    AppState& m_state;
    Prompter& m_prompter;
    QLabel* m_current = nullptr;
    QLineEdit* m_edit = nullptr;
    bool m_editFilled = false;
};

}  // namespace tavimo
