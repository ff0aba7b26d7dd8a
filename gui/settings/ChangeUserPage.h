#pragma once

#include "settings/PropertyPage.h"

class QListWidget;

namespace tavimo {

class AppState;
class Prompter;

// "Change User": makes another slot the current user at once; leaving saves the record.
class ChangeUserPage : public PropertyPage {
    Q_OBJECT
  public:
    ChangeUserPage(AppState& state, Prompter& prompter, QWidget* parent = nullptr);
    bool onKillActive() override;

  protected:
    void onSetActive(bool first) override;

  private:
    AppState& m_state;
    Prompter& m_prompter;
    QListWidget* m_box = nullptr;
};

}  // namespace tavimo
