/*
 * Lists the user names and remembers the picked slot, which the wizard's name page reads through
 * chosenSlot(). The slot starts as the current user, follows the list's selection, and is checked
 * by WizardMayLeaveSlotPage when the user wants to move on.
 */
#include "settings/NewUserSlotPage.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include "app/AppState.h"
#include "app/CommandIcons.h"
#include "app/ControlIds.h"
#include "app/UiText.h"
#include "settings/UserRules.h"
#include "strings/AccessibilityStrings.h"
#include "strings/ShellStrings.h"

namespace tavimo {

NewUserSlotPage::NewUserSlotPage(AppState& state, Prompter& prompter, QWidget* parent)
    : QWizardPage(parent), m_state(state), m_prompter(prompter) {
    setObjectName(ctl::Name(ctl::new_user_wizard::kSlotPage));
    setTitle(UiText(ids::kSelectSlotTitle));
    auto* layout = new QHBoxLayout(this);
    auto* picture = NewProgramPictureLabel(96, this);
    picture->setObjectName(ctl::Name(ctl::new_user_wizard::kPicture));
    picture->setAlignment(Qt::AlignTop);
    layout->addWidget(picture);
    auto* column = new QVBoxLayout;
    auto* welcome = new QLabel(UiText(ids::kWizardWelcome), this);
    QFont font = welcome->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.2);
    welcome->setFont(font);
    auto* text = new QLabel(UiText(ids::kWizardSelectFreeSlot).trimmed(), this);
    text->setWordWrap(true);
    m_list = new QListWidget(this);
    m_list->setObjectName(ctl::Name(ctl::new_user_wizard::kSlots));
    m_list->setAccessibleName(UiText(ids::kAccUserSlots));
    column->addWidget(welcome);
    column->addWidget(text);
    column->addWidget(m_list, 1);
    layout->addLayout(column, 1);
    // Row -1 means the list has no current item; ignoring it keeps the last real choice.
    connect(m_list, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row != -1) {
            m_slot = WizardSlotFromRow(row);
        }
    });
    m_slot = m_state.GetCurrentUser();
}

void NewUserSlotPage::initializePage() {
    // Clearing and refilling can change the current row. With signals blocked the handler from the
    // constructor does not run, so m_slot keeps the earlier choice for setCurrentRow to show.
    const QSignalBlocker block(m_list);
    m_list->clear();
    if (const StartupInfo* info = m_state.GetStartupInfo()) {
        for (const std::string& name : UserNames(*info)) {
            m_list->addItem(FromCore(name));
        }
    }
    m_list->setCurrentRow(m_slot);
    m_list->setFocus();
}

bool NewUserSlotPage::validatePage() {
    // QWizard stays on this page when the result is false.
    return WizardMayLeaveSlotPage(m_slot, m_prompter);
}

}  // namespace tavimo
