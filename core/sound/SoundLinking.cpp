/*
 * Ties a wave file to a dictionary word and unties it again, by moving or deleting the file and
 * writing the word's sound number and sound flag. The operations start alike: the word box is
 * validated, the dictionary opened and the word looked up, and later steps read and change the
 * state's current word. File work comes before the dictionary writes, so a failed move leaves the
 * record alone. LinkSound makes its own checks, while the two unlinking operations share
 * FindLinkedWord at the start and DropLink at the end.
 */
#include "sound/SoundLinking.h"

#include <filesystem>
#include <optional>
#include <system_error>

#include "app/Paths.h"
#include "dictionary/DictionaryFile.h"
#include "dictionary/WordOperations.h"
#include "platform/SystemFile.h"
#include "sound/SoundNaming.h"
#include "sound/SpareNumbers.h"
#include "strings/AppStrings.h"
#include "strings/SoundStrings.h"

namespace tavimo {
namespace {

namespace fs = std::filesystem;

void Tell(Prompter& prompter, int textId, int captionId = ids::kInformationCaption,
          MessageIcon icon = MessageIcon::Information) {
    prompter.Inform(LoadMessageText(textId), LoadCaption(captionId), icon);
}

bool AskYes(Prompter& prompter, std::string_view text, std::string_view caption) {
    return prompter.Ask(text, caption, MessageButtons::YesNo, MessageIcon::Exclamation) ==
           Answer::Yes;
}

// The system's text for a failed move, or the program's own when there is none.
void TellMoveFailure(Prompter& prompter, const std::error_code& ec) {
    std::string text = ec ? ec.message() : std::string();
    if (text.empty()) {
        text = LoadMessageText(ids::kUnableToMoveWaveform);
    }
    prompter.Inform(text, LoadCaption(ids::kInformationCaption), MessageIcon::Information);
}

// Moves a file, replacing `to`; falls back to copy and delete across file systems.
bool MoveFile(const fs::path& from, const fs::path& to, std::error_code& ec) {
    ec.clear();
    fs::rename(from, to, ec);
    // A rename cannot cross file systems, so only this error leads to the copy; other errors go
    // straight back to the caller.
    if (ec == std::errc::cross_device_link) {
        ec.clear();
        // Written whole under a new name and renamed: never through a link placed at `to`.
        if (ReplaceFileWithCopy(from, to) == FileStatus::Ok) {
            // The source is removed only after the copy reports Ok, so a failed copy leaves the
            // recording where it was.
            fs::remove(from, ec);
        } else {
            ec = std::make_error_code(std::errc::io_error);
        }
    }
    return !ec;
}

// The word box validated, with its sound prefix; nothing when the word is unsuitable.
struct BoxWord {
    std::string word;
    std::string prefix;
};

// The length is checked first, then the word itself, then whether it can give a file name prefix.
// A word such as "IT'S" is refused at the last step because its first four characters are not all
// letters.
std::optional<BoxWord> ReadWordBox(std::string_view wordBox) {
    if (wordBox.size() < kMinWordLength || wordBox.size() > kMaxWordLength) {
        return std::nullopt;
    }
    BoxWord box{std::string(wordBox), {}};
    if (!ValidateWord(box.word)) {
        return std::nullopt;
    }
    // The prefix comes from box.word after ValidateWord has run on it, not from the raw box text.
    const auto prefix = SoundPrefix(box.word);
    if (!prefix) {
        return std::nullopt;
    }
    box.prefix = *prefix;
    return box;
}

enum class Lookup { Found, NotFound, Invalid };

// Looks the word up into the state's current word, whose sound number the callers read next. Ok
// and FoundInCategory both count as found; an invalid word sets the message line here, while
// NotFound is left for the caller to tell, since the wording differs by operation.
Lookup FindBoxWord(DictionaryFile& file, AppState& state, const BoxWord& box,
                   SoundLinkOutcome& out) {
    const DictResult found = FindWord(file, state.currentWord(), box.word);
    if (found == DictResult::InvalidWord) {
        out.messageLine = LoadMessageText(ids::kSoundWordNotSuitable);
        return Lookup::Invalid;
    }
    if (found != DictResult::Ok && found != DictResult::FoundInCategory) {
        return Lookup::NotFound;
    }
    out.found = true;
    return Lookup::Found;
}

// The sound status line: the word's sound file name, empty without a sound.
void SetSoundStatus(SoundLinkOutcome& out, const BoxWord& box, unsigned number) {
    // The flag is set for number 0 too, so the editor clears the old name. DOG with number 42
    // gives "DOGX0042.wav".
    out.soundStatusChanged = true;
    out.soundStatus.clear();
    if (number != 0) {
        out.soundStatus = BuildSoundFileName(box.prefix, number).value_or(std::string());
    }
}

// soundOn 0, then soundNumber 0: the last step of Unlink and of Unlink and delete.
void DropLink(DictionaryFile& file, AppState& state, Prompter& prompter, const BoxWord& box,
              SoundLinkOutcome& out) {
    // The two fields are written by separate AmendWord calls, in the reverse order of LinkSound. A
    // failure of the first only sets the message line and the number is still cleared; a FileError
    // from the second is told and leaves the sound status line unchanged.
    CurrentWord& current = state.currentWord();
    current.setSoundOn(0);
    if (AmendWord(file, current, box.word, false) != DictResult::Ok) {
        out.messageLine = LoadMessageText(ids::kSoundWordNotSuitable);
    }
    current.setSoundNumber(0);
    if (AmendWord(file, current, box.word, true) == DictResult::FileError) {
        Tell(prompter, ids::kUnableToAmendSound);
        return;
    }
    SetSoundStatus(out, box, 0);
}

// A word of the dictionary with a linked sound, as Unlink and Unlink and delete start from.
struct LinkedWord {
    DictionaryFile file;
    BoxWord box;
    unsigned number;
};

// Their first steps: the word box read, the dictionary opened and the word found (telling
// `notFoundId` when it is not there) with a sound (telling `noSoundId`, unless 0, when it has
// none). Nothing when a step fails.
std::optional<LinkedWord> FindLinkedWord(AppState& state, Prompter& prompter,
                                         std::string_view wordBox, int notFoundId, int noSoundId,
                                         SoundLinkOutcome& out) {
    const auto box = ReadWordBox(wordBox);
    if (!box) {
        return std::nullopt;
    }
    auto file = DictionaryFile::Open(state);
    if (!file) {
        return std::nullopt;
    }
    const Lookup lookup = FindBoxWord(*file, state, *box, out);
    if (lookup == Lookup::NotFound) {
        Tell(prompter, notFoundId);
    }
    if (lookup != Lookup::Found) {
        return std::nullopt;
    }
    const unsigned number = state.currentWord().soundNumber();
    // Sound number 0 stands for "no sound", so it is never a valid link.
    if (number == 0) {
        if (noSoundId != 0) {
            Tell(prompter, noSoundId);
        }
        return std::nullopt;
    }
    // The open dictionary is moved into the result, so DropLink later writes through the same
    // DictionaryFile that found the word.
    return LinkedWord{std::move(*file), *box, number};
}

}  // namespace

SoundLinkOutcome LinkSound(AppState& state, Prompter& prompter, Random& random,
                           std::string_view wordBox, std::string_view wavePath) {
    SoundLinkOutcome out;
    const auto box = ReadWordBox(wordBox);
    if (!box) {
        return out;
    }
    auto file = DictionaryFile::Open(state);
    if (!file) {
        return out;
    }
    const Lookup lookup = FindBoxWord(*file, state, *box, out);
    if (lookup == Lookup::NotFound) {
        Tell(prompter, ids::kFirstAddWord);
    }
    if (lookup != Lookup::Found) {
        return out;
    }
    CurrentWord& current = state.currentWord();
    // A word holds one sound number, so linking over an existing one would lose track of the old
    // file. The user has to unlink first.
    if (current.soundNumber() != 0) {
        Tell(prompter, ids::kDeleteOldSoundFirst);
        return out;
    }
    if (!IsWaveFile(wavePath)) {
        Tell(prompter, ids::kOnlyWaveforms);
        return out;
    }
    // The result 0 means that no number was available, which fits with 0 meaning "no sound" in the
    // record.
    const unsigned number = ChooseSpareNumber(*file, box->word, random);
    if (number == 0) {
        Tell(prompter, ids::kNoSpareNumbers);
        return out;
    }
    const auto name = BuildSoundFileName(box->prefix, number);
    if (!name) {
        Tell(prompter, ids::kNoValidFileName);
        return out;
    }
    if (!BuildSoundFolderName(box->word)) {
        Tell(prompter, ids::kNoWaveformFolder);
        return out;
    }
    // The checks above have ruled out the cases in which LinkedSoundPath itself returns an empty
    // path: number 0, no file name or no folder name.
    const fs::path target = LinkedSoundPath(state.DataFolder(), box->word, number);
    const fs::path source = PathFromRecordText(wavePath);
    std::error_code ec;
    // A file can already lie at the target although the number was chosen as spare, and MoveFile
    // would replace it, hence the question. Any answer but Yes ends here with the source file and
    // the record untouched.
    if (fs::exists(target, ec)) {
        std::string caption = FormatText(LoadCaption(ids::kExistingFilenameCaption), {{*name}});
        if (caption.size() > 255) {
            caption.resize(255);
        }
        if (!AskYes(prompter, LoadMessageText(ids::kSoundExistsOverwrite), caption)) {
            return out;
        }
    }
    if (!MoveFile(source, target, ec)) {
        TellMoveFailure(prompter, ec);
        return out;
    }

    // The number is written before soundOn, so the flag is not switched on until the number has
    // been dealt with. Only a FileError stops here; the waveform box is emptied after that point.
    current.setSoundNumber(static_cast<std::uint16_t>(number));
    if (AmendWord(*file, current, box->word, true) == DictResult::FileError) {
        return out;
    }
    out.clearWavePath = true;
    current.setSoundOn(1);
    if (AmendWord(*file, current, box->word, false) != DictResult::Ok) {
        out.messageLine = LoadMessageText(ids::kSoundWordNotSuitable);
    }
    SetSoundStatus(out, *box, number);
    return out;
}

SoundLinkOutcome UnlinkSound(AppState& state, Prompter& prompter, std::string_view wordBox) {
    SoundLinkOutcome out;
    auto linked =
        FindLinkedWord(state, prompter, wordBox, ids::kFirstAddWord, ids::kNoSoundToUnlink, out);
    // The question is asked only when a linked word was found, since `||` stops at the first true
    // operand.
    if (!linked || !AskYes(prompter, LoadMessageText(ids::kUnlinkQuestion),
                           LoadCaption(ids::kWarningCaption))) {
        return out;
    }
    const fs::path path = LinkedSoundPath(state.DataFolder(), linked->box.word, linked->number);
    if (path.empty()) {
        Tell(prompter, ids::kNoValidFileName, ids::kWarningCaption);
        return out;
    }
    const auto name = BuildSoundFileName(linked->box.prefix, linked->number);
    if (!name) {
        Tell(prompter, ids::kNoValidFileName);
        return out;
    }
    const fs::path oldwave = DocumentedPath(
        state.DataFolder(), {LoadString(ids::kMydataFolder), LoadString(ids::kOldwaveFolder)});
    std::error_code ec;
    // The move must succeed before DropLink runs; otherwise the word would lose its number while
    // the recording still lay in the waveform folder.
    if (!MoveFile(path, oldwave / PathFromRecordText(*name), ec)) {
        TellMoveFailure(prompter, ec);
        return out;
    }
    DropLink(linked->file, state, prompter, linked->box, out);
    return out;
}

SoundLinkOutcome UnlinkAndDeleteSound(AppState& state, Prompter& prompter,
                                      std::string_view wordBox) {
    SoundLinkOutcome out;
    // The 0 means that a word without a sound ends the operation without a message.
    auto linked = FindLinkedWord(state, prompter, wordBox, ids::kNoWordToDeleteSound, 0, out);
    if (!linked) {
        return out;
    }
    const fs::path path = LinkedSoundPath(state.DataFolder(), linked->box.word, linked->number);
    if (!AskYes(prompter, LoadMessageText(ids::kDeleteSoundQuestion),
                LoadCaption(ids::kWarningCaption))) {
        return out;
    }
    std::error_code ec;
    // remove also returns false, without an error code, when the file does not exist. That case
    // and an empty path lead to the same question, so a link whose recording is already gone can
    // still be dropped.
    if (path.empty() || !fs::remove(path, ec) || ec) {
        if (!AskYes(prompter, LoadMessageText(ids::kRemoveSoundFailedContinue),
                    LoadCaption(ids::kWarningCaption))) {
            return out;
        }
    }
    DropLink(linked->file, state, prompter, linked->box, out);
    return out;
}

}  // namespace tavimo
