#pragma once

#include <functional>

#include "app/AppState.h"
#include "platform/Clock.h"
#include "platform/Prompter.h"
#include "records/LearnerFile.h"

// The rules a finished bee applies, as separate steps that the bee engine calls in order: the
// word status change, the level, the dictionary update, the history record, and the Automatic
// level mode's promotion, demotion and level question.
namespace tavimo {

// The status a word moves to after a first pass: right moves it one step up (to Mastered at
// most), wrong one step back (a Failure stays a Failure); a Mastered word never changes.
unsigned ChangedStatus(unsigned before, bool right);

// Levels.
inline constexpr int kElementary = 1;
inline constexpr int kIntermediate = 2;
inline constexpr int kAdvanced = 3;

struct LevelInfo {
    int level = kElementary;
    int progress = 0;  // 0..100 within the level
};

// The level of a word-length range: a = (min + max) / 2 truncated, 18 at most.
LevelInfo LevelOfRange(int minLetters, int maxLetters);

// WorkOutLevel: LevelOfRange, and the matching level flag set (the other two cleared) in the
// user's ListOptions in memory.
LevelInfo WorkOutLevel(AppState& state, int user, int minLetters, int maxLetters);

// score x (100 / wordsInPass) in floating point, truncated; 0 when wordsInPass is 0.
int ScorePercent(int score, int wordsInPass);

enum class RangeChange { None, Promoted, Demoted };

// The Automatic check of a finished bee: a percent above the promotion threshold lengthens the
// range (maximum, then minimum, up to 37 and 12), one below the demotion threshold shortens it
// (minimum, then maximum, down to 3). Returns what happened, for the message, sound and wait;
// None also when the range is already at its limit.
RangeChange AutomaticRangeChange(int percent, int promotionThreshold, int demotionThreshold,
                                 int& minLetters, int& maxLetters);

// Writes the range into the user's maxLetters and minLetters and saves the record; on a failed
// save shows "Unable to save your config file." and returns false.
bool SaveLetterRange(AppState& state, Prompter& prompter, int user, int minLetters, int maxLetters);

// Applies a finished first pass to the dictionary: each listed word's status for `user` moves
// by ChangedStatus with the record's result. The open list file's header is read into the
// current-list values (dictionary side). False when the header cannot be read, the list chain
// is damaged (nothing is changed then), the dictionary cannot be opened, or a word's record
// cannot be read or written (the words already changed keep their new status).
bool ApplyListResults(AppState& state, LearnerFile& list, int user);

// The values of a finished bee that its history record holds.
struct BeeOutcome {
    int score = 0;
    int wordsInPass = 0;
    int minLetters = 0;  // the range before this bee's promotion or demotion
    int maxLetters = 0;
    int levelProgress = 0;  // as worked out before this bee's check
    int listKind = 0;
};

// Appends the current user's history record (automatic and level from the user's ListOptions,
// the current date and time). Shows "Unable to save your history file." when the file cannot
// be opened in place or the append fails, and warns of a file with more than 100 slots before
// appending anyway. Returns whether the record was appended.
bool WriteHistoryRecord(AppState& state, Prompter& prompter, Clock& clock,
                        const BeeOutcome& outcome);

// The level question after a failed Automatic start. Yes lengthens the range, No shortens it;
// at the end of either way a message says so and nothing changes. A changed range is written
// and saved (SaveLetterRange). Returns whether the range changed and was saved.
bool AskLevelChange(AppState& state, Prompter& prompter, int user, int& minLetters,
                    int& maxLetters);

// Start in Automatic level mode: the user's history file must open in place with a readable
// header; then `loadSettings` (false: no list) and `generate` (words made; it shows its own
// failure message). When no list came, AskLevelChange and, when it changed the range, one more
// `generate`. Returns whether a list exists.
bool AutomaticStart(AppState& state, Prompter& prompter, int user, int& minLetters, int& maxLetters,
                    const std::function<bool()>& loadSettings,
                    const std::function<int()>& generate);

}  // namespace tavimo
