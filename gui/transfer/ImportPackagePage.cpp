/*
 * Lists the packages that can be imported and records the selected one in the wizard state.
 * Entering the page refills the list and selects the first package; after that, each change of the
 * current row calls SelectPackage.
 */
#include "transfer/ImportPackagePage.h"

#include <QListWidget>
#include <QVBoxLayout>

#include "app/AppState.h"
#include "app/ControlIds.h"
#include "app/UiText.h"
#include "strings/AccessibilityStrings.h"
#include "strings/TransferStrings.h"
#include "transfer/ImportPageLabels.h"
#include "transfer/ImportWizard.h"

namespace tavimo {

ImportPackagePage::ImportPackagePage(AppState& state, Prompter& prompter, ImportWizardState& wizard,
                                     QWidget* parent)
    : QWizardPage(parent), m_state(state), m_prompter(prompter), m_wizard(wizard) {
    setObjectName(ctl::Name(ctl::import_wizard::kPackagePage));
    setTitle(UiText(ids::kImportPage1Caption));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(WrappedLabel(ids::kImportPage1Text, this));
    m_list = new QListWidget(this);
    m_list->setObjectName(ctl::Name(ctl::import_wizard::kPackages));
    m_list->setAccessibleName(UiText(ids::kAccImportPackages));
    layout->addWidget(m_list, 1);
    connect(m_list, &QListWidget::currentRowChanged, this, [this](int row) {
        // Qt reports row -1 when no item is current, and there is no item to read then.
        if (row >= 0) {
            SelectPackage(m_state, m_wizard, ToCore(m_list->item(row)->text()));
        }
    });
}

void ImportPackagePage::initializePage() {
    // Keeps the refill from selecting packages through the signal. It lasts to the end of the
    // method, so setCurrentRow is silent too and the first package is passed to SelectPackage by
    // hand.
    const QSignalBlocker block(m_list);
    m_list->clear();
    for (const std::string& name : ListImportPackages(m_state, m_prompter)) {
        m_list->addItem(FromCore(name));
    }
    // With no packages, SelectPackage is not called and the wizard state stays as it was.
    if (m_list->count() > 0) {
        m_list->setCurrentRow(0);
        SelectPackage(m_state, m_wizard, ToCore(m_list->item(0)->text()));
    }
    m_list->setFocus();
}

}  // namespace tavimo
