/*
 * Checks what the user chose or typed, writes accepted values into the record held by AppState,
 * and saves that record where the rule calls for it. Functions that load a page also repair
 * out-of-range values in memory, and such a repair reaches the disk only with a later save. A
 * failed save produces a warning but does not undo the change in memory. The functions that use
 * AppState test its record pointer for null before they touch the record.
 */
#include "settings/UserRules.h"

#include "settings/StartupInfoFile.h"
#include "strings/AppStrings.h"
#include "strings/CategoryStrings.h"
#include "strings/ShellStrings.h"

namespace tavimo {
namespace {

// Guards values from list rows and from the record before they are used as an entry index; -1, a
// list without a selection, fails here.
bool IsSlot(int slot) {
    return slot >= 0 && slot < rec::kUsers;
}

// Returns nothing, so callers go on as if the save had worked; the warning is the only sign of a
// failure.
void SaveOrWarn(AppState& state, Prompter& prompter) {
    if (!SaveStartupInfo(state)) {
        prompter.Inform(LoadMessageText(ids::kUnableToSaveChanges), LoadCaption(ids::kWarningUpper),
                        MessageIcon::Exclamation);
    }
}

// Counts bytes, which equals characters in the single-byte code page the record uses. Both limits
// are inclusive: 3 and 29 pass, 2 and 30 do not.
bool NameLengthOk(const std::string& name) {
    return name.size() >= kMinNameLength && name.size() <= kMaxNameLength;
}

void WarnNameLength(Prompter& prompter) {
    prompter.Inform(LoadMessageText(ids::kNameLengthWarning), LoadCaption(ids::kWarning),
                    MessageIcon::Exclamation);
}

// The variant is held in two flags. Writing them together keeps exactly one of them at 1.
void SetVariant(StartupInfo& info, int slot, bool uk) {
    info.SetInt(rec::englishUK, slot, uk ? 1 : 0);
    info.SetInt(rec::englishUS, slot, uk ? 0 : 1);
}

}  // namespace

// The position in the result is the slot number, so free slots are kept in the list and not
// skipped.
std::vector<std::string> UserNames(const StartupInfo& info) {
    std::vector<std::string> names;
    for (int slot = 0; slot < rec::kUsers; ++slot) {
        names.push_back(info.Text(rec::userName, slot));
    }
    return names;
}

std::vector<std::string> CategoryNames(const StartupInfo& info) {
    std::vector<std::string> names;
    for (int i = 0; i < rec::kCategories; ++i) {
        names.push_back(info.Text(rec::categoryName, i));
    }
    return names;
}

int WizardSlotFromRow(int row) {
    return IsSlot(row) ? row : 0;
}

// Stops only -1. Another invalid slot passes here and is replaced by LoadWizardNamePage.
bool WizardMayLeaveSlotPage(int chosenSlot, Prompter& prompter) {
    if (chosenSlot == -1) {
        prompter.Inform(LoadMessageText(ids::kMustSelectSlot), LoadCaption(ids::kInformationNoDot),
                        MessageIcon::Information);
        return false;
    }
    return true;
}

WizardNamePage LoadWizardNamePage(AppState& state, int chosenSlot, Prompter& prompter) {
    WizardNamePage page;
    page.slot = chosenSlot;
    if (!IsSlot(page.slot)) {
        prompter.Inform(LoadMessageText(ids::kBadUserSelection), LoadCaption(ids::kWarningNoBang),
                        MessageIcon::Exclamation);
        // Has to precede the reads below, which use page.slot as the entry index.
        page.slot = 0;
    }
    StartupInfo* info = state.GetStartupInfo();
    if (info == nullptr) {
        return page;
    }
    page.name = info->Text(rec::userName, page.slot);
    page.freeSlot = IsFreeSlotName(page.name);
    if (page.name.empty()) {
        page.name = LoadString(ids::kFreeSlotShown);
    }
    // Only the value 1 means U.K. With both flags at 0, the U.S. flag becomes 1, so the record
    // agrees with the page. This is not saved here.
    page.englishUK = info->Int(rec::englishUK, page.slot) == 1;
    if (!page.englishUK) {
        SetVariant(*info, page.slot, false);
    }
    return page;
}

// The comparison is exact, so letter case and the number of spaces matter; two spellings of the
// text are accepted.
bool IsFreeSlotName(std::string_view name) {
    return name.empty() || name == LoadString(ids::kFreeSlot) ||
           name == LoadString(ids::kFreeSlotShown);
}

// All checks come before the first write, so a refusal leaves the variant as well as the name
// untouched. A null record or bad slot is refused without a message. The result is true even when
// the save fails, because the slot in memory has changed.
bool FinishNewUserWizard(AppState& state, int slot, const std::string& name, bool englishUK,
                         Prompter& prompter) {
    StartupInfo* info = state.GetStartupInfo();
    if (info == nullptr || !IsSlot(slot)) {
        return false;
    }
    if (!NameLengthOk(name)) {
        WarnNameLength(prompter);
        return false;
    }
    SetVariant(*info, slot, englishUK);
    info->SetText(rec::userName, slot, name);
    SaveOrWarn(state, prompter);
    return true;
}

// Skips the switch when the row is already current. The result is read back from the state, not
// taken from `row`, so the box shows the user who is really current after a refusal.
int ChangeUserSelect(AppState& state, int row) {
    if (row != state.GetCurrentUser() && !state.SetCurrentUser(row)) {
        state.SetCurrentUser(0);
    }
    return state.GetCurrentUser();
}

void ChangeUserLeave(AppState& state, int row, Prompter& prompter) {
    // ChangeUserSelect passes the row on unchecked, so an invalid one is turned into 0 first.
    ChangeUserSelect(state, IsSlot(row) ? row : 0);
    if (state.GetStartupInfo() != nullptr) {
        SaveOrWarn(state, prompter);
    }
}

int CategoryPageSelection(AppState& state) {
    StartupInfo* info = state.GetStartupInfo();
    if (info == nullptr) {
        return 0;
    }
    const int slot = state.GetCurrentUser();
    const int category = info->Int(rec::currentCategory, slot);
    // The stored value is signed, so negative numbers are caught too: 63 is kept, while 64 and -1
    // become 0.
    if (category < 0 || category >= rec::kCategories) {
        info->SetInt(rec::currentCategory, slot, 0);
        return 0;
    }
    return category;
}

// Handing back the free-entry text makes CategoryPageApply refuse the name, so bad input ends in
// its warning. 24 characters are kept, 25 are not.
std::string CategoryNameFromInput(const std::string& typed) {
    if (typed.empty() || typed.size() > kMaxCategoryNameLength) {
        return LoadString(ids::kFreeCategory);
    }
    return typed;
}

CategoryApplied CategoryPageApply(AppState& state, int row, const AskCategoryName& ask,
                                  Prompter& prompter) {
    CategoryApplied out;
    out.row = (row >= 0 && row < rec::kCategories) ? row : 0;
    StartupInfo* info = state.GetStartupInfo();
    if (info == nullptr) {
        return out;
    }
    const int slot = state.GetCurrentUser();
    const std::string free = LoadString(ids::kFreeCategory);
    // An entry that already has a name only changes the user's category in memory; saving it is
    // left to CategoryPageLeave.
    if (info->Text(rec::categoryName, out.row) != free) {
        info->SetInt(rec::currentCategory, slot, out.row);
        return out;
    }
    const std::optional<std::string> name = ask();
    // Cancel leaves both the entry and the user's current category as they were.
    if (!name) {
        return out;
    }
    // Checked again here because `ask` is supplied by the caller. The free text itself is refused,
    // as the entry would still look unnamed.
    if (*name == free || name->empty() || name->size() > kMaxCategoryNameLength) {
        prompter.Inform(LoadMessageText(ids::kCategoryNameLength), LoadCaption(ids::kWarning),
                        MessageIcon::Exclamation);
        return out;
    }
    info->SetText(rec::categoryName, out.row, *name);
    info->SetInt(rec::currentCategory, slot, out.row);
    // Set before the save, since the list must be refilled even if writing fails.
    out.renamed = true;
    if (!SaveStartupInfo(state)) {
        prompter.Inform(LoadMessageText(ids::kCategoryWriteFailed), LoadCaption(ids::kWarning),
                        MessageIcon::Exclamation);
    }
    return out;
}

// Saves also after a cancel or a refused name, so other changes waiting in the record are written
// too. Naming a free entry therefore saves twice.
CategoryApplied CategoryPageLeave(AppState& state, int row, const AskCategoryName& ask,
                                  Prompter& prompter) {
    const CategoryApplied out = CategoryPageApply(state, row, ask, prompter);
    if (state.GetStartupInfo() != nullptr) {
        SaveOrWarn(state, prompter);
    }
    return out;
}

// True means stored in memory: a failed save changes the message, not the result.
bool ConfirmNewUserName(AppState& state, const std::string& name, Prompter& prompter) {
    StartupInfo* info = state.GetStartupInfo();
    if (info == nullptr) {
        return false;
    }
    if (!NameLengthOk(name)) {
        WarnNameLength(prompter);
        return false;
    }
    info->SetText(rec::userName, state.GetCurrentUser(), name);
    if (SaveStartupInfo(state)) {
        prompter.Inform(LoadMessageText(ids::kConfirmed), LoadCaption(ids::kInformationCaption),
                        MessageIcon::Information);
    } else {
        prompter.Inform(LoadMessageText(ids::kUnableToSaveChanges), LoadCaption(ids::kWarningUpper),
                        MessageIcon::Exclamation);
    }
    return true;
}

StartupUserPage LoadStartupUserPage(AppState& state) {
    StartupUserPage page;
    StartupInfo* info = state.GetStartupInfo();
    if (info == nullptr) {
        return page;
    }
    page.startupUser = info->Int(rec::startupUser);
    if (!IsSlot(page.startupUser)) {
        page.startupUser = 0;
        // The first 0 is the entry, as this field occurs once for the whole record; the second is
        // the value.
        info->SetInt(rec::startupUser, 0, 0);
    }
    page.lastUserStarts = info->Int(rec::lastUserStarts) == 1;
    return page;
}

void StartupUserLeave(AppState& state, int row, bool lastUserStarts, Prompter& prompter) {
    StartupInfo* info = state.GetStartupInfo();
    if (info == nullptr) {
        return;
    }
    // An invalid row is stored as slot 0, so LoadStartupUserPage finds a usable value next time.
    info->SetInt(rec::startupUser, 0, IsSlot(row) ? row : 0);
    info->SetInt(rec::lastUserStarts, 0, lastUserStarts ? 1 : 0);
    SaveOrWarn(state, prompter);
}

}  // namespace tavimo
