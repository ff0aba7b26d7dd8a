/*
 * Runs the browse dialog as one modal command, carrying the notice count from the state into the
 * dialog and back, then saves the startup record and reports a failed save.
 */
#include "browse/BrowseCommand.h"

#include "SystemClock.h"
#include "app/AppState.h"
#include "app/MainWindow.h"
#include "browse/BrowseDialog.h"
#include "settings/StartupInfoFile.h"
#include "strings/AppStrings.h"

namespace tavimo {

void RunBrowse(MainWindow& frame, AppState& state, Prompter& prompter) {
    SystemClock clock;
    BrowseDialogOptions options;
    options.poorDeviceNotices = state.poorDeviceNotices;
    {
        // The inner scope destroys the dialog before SaveStartupInfo runs, so the file gets the
        // state as the dialog finally left it.
        BrowseDialog dialog(state, prompter, clock, options, &frame);
        // Save to Pad hands the word to the pad window's page 1 while it is open.
        dialog.setScrapPadSink(
            [&frame](const std::string& word) { return frame.appendToScrapPad(word); });
        dialog.exec();
        state.poorDeviceNotices = dialog.poorDeviceNotices();
    }
    if (!SaveStartupInfo(state)) {
        prompter.Inform(LoadMessageText(ids::kErrorWritingUserInfo), LoadCaption(ids::kWarning),
                        MessageIcon::Exclamation);
    }
}

}  // namespace tavimo
