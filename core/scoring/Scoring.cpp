/*
 * Holds the rules that turn a finished bee into a level, a history record, new word statuses and a
 * new word-length range. The steps meet in the start-up information: WorkOutLevel sets level flags
 * there that WriteHistoryRecord later reads, and SaveLetterRange puts the range there before
 * saving. Functions that change a range do so through the caller's references. AutomaticStart
 * joins the pieces for Automatic mode, asking the learner for another range when the first try
 * makes no words.
 */
#include "scoring/Scoring.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "dictionary/DictionaryFile.h"
#include "dictionary/WordOperations.h"
#include "records/HistoryFile.h"
#include "records/WordUseFile.h"
#include "settings/StartupInfoFile.h"
#include "strings/AppStrings.h"
#include "strings/RecordsStrings.h"

namespace tavimo {
namespace {

constexpr int kLongestMaximum = 37;
constexpr int kLongestMinimum = 12;
constexpr int kShortest = 3;

void Inform(Prompter& prompter, int textId, int captionId) {
    prompter.Inform(LoadMessageText(textId), LoadCaption(captionId), MessageIcon::Exclamation);
}

}  // namespace

unsigned ChangedStatus(unsigned before, bool right) {
    switch (before) {
        case kStatusFailure:
            return right ? kStatusNeutral : kStatusFailure;
        case kStatusNeutral:
            return right ? kStatusSuccessful : kStatusFailure;
        case kStatusSuccessful:
            return right ? kStatusMastered : kStatusNeutral;
        // Mastered ends up here and so stays as it is, as does any value outside the four known
        // statuses.
        default:
            return before;
    }
}

LevelInfo LevelOfRange(int minLetters, int maxLetters) {
    // The average picks the level: 3 to 7 is elementary, 8 to 11 intermediate, 12 to 18 advanced.
    // A range of 3 to 5 averages 4, which is elementary with progress (4 - 2) * 20 = 40.
    const int a = std::clamp((minLetters + maxLetters) / 2, 3, 18);
    if (a <= 7) {
        return {kElementary, (a - 2) * 20};
    }
    if (a <= 11) {
        return {kIntermediate, (a - 7) * 25};
    }
    const int progress = (a - 11) * 14;
    // Steps of 14 never land on 100: an average of 17 gives 84, and 18 gives 98, which is raised
    // to 100 so that the top of the scale can be reached.
    return {kAdvanced, progress > 90 ? 100 : progress};
}

LevelInfo WorkOutLevel(AppState& state, int user, int minLetters, int maxLetters) {
    const LevelInfo level = LevelOfRange(minLetters, maxLetters);
    StartupInfo* info = state.GetStartupInfo();
    // A missing record or a user out of range only skips the flags; the level is still returned.
    if (info != nullptr && user >= 0 && user < rec::kUsers) {
        info->SetInt(rec::elementary, user, level.level == kElementary ? 1 : 0);
        info->SetInt(rec::intermediate, user, level.level == kIntermediate ? 1 : 0);
        info->SetInt(rec::advanced, user, level.level == kAdvanced ? 1 : 0);
    }
    return level;
}

int ScorePercent(int score, int wordsInPass) {
    if (wordsInPass == 0) {
        return 0;
    }
    // The cast drops the fraction, so 2 right out of 3 gives 66, not 67.
    return static_cast<int>(score * (100.0 / wordsInPass));
}

RangeChange AutomaticRangeChange(int percent, int promotionThreshold, int demotionThreshold,
                                 int& minLetters, int& maxLetters) {
    // Both comparisons are strict, so a percent equal to a threshold leaves the range alone.
    if (percent > promotionThreshold) {
        // Nothing is left to lengthen only when both ends are at their limits. With 10 to 37 the
        // minimum still grows to 11, and that counts as a promotion.
        if (maxLetters >= kLongestMaximum && minLetters >= kLongestMinimum) {
            return RangeChange::None;
        }
        if (maxLetters < kLongestMaximum) {
            ++maxLetters;
        }
        if (minLetters < kLongestMinimum) {
            ++minLetters;
        }
        return RangeChange::Promoted;
    }
    if (percent < demotionThreshold) {
        if (minLetters == kShortest && maxLetters <= kShortest) {
            return RangeChange::None;
        }
        if (minLetters > kShortest) {
            --minLetters;
        }
        if (maxLetters > kShortest) {
            --maxLetters;
        }
        return RangeChange::Demoted;
    }
    return RangeChange::None;
}

bool SaveLetterRange(AppState& state, Prompter& prompter, int user, int minLetters,
                     int maxLetters) {
    StartupInfo* info = state.GetStartupInfo();
    if (info == nullptr || user < 0 || user >= rec::kUsers) {
        Inform(prompter, ids::kUnableToSaveConfig, ids::kWarning);
        return false;
    }
    // The record in memory changes before the save, so it keeps the new range even when the save
    // fails.
    info->SetNumber(rec::maxLetters, user, maxLetters);
    info->SetNumber(rec::minLetters, user, minLetters);
    if (!SaveStartupInfo(state)) {
        Inform(prompter, ids::kUnableToSaveConfig, ids::kWarning);
        return false;
    }
    return true;
}

bool ApplyListResults(AppState& state, LearnerFile& list, int user) {
    std::vector<WordUseRecord> records;
    // The whole chain is read before the dictionary is opened, so a damaged list is found before
    // any status has changed.
    if (!ReadWordUseHeader(state, list, false) || !ReadListChain(list, records)) {
        return false;
    }
    std::optional<DictionaryFile> dictionary = DictionaryFile::Open(state);
    if (!dictionary) {
        return false;
    }
    // A word of its own, so the program-wide current word is left as the caller had it.
    CurrentWord word;
    // Every status of the list changes in one batch: all of them or, on a failure, none.
    dictionary->BeginBatch();
    for (const WordUseRecord& record : records) {
        if (!LoadCurrentWord(*dictionary, word, record.dictRecord)) {
            return false;
        }
        // Only a result of 1 counts as right; every other value moves the word as a wrong answer.
        word.setStatus(user, ChangedStatus(word.status(user), record.result == 1));
        if (!WriteCurrentStatus(*dictionary, word, record.dictRecord)) {
            return false;
        }
    }
    if (!dictionary->CommitBatch()) {
        return false;
    }
    dictionary->Close();
    return true;
}

bool WriteHistoryRecord(AppState& state, Prompter& prompter, Clock& clock,
                        const BeeOutcome& outcome) {
    const StartupInfo* info = state.GetStartupInfo();
    const int user = state.GetCurrentUser();
    LearnerFile file = OpenHistory(state, user, LearnerFile::kUpdate);
    // Both conditions are tested before `info` is first used, and they share one message.
    if (info == nullptr || !file) {
        Inform(prompter, ids::kUnableToSaveHistory, ids::kInformationCaption);
        return false;
    }
    if (ReadHistoryCount(file) > kHistoryMaxCarriedSlots) {
        Inform(prompter, ids::kHistoryTooManyRecords, ids::kWarning);
    }
    const auto u16 = [](int v) { return static_cast<std::uint16_t>(v); };
    HistoryRecord record;
    record.automatic = info->Flag(rec::automaticMode, user) ? 1 : 0;
    // The flags are tested in this order, and advanced is what remains when neither of the first
    // two is set. WorkOutLevel has to run first if the record is to show this bee's level.
    record.level = info->Flag(rec::elementary, user)     ? kElementary
                   : info->Flag(rec::intermediate, user) ? kIntermediate
                                                         : kAdvanced;
    record.listLength = u16(outcome.wordsInPass);
    record.score = u16(outcome.score);
    record.minWordLength = u16(outcome.minLetters);
    record.maxWordLength = u16(outcome.maxLetters);
    record.levelProgress = u16(outcome.levelProgress);
    record.listKind = u16(outcome.listKind);
    if (!AppendHistoryRecord(file, record, false, clock)) {
        Inform(prompter, ids::kUnableToSaveHistory, ids::kInformationCaption);
        return false;
    }
    file.Close();
    return true;
}

bool AskLevelChange(AppState& state, Prompter& prompter, int user, int& minLetters,
                    int& maxLetters) {
    const Answer answer =
        prompter.Ask(LoadMessageText(ids::kAskLevelChange), LoadCaption(ids::kWarning),
                     MessageButtons::YesNo, MessageIcon::Exclamation);
    int newMin = minLetters;
    int newMax = maxLetters;
    // Takes two letters off without going below 3: 6 gives 4, while 5 and 4 both give 3.
    const auto lessTwo = [](int v) { return v >= 5 ? v - 2 : kShortest; };
    if (answer == Answer::Yes) {
        if (maxLetters >= kLongestMaximum && minLetters >= kLongestMinimum) {
            Inform(prompter, ids::kNoMoreWords, ids::kInformationCaption);
            return false;
        }
        // Below 22 the range moves by two letters, so 5 to 8 becomes 7 to 10. From 22 on, Yes
        // jumps straight to the widest limits, 12 to 37.
        if (maxLetters < 22) {
            newMax = maxLetters + 2;
            newMin = minLetters < 10 ? minLetters + 2 : kLongestMinimum;
        } else {
            newMax = kLongestMaximum;
            newMin = kLongestMinimum;
        }
    } else {
        // Any answer other than Yes comes here. The lowest range is refused because 3 to 3 has
        // nothing left to shorten.
        if (minLetters == kShortest && maxLetters < 4) {
            Inform(prompter, ids::kLowestLevel, ids::kInformationCaption);
            return false;
        }
        newMin = lessTwo(minLetters);
        // A maximum of 22 or more drops to 21 in one step, the counterpart of the jump to 37
        // above.
        newMax = maxLetters < 22 ? lessTwo(maxLetters) : 21;
    }
    // The caller's range is set before the save, so a false caused by a failed save comes back
    // with the new lengths in place.
    minLetters = newMin;
    maxLetters = newMax;
    return SaveLetterRange(state, prompter, user, minLetters, maxLetters);
}

bool AutomaticStart(AppState& state, Prompter& prompter, int user, int& minLetters, int& maxLetters,
                    const std::function<bool()>& loadSettings,
                    const std::function<int()>& generate) {
    {
        // The history is opened only to prove that it can be used; the inner scope ends the file
        // object's life before the callbacks run.
        LearnerFile history = OpenHistory(state, user, LearnerFile::kUpdate);
        HistoryHeader header;
        if (!history || !ReadHistoryHeader(history, header)) {
            return false;
        }
    }
    if (!loadSettings()) {
        return false;
    }
    if (generate() > 0) {
        return true;
    }
    if (!AskLevelChange(state, prompter, user, minLetters, maxLetters)) {
        return false;
    }
    // `loadSettings` is not run again; by now the new range is in the caller's variables and in
    // the saved record.
    return generate() > 0;
}

}  // namespace tavimo
