/*
 * Builds a small form for the current user and passes its entries to GenerateHistory whenever
 * Generate is clicked. The user's name is read once, at construction, while the count and the
 * check box are read at each click, so the user can change them and generate again. OK only closes
 * the dialog and generates nothing.
 */
#include "records/GenerateHistoryDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/AppState.h"
#include "app/ControlIds.h"
#include "app/HelpWindow.h"
#include "app/UiText.h"
#include "records/GenerateHistory.h"
#include "strings/ShellStrings.h"

namespace tavimo {

GenerateHistoryDialog::GenerateHistoryDialog(AppState& state, Prompter& prompter, Clock& clock,
                                             QWidget* parent)
    : QDialog(parent), m_state(state), m_prompter(prompter), m_clock(clock) {
    setObjectName(ctl::Name(ctl::generate_history::kDialog));
    setWindowTitle(UiText(ids::kGenerateHistoryTitle));
    setProperty("helpTopic", QStringLiteral("generatehistory"));
    m_slot = state.GetCurrentUser();

    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    m_user = new QLabel(this);
    m_user->setObjectName(ctl::Name(ctl::generate_history::kUser));
    // Without startup info the name stays empty, and the rest of the dialog is built as usual.
    if (const StartupInfo* info = state.GetStartupInfo()) {
        m_user->setText(FromCore(info->Text(rec::userName, m_slot)));
    }
    QFont bold = m_user->font();
    bold.setBold(true);
    m_user->setFont(bold);
    form->addRow(UiText(ids::kUserNameLabel), m_user);
    m_count = new QLineEdit(QStringLiteral("60"), this);
    m_count->setObjectName(ctl::Name(ctl::generate_history::kCount));
    // Limits only the length; the field accepts characters other than digits, and the text is
    // handed on as typed.
    m_count->setMaxLength(12);
    form->addRow(UiText(ids::kRecordsPerFile), m_count);
    auto* note = new QLabel(UiText(ids::kRecordsNote), this);
    form->addRow(QString(), note);
    layout->addLayout(form);
    m_keepOld = new QCheckBox(UiText(ids::kKeepOldRecords), this);
    m_keepOld->setObjectName(ctl::Name(ctl::generate_history::kKeepOld));
    // Keeping the old records is the default, so dropping them takes a deliberate click.
    m_keepOld->setChecked(true);
    layout->addWidget(m_keepOld);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    QPushButton* generate =
        buttons->addButton(UiText(ids::kGenerateButton), QDialogButtonBox::ActionRole);
    generate->setObjectName(ctl::Name(ctl::generate_history::kGenerate));
    QPushButton* help = buttons->addButton(UiText(ids::kHelpButton), QDialogButtonBox::HelpRole);
    help->setObjectName(ctl::Name(ctl::kHelp));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(generate, &QPushButton::clicked, this, &GenerateHistoryDialog::generate);
    connect(help, &QPushButton::clicked, this, [this] { ShowHelpFor(this); });
}

void GenerateHistoryDialog::generate() {
    // The slot is not passed: m_slot only served to look up the name shown.
    GenerateHistory(m_state, m_prompter, m_clock, ToCore(m_count->text()), m_keepOld->isChecked());
}

}  // namespace tavimo
