#pragma once

#include <filesystem>
#include <string>

#include "app/AppState.h"

namespace tavimo {

// What the pad window does after making a bee list from its active page.
struct PadListOutcome {
    bool beep = false;
    int messageId = 0;  // 0: no message
    int captionId = 0;
};

// Sets the list flags for a MakeTextList result from a pad page (1: PadListReady, and
// TextListReady cleared) and says which warning to show: result 0 beeps and shows "Unable to
// produce a Spelling Bee list ...", 4 "Unable to write a new word file", any other failure the
// first text without the beep.
PadListOutcome ApplyPadListResult(AppState& state, int result);

// Sets the list flags for a MakeTextList result from a text-list window: 1 makes TextListReady
// true and PadListReady false; anything else clears TextListReady. Nothing is shown.
void ApplyTextListResult(AppState& state, int result);

// The file a new text list proposes for its first Save: programFolder/mydata/beefiles/
// "Text List<number>.txt", the number counting the new lists of this run from 1.
std::filesystem::path ProposedTextListPath(const std::filesystem::path& programFolder, int number);
// The window title of a new, unsaved text list: "Text List - Untitled".
std::string NewTextListTitle();

}  // namespace tavimo
