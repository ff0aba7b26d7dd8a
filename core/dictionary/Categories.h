#pragma once

#include <filesystem>
#include <string_view>

#include "app/AppState.h"
#include "platform/Prompter.h"

// The dictionary categories: the names in the start-up information record (slot 0 the Main
// Dictionary, "Free" for a slot not in use) and the operations of the category setup on the
// names and on the words of the dictionary. Every message and question goes through the
// prompter; the dialog around them only refills its boxes afterwards.
namespace tavimo {

inline constexpr int kCategoryCount = 64;
inline constexpr std::size_t kCategoryNameMax = 24;

// Move words modes.
inline constexpr int kMoveWordsToCategory = 0;  // give the words the destination category
inline constexpr int kMoveWordsRemove = 1;      // remove the words

// The counts of one Move words run.
struct MoveWordsCounts {
    long successful = 0;
    long unsuccessful = 0;
    long soundLinked = 0;  // mode 1: words not removed because a sound is linked
    bool fileError = false;
};

// Move words: every word of category `from` (in both the walked table and its bucket ZZ) gets
// category `to` with its sound and statuses (mode 0), or is removed (mode 1; words with a linked
// sound stay). Shows the counts under "Dictionary Count.". Returns the number of words not
// handled, or -1 when the dictionary cannot be opened. A file error ends the walk and counts as
// a word not handled, so that callers never free a category whose words were left behind.
long MoveWords(AppState& state, Prompter& prompter, int from, int to, int mode,
               MoveWordsCounts* counts = nullptr);

// What a category operation did.
enum class CategoryOutcome {
    Ignored,      // the selection does not allow it; nothing shown, nothing changed
    Refused,      // a message said why; nothing changed
    Cancelled,    // No to the question, or the edit text no longer names the From slot
    Changed,      // the names changed and the record was saved
    SaveFailed,   // the names changed in memory; saving the record failed (message shown)
    WordsFailed,  // Move words left words unhandled or could not open the dictionary: names kept
};

// The category selected in both boxes when the setup opens: the current user's category, set
// back to 0 first when it is 64 or more.
int CategorySetupStart(AppState& state);

// New: names the free slot `from` (1 to 63) `typedName`.
CategoryOutcome NewCategory(AppState& state, Prompter& prompter, int from,
                            std::string_view typedName);
// Rename: gives the slot `from` (1 to 63), which is in use, the name `typedName`.
CategoryOutcome RenameCategory(AppState& state, Prompter& prompter, int from,
                               std::string_view typedName);
// Move: gives the category `from` the free number `to`, words and name. `editText` is the From
// box's edit field, which must still show the From slot's name.
CategoryOutcome MoveCategory(AppState& state, Prompter& prompter, int from, int to,
                             std::string_view editText);
// Combine: puts the words of `from` into `to` (0: the Main Dictionary) and frees `from`.
CategoryOutcome CombineCategories(AppState& state, Prompter& prompter, int from, int to,
                                  std::string_view editText);
// Move and Combine change the words and the names as one change: the record with the new names
// waits beside the record file (tvminf32.cfg.pending, the 6664 bytes and then the From slot)
// until the dictionary's change is in, and is removed once the record file holds it. Called
// after the record below `folder` was read whole, before anything else uses it: a waiting
// record is saved (and taken into the state) when no word of its From category is left, since
// then the dictionary's change went in; otherwise it is dropped. True when the record changed.
bool FinishCategoryChange(AppState& state, const std::filesystem::path& folder);
// Delete: removes the words of `from` and frees it when none was left behind.
CategoryOutcome DeleteCategory(AppState& state, Prompter& prompter, int from,
                               std::string_view editText);

}  // namespace tavimo
