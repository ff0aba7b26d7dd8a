/*
 * Keeps the category names and the words filed under them in step. Each operation checks its slot
 * numbers, then the typed name or the user's confirmation, before it changes anything. Those that
 * touch words run MoveWords first and alter names only when it returns 0. Names change in the
 * start-up record in memory and are then written by Save, whose outcome the operation returns. A
 * slot is free when its name equals the text FreeName loads; no separate flag exists.
 */
#include "dictionary/Categories.h"

#include <string>
#include <vector>

#include "dictionary/BucketWalk.h"
#include "dictionary/DictionaryFile.h"
#include "dictionary/WordOperations.h"
#include "settings/StartupInfoFile.h"
#include "strings/AppStrings.h"
#include "strings/CategoryStrings.h"

namespace tavimo {
namespace {

std::string FreeName() {
    return LoadString(ids::kFreeCategory);
}

std::string NameOf(StartupInfo& info, int slot) {
    return info.Text(rec::categoryName, slot);
}

bool IsFree(StartupInfo& info, int slot) {
    return NameOf(info, slot) == FreeName();
}

void Tell(Prompter& prompter, int textId) {
    prompter.Inform(LoadMessageText(textId), LoadCaption(ids::kInformationCaption),
                    MessageIcon::Information);
}

// Last step of every operation that changes names. A failed write does not put the old names back,
// so memory then differs from the stored record.
CategoryOutcome Save(AppState& state, Prompter& prompter) {
    if (SaveStartupInfo(state)) {
        return CategoryOutcome::Changed;
    }
    prompter.Inform(LoadMessageText(ids::kErrorWritingUserInfo), LoadCaption(ids::kWarning),
                    MessageIcon::Exclamation);
    return CategoryOutcome::SaveFailed;
}

// The checks that New and Rename share on the typed name; true when it may be stored.
bool NameAcceptable(Prompter& prompter, std::string_view typedName) {
    // This text marks an unused slot, so storing it as a name would make a category in use look
    // free.
    if (typedName == FreeName()) {
        Tell(prompter, ids::kCannotNameCategoryFree);
        return false;
    }
    if (typedName.empty() || typedName == LoadString(ids::kMainDictionary)) {
        Tell(prompter, ids::kCategoryNeedsCharacter);
        return false;
    }
    // A name of exactly 24 bytes passes; 25 is refused.
    if (typedName.size() > kCategoryNameMax) {
        Tell(prompter, ids::kCategoryNameLength);
        return false;
    }
    return true;
}

// Slot 0, the Main Dictionary, is left out, so it can be a destination but is never renamed,
// emptied or freed.
bool IsNamedSlot(int slot) {
    return slot >= 1 && slot < kCategoryCount;
}

// The question of Move, Combine and Delete, and the check that the From box still shows the
// selected slot's name.
bool Confirmed(StartupInfo& info, Prompter& prompter, int captionId, int from,
               std::string_view editText) {
    if (prompter.Ask(LoadMessageText(ids::kAreYouSureContinue), LoadCaption(captionId),
                     MessageButtons::YesNo, MessageIcon::Question) != Answer::Yes) {
        return false;
    }
    // Only the first 24 bytes are compared, so extra text beyond them does not matter, but
    // "Animal" against "Animals" fails. A mismatch gives the same false as a No, without a
    // message. The temporary from NameOf lives until the comparison ends; a view of it kept in a
    // variable would dangle.
    return editText.substr(0, kCategoryNameMax) ==
           std::string_view(NameOf(info, from)).substr(0, kCategoryNameMax);
}

// The arguments are positional: label, number, label, number, and for removal a fifth with the
// sound-linked count, which needs the other format.
void ShowCounts(Prompter& prompter, int mode, const MoveWordsCounts& c) {
    std::vector<std::string> args = {
        LoadString(ids::kSuccessfulLabel), std::to_string(c.successful),
        LoadString(ids::kUnsuccessfulLabel), std::to_string(c.unsuccessful)};
    int format = ids::kMoveCountFormat;
    if (mode == kMoveWordsRemove) {
        args.push_back(std::to_string(c.soundLinked));
        format = ids::kDeleteCountFormat;
    }
    prompter.Inform(FormatText(LoadMessageText(format), args),
                    LoadCaption(ids::kDictionaryCountCaption), MessageIcon::Information);
}

}  // namespace

// Does not check `to` itself: setCategory ignores 64 or more and would leave the previous category
// in place, so callers must pass 0 to 63.
long MoveWords(AppState& state, Prompter& prompter, int from, int to, int mode,
               MoveWordsCounts* countsOut) {
    MoveWordsCounts counts;
    auto file = DictionaryFile::Open(state);
    const auto tables = file ? file->Tables() : std::nullopt;
    if (!file || !tables) {
        Tell(prompter, ids::kUnableToOpenDictionaryFiles);
        if (countsOut != nullptr) {
            *countsOut = counts;
        }
        return -1;
    }
    // Words of category 0 are looked for in the first table and those of every other category in
    // the second.
    const std::uint32_t table = from == 0 ? tables->first : tables->second;
    CurrentWord& current = state.currentWord();
    // The whole move is one change: a crash or a full disk leaves every word where it was, or
    // every word moved. A word's own failure undoes only that word.
    DictionaryChange change(*file);
    const DictResult walk = WalkEveryWord(*file, table, [&](const WalkedRecord& r) {
        // Besides picking out the words wanted, this skips a word already moved should the walk
        // meet it again, as it then carries `to`.
        if (static_cast<int>(r.head.Category()) != from) {
            return true;
        }
        const auto letters = dict::LettersOfBucket(r.bucketOffset);
        // Returning false makes the walk stop with Ok, so the failure has to be recorded in the
        // counts here.
        if (!letters) {
            counts.fileError = true;
            return false;
        }
        // A record stores its word without the first two letters; the bucket it hangs in supplies
        // them.
        const std::string word = std::string(letters->data(), 2) + std::string(r.tail);
        DictResult result;
        if (mode == kMoveWordsRemove) {
            if (r.head.soundNumber != 0) {
                ++counts.soundLinked;
            }
            result = RemoveWord(*file, word);
        } else {
            // AmendWord takes the new attributes from the shared current word, so whatever the
            // application held in these fields is overwritten. Copying them from the record first
            // leaves the category as the one that differs.
            current.setKindCode(r.head.KindCode());
            current.setLanguage(r.head.Language());
            current.setUserMark(r.head.UserMark());
            current.setSoundOn(r.head.SoundOn());
            current.setSoundNumber(r.head.soundNumber);
            current.setCategory(static_cast<unsigned>(to));
            result = AmendWord(*file, current, word, true);
        }
        if (result == DictResult::Ok) {
            ++counts.successful;
            return true;
        }
        if (result == DictResult::FileError) {
            counts.fileError = true;
            return false;
        }
        // Results such as AlreadyPresent or SoundLinked concern one word, so the walk goes on.
        // Removing 10 words of which 2 are refused for a linked sound gives 8 successful, 2
        // unsuccessful, 2 sound-linked and a return of 2.
        ++counts.unsuccessful;
        return true;
    });
    if (walk != DictResult::Ok) {
        counts.fileError = true;
    }
    // If the change cannot be completed, the counts gathered so far no longer hold. After 40
    // successes the user is shown 0 successful and 1 unsuccessful.
    if (!change.Finish(true)) {
        counts = MoveWordsCounts{};
        counts.fileError = true;
    }
    // Adds one however many places set the flag, which keeps the result from being 0 after a file
    // error.
    if (counts.fileError) {
        ++counts.unsuccessful;
    }
    ShowCounts(prompter, mode, counts);
    file->Close();
    if (countsOut != nullptr) {
        *countsOut = counts;
    }
    return counts.unsuccessful;
}

// The out-of-range value is corrected in the record in memory; nothing is saved here.
int CategorySetupStart(AppState& state) {
    StartupInfo* info = state.GetStartupInfo();
    if (info == nullptr) {
        return 0;
    }
    const int user = state.GetCurrentUser();
    int category = info->Int(rec::currentCategory, user);
    if (category < 0 || category >= kCategoryCount) {
        category = 0;
        info->SetInt(rec::currentCategory, user, 0);
    }
    return category;
}

CategoryOutcome NewCategory(AppState& state, Prompter& prompter, int from,
                            std::string_view typedName) {
    StartupInfo* info = state.GetStartupInfo();
    if (info == nullptr || !IsNamedSlot(from)) {
        return CategoryOutcome::Ignored;
    }
    if (!IsFree(*info, from)) {
        Tell(prompter, ids::kUseRenameForWorkingCategory);
        return CategoryOutcome::Refused;
    }
    if (!NameAcceptable(prompter, typedName)) {
        return CategoryOutcome::Refused;
    }
    info->SetText(rec::categoryName, from, typedName);
    return Save(state, prompter);
}

CategoryOutcome RenameCategory(AppState& state, Prompter& prompter, int from,
                               std::string_view typedName) {
    StartupInfo* info = state.GetStartupInfo();
    if (info == nullptr || !IsNamedSlot(from)) {
        return CategoryOutcome::Ignored;
    }
    // The typed name is judged before the slot, so an unacceptable name given for a free slot gets
    // the message about the name.
    if (!NameAcceptable(prompter, typedName)) {
        return CategoryOutcome::Refused;
    }
    if (IsFree(*info, from)) {
        Tell(prompter, ids::kCannotRenameFreeCategory);
        return CategoryOutcome::Refused;
    }
    info->SetText(rec::categoryName, from, typedName);
    return Save(state, prompter);
}

CategoryOutcome MoveCategory(AppState& state, Prompter& prompter, int from, int to,
                             std::string_view editText) {
    StartupInfo* info = state.GetStartupInfo();
    if (info == nullptr || !IsNamedSlot(from) || to < 0 || to >= kCategoryCount || from == to) {
        return CategoryOutcome::Ignored;
    }
    if (!Confirmed(*info, prompter, ids::kMoveCategoryCaption, from, editText)) {
        return CategoryOutcome::Cancelled;
    }
    if (IsFree(*info, from)) {
        Tell(prompter, ids::kCannotMoveFreeCategory);
        return CategoryOutcome::Refused;
    }
    if (!IsFree(*info, to)) {
        Tell(prompter, ids::kDestinationMustBeFree);
        return CategoryOutcome::Refused;
    }
    // Tests for anything but 0 because -1, an unopened dictionary, must also keep the names.
    if (MoveWords(state, prompter, from, to, kMoveWordsToCategory) != 0) {
        return CategoryOutcome::WordsFailed;
    }
    // Copied before the slot is freed, since the next line overwrites the only stored name.
    const std::string name = NameOf(*info, from);
    info->SetText(rec::categoryName, from, FreeName());
    info->SetText(rec::categoryName, to, name);
    return Save(state, prompter);
}

CategoryOutcome CombineCategories(AppState& state, Prompter& prompter, int from, int to,
                                  std::string_view editText) {
    StartupInfo* info = state.GetStartupInfo();
    if (info == nullptr || !IsNamedSlot(from) || to < 0 || to >= kCategoryCount || from == to) {
        return CategoryOutcome::Ignored;
    }
    if (!Confirmed(*info, prompter, ids::kCombineCategoriesCaption, from, editText)) {
        return CategoryOutcome::Cancelled;
    }
    // Unlike Move, the destination must be in use; it keeps its own name and just `from` is freed.
    if (IsFree(*info, from) || IsFree(*info, to)) {
        Tell(prompter, ids::kCannotMoveFreeCategory);
        return CategoryOutcome::Refused;
    }
    if (MoveWords(state, prompter, from, to, kMoveWordsToCategory) != 0) {
        return CategoryOutcome::WordsFailed;
    }
    info->SetText(rec::categoryName, from, FreeName());
    return Save(state, prompter);
}

CategoryOutcome DeleteCategory(AppState& state, Prompter& prompter, int from,
                               std::string_view editText) {
    StartupInfo* info = state.GetStartupInfo();
    if (info == nullptr || !IsNamedSlot(from)) {
        return CategoryOutcome::Ignored;
    }
    if (!Confirmed(*info, prompter, ids::kDeleteCategoryCaption, from, editText)) {
        return CategoryOutcome::Cancelled;
    }
    if (IsFree(*info, from)) {
        Tell(prompter, ids::kCannotMoveFreeCategory);
        return CategoryOutcome::Refused;
    }
    // The 0 is a filler, as removal does not read `to`. One word kept for its linked sound is
    // enough to keep the category's name.
    if (MoveWords(state, prompter, from, 0, kMoveWordsRemove) != 0) {
        return CategoryOutcome::WordsFailed;
    }
    info->SetText(rec::categoryName, from, FreeName());
    return Save(state, prompter);
}

}  // namespace tavimo
