#include "settings/NewUserNamePage.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include "app/AppState.h"
#include "app/ControlIds.h"
#include "app/UiText.h"
#include "settings/NewUserSlotPage.h"
#include "settings/UserRules.h"
#include "strings/ShellStrings.h"

namespace tavimo {

NewUserNamePage::NewUserNamePage(AppState& state, Prompter& prompter, const NewUserSlotPage& first,
                                 QWidget* parent)
    : QWizardPage(parent), m_state(state), m_prompter(prompter), m_first(first) {
    setObjectName(ctl::Name(ctl::new_user_wizard::kNamePage));
    setTitle(UiText(ids::kInputNameTitle));
    auto* layout = new QVBoxLayout(this);
    auto* group = new QGroupBox(UiText(ids::kWizardLanguageGroup), this);
    auto* groupLayout = new QVBoxLayout(group);
    m_uk = new QRadioButton(UiText(ids::kEnglishUKWide), group);
    m_uk->setObjectName(ctl::Name(ctl::new_user_wizard::kUk));
    m_us = new QRadioButton(UiText(ids::kEnglishUSAWide), group);
    m_us->setObjectName(ctl::Name(ctl::new_user_wizard::kUs));
    groupLayout->addWidget(m_uk);
    groupLayout->addWidget(m_us);
    auto* label = new QLabel(UiText(ids::kWizardNameLabel), this);
    m_name = new QLineEdit(this);
    m_name->setObjectName(ctl::Name(ctl::new_user_wizard::kName));
    m_name->setMaxLength(kMaxNameLength);
    label->setBuddy(m_name);
    layout->addWidget(group);
    layout->addWidget(label);
    layout->addWidget(m_name);
    layout->addStretch(1);
    setFinalPage(true);
}

void NewUserNamePage::initializePage() {
    const WizardNamePage page = LoadWizardNamePage(m_state, m_first.chosenSlot(), m_prompter);
    m_slot = page.slot;
    // A slot without a learner offers an empty box to type the new learner's name into.
    m_name->setText(page.freeSlot ? QString() : FromCore(page.name));
    (page.englishUK ? m_uk : m_us)->setChecked(true);
    m_name->selectAll();
    // The wizard gives the page's first control (a language button) the focus after this;
    // the name box takes it back, so that what the user types first names the new learner.
    QTimer::singleShot(0, m_name, [name = m_name] { name->setFocus(); });
}

bool NewUserNamePage::validatePage() {
    if (FinishNewUserWizard(m_state, m_slot, ToCore(m_name->text()), m_uk->isChecked(),
                            m_prompter)) {
        if (const StartupInfo* info = m_state.GetStartupInfo()) {
            m_name->setText(FromCore(info->Text(rec::userName, m_slot)));
        }
    }
    return true;
}

}  // namespace tavimo
