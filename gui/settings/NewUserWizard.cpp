/*
 * Assembles the two pages for setting up a user and connects the Help button to ShowHelpFor.
 */
#include "settings/NewUserWizard.h"

#include "app/HelpWindow.h"
#include "app/UiText.h"
#include "settings/NewUserNamePage.h"
#include "settings/NewUserSlotPage.h"
#include "strings/ShellStrings.h"

namespace tavimo {

NewUserWizard::NewUserWizard(AppState& state, Prompter& prompter, QWidget* parent)
    : QWizard(parent) {
    setObjectName(QStringLiteral("CNewUserWizard"));
    setWindowTitle(UiText(ids::kNewUserWizardTitle));
    setProperty("helpTopic", QStringLiteral("newuser"));
    setWizardStyle(QWizard::ClassicStyle);
    setOption(QWizard::HaveHelpButton, true);
    // Help after Cancel, where the wizard's Tab order reaches it.
    setOption(QWizard::HelpButtonOnRight, true);
    setOption(QWizard::NoBackButtonOnStartPage, true);
    // The slot page is created first because the name page keeps a reference to it and asks it for
    // the chosen slot. It is also added first, which makes it the start page.
    m_first = new NewUserSlotPage(state, prompter, this);
    addPage(m_first);
    addPage(new NewUserNamePage(state, prompter, *m_first, this));
    connect(this, &QWizard::helpRequested, this, [this] { ShowHelpFor(this); });
}

}  // namespace tavimo
