/*
 * Works out which words a learner still gets wrong from a run of logged answers, and presents them
 * as report lines or as a new text list. The ranking step needs only the answer rows; the loading
 * and report functions fetch those rows over the learner's look-back setting and pass them to it.
 * List making writes the ranked words into a text window's content and hands that to the text-list
 * code, so the ranking also decides which words are tried first.
 */
#include "insight/TroubleWords.h"

#include <algorithm>
#include <map>

#include "documents/TextListRules.h"
#include "insight/ErrorPatterns.h"
#include "lists/ListRequest.h"
#include "lists/TextList.h"
#include "records/WordUseFile.h"
#include "settings/LearnerSettings.h"
#include "strings/InsightStrings.h"
#include "text/CodePage1252.h"

namespace tavimo {

// Tallies every word in one walk over the rows, then drops the mastered ones and sorts the rest.
// The rows must run from oldest to newest, because "since the last miss" is judged by their order
// as well as by pass number.
std::vector<TroubleWord> FindTroubleWords(const std::vector<AnswerRow>& answers) {
    struct Tally {
        int misses = 0;
        std::size_t lastMiss = 0;       // index of the latest miss in `answers`
        std::int64_t lastMissPass = 0;  // its pass
        std::vector<std::int64_t> rightPassesSince;
        std::map<std::string, int> spellings;
    };
    std::map<std::string, Tally> tallies;
    for (std::size_t i = 0; i < answers.size(); ++i) {
        const AnswerRow& row = answers[i];
        if (row.right) {
            auto it = tallies.find(row.word);
            // A right answer counts only for a word already missed, and only in a later pass than
            // that miss. Each pass counts once: after a miss in pass 4, right answers in 4, 5 and
            // 5 leave one pass, so the word stays; another in pass 6 makes two and drops it.
            if (it != tallies.end() && row.pass > it->second.lastMissPass) {
                auto& passes = it->second.rightPassesSince;
                if (std::find(passes.begin(), passes.end(), row.pass) == passes.end()) {
                    passes.push_back(row.pass);
                }
            }
            continue;
        }
        Tally& t = tallies[row.word];
        ++t.misses;
        t.lastMiss = i;
        t.lastMissPass = row.pass;
        // A new miss cancels the progress towards mastery, while the miss count and the spellings
        // keep adding up.
        t.rightPassesSince.clear();
        if (!row.answer.empty()) {
            ++t.spellings[row.answer];
        }
    }
    struct Ranked {
        TroubleWord word;
        std::size_t lastMiss;
    };
    std::vector<Ranked> ranked;
    for (auto& [word, t] : tallies) {
        if (static_cast<int>(t.rightPassesSince.size()) >= kMasteredAgainPasses) {
            continue;
        }
        std::vector<std::pair<std::string, int>> spellings(t.spellings.begin(), t.spellings.end());
        // The map yields spellings alphabetically and the stable sort keeps that order among equal
        // counts.
        std::stable_sort(spellings.begin(), spellings.end(),
                         [](const auto& a, const auto& b) { return a.second > b.second; });
        TroubleWord out{word, t.misses, {}};
        for (auto& s : spellings) {
            out.misspellings.push_back(std::move(s.first));
        }
        ranked.push_back({std::move(out), t.lastMiss});
    }
    std::stable_sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
        if (a.word.misses != b.word.misses) {
            return a.word.misses > b.word.misses;
        }
        // `lastMiss` is a row index and a row names one word, so no two entries share it and this
        // settles every tie on misses.
        return a.lastMiss > b.lastMiss;
    });
    std::vector<TroubleWord> words;
    for (Ranked& r : ranked) {
        words.push_back(std::move(r.word));
    }
    return words;
}

std::string TroubleWordLine(const TroubleWord& word) {
    std::string spellings;
    for (const std::string& s : word.misspellings) {
        if (!spellings.empty()) {
            spellings += ", ";
        }
        spellings += ToLower1252(s);
    }
    if (spellings.empty()) {
        spellings = LoadString(ids::kInsightNoAnswer);
    }
    const std::string args[] = {ToLower1252(word.word), std::to_string(word.misses), spellings};
    // The single-miss text has no count to fill in, so it takes two arguments, the word and the
    // spellings, where the other takes three.
    if (word.misses == 1) {
        const std::string once[] = {args[0], spellings};
        return FormatText(LoadString(ids::kInsightTroubleOnce), once);
    }
    return FormatText(LoadString(ids::kInsightTroubleTimes), args);
}

int MakeTroubleWordsList(AppState& state, const std::vector<TroubleWord>& words) {
    TextWindowContent window;
    for (const TroubleWord& w : words) {
        window.text += w.word;
        window.text += "\r\n";
    }
    // Selecting the whole text makes MakeTextList read all of it and not start from the caret's
    // line. It stops at the learner's list size, so the words missed most get their place first.
    window.selectionStart = 0;
    window.selectionEnd = window.text.size();
    const int result = MakeTextList(state, window, list_kind::kTextFile, list_state::kNewTextList);
    ApplyTextListResult(state, result);
    return result;
}

bool LoadTroubleWords(AppState& state, AnswerStore& store, int slot,
                      std::vector<TroubleWord>& out) {
    out.clear();
    std::vector<AnswerRow> rows;
    if (!store.RecentAnswers(slot, TroubleWordBees(state, slot), rows)) {
        return false;
    }
    out = FindTroubleWords(rows);
    return true;
}

bool TroubleWordsReport(AppState& state, AnswerStore& store, int slot,
                        std::vector<std::string>& lines, PhonemeSource* phonemes) {
    lines.clear();
    std::vector<AnswerRow> rows;
    // The rows are read here and not through LoadTroubleWords because the error patterns below
    // need them too, including the misses of words since mastered again.
    if (!store.RecentAnswers(slot, TroubleWordBees(state, slot), rows)) {
        return false;
    }
    const std::vector<TroubleWord> words = FindTroubleWords(rows);
    const std::string bees = std::to_string(TroubleWordBees(state, slot));
    // With no trouble words the report ends here, without patterns, even if the rows hold misses
    // of words mastered again.
    if (words.empty()) {
        const std::string args[] = {bees};
        lines.push_back(FormatText(LoadString(ids::kInsightNoTroubleWords), args));
        return true;
    }
    std::string name;
    if (const StartupInfo* info = state.GetStartupInfo()) {
        name = info->Text(rec::userName, slot);
    }
    const std::string args[] = {name, bees};
    lines.push_back(FormatText(LoadString(ids::kInsightTroubleTitle), args));
    for (const TroubleWord& w : words) {
        lines.push_back(TroubleWordLine(w));
    }
    // The same kind of mistake counted across the words (a swap in WROET and in MATSER is one
    // pattern, twice).
    const std::vector<std::string> patterns = PatternLines(CountErrorPatterns(rows, phonemes));
    if (!patterns.empty()) {
        lines.push_back(LoadString(ids::kInsightPatternsTitle));
        for (const std::string& line : patterns) {
            lines.push_back("  " + line);
        }
    }
    return true;
}

int MakeListFromTroubleWords(AppState& state, AnswerStore& store) {
    std::vector<TroubleWord> words;
    // A failed read returns before any list is made, so the existing list file and flags are left
    // as they were.
    if (!LoadTroubleWords(state, store, state.GetCurrentUser(), words)) {
        return text_list::kNoList;
    }
    return MakeTroubleWordsList(state, words);
}

}  // namespace tavimo
