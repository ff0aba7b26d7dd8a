#pragma once

#include <string>
#include <vector>

#include "app/AppState.h"
#include "insight/AnswerStore.h"
#include "insight/PhonemeSource.h"

namespace tavimo {

// A word the learner keeps missing, with the ways it was misspelt (most frequent first; an
// answer left empty is counted but not listed).
struct TroubleWord {
    std::string word;
    int misses = 0;
    std::vector<std::string> misspellings;
};

// A missed word counts as mastered again once it has been spelt right in this many later
// passes, as a Neutral word needs two right bees to become Mastered.
inline constexpr int kMasteredAgainPasses = 2;

// The words missed among `answers` (a learner's answers in the order given) that are not
// mastered again since their last miss: most misses first, then the most recently missed,
// then in alphabetical order.
std::vector<TroubleWord> FindTroubleWords(const std::vector<AnswerRow>& answers);

// "separate (4 times: seperate, seperete)", lower case as the learner reads it.
std::string TroubleWordLine(const TroubleWord& word);

// "Make list from trouble words": the learner's text word-use file made from the words (kind
// 6, state 8) through the text-list path, which keeps to the learner's letter range and list
// size; the list flags are set as for a text-list window. The MakeTextList result.
int MakeTroubleWordsList(AppState& state, const std::vector<TroubleWord>& words);

// The learner's trouble words read from the log over the learner's look-back setting
// (TroubleWordBees). False when the log cannot be read.
bool LoadTroubleWords(AppState& state, AnswerStore& store, int slot, std::vector<TroubleWord>& out);

// Reports -> "Trouble words": the title line and one line per word, then the error patterns of
// the same answers ("Error patterns" and a line per pattern), or the line that there are none.
// `phonemes`, when given, is the learner's voice that tells the silent letters spelling alone
// cannot (see FindErrorPatterns). False when the log cannot be read.
bool TroubleWordsReport(AppState& state, AnswerStore& store, int slot,
                        std::vector<std::string>& lines, PhonemeSource* phonemes = nullptr);

// Reports -> "Make list from trouble words" for the current learner: the MakeTextList result,
// kNoList when the log cannot be read and kEmptyText when there are no trouble words.
int MakeListFromTroubleWords(AppState& state, AnswerStore& store);

}  // namespace tavimo
