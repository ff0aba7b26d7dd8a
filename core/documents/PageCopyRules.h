#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "app/AppState.h"
#include "lists/TextList.h"
#include "platform/Prompter.h"

namespace tavimo {

// A text handed to an open pad's page 1 is at most this long (browse's box holds 38).
inline constexpr std::size_t kMaxPadLineText = 38;
// The copy commands take no more words once page 2 holds this many lines.
inline constexpr int kMaxPage2Lines = 600;
// Words of this many characters or more are passed over by the copy commands.
inline constexpr std::size_t kCopySkipLength = 37;

// Replaces the window's selection (the caret when nothing is selected) with `text` and leaves
// the caret, with no selection, after it. Out-of-range positions are taken as the text's end.
void InsertAtSelection(TextWindowContent& window, std::string_view text);

// The lines an edit page holds: its line breaks plus one (an empty page has one line).
int PageLineCount(std::string_view text);

// Appending to an open pad: `text` + "\r\n" replaces page 1's selection. A text longer than
// kMaxPadLineText is ignored and the result is false.
bool AppendToOpenPad(TextWindowContent& page1, std::string_view text);

enum class CopyOutcome {
    Done,          // the scan ran; `copied` words went to page 2
    NoDictionary,  // the dictionary could not be opened; nothing is shown
    EmptyPage,     // page 1 is empty; "Unable to open edit window" was shown
    TooShort,      // page 1 holds two characters or fewer
};

struct CopyResult {
    CopyOutcome outcome = CopyOutcome::Done;
    int copied = 0;
};

// The two Dictionary Utilities commands of the pad: every word of page 1 (runs of letters,
// each shorter than kCopySkipLength) that the dictionary holds (`takeFound`) or does not hold
// is inserted once, as first spelt, into page 2 as the word and "\r\n" at its selection, while
// page 2 has fewer than kMaxPage2Lines lines. Words that are not valid dictionary words and
// words met with a file error go nowhere. Page 1 is left as it was.
CopyResult CopyPage1Words(AppState& state, std::string_view page1, TextWindowContent& page2,
                          bool takeFound, Prompter& prompter);

}  // namespace tavimo
