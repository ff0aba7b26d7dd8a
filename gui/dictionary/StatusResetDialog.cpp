/*
 * Offers two levels and resets one user's word status to the chosen one. The constructor creates
 * the widgets, connects them and then sets the starting state, in that order because each step
 * uses what the one before it made. Only the Reset button calls ResetUserStatus; OK just closes
 * the dialog.
 */
#include "dictionary/StatusResetDialog.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/ControlIds.h"
#include "app/HelpWindow.h"
#include "app/UiText.h"
#include "dictionary/StatusReset.h"
#include "strings/CategoryStrings.h"
#include "strings/MaintenanceStrings.h"

namespace tavimo {

// The name is only displayed, while `slot` selects the user in the reset, so the caller must pass
// a matching pair. `state` and `prompter` are held by reference and must outlive the dialog.
StatusResetDialog::StatusResetDialog(AppState& state, Prompter& prompter, const QString& userName,
                                     int slot, QWidget* parent)
    : QDialog(parent), m_state(state), m_prompter(prompter), m_userName(userName), m_slot(slot) {
    setObjectName(ctl::Name(ctl::reset_status::kDialog));
    setWindowTitle(UiText(ids::kResetDialogTitle));
    setProperty("helpTopic", QStringLiteral("resetstatus"));
    createWidgets();
    connectWidgets();
    loadFromRecord();
}

void StatusResetDialog::createWidgets() {
    m_user = new QLabel(this);
    m_user->setObjectName(ctl::Name(ctl::reset_status::kUser));
    auto* userRow = new QHBoxLayout;
    userRow->addWidget(new QLabel(UiText(ids::kResetForLabel), this));
    userRow->addWidget(m_user, 1);

    auto* group = new QGroupBox(UiText(ids::kResetLevelGroup), this);
    // Radio buttons with the same parent exclude each other, so both must be children of `group`.
    m_default = new QRadioButton(UiText(ids::kResetDefaultLevelCaption), group);
    m_default->setObjectName(ctl::Name(ctl::reset_status::kDefault));
    m_success = new QRadioButton(UiText(ids::kResetSuccessLevelCaption), group);
    m_success->setObjectName(ctl::Name(ctl::reset_status::kSuccessful));
    auto* levels = new QVBoxLayout(group);
    levels->addWidget(m_default);
    levels->addWidget(m_success);

    auto* reset = new QPushButton(UiText(ids::kResetButton), this);
    reset->setObjectName(ctl::Name(ctl::reset_status::kReset));
    // Keeps Enter from triggering the reset by way of auto-default.
    reset->setAutoDefault(false);
    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    auto* help = box->addButton(UiText(ids::kResetHelp), QDialogButtonBox::HelpRole);
    help->setObjectName(ctl::Name(ctl::kHelp));
    connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(help, &QPushButton::clicked, this, [this] { ShowHelpFor(this); });

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(userRow);
    layout->addWidget(group);
    auto* resetRow = new QHBoxLayout;
    resetRow->addWidget(reset);
    resetRow->addStretch();
    layout->addLayout(resetRow);
    layout->addWidget(box);
}

void StatusResetDialog::connectWidgets() {
    connect(findChild<QPushButton*>(ctl::Name(ctl::reset_status::kReset)), &QPushButton::clicked,
            this, [this] {
                // The level is read at the moment of the click. The dialog stays open afterwards,
                // so another level can be chosen and applied.
                ResetUserStatus(m_state, m_prompter, m_slot,
                                m_default->isChecked() ? kResetDefaultLevel : kResetSuccessLevel);
            });
}

void StatusResetDialog::loadFromRecord() {
    m_user->setText(m_userName);
    // Starts with one level checked; exclusive buttons cannot be unchecked by clicking, so the
    // click handler can treat "not Default" as Success.
    m_default->setChecked(true);
}

}  // namespace tavimo
