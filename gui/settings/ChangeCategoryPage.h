#pragma once

#include "settings/PropertyPage.h"

class QListWidget;

namespace tavimo {

class AppState;
class Prompter;

// "Category": chooses the current user's category, or names a "Free" one; leaving saves.
class ChangeCategoryPage : public PropertyPage {
    Q_OBJECT
  public:
    ChangeCategoryPage(AppState& state, Prompter& prompter, QWidget* parent = nullptr);
    bool onKillActive() override;

  protected:
    void onSetActive(bool first) override;

  private:
    void fill();
    void applied(int row, bool renamed);

    AppState& m_state;
    Prompter& m_prompter;
    QListWidget* m_box = nullptr;
};

}  // namespace tavimo
