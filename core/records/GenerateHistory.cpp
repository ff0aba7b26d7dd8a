/*
 * Takes the typed slot count through range check, confirmation and file creation, reporting every
 * outcome except a cancel.
 */
#include "records/GenerateHistory.h"

#include "records/HistoryFile.h"
#include "strings/AppStrings.h"
#include "strings/RecordsStrings.h"
#include "text/FixedText.h"

namespace tavimo {

GenerateResult GenerateHistory(AppState& state, Prompter& prompter, Clock& clock,
                               std::string_view numberText, bool keepOld, bool ask) {
    const int count = TextToNumber(numberText.substr(0, 12));
    // The upper limit equals kHistoryMaxCarriedSlots, so a file made here can still be carried
    // over by a later keepOld run.
    if (count < kMinHistorySlots || count > kMaxHistorySlots) {
        prompter.Inform(LoadMessageText(ids::kHistoryCountOutOfRange), LoadCaption(ids::kWarning),
                        MessageIcon::Exclamation);
        return GenerateResult::OutOfRange;
    }
    // Records can go even with keepOld: 10 used records carried into 5 slots wrap round the ring,
    // leaving the newest 5.
    if (ask &&
        prompter.Ask(LoadMessageText(ids::kHistoryRecordsMayBeLost), LoadCaption(ids::kWarning),
                     MessageButtons::OkCancel, MessageIcon::Exclamation) == Answer::Cancel) {
        return GenerateResult::Cancelled;
    }
    if (CreateHistory(state, count, state.GetCurrentUser(), keepOld, clock)) {
        prompter.Inform(LoadMessageText(ids::kHistoryCreated),
                        LoadCaption(ids::kHistorySuccessCaption), MessageIcon::Information);
        return GenerateResult::Created;
    }
    // The user's old file is still in place here, since CreateHistory renames the new one over it
    // last.
    prompter.Inform(LoadMessageText(ids::kUnableToCreateHistory), LoadCaption(ids::kWarning),
                    MessageIcon::Exclamation);
    return GenerateResult::Failed;
}

}  // namespace tavimo
