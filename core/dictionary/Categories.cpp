/*
 * Keeps the category names in the start-up record in step with the category number that each
 * dictionary word carries. New and Rename change a name and save the record. Move and Combine
 * share MoveWordsAndNames, which writes the future record to a pending file, changes the words,
 * and then puts the names in the live record and saves it. Delete removes the words before it
 * frees the name. FinishCategoryChange settles a pending file left by an interrupted run, taking
 * the words still found in the dictionary as the evidence of how far that run got.
 */
#include "dictionary/Categories.h"

#include <string>
#include <vector>

#include "app/AtomicFile.h"
#include "app/Paths.h"
#include "dictionary/BucketWalk.h"
#include "dictionary/DictionaryFile.h"
#include "dictionary/WordOperations.h"
#include "platform/SystemFile.h"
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

// A slot has no separate in-use flag: an exact match with the loaded Free text is the whole test,
// so storing that text is how Move, Combine and Delete release a slot.
bool IsFree(StartupInfo& info, int slot) {
    return NameOf(info, slot) == FreeName();
}

void Tell(Prompter& prompter, int textId) {
    prompter.Inform(LoadMessageText(textId), LoadCaption(ids::kInformationCaption),
                    MessageIcon::Information);
}

CategoryOutcome Save(AppState& state, Prompter& prompter) {
    if (SaveStartupInfo(state)) {
        return CategoryOutcome::Changed;
    }
    prompter.Inform(LoadMessageText(ids::kErrorWritingUserInfo), LoadCaption(ids::kWarning),
                    MessageIcon::Exclamation);
    return CategoryOutcome::SaveFailed;
}

// The suffix is added to the full file name and does not replace the extension, so "a.cfg" waits
// as "a.cfg.pending" in the same folder.
std::filesystem::path PendingPathOf(const std::filesystem::path& folder) {
    std::filesystem::path path = StartupInfoPath(folder);
    path += ".pending";
    return path;
}

std::filesystem::path InstallFolderOf(StartupInfo& info) {
    return PathFromRecordText(info.Text(rec::installFolder));
}

// Writes the record as it will be after the change, followed by the From slot, beside the
// record file; false (and a message) when it cannot be written.
bool WritePending(AppState& state, Prompter& prompter, const StartupInfo& after, int from) {
    StartupInfo* info = state.GetStartupInfo();
    const std::filesystem::path folder = InstallFolderOf(*info);
    std::vector<std::uint8_t> bytes(after.bytes().begin(), after.bytes().end());
    // One byte is enough because callers pass a slot from 1 to 63. FinishCategoryChange reads it
    // back as the last byte and takes the resulting size, record plus one, as part of its test for
    // a complete file.
    bytes.push_back(static_cast<std::uint8_t>(from));
    // These bytes may later be written over the record file, so a record that was not read whole
    // must not get into them.
    if (folder.empty() || !state.recordWhole() ||
        !WriteFileAtomically(PendingPathOf(folder), bytes)) {
        prompter.Inform(LoadMessageText(ids::kErrorWritingUserInfo), LoadCaption(ids::kWarning),
                        MessageIcon::Exclamation);
        return false;
    }
    return true;
}

void DropPending(StartupInfo& info) {
    RemoveFile(PendingPathOf(InstallFolderOf(info)));
}

// Move and Combine: the words of `from` go to `to`, then `rename` gives the record its names. A
// crash anywhere leaves both done or, once the next start has looked, both undone.
template <typename Rename>
CategoryOutcome MoveWordsAndNames(AppState& state, Prompter& prompter, int from, int to,
                                  Rename rename) {
    // The live record keeps the old names until the words have moved, so the new ones are built on
    // a copy. `rename` therefore runs twice, here and on the live record, and must give the same
    // names both times.
    StartupInfo after = *state.GetStartupInfo();
    rename(after);
    after.SetInt(rec::dictionaryOpened, 0, 1);  // as the dictionary's opening sets it
    // The pending file has to be on disk before the first word changes; otherwise a crash after
    // the dictionary's change would leave nothing to tell the next start the new names.
    if (!WritePending(state, prompter, after, from)) {
        return CategoryOutcome::SaveFailed;
    }
    StartupInfo& info = *state.GetStartupInfo();
    // Both -1 (dictionary not opened) and a positive count mean that words may remain in `from`,
    // so the names stay and the pending record is withdrawn.
    if (MoveWords(state, prompter, from, to, kMoveWordsToCategory) != 0) {
        DropPending(info);
        return CategoryOutcome::WordsFailed;
    }
    rename(info);
    if (!SaveStartupInfo(state)) {
        // The waiting record stays: the next start saves it, as the words have moved.
        prompter.Inform(LoadMessageText(ids::kErrorWritingUserInfo), LoadCaption(ids::kWarning),
                        MessageIcon::Exclamation);
        return CategoryOutcome::SaveFailed;
    }
    // Dropped after the save, not before: a crash between the two leaves a pending file that holds
    // the same names as the saved record.
    DropPending(info);
    return CategoryOutcome::Changed;
}

// The checks that New and Rename share on the typed name; true when it may be stored.
bool NameAcceptable(Prompter& prompter, std::string_view typedName) {
    // Storing this text would make IsFree report the slot as unused. The comparison is exact, so a
    // different capitalisation is let through.
    if (typedName == FreeName()) {
        Tell(prompter, ids::kCannotNameCategoryFree);
        return false;
    }
    if (typedName.empty() || typedName == LoadString(ids::kMainDictionary)) {
        Tell(prompter, ids::kCategoryNeedsCharacter);
        return false;
    }
    // The length is counted in bytes: 24 is accepted, 25 is refused.
    if (typedName.size() > kCategoryNameMax) {
        Tell(prompter, ids::kCategoryNameLength);
        return false;
    }
    return true;
}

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
    // Both sides are cut to 24 bytes, so a 30-byte edit text passes when its first 24 match. A
    // mismatch after Yes returns false just as No does, and callers report both as Cancelled.
    return editText.substr(0, kCategoryNameMax) ==
           std::string_view(NameOf(info, from)).substr(0, kCategoryNameMax);
}

void ShowCounts(Prompter& prompter, int mode, const MoveWordsCounts& c) {
    // The format text and the argument list belong together: a move passes four arguments, and a
    // removal adds the linked-sound count as a fifth and switches to its own format.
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

// Picks the table from `from`, amends or removes the matching words inside one DictionaryChange,
// and turns errors into counts so that callers need only compare the result with 0.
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
    // Words of category 0 are looked for in the first table, those of the other categories in the
    // second.
    const std::uint32_t table = from == 0 ? tables->first : tables->second;
    CurrentWord& current = state.currentWord();
    // The whole move is one change: a crash or a full disk leaves every word where it was, or
    // every word moved. A word's own failure undoes only that word.
    DictionaryChange change(*file);
    const DictResult walk = WalkEveryWord(*file, table, [&](const WalkedRecord& r) {
        if (static_cast<int>(r.head.Category()) != from) {
            return true;
        }
        const auto letters = dict::LettersOfBucket(r.bucketOffset);
        if (!letters) {
            counts.fileError = true;
            return false;
        }
        // A record stores just the tail; the first two letters come from its bucket, so "ca" with
        // the tail "t" gives "cat".
        const std::string word = std::string(letters->data(), 2) + std::string(r.tail);
        DictResult result;
        if (mode == kMoveWordsRemove) {
            // This only counts; RemoveWord is still called, and its result decides whether the
            // word is successful or unsuccessful.
            if (r.head.soundNumber != 0) {
                ++counts.soundLinked;
            }
            result = RemoveWord(*file, word);
        } else {
            // AmendWord is given the state's shared current word, so each status is copied from
            // the record first; one left out would carry over from the word before. Afterwards the
            // shared word still holds the values of the last word moved.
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
        // Returning false ends the walk without making it an error, so the flag is what carries
        // the failure out. Other failures concern one word, and the walk goes on.
        if (result == DictResult::FileError) {
            counts.fileError = true;
            return false;
        }
        ++counts.unsuccessful;
        return true;
    });
    if (walk != DictResult::Ok) {
        counts.fileError = true;
    }
    // Finished before the counts are shown, so that they describe what was really stored. If 40
    // words were amended and this fails, the 40 is reset to 0 and the run reports one
    // unsuccessful.
    if (!change.Finish(true)) {
        counts = MoveWordsCounts{};
        counts.fileError = true;
    }
    // Added once, whichever step failed: a walk that breaks after 12 good words shows 12 and 1 and
    // returns 1, never 0.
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

int CategorySetupStart(AppState& state) {
    StartupInfo* info = state.GetStartupInfo();
    if (info == nullptr) {
        return 0;
    }
    const int user = state.GetCurrentUser();
    int category = info->Int(rec::currentCategory, user);
    // 63 is kept; 64 or a negative number becomes 0. The correction is made in the record in
    // memory and is not saved here.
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
    // The slot is tested before the typed name, so a slot in use gets the hint to rename whatever
    // was typed.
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
    // Here the name is tested first, so an unacceptable name on a free slot gets the message about
    // the name. Other slots are not compared, so a name already in use elsewhere is accepted.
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
    // Destination 0 passes the range check above and is stopped here, because slot 0 carries the
    // Main Dictionary's name.
    if (!IsFree(*info, to)) {
        Tell(prompter, ids::kDestinationMustBeFree);
        return CategoryOutcome::Refused;
    }
    // Copied before anything changes, since the rename overwrites the From slot first and runs a
    // second time on the live record.
    const std::string name = NameOf(*info, from);
    return MoveWordsAndNames(state, prompter, from, to, [&](StartupInfo& r) {
        r.SetText(rec::categoryName, from, FreeName());
        r.SetText(rec::categoryName, to, name);
    });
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
    // Unlike Move, both slots must be in use; the destination keeps its name, so only `from` is
    // rewritten below.
    if (IsFree(*info, from) || IsFree(*info, to)) {
        Tell(prompter, ids::kCannotMoveFreeCategory);
        return CategoryOutcome::Refused;
    }
    return MoveWordsAndNames(state, prompter, from, to, [&](StartupInfo& r) {
        r.SetText(rec::categoryName, from, FreeName());
    });
}

// Decides from the dictionary whether an interrupted Move or Combine had moved its words, then
// either completes the names or discards them. Returning false can also mean that the decision is
// put off and the pending file kept.
bool FinishCategoryChange(AppState& state, const std::filesystem::path& folder) {
    StartupInfo* info = state.GetStartupInfo();
    const std::filesystem::path pending = PendingPathOf(folder);
    std::vector<std::uint8_t> bytes;
    if (info == nullptr || StatusOf(pending) != FileStatus::Ok) {
        return false;
    }
    const FileStatus read = ReadRegularFile(pending, rec::kRecordSize + 1, bytes);
    // A wrong size yields slot 0, which IsNamedSlot rejects, so a short file is treated like an
    // unreadable one.
    const int from = bytes.size() == rec::kRecordSize + 1 ? bytes.back() : 0;
    if (read != FileStatus::Ok || !IsNamedSlot(from)) {
        RemoveFile(pending);  // never written whole by this program
        return false;
    }
    // Opening rolls back a dictionary change a crash left half-done.
    auto file = DictionaryFile::OpenPath(DictionaryPath(folder));
    const auto tables = file ? file->Tables() : std::nullopt;
    if (!file || !tables) {
        return false;  // decided at a later start, when the dictionary can be read
    }
    bool left = false;
    // `from` is 1 to 63 here, so the second table is the one to search, and the first word found
    // settles it. A category that had no words at all counts as moved, and its names are
    // completed.
    const DictResult walk = WalkEveryWord(*file, tables->second, [&](const WalkedRecord& r) {
        left = static_cast<int>(r.head.Category()) == from;
        return !left;
    });
    file->Close();
    // A walk that broke off without finding a word proves nothing, so the pending file stays for
    // another start. A word found before the error is proof enough and falls through to the next
    // test.
    if (walk != DictResult::Ok && !left) {
        return false;
    }
    if (left) {
        RemoveFile(pending);
        return false;
    }
    // The last byte is the From slot and not part of the record, so the copy stops before it.
    std::copy(bytes.begin(), bytes.end() - 1, info->bytes().begin());
    // The state already holds the new names, so the result is true even when this write fails; the
    // pending file is left in place for another attempt.
    if (!WriteFileAtomically(StartupInfoPath(folder), info->bytes())) {
        return true;  // saved again at the next start
    }
    RemoveFile(pending);
    return true;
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
    // The words go before the name, and no pending file is needed: a crash in between leaves a
    // named, empty category that can be deleted again. If a word stays, the slot keeps its name,
    // so that word is not left in a slot marked free. The destination 0 is unused in this mode.
    if (MoveWords(state, prompter, from, 0, kMoveWordsRemove) != 0) {
        return CategoryOutcome::WordsFailed;
    }
    info->SetText(rec::categoryName, from, FreeName());
    return Save(state, prompter);
}

}  // namespace tavimo
