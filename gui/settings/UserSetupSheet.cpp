/*
 * Fills a property sheet with the user pages, all sharing one state and prompter.
 */
#include "settings/UserSetupSheet.h"

#include "app/AppState.h"
#include "app/UiText.h"
#include "settings/AutoStartPage.h"
#include "settings/ChangeCategoryPage.h"
#include "settings/ChangeUserPage.h"
#include "settings/NewUserPage.h"
#include "strings/ShellStrings.h"

namespace tavimo {

UserSetupSheet::UserSetupSheet(AppState& state, Prompter& prompter, QWidget* parent)
    : PropertySheet(UiText(ids::kUserSetupTitle), QStringLiteral("usersetup"), parent) {
    setObjectName(QStringLiteral("CUserSetupSheet"));
    // When this page is left out, the category page gets tab index 0 and is the one activated when
    // the sheet is first shown.
    if (!state.ScrapPadOpen) {
        addPage(new ChangeUserPage(state, prompter, this));
    }
    addPage(new ChangeCategoryPage(state, prompter, this));
    addPage(new NewUserPage(state, prompter, this));
    addPage(new AutoStartPage(state, prompter, this));
}

}  // namespace tavimo
