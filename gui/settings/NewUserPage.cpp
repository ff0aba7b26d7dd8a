/*
 * Shows the current user's name beside a box for a new one and applies the change when the button
 * is clicked. onSetActive reads the name from the startup info; confirm passes the typed text to
 * ConfirmNewUserName and, on success, reads the name again for both widgets. After a refusal the
 * typed text stays in the box.
 */
#include "settings/NewUserPage.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/AppState.h"
#include "app/ControlIds.h"
#include "app/UiText.h"
#include "settings/UserRules.h"
#include "strings/GuidanceStrings.h"
#include "strings/ShellStrings.h"

namespace tavimo {

NewUserPage::NewUserPage(AppState& state, Prompter& prompter, QWidget* parent)
    : PropertyPage(UiText(ids::kNewUserPageTitle), QStringLiteral("usersetup"), parent),
      m_state(state),
      m_prompter(prompter) {
    setObjectName(ctl::Name(ctl::user_setup::kNewUserPage));
    auto* layout = new QVBoxLayout(this);
    auto* note = new QLabel(UiText(ids::kRenameSlotNote), this);
    note->setObjectName(QStringLiteral("renameNote"));
    note->setWordWrap(true);
    layout->addWidget(note);
    auto* form = new QFormLayout;
    m_current = new QLabel(this);
    m_current->setObjectName(ctl::Name(ctl::user_setup::kCurrentName));
    m_edit = new QLineEdit(this);
    m_edit->setObjectName(ctl::Name(ctl::user_setup::kNewName));
    m_edit->setMaxLength(kMaxNameLength);
    form->addRow(UiText(ids::kCurrentNameLabel), m_current);
    form->addRow(UiText(ids::kNewNameLabel), m_edit);
    auto* button = new QPushButton(UiText(ids::kConfirmNewUser), this);
    button->setObjectName(ctl::Name(ctl::user_setup::kRename));
    // Inside a dialog a push button is auto-default unless told otherwise, and Enter in the name
    // box could then trigger the rename.
    button->setAutoDefault(false);
    layout->addLayout(form);
    layout->addWidget(button, 0, Qt::AlignLeft);
    layout->addStretch(1);
    connect(button, &QPushButton::clicked, this, &NewUserPage::confirm);
}

void NewUserPage::onSetActive(bool) {
    const StartupInfo* info = m_state.GetStartupInfo();
    if (info == nullptr) {
        return;
    }
    const QString name = FromCore(info->Text(rec::userName, m_state.GetCurrentUser()));
    m_current->setText(name);
    // The label is refreshed on later activations too, but the box is filled once, so a half-typed
    // name survives switching pages. The flag is set only after the null check above, so a first
    // visit without startup info leaves the filling to a later one.
    if (!m_editFilled) {
        m_editFilled = true;
        m_edit->setText(name);
    }
}

void NewUserPage::confirm() {
    if (ConfirmNewUserName(m_state, ToCore(m_edit->text()), m_prompter)) {
        const QString name =
            FromCore(m_state.GetStartupInfo()->Text(rec::userName, m_state.GetCurrentUser()));
        m_edit->setText(name);
        m_current->setText(name);
    }
}

}  // namespace tavimo
