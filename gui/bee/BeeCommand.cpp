#include "bee/BeeCommand.h"

#include "SystemClock.h"
#include "app/AppState.h"
#include "app/DialogBar.h"
#include "app/MainWindow.h"
#include "bee/BeeDialog.h"
#include "settings/StartupInfoFile.h"
#include "settings/UserRules.h"
#include "strings/AppStrings.h"
#include "strings/GuidanceStrings.h"

namespace tavimo {

void RunSpellingBee(MainWindow& frame, AppState& state, Prompter& prompter, bool textMode) {
    // A bee in a slot without a learner would keep its results for nobody: offer to create one.
    if (const StartupInfo* info = state.GetStartupInfo();
        info != nullptr && IsFreeSlotName(info->Text(rec::userName, state.GetCurrentUser())) &&
        prompter.Ask(LoadString(ids::kCreateLearnerQuestion),
                     LoadString(ids::kCreateLearnerCaption), MessageButtons::YesNo,
                     MessageIcon::Question) == Answer::Yes) {
        frame.runNewUserWizard();
    }
    SystemClock clock;
    BeeDialogOptions options;
    options.textMode = textMode;
    options.poorDeviceNotices = state.poorDeviceNotices;
    {
        BeeDialog dialog(state, prompter, clock, options, &frame);
        dialog.setScrapPadSink([&frame](const std::string& word) { frame.appendToScrapPad(word); });
        dialog.exec();
        state.poorDeviceNotices = dialog.poorDeviceNotices();
    }
    if (!SaveStartupInfo(state)) {
        prompter.Inform(LoadMessageText(ids::kErrorWritingUserInfo), LoadCaption(ids::kWarning),
                        MessageIcon::Exclamation);
    } else if (!textMode) {
        frame.dialogBar()->resyncLists();
    }
    // A finished text bee leaves its list spelt through; the frame's text-list values follow.
    frame.computeTextList();
}

}  // namespace tavimo
