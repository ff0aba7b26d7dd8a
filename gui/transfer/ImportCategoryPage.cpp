/*
 * Shows the category name found in the chosen package and lets the user pick the category that
 * receives its words. On entry the page refills the combo box from the startup info and takes its
 * selection from StartDestinationPage. Later changes go through SelectDestination into the wizard
 * state shared with the other pages. If the package's configuration can't be read, the page sends
 * the wizard back a step.
 */
#include "transfer/ImportCategoryPage.h"

#include <QComboBox>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>
#include <QWizard>

#include "app/AppState.h"
#include "app/ControlIds.h"
#include "app/UiText.h"
#include "dictionary/Categories.h"
#include "strings/TransferStrings.h"
#include "transfer/ImportPageLabels.h"
#include "transfer/ImportWizard.h"

namespace tavimo {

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
        // Without the block, clear() would report index -1 and the first addItem index 0, and
        // SelectDestination would act on both before StartDestinationPage is asked. The inner
        // scope ends the block, so the user's own choices get through.
        const QSignalBlocker block(m_destination);
        m_destination->clear();
        if (const StartupInfo* info = m_state.GetStartupInfo()) {
            // Items are added in slot order, so a row's index is also its category number.
            for (int slot = 0; slot < kCategoryCount; ++slot) {
                m_destination->addItem(FromCore(info->Text(rec::categoryName, slot)));
            }
        }
        m_destination->setCurrentIndex(StartDestinationPage(m_state, m_wizard));
    }
    if (ReadPackageCategoryName(m_wizard, m_prompter) == PackageConfigRead::Unreadable) {
        // The wizard is still in the middle of moving to this page, so stepping back is left to
        // the event loop.
        QTimer::singleShot(kStepBackDelayMs, this, [this] {
            // The user may have changed pages during the delay, and back() would then leave the
            // wrong one.
            if (wizard() != nullptr && wizard()->currentPage() == this) {
                wizard()->back();
            }
        });
    }
    m_packageCategory->setText(FromCore(m_wizard.packageCategoryName));
    m_destination->setFocus();
}

}  // namespace tavimo
