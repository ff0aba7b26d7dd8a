#pragma once

#include <QWizard>

namespace tavimo {

class AppState;
class NewUserSlotPage;
class Prompter;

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
