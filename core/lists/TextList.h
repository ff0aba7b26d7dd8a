#pragma once

#include <cstddef>
#include <string>

#include "app/AppState.h"

namespace tavimo {

// What a text window gives list making: its whole text (code page 1252 bytes, lines ended by
// "\r\n" or "\n"), its selection as [selectionStart, selectionEnd) and its caret.
struct TextWindowContent {
    std::string text;
    std::size_t selectionStart = 0;
    std::size_t selectionEnd = 0;
    std::size_t caret = 0;
};

// MakeTextList results.
namespace text_list {
inline constexpr int kNoList = 0;      // no usable list; the file is marked invalid
inline constexpr int kWritten = 1;     // the list was written
inline constexpr int kNoFile = 4;      // the text word-use file cannot be created
inline constexpr int kEmptyText = 14;  // the window holds no text
}  // namespace text_list

// Builds the current user's text word-use file from the words of a text window: the selection,
// or else from the start of the caret's line to the end (the whole text when that line starts
// later than the text's length less the minimum letters). Words are runs of letters; each that
// fits the user's minimum and maximum letters, is a valid dictionary word and is not yet in
// the list is appended upper-cased, up to the user's list size. `kind` is 5 (scrap pad, with
// `listState` 4) or 6 (text list, with 8).
int MakeTextList(AppState& state, const TextWindowContent& window, int kind, int listState);

}  // namespace tavimo
