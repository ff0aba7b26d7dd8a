/*
 * Translates the result of making a bee list into the state's ready flags, and builds the proposed
 * path and title of a new text list. Success from either source sets its own flag and clears the
 * other's, so exactly one of the two is then true.
 */
#include "documents/TextListRules.h"

#include "app/Paths.h"
#include "lists/TextList.h"
#include "strings/DocumentStrings.h"
#include "strings/ShellStrings.h"

namespace tavimo {

PadListOutcome ApplyPadListResult(AppState& state, int result) {
    PadListOutcome outcome;
    if (result == text_list::kWritten) {
        state.TextListReady = false;
        state.PadListReady = true;
        return outcome;
    }
    // Failure clears the pad's flag alone; a text list that was ready stays ready.
    state.PadListReady = false;
    outcome.captionId = ids::kNoListProducedCaption;
    if (result == text_list::kNoFile) {
        outcome.messageId = ids::kUnableToWriteWordFile;
        return outcome;
    }
    outcome.beep = result == text_list::kNoList;
    outcome.messageId = ids::kUnableToProduceList;
    return outcome;
}

void ApplyTextListResult(AppState& state, int result) {
    if (result == text_list::kWritten) {
        state.TextListReady = true;
        state.PadListReady = false;
    } else {
        // PadListReady is left as it was, so a failure here does not withdraw a list made from the
        // pad.
        state.TextListReady = false;
    }
}

std::filesystem::path ProposedTextListPath(const std::filesystem::path& programFolder, int number) {
    const std::string name = LoadString(ids::kTextListDocName) + std::to_string(number) +
                             LoadString(ids::kTextListExtension);
    return DocumentedPath(programFolder, {LoadString(ids::kBeeFilesFolder), name});
}

std::string NewTextListTitle() {
    return LoadString(ids::kTextListUntitled);
}

}  // namespace tavimo
