#pragma once

#include <string>

#include "app/AppState.h"
#include "dictionary/DictionaryFile.h"
#include "lists/ListRequest.h"
#include "platform/Clock.h"
#include "platform/Random.h"
#include "settings/ListLimits.h"

namespace tavimo {

// Most words one list holds.
inline constexpr int kMaxListWords = kListSizeLimit.hi;

// The bee dialog's side of a list run: told, synchronously, how many words have been drawn.
class ListBuildOwner {
  public:
    virtual ~ListBuildOwner() = default;
    // `wordsDrawn` after each word, and 0 after a failure. An answer of 1 asks the generator to
    // stop after this word; any other answer lets it go on.
    virtual int ListProgress(int wordsDrawn) = 0;
};

// The request as the bee's Start fills it from the current user's loaded settings: list size
// (10 for 0), minimum and maximum letters (5 and 9 for 0) less 2, the language (1 when
// englishUK is 1, else 2), currentCategory (64 or more becomes 0, in the record too), the list
// kind from the list-type flags, statusFilter 3, filterOn 1, reserved 1.
ListRequest BeeListRequest(AppState& state, int user);

// Draws a dictionary list for `request` and writes it to the user's dictionary word-use file
// with ListState 1; returns the number of words (0: no list, the file then has ListState 0, or
// is untouched when the dictionary cannot be opened). `random` is reseeded at the start. With
// `reportProgress`, `owner` is told each count and 0 after a failure. With `pauseClock`, each
// word is followed by a busy wait of 1 ms on that clock (the bee's run); the clock must move.
// `wanted` above 50 is taken as 50.
int GenerateBeeList(AppState& state, Random& random, ListRequest& request, bool reportProgress,
                    ListBuildOwner* owner, Clock* pauseClock);

// The same drawing over the caller's open dictionary, writing nothing: `word` receives the
// last word drawn (empty when none). Returns the number of words drawn, 0 on failure.
int DrawDictionaryWords(AppState& state, Random& random, DictionaryFile* dictionary,
                        ListRequest& request, std::string& word);

}  // namespace tavimo
