#pragma once

#include "settings/CPropertyPage.h"

class QListWidget;

namespace tavimo {

class AppState;
class Prompter;

// "Change User": makes another slot the current user at once; leaving saves the record.
class bordlg_currentuser : public CPropertyPage {
    Q_OBJECT
  public:
    bordlg_currentuser(AppState& state, Prompter& prompter, QWidget* parent = nullptr);
    bool onKillActive() override;

  protected:
    void onSetActive(bool first) override;

  private:
    AppState& m_state;
    Prompter& m_prompter;
    QListWidget* m_box = nullptr;
};

}  // namespace tavimo
