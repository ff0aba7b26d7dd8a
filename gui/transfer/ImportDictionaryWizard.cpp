#include "transfer/ImportDictionaryWizard.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include "app/AppState.h"
#include "app/ControlIds.h"
#include "app/UiText.h"
#include "dictionary/Categories.h"
#include "strings/TransferStrings.h"
#include "transfer/ImportWizard.h"

namespace tavimo {
namespace {

QLabel* WrappedLabel(int text, QWidget* parent) {
    auto* label = new QLabel(UiText(text), parent);
    label->setWordWrap(true);
    return label;
}

QLabel* ValueLabel(int id, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(ctl::Name(id));
    label->setFrameShape(QFrame::StyledPanel);
    label->setFrameShadow(QFrame::Sunken);
    label->setMinimumHeight(label->fontMetrics().height() + 8);
    return label;
}

QRadioButton* Radio(int id, int text, QWidget* parent) {
    auto* radio = new QRadioButton(UiText(text), parent);
    radio->setObjectName(ctl::Name(id));
    return radio;
}

}  // namespace

ImportPackagePage::ImportPackagePage(AppState& state, Prompter& prompter, ImportWizardState& wizard,
                                     QWidget* parent)
    : QWizardPage(parent), m_state(state), m_prompter(prompter), m_wizard(wizard) {
    setObjectName(ctl::Name(ctl::import_wizard::kPackagePage));
    setTitle(UiText(ids::kImportPage1Caption));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(WrappedLabel(ids::kImportPage1Text, this));
    m_list = new QListWidget(this);
    m_list->setObjectName(ctl::Name(ctl::import_wizard::kPackages));
    layout->addWidget(m_list, 1);
    connect(m_list, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0) {
            SelectPackage(m_state, m_wizard, ToCore(m_list->item(row)->text()));
        }
    });
}

void ImportPackagePage::initializePage() {
    const QSignalBlocker block(m_list);
    m_list->clear();
    for (const std::string& name : ListImportPackages(m_state, m_prompter)) {
        m_list->addItem(FromCore(name));
    }
    if (m_list->count() > 0) {
        m_list->setCurrentRow(0);
        SelectPackage(m_state, m_wizard, ToCore(m_list->item(0)->text()));
    }
    m_list->setFocus();
}

ImportCategoryPage::ImportCategoryPage(AppState& state, Prompter& prompter,
                                       ImportWizardState& wizard, QWidget* parent)
    : QWizardPage(parent), m_state(state), m_prompter(prompter), m_wizard(wizard) {
    setObjectName(ctl::Name(ctl::import_wizard::kDestinationPage));
    setTitle(UiText(ids::kImportPage2Caption));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(WrappedLabel(ids::kImportPage2NameText, this));
    m_packageCategory = ValueLabel(ctl::import_wizard::kPackageCategory, this);
    layout->addWidget(m_packageCategory);
    layout->addSpacing(12);
    auto* choose = WrappedLabel(ids::kImportPage2ChooseText, this);
    layout->addWidget(choose);
    m_destination = new QComboBox(this);
    m_destination->setObjectName(ctl::Name(ctl::import_wizard::kDestinations));
    m_destination->setMaxVisibleItems(16);
    choose->setBuddy(m_destination);
    layout->addWidget(m_destination);
    layout->addStretch(1);
    connect(m_destination, &QComboBox::currentIndexChanged, this,
            [this](int index) { SelectDestination(m_state, m_wizard, index); });
}

void ImportCategoryPage::initializePage() {
    {
        const QSignalBlocker block(m_destination);
        m_destination->clear();
        if (const StartupInfo* info = m_state.GetStartupInfo()) {
            for (int slot = 0; slot < kCategoryCount; ++slot) {
                m_destination->addItem(FromCore(info->Text(rec::categoryName, slot)));
            }
        }
        m_destination->setCurrentIndex(StartDestinationPage(m_state, m_wizard));
    }
    if (ReadPackageCategoryName(m_wizard, m_prompter) == PackageConfigRead::Unreadable) {
        QTimer::singleShot(kStepBackDelayMs, this, [this] {
            if (wizard() != nullptr && wizard()->currentPage() == this) {
                wizard()->back();
            }
        });
    }
    m_packageCategory->setText(FromCore(m_wizard.packageCategoryName));
    m_destination->setFocus();
}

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
    setFinalPage(true);
    connect(m_start, &QPushButton::clicked, this, &ImportOptionsPage::start);
}

void ImportOptionsPage::readChoices() {
    m_wizard.moveExisting = !m_moveNo->isChecked();
    m_wizard.overwriteSounds = !m_overwriteNo->isChecked();
}

void ImportOptionsPage::initializePage() {
    readChoices();
    if (m_wizard.destination >= kCategoryCount) {
        m_wizard.destination = 0;
    }
    if (const StartupInfo* info = m_state.GetStartupInfo()) {
        m_destination->setText(FromCore(info->Text(rec::categoryName, m_wizard.destination)));
    }
    m_start->setFocus();
}

void ImportOptionsPage::start() {
    readChoices();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    StartImport(m_state, m_prompter, m_random, m_wizard);
    QApplication::restoreOverrideCursor();
}

ImportDictionaryWizard::ImportDictionaryWizard(AppState& state, Prompter& prompter, QWidget* parent)
    : QWizard(parent) {
    m_wizardState.Reset();
    setObjectName(QStringLiteral("CImportWizard"));
    setWindowTitle(UiText(ids::kImportWizardTitle));
    setProperty("helpTopic", QStringLiteral("import"));
    setWizardStyle(QWizard::ClassicStyle);
    setOption(QWizard::NoBackButtonOnStartPage, true);
    addPage(new ImportPackagePage(state, prompter, m_wizardState, this));
    addPage(new ImportCategoryPage(state, prompter, m_wizardState, this));
    addPage(new ImportOptionsPage(state, prompter, m_wizardState, this));
}

}  // namespace tavimo
