/*
 * Runs the maintenance dialogs modally over the main frame and brings the frame and the
 * application state up to date afterwards. The editor and category setup end by refilling the
 * dialog bar's boxes. The bulk transfer asks first, then works on the active document's text and
 * hands its report to the caller's sink.
 */
#include "maintenance/MaintenanceCommands.h"

#include <QApplication>
#include <QComboBox>

#include "app/AppState.h"
#include "app/DialogBar.h"
#include "app/DocumentView.h"
#include "app/MainFrameRules.h"
#include "app/MainWindow.h"
#include "app/StartupSequence.h"
#include "app/UiText.h"
#include "dictionary/CategorySetupDialog.h"
#include "dictionary/StatusResetDialog.h"
#include "maintenance/BulkTransferDialog.h"
#include "maintenance/DictionaryEditorDialog.h"

namespace tavimo {

void RunDictionaryEditor(MainWindow& frame, AppState& state, Prompter& prompter) {
    DictionaryEditorOptions options;
    options.poorDeviceNotices = state.poorDeviceNotices;
    {
        // The inner block destroys the dialog before the bar is refilled; its notice count is
        // taken back first, so the next run continues from it.
        DictionaryEditorDialog dialog(state, prompter, options, &frame);
        dialog.exec();
        state.poorDeviceNotices = dialog.poorDeviceNotices();
    }
    // The category box's choice is applied again, as if it had been picked; the editor may
    // have named a free category.
    DialogBar* bar = frame.dialogBar();
    // Read before the refill, so that the row applied again is the one chosen before the list was
    // rebuilt.
    const int row = bar->categoryBox()->currentIndex();
    bar->refillCategories();
    ChooseCategory(state, row);
    bar->resync();
}

void RunCategorySetup(MainWindow& frame, AppState& state, Prompter& prompter) {
    {
        CategorySetupDialog dialog(state, prompter, &frame);
        dialog.exec();
    }
    frame.dialogBar()->refillUsers();
    frame.dialogBar()->refillCategories();
}

void RunResetStatus(MainWindow& frame, AppState& state, Prompter& prompter) {
    const int slot = state.GetCurrentUser();
    QString name;
    // Without start-up information the name stays empty and the dialog still opens.
    if (const StartupInfo* info = state.GetStartupInfo()) {
        name = FromCore(info->Text(rec::userName, slot));
    }
    StatusResetDialog dialog(state, prompter, name, slot, &frame);
    dialog.exec();
}

void RunBulkTransfer(MainWindow& frame, AppState& state, Prompter& prompter,
                     const BulkReportSink& report) {
    DocumentView* view = frame.activeDocument();
    if (view == nullptr || view->kind() != DocKind::TextList) {
        return;
    }
    {
        BulkTransferDialog dialog(state, &frame);
        // Cancelling leaves here, before any text is read or transferred.
        if (dialog.exec() != QDialog::Accepted) {
            return;
        }
    }
    const std::string text = ToCore(view->plainText());
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const BulkTransferOutcome outcome =
        BulkTransfer(state, prompter, text, SettingsFile(SettingsFilePath(state)));
    QApplication::restoreOverrideCursor();
    // An empty sink is allowed; when there was no dictionary, no report is passed on.
    if (report && outcome.result != kBulkTransferNoDictionary) {
        report(outcome.report);
    }
}

}  // namespace tavimo
