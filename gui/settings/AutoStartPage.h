#pragma once

#include "settings/PropertyPage.h"

class QCheckBox;
class QListWidget;

namespace tavimo {

class AppState;
class Prompter;

// "Start up User": the user made current at start-up, and whether the last user is.
class AutoStartPage : public PropertyPage {
    Q_OBJECT
  public:
    AutoStartPage(AppState& state, Prompter& prompter, QWidget* parent = nullptr);
    bool onKillActive() override;

  protected:
    void onSetActive(bool first) override;

  private:
    AppState& m_state;
    Prompter& m_prompter;
    QListWidget* m_box = nullptr;
    QCheckBox* m_lastUser = nullptr;
};

}  // namespace tavimo
