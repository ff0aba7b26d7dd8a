#pragma once

#include "settings/LearnerSettings.h"
#include "settings/ListPropertyRules.h"
#include "settings/PropertySheet.h"

namespace tavimo {

class AppState;
class Prompter;

// "List Setup for <name>": the current user's list settings on five pages. The record changes
// only on OK, and is then saved, with the learner's own settings file; Cancel changes nothing.
class ListSetupSheet : public PropertySheet {
    Q_OBJECT
  public:
    ListSetupSheet(AppState& state, Prompter& prompter, QWidget* parent = nullptr);

    void accept() override;

  private:
    AppState& m_state;
    Prompter& m_prompter;
    ListPropertyCopies m_copies;
    ListPropertyCopies m_stored;
    LearnerOptions m_options;
};

}  // namespace tavimo
