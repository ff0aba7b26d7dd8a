/*
 * Offers the last two choices of the import and runs the transfer. The constructor sets the radio
 * buttons from the wizard state; afterwards the buttons lead, and readChoices copies them back on
 * entry and again on Start. The transfer runs inside the click handler, and Finish does not start
 * one, so leaving the page without Start imports nothing.
 */
#include "transfer/ImportOptionsPage.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/AppState.h"
#include "app/ControlIds.h"
#include "app/UiText.h"
#include "dictionary/Categories.h"
#include "strings/TransferStrings.h"
#include "transfer/ImportPageLabels.h"
#include "transfer/ImportWizard.h"

namespace tavimo {
namespace {

// The parent owns the button and also defines its exclusive group, so each question gets its own
// group box.
QRadioButton* Radio(int id, int text, QWidget* parent) {
    auto* radio = new QRadioButton(UiText(text), parent);
    radio->setObjectName(ctl::Name(id));
    return radio;
}

}  // namespace

ImportOptionsPage::ImportOptionsPage(AppState& state, Prompter& prompter, ImportWizardState& wizard,
                                     QWidget* parent)
    : QWizardPage(parent), m_state(state), m_prompter(prompter), m_wizard(wizard) {
    setObjectName(ctl::Name(ctl::import_wizard::kTransferPage));
    setTitle(UiText(ids::kImportPage3Caption));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(WrappedLabel(ids::kImportPage3Text, this));
    m_destination = ValueLabel(ctl::import_wizard::kDestination, this);
    layout->addWidget(m_destination);

    auto* move = new QGroupBox(UiText(ids::kImportMoveGroup), this);
    auto* moveLayout = new QVBoxLayout(move);
    m_moveNo = Radio(ctl::import_wizard::kMoveNo, ids::kImportMoveNo, move);
    m_moveYes = Radio(ctl::import_wizard::kMoveYes, ids::kImportMoveYes, move);
    moveLayout->addWidget(m_moveNo);
    moveLayout->addWidget(m_moveYes);
    layout->addWidget(move);

    auto* overwrite = new QGroupBox(UiText(ids::kImportOverwriteGroup), this);
    auto* overwriteLayout = new QVBoxLayout(overwrite);
    m_overwriteNo = Radio(ctl::import_wizard::kOverwriteNo, ids::kImportOverwriteNo, overwrite);
    m_overwriteYes = Radio(ctl::import_wizard::kOverwriteYes, ids::kImportOverwriteYes, overwrite);
    overwriteLayout->addWidget(m_overwriteNo);
    overwriteLayout->addWidget(m_overwriteYes);
    layout->addWidget(overwrite);

    m_start = new QPushButton(UiText(ids::kImportStartButton), this);
    m_start->setObjectName(ctl::Name(ctl::import_wizard::kStart));
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(m_start);
    layout->addLayout(row);
    layout->addStretch(1);

    (m_wizard.moveExisting ? m_moveYes : m_moveNo)->setChecked(true);
    (m_wizard.overwriteSounds ? m_overwriteYes : m_overwriteNo)->setChecked(true);
    // Makes the wizard offer Finish here whether or not Start was pressed.
    setFinalPage(true);
    connect(m_start, &QPushButton::clicked, this, &ImportOptionsPage::start);
}

// Tests the No buttons and negates them. One button of each pair is checked from the constructor
// on, so "not No" means Yes.
void ImportOptionsPage::readChoices() {
    m_wizard.moveExisting = !m_moveNo->isChecked();
    m_wizard.overwriteSounds = !m_overwriteNo->isChecked();
}

void ImportOptionsPage::initializePage() {
    readChoices();
    // Category numbers run from 0 to kCategoryCount - 1, so a destination equal to kCategoryCount
    // is already out of range and falls back to category 0 before its name is looked up.
    if (m_wizard.destination >= kCategoryCount) {
        m_wizard.destination = 0;
    }
    if (const StartupInfo* info = m_state.GetStartupInfo()) {
        m_destination->setText(FromCore(info->Text(rec::categoryName, m_wizard.destination)));
    }
    m_start->setFocus();
}

// Reads the buttons again, since they may have changed after the page was entered.
void ImportOptionsPage::start() {
    readChoices();
    // Override cursors form a stack, so this call needs its matching restore below. StartImport
    // runs on the interface thread, hence the wait cursor.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    StartImport(m_state, m_prompter, m_random, m_wizard);
    QApplication::restoreOverrideCursor();
}

}  // namespace tavimo
