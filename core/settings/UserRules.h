#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/AppState.h"
#include "platform/Prompter.h"

// The rules of the new-user wizard and of the four pages of the "User setup" sheet. Names are
// code page 1252 text, as the record holds them.
namespace tavimo {

inline constexpr int kMinNameLength = 3;
inline constexpr int kMaxNameLength = 29;
inline constexpr int kMaxCategoryNameLength = 24;

// The ten user names in slot order, and the 64 category names.
std::vector<std::string> UserNames(const StartupInfo& info);
std::vector<std::string> CategoryNames(const StartupInfo& info);

// Wizard page 1: the slot a list row stands for (a row outside 0..9 is slot 0).
int WizardSlotFromRow(int row);
// Next on page 1: false (after telling the user) when no slot is chosen (-1).
bool WizardMayLeaveSlotPage(int chosenSlot, Prompter& prompter);

// Wizard page 2 on activation: the slot to work on (an invalid one becomes 0 after a warning),
// the name shown and the variant shown. A slot that is not U.K. is set to U.S. in the record.
// `freeSlot` says the slot holds no learner yet (its name is empty or the free-slot text), so
// the window offers an empty name box to type into.
struct WizardNamePage {
    int slot = 0;
    std::string name;
    bool englishUK = false;
    bool freeSlot = false;
};
WizardNamePage LoadWizardNamePage(AppState& state, int chosenSlot, Prompter& prompter);

// True for a name that marks a slot without a learner: empty, "Free  slot" or "Free slot".
bool IsFreeSlotName(std::string_view name);

// Finish: stores variant and name in the slot and saves the record. A name of the wrong length
// is refused with a warning and changes nothing; the wizard closes either way. True when the
// slot was changed.
bool FinishNewUserWizard(AppState& state, int slot, const std::string& name, bool englishUK,
                         Prompter& prompter);

// "Change User" page: a selection change makes that slot current (a refusal makes slot 0
// current); returns the row the box shows afterwards. Leaving the page applies the selection
// the same way and saves the record.
int ChangeUserSelect(AppState& state, int row);
void ChangeUserLeave(AppState& state, int row, Prompter& prompter);

// "Category" page. On activation the current user's category (64 or more set to 0 first).
int CategoryPageSelection(AppState& state);
// Asks for the name of a new category: nothing for Cancel, else the dialog's result ("Free"
// for an empty or too long name).
using AskCategoryName = std::function<std::optional<std::string>()>;
struct CategoryApplied {
    int row = 0;
    bool renamed = false;  // a "Free" entry got a name: refill the box
};
// Applies a selected row (outside 0..63: 0): a named category becomes the user's; a "Free" one
// is named through `ask` and then becomes the user's, and the record is saved.
CategoryApplied CategoryPageApply(AppState& state, int row, const AskCategoryName& ask,
                                  Prompter& prompter);
// Leaving the page: applies the row, then saves the record.
CategoryApplied CategoryPageLeave(AppState& state, int row, const AskCategoryName& ask,
                                  Prompter& prompter);
// The Input Dictionary Category dialog's result for what was typed.
std::string CategoryNameFromInput(const std::string& typed);

// "New User" page: the current slot's name is replaced by `name` when it has 3 to 29
// characters (then saved and confirmed); otherwise a warning. True when stored.
bool ConfirmNewUserName(AppState& state, const std::string& name, Prompter& prompter);

// "Start up User" page: on activation the start-up user (outside 0..9 set to 0 first) and the
// last-user-starts flag; leaving stores both and saves the record.
struct StartupUserPage {
    int startupUser = 0;
    bool lastUserStarts = false;
};
StartupUserPage LoadStartupUserPage(AppState& state);
void StartupUserLeave(AppState& state, int row, bool lastUserStarts, Prompter& prompter);

}  // namespace tavimo
