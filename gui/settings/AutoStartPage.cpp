/*
 * Shows the user names in a list with a tick box for starting with the last user. Each activation
 * fills both anew from the startup record, and leaving the page hands the selected row and the
 * tick to StartupUserLeave. The widgets hold the choice only in between.
 */
#include "settings/AutoStartPage.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include "app/AppState.h"
#include "app/ControlIds.h"
#include "app/UiText.h"
#include "settings/UserRules.h"
#include "strings/ShellStrings.h"

namespace tavimo {

AutoStartPage::AutoStartPage(AppState& state, Prompter& prompter, QWidget* parent)
    : PropertyPage(UiText(ids::kStartupUserTitle), QStringLiteral("usersetup"), parent),
      m_state(state),
      m_prompter(prompter) {
    setObjectName(ctl::Name(ctl::user_setup::kStartupPage));
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(UiText(ids::kStartupUserLabel), this);
    m_box = new QListWidget(this);
    m_box->setObjectName(ctl::Name(ctl::user_setup::kStartupUser));
    label->setBuddy(m_box);
    m_lastUser = new QCheckBox(UiText(ids::kLastUserStartsCheck), this);
    m_lastUser->setObjectName(ctl::Name(ctl::user_setup::kLastUser));
    layout->addWidget(label);
    layout->addWidget(m_box);
    layout->addWidget(m_lastUser);
}

// Rows follow the order of UserNames, so a row number serves as the user's number. The names must
// be in the list before the row is set, since a row that does not exist cannot be selected.
void AutoStartPage::onSetActive(bool) {
    m_box->clear();
    if (const StartupInfo* info = m_state.GetStartupInfo()) {
        for (const std::string& name : UserNames(*info)) {
            m_box->addItem(FromCore(name));
        }
    }
    const StartupUserPage page = LoadStartupUserPage(m_state);
    m_box->setCurrentRow(page.startupUser);
    m_lastUser->setChecked(page.lastUserStarts);
}

bool AutoStartPage::onKillActive() {
    StartupUserLeave(m_state, m_box->currentRow(), m_lastUser->isChecked(), m_prompter);
    // Leaving is never refused.
    return true;
}

}  // namespace tavimo
