#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "app/AppState.h"
#include "platform/Prompter.h"

namespace tavimo {

// The two pages of a learner's scrap pad. Each page is a plain file of 8-bit text with lines
// ended by "\r\n", no header and no terminator: page 1 is progdata/spaduse<N>.pad and page 2
// progdata/spadusp<N>.pad, N being the slot digit.
namespace pad_page {
inline constexpr int kPage1 = 1;
inline constexpr int kPage2 = 2;
}  // namespace pad_page

// A pad file larger than this is not read: no edit page holds that much, and reading it whole
// would take the memory of a damaged or foreign file.
inline constexpr std::size_t kMaxPadFileBytes = 8u * 1024u * 1024u;

// installFolder/progdata/spaduse<N>.pad (page 1) or spadusp<N>.pad (page 2); an empty path when
// the record's installFolder is empty, the slot is not 0..9 or the page is not 1 or 2.
std::filesystem::path ScrapPadPath(AppState& state, int slot, int page);

enum class PadLoad {
    Loaded,    // `text` holds the page
    NoPage,    // missing, unreadable, or empty up to its first zero byte
    TooLarge,  // larger than kMaxPadFileBytes; left alone and not to be overwritten
};

struct PadPage {
    PadLoad status = PadLoad::NoPage;
    std::string text;  // the file's bytes up to its first zero byte when Loaded, else empty
};

// Reads one page whole and takes its text up to the first zero byte.
PadPage LoadScrapPadPage(AppState& state, int slot, int page);

// Replaces the page file with `text` (through a temporary file, so a failed write keeps the old
// page). An empty text is never written: the result is false and the old file stays. False
// also when the path cannot be built or the write fails.
bool StoreScrapPadPage(AppState& state, int slot, int page, std::string_view text);

// The line that the bee's failures and browse's Save to Pad add to a closed pad's page 1: one
// blank, the word, "\r\n".
std::string ScrapPadFileLine(std::string_view word);

// Appends ScrapPadFileLine(word) to the end of the existing page-1 file of `slot`; the file is
// never created. Text after a zero byte in the old file, which no reader ever shows, is dropped
// so that the new line is seen. False when the file is missing, too large, or cannot be
// rewritten.
bool AppendToScrapPadFile(AppState& state, int slot, std::string_view word);

// The pad window's two pages as loaded when it opens.
struct ScrapPadPages {
    PadPage page1;
    PadPage page2;
    bool complete = false;  // both pages loaded
    std::string title;      // userName + "'s   Scrap Pad " when complete, else empty
};

// Opening the pad: both pages are read. When either does not load, `prompter` shows "You have no
// Scrap Pad ..." ("Warning!", exclamation) and the window shows what loaded.
ScrapPadPages OpenScrapPad(AppState& state, int slot, Prompter& prompter);

// Storing the open pad (its Save, and the first step of closing): stores each non-empty page
// that may be stored (a page that was too large to load is left alone); a page that fails shows
// "You have no Scrap Pad ..." ("Warning!"). Returns true when every page that was to be stored
// was stored.
bool StoreScrapPad(AppState& state, int slot, const ScrapPadPages& opened, std::string_view page1,
                   std::string_view page2, Prompter& prompter);

// Closing the pad: StoreScrapPad, and the pad closes all the same: ScrapPadOpen and
// PadListReady become false.
bool CloseScrapPad(AppState& state, int slot, const ScrapPadPages& opened, std::string_view page1,
                   std::string_view page2, Prompter& prompter);

}  // namespace tavimo
