/*
 * Builds the sheet from pages that are handed the application state itself, with no working copies
 * to store, so it needs no accept of its own.
 */
#include "settings/CUserSetupSheet.h"

#include "app/AppState.h"
#include "app/UiText.h"
#include "settings/bordlg_autostart.h"
#include "settings/bordlg_changecat.h"
#include "settings/bordlg_currentuser.h"
#include "settings/bordlg_newuser.h"
#include "strings/ShellStrings.h"

namespace tavimo {

CUserSetupSheet::CUserSetupSheet(AppState& state, Prompter& prompter, QWidget* parent)
    : CPropertySheet(UiText(ids::kUserSetupTitle), QStringLiteral("usersetup"), parent) {
    setObjectName(QStringLiteral("CUserSetupSheet"));
    // Tested once, at construction. Without this page the category page is the first tab and the
    // one activated on showing.
    if (!state.ScrapPadOpen) {
        addPage(new bordlg_currentuser(state, prompter, this));
    }
    addPage(new bordlg_changecat(state, prompter, this));
    addPage(new bordlg_newuser(state, prompter, this));
    addPage(new bordlg_autostart(state, prompter, this));
}

}  // namespace tavimo
