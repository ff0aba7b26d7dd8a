#pragma once

#include "settings/PropertySheet.h"

namespace tavimo {

class AppState;
class Prompter;

// "User setup": Change User (left out while the scrap pad is open), Category, New User and
// Start up User. The pages act and save as the user goes; Cancel undoes nothing already done.
class UserSetupSheet : public PropertySheet {
    Q_OBJECT
  public:
    UserSetupSheet(AppState& state, Prompter& prompter, QWidget* parent = nullptr);
};

}  // namespace tavimo
