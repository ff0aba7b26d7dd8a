/*
 * Switches the current user as soon as another row is selected and lets the rules decide which row
 * ends up selected. Activation refills the list, and leaving runs ChangeUserLeave and then selects
 * the current user again.
 */
#include "settings/ChangeUserPage.h"

#include <QLabel>
#include <QListWidget>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "app/AppState.h"
#include "app/ControlIds.h"
#include "app/UiText.h"
#include "settings/UserRules.h"
#include "strings/ShellStrings.h"

namespace tavimo {

ChangeUserPage::ChangeUserPage(AppState& state, Prompter& prompter, QWidget* parent)
    : PropertyPage(UiText(ids::kChangeUserTitle), QStringLiteral("usersetup"), parent),
      m_state(state),
      m_prompter(prompter) {
    setObjectName(ctl::Name(ctl::user_setup::kChangeUserPage));
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(UiText(ids::kChangeUserLabel), this);
    m_box = new QListWidget(this);
    m_box->setObjectName(ctl::Name(ctl::user_setup::kUsers));
    label->setBuddy(m_box);
    layout->addWidget(label);
    layout->addWidget(m_box);
    connect(m_box, &QListWidget::currentRowChanged, this, [this](int row) {
        // The row returned by ChangeUserSelect can differ from the one clicked. Without the
        // blocker, setting it would emit the signal again and run this handler inside itself.
        const QSignalBlocker block(m_box);
        m_box->setCurrentRow(ChangeUserSelect(m_state, row));
    });
}

void ChangeUserPage::onSetActive(bool) {
    // Covers clearing, filling and selecting, so that showing the page switches no user.
    const QSignalBlocker block(m_box);
    m_box->clear();
    if (const StartupInfo* info = m_state.GetStartupInfo()) {
        for (const std::string& name : UserNames(*info)) {
            m_box->addItem(FromCore(name));
        }
    }
    m_box->setCurrentRow(m_state.GetCurrentUser());
}

bool ChangeUserPage::onKillActive() {
    ChangeUserLeave(m_state, m_box->currentRow(), m_prompter);
    // The current user is read after ChangeUserLeave, so the list shows its outcome.
    const QSignalBlocker block(m_box);
    m_box->setCurrentRow(m_state.GetCurrentUser());
    return true;
}

}  // namespace tavimo
