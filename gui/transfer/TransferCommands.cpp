/*
 * Runs each dialog modally as a local object, so it is destroyed before the call returns; for a
 * download, that also means its worker has been joined.
 */
#include "transfer/TransferCommands.h"

#include "transfer/DownloadDialog.h"
#include "transfer/ImportDictionaryWizard.h"

namespace tavimo {

bool RunImportWizard(AppState& state, Prompter& prompter, QWidget* parent) {
    ImportDictionaryWizard wizard(state, prompter, parent);
    return wizard.exec() == QDialog::Accepted;
}

void RunDownloadDialog(AppState& state, QWidget* parent) {
    DownloadDialog dialog(state, parent);
    dialog.exec();
}

}  // namespace tavimo
