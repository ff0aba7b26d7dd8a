/*
 * Runs each transfer dialog modally as a local object, so the caller waits and the dialog is
 * destroyed before control returns.
 */
#include "transfer/TransferCommands.h"

#include "transfer/CDownloadDlg.h"
#include "transfer/CImportWizard.h"

namespace tavimo {

bool RunImportWizard(AppState& state, Prompter& prompter, QWidget* parent) {
    CImportWizard wizard(state, prompter, parent);
    return wizard.exec() == QDialog::Accepted;
}

void RunDownloadDialog(AppState& state, QWidget* parent) {
    CDownloadDlg dialog(state, parent);
    dialog.exec();
}

}  // namespace tavimo
