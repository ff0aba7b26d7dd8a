#pragma once

#include <string>

#include "app/AppState.h"

namespace tavimo {

// The last-list report of the current user: the dictionary word-use file, or the text word-use
// file with `text`; the words only, or with `attempts` a column heading and one line per word
// with the last answer, "Y" or "N" and the repeat count. "Your last list was Invalid!" for a
// list in state 0. Reading the header refreshes the current-list values, as every header read
// does. Empty when there is no record or the file cannot be opened or its header read; the walk
// of the records stops at the first failed read, after the record whose next is -1, after the
// first record's `requested` + 1 records, and after as many records as the file can hold.
std::string BuildLastListReport(AppState& state, bool text, bool attempts);

}  // namespace tavimo
