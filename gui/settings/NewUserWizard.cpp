#include "settings/NewUserWizard.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/AppState.h"
#include "app/CommandIcons.h"
#include "app/ControlIds.h"
#include "app/HelpWindow.h"
#include "app/UiText.h"
#include "settings/UserRules.h"
#include "strings/ShellStrings.h"

namespace tavimo {

NewUserSlotPage::NewUserSlotPage(AppState& state, Prompter& prompter, QWidget* parent)
    : QWizardPage(parent), m_state(state), m_prompter(prompter) {
    setObjectName(ctl::Name(ctl::new_user_wizard::kSlotPage));
    setTitle(UiText(ids::kSelectSlotTitle));
    auto* layout = new QHBoxLayout(this);
    auto* picture = new QLabel(this);
    picture->setObjectName(ctl::Name(ctl::new_user_wizard::kPicture));
    picture->setPixmap(ProgramPicture(96));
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
    column->addWidget(welcome);
    column->addWidget(text);
    column->addWidget(m_list, 1);
    layout->addLayout(column, 1);
    connect(m_list, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row != -1) {
            m_slot = WizardSlotFromRow(row);
        }
    });
    m_slot = m_state.GetCurrentUser();
}

void NewUserSlotPage::initializePage() {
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
    return WizardMayLeaveSlotPage(m_slot, m_prompter);
}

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
    m_name->setFocus();
    m_name->selectAll();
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

NewUserWizard::NewUserWizard(AppState& state, Prompter& prompter, QWidget* parent)
    : QWizard(parent) {
    setObjectName(QStringLiteral("CNewUserWizard"));
    setWindowTitle(UiText(ids::kNewUserWizardTitle));
    setProperty("helpTopic", QStringLiteral("newuser"));
    setWizardStyle(QWizard::ClassicStyle);
    setOption(QWizard::HaveHelpButton, true);
    setOption(QWizard::NoBackButtonOnStartPage, true);
    m_first = new NewUserSlotPage(state, prompter, this);
    addPage(m_first);
    addPage(new NewUserNamePage(state, prompter, *m_first, this));
    connect(this, &QWizard::helpRequested, this, [this] { ShowHelpFor(this); });
}

}  // namespace tavimo
