/*
 * Lets the user choose the options of a bulk transfer and keeps them in the settings file between
 * uses. The constructor builds the controls and then loads the stored values into them. From there
 * the buttons themselves hold the state: settings reads them back into a BulkTransferSettings, and
 * accept writes that to the file before the dialog closes. Cancelling skips the write, so the
 * choices made are dropped.
 */
#include "maintenance/BulkTransferDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/AppState.h"
#include "app/ControlIds.h"
#include "app/HelpWindow.h"
#include "app/StartupSequence.h"
#include "app/UiText.h"
#include "strings/MaintenanceStrings.h"

namespace tavimo {

BulkTransferDialog::BulkTransferDialog(AppState& state, QWidget* parent)
    : QDialog(parent), m_state(state) {
    setObjectName(ctl::Name(ctl::bulk_transfer::kDialog));
    setWindowTitle(UiText(ids::kBulkTitle));
    setProperty("helpTopic", QStringLiteral("bulktransfer"));
    createWidgets();
    loadFromRecord();
}

void BulkTransferDialog::createWidgets() {
    // The parent matters here: Qt makes radio buttons under one parent exclude each other, so
    // giving each set its own group box keeps the type and language choices independent.
    const auto radio = [](QWidget* parent, int id, int textId) {
        auto* r = new QRadioButton(UiText(textId), parent);
        r->setObjectName(ctl::Name(id));
        return r;
    };
    auto* type = new QGroupBox(UiText(ids::kBulkTypeGroup), this);
    m_onlyNew = radio(type, ctl::bulk_transfer::kOnlyNew, ids::kBulkOnlyNew);
    m_moveExisting = radio(type, ctl::bulk_transfer::kMoveExisting, ids::kBulkMoveExisting);
    m_lock = new QCheckBox(UiText(ids::kBulkLockSounded), type);
    m_lock->setObjectName(ctl::Name(ctl::bulk_transfer::kLockSounded));
    auto* typeLayout = new QVBoxLayout(type);
    typeLayout->addWidget(m_onlyNew);
    typeLayout->addWidget(m_moveExisting);
    typeLayout->addWidget(m_lock);

    auto* language = new QGroupBox(UiText(ids::kBulkLanguageGroup), this);
    m_uk = radio(language, ctl::bulk_transfer::kUk, ids::kBulkUk);
    m_usa = radio(language, ctl::bulk_transfer::kUsa, ids::kBulkUsa);
    m_both = radio(language, ctl::bulk_transfer::kBoth, ids::kBulkBoth);
    auto* languageLayout = new QVBoxLayout(language);
    languageLayout->addWidget(m_uk);
    languageLayout->addWidget(m_usa);
    languageLayout->addWidget(m_both);

    m_category = new QLabel(this);
    m_category->setObjectName(ctl::Name(ctl::bulk_transfer::kCategory));

    auto* box = new QDialogButtonBox(this);
    auto* ok = box->addButton(UiText(ids::kBulkOk), QDialogButtonBox::AcceptRole);
    ok->setObjectName(ctl::Name(ctl::kOk));
    ok->setDefault(true);
    box->addButton(QDialogButtonBox::Cancel);
    auto* help = box->addButton(UiText(ids::kBulkHelp), QDialogButtonBox::HelpRole);
    help->setObjectName(ctl::Name(ctl::kHelp));
    // Accepting goes to this class's accept, which saves first, while rejecting goes straight to
    // QDialog and leaves the record alone.
    connect(box, &QDialogButtonBox::accepted, this, &BulkTransferDialog::accept);
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, [this] { ShowHelpFor(this); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_category);
    layout->addWidget(type);
    layout->addWidget(language);
    layout->addWidget(box);
}

// Turns the stored numbers into checked buttons. A transferType of 0 or above 1 checks m_onlyNew,
// and 1 checks m_moveExisting. Language 0 checks m_uk, 1 checks m_usa and other values check
// m_both.
void BulkTransferDialog::loadFromRecord() {
    const BulkTransferSettings s =
        LoadBulkTransferSettingsRepairing(SettingsFile(SettingsFilePath(m_state)));
    (s.transferType > 1 || s.transferType == 0 ? m_onlyNew : m_moveExisting)->setChecked(true);
    m_lock->setChecked(s.lockSounded != 0);
    (s.language == 0 ? m_uk : s.language == 1 ? m_usa : m_both)->setChecked(true);
    QString name;
    if (const StartupInfo* info = m_state.GetStartupInfo()) {
        // The category number belongs to the current user. A number outside 0 to 63 falls back to
        // the name of category 0, so 64 shows the same name as 0. Without start-up information the
        // label keeps only its fixed text.
        const int category = info->Int(rec::currentCategory, m_state.GetCurrentUser());
        name =
            FromCore(info->Text(rec::categoryName, category >= 0 && category < 64 ? category : 0));
    }
    m_category->setText(UiText(ids::kBulkCategorySelected) + name);
}

// The reverse of loadFromRecord, giving only 0 or 1 for the type and 0, 1 or 2 for the language. A
// type loaded as 5 checks m_onlyNew and so comes back as 0.
BulkTransferSettings BulkTransferDialog::settings() const {
    BulkTransferSettings s;
    s.transferType = m_onlyNew->isChecked() ? 0 : 1;
    s.language = m_uk->isChecked() ? 0 : m_usa->isChecked() ? 1 : 2;
    s.lockSounded = m_lock->isChecked() ? 1 : 0;
    return s;
}

void BulkTransferDialog::saveToRecord() {
    WriteBulkTransferSettings(SettingsFile(SettingsFilePath(m_state)), settings());
}

void BulkTransferDialog::accept() {
    // Written before QDialog::accept, since that ends the dialog and the caller may go on at once
    // with the stored settings.
    saveToRecord();
    QDialog::accept();
}

}  // namespace tavimo
