/*
 * Builds the three-page import wizard: package, destination category, then options and transfer.
 * The pages hold references to the one m_wizardState, which is how a choice on one page reaches
 * the next.
 */
#include "transfer/ImportDictionaryWizard.h"

#include "app/UiText.h"
#include "strings/TransferStrings.h"
#include "transfer/ImportCategoryPage.h"
#include "transfer/ImportOptionsPage.h"
#include "transfer/ImportPackagePage.h"

namespace tavimo {

ImportDictionaryWizard::ImportDictionaryWizard(AppState& state, Prompter& prompter, QWidget* parent)
    : QWizard(parent) {
    // Must come before the pages are made, as ImportOptionsPage sets its radio buttons from this
    // state in its constructor.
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
