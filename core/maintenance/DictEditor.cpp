/*
 * Drives a dictionary editing window: button presses come in as method calls, are carried out on
 * the dictionary, and the outcome goes back through the view and the prompter. CurrentWord, held
 * by the application state, links the steps: radio and category choices are put into it, and a
 * lookup overwrites it with the stored entry, so the order of the two matters. RefreshDisplays
 * copies the sound data of the looked-up word into members that the playing methods use later.
 * Open must run before Start, which fills the list with the category and language set there. A
 * file error closes the editor, and Idle() then turns further word actions away.
 */
#include "maintenance/DictEditor.h"

#include <array>

#include "app/Paths.h"
#include "dictionary/WordCursor.h"
#include "dictionary/WordOperations.h"
#include "records/WordUseFile.h"
#include "settings/StartupInfoFile.h"
#include "settings/UserRules.h"
#include "sound/RecordingSettings.h"
#include "sound/SoundLinking.h"
#include "sound/SoundNaming.h"
#include "strings/AppStrings.h"
#include "strings/CategoryStrings.h"
#include "strings/DictionaryStrings.h"
#include "strings/MaintenanceStrings.h"
#include "strings/ShellStrings.h"
#include "strings/SoundStrings.h"
#include "text/CodePage1252.h"

namespace tavimo {
namespace {

// Category rows run from 0 to 63 and user rows from 0 to 9; the box handlers below check against
// these bounds.
constexpr int kCategories = 64;
constexpr int kUsers = 10;
constexpr std::uint16_t kHighestShownSoundNumber = 10000;

// Both results mean the word exists: Ok in the main dictionary, FoundInCategory in a category.
bool Found(DictResult r) {
    return r == DictResult::Ok || r == DictResult::FoundInCategory;
}

}  // namespace

bool FillEditorWordList(DictionaryFile& file, const CurrentWord& current,
                        std::string_view startWord, std::vector<std::string>& words) {
    std::string start(startWord);
    if (start.size() < kMinWordLength || !ValidateWord(start)) {
        return false;
    }
    // The old words go once the start word has passed its checks. With no tables or no bucket the
    // result is true with an empty list, so FillList empties the shown list; false makes it keep
    // the old one.
    words.clear();
    const auto tables = file.Tables();
    const auto bucket = dict::BucketOfWord(start);
    if (!tables || !bucket) {
        return true;
    }
    ReadCriteria criteria;
    criteria.category = current.category();
    // The reader is given one language: "both" reads as UK, and a value that is neither UK nor
    // both reads as USA.
    criteria.language = current.language() == kLanguageUk || current.language() == kLanguageBoth
                            ? kLanguageUk
                            : kLanguageUsa;
    criteria.minTail = 1;
    criteria.maxTail = 36;
    WordCursor cursor;
    // Category 0 is read through the first table, the other categories through the second. The
    // slot is the table's position plus the bucket of the start word.
    cursor.table = criteria.category == 0 ? tables->first : tables->second;
    cursor.slot = cursor.table + *bucket;
    // The key is the word without its first two letters, so AARDVARK gives RDVARK. The length
    // check at the top makes sure at least one letter is left.
    cursor.key = start.substr(2);
    // Room for the longest list at once: growing it would copy every word read so far, time
    // and again (the memory is only touched as words come).
    words.reserve(kEditorListMax);
    // `first` is true for one pass, which tells the reader to begin at the cursor; later passes
    // carry on from where the cursor was left.
    for (bool first = true; words.size() < kEditorListMax; first = false) {
        if (!ReadNextWord(file, criteria, cursor, first)) {
            break;
        }
        // Coming round to the first word ends the list before that word is added again: reads of
        // A, B, C, A give three entries. The test for empty must come first, as front() needs an
        // element.
        if (!words.empty() && cursor.foundWord == words.front()) {
            break;
        }
        words.push_back(cursor.foundWord);
    }
    return true;
}

DictEditor::DictEditor(AppState& state, DictEditorView& view, Prompter& prompter, Random& random,
                       WaveOutput& output, WaveInput& input)
    : m_state(state),
      m_view(view),
      m_prompter(prompter),
      m_random(random),
      m_player(PlayerKind::Editor, output, prompter),
      m_recorder(input, prompter, RecordedWavePath(state.DataFolder())) {
    // The handler keeps a pointer to this editor, so the editor must stay at its address while the
    // recorder lives; the deleted copy operations see to that.
    m_recorder.setEndedHandler([this] { ShowRecorder(); });
}

void DictEditor::Open() {
    CurrentWord& current = m_state.currentWord();
    current.setUserMark(0);
    current.setLanguage(kLanguageBoth);
    current.setSoundOn(0);
    current.setKindCode(1);
    // The shown user starts as the current one. ChooseUser can change it later without touching
    // the current user.
    m_shownUser = m_state.GetCurrentUser();
    if (const StartupInfo* info = m_state.GetStartupInfo()) {
        const int category = info->Int(rec::currentCategory, m_shownUser);
        // A stored category outside 0 to 63 is replaced by 0: 63 is kept, 64 and -1 are not.
        // Without start-up information CurrentWord keeps the category it had.
        current.setCategory(category >= 0 && category < kCategories ? category : 0);
        m_view.ShowCategoryNames(CategoryNames(*info));
        std::vector<std::string> users;
        for (int i = 0; i < kUsers; ++i) {
            users.push_back(info->Text(rec::userName, i));
        }
        m_view.ShowUserNames(users, m_shownUser);
    }
    m_view.ShowCategory(current.category());
    m_view.ShowLanguage(current.language());
    m_view.ShowSoundOn(current.soundOn());
    m_view.SetWordList({});
    // Count and first word belong to the shown list and are reset with it, because SetCategory
    // decides by them.
    m_listCount = 0;
    m_firstListed.clear();
}

void DictEditor::Start(SoundSystem& system, TimedNotice& notice, const SettingsFile& settings) {
    const std::string start = LoadString(ids::kEditorStartWord);
    m_view.SetWordBox(start);
    if (auto file = OpenDictionary()) {
        FillList(*file, start);
        file->Close();
    } else {
        // OpenDictionary has already told the user and closed the editor, so no devices are
        // chosen.
        return;
    }
    m_random.Reseed();
    m_player.ChooseSoundDevice(system, notice, m_state);
    m_recorder.ChooseInputDevice(system, settings);
    m_player.setSoundEnabled(UserSoundOn(m_state));
}

// The text is cut but not cleaned; Search removes the other characters itself. The message line
// shows the word until a later message replaces it.
std::string DictEditor::ReadWordBox(std::string_view wordBox) {
    std::string word(wordBox.substr(0, kMaxWordLength));
    m_view.ShowMessageLine(word);
    return word;
}

// A choice that is absent leaves CurrentWord's value alone. The kind code goes back to 1 only
// together with a language choice.
void DictEditor::ReadRadios(const EditorRadios& radios) {
    CurrentWord& current = m_state.currentWord();
    if (radios.language) {
        current.setLanguage(*radios.language);
        current.setKindCode(1);
    }
    if (radios.soundOn) {
        current.setSoundOn(*radios.soundOn);
    }
}

// An empty result means the user has been told and the editor is closed, so callers simply return.
std::optional<DictionaryFile> DictEditor::OpenDictionary() {
    auto file = DictionaryFile::Open(m_state);
    if (!file) {
        FileErrorDisplay();
    }
    return file;
}

void DictEditor::FileErrorDisplay() {
    m_prompter.Inform(LoadMessageText(ids::kUnableToOpenDictionaryFile),
                      LoadCaption(ids::kInformationCaption), MessageIcon::Information);
    // Set before the window is closed, so that a call coming back during CloseWindow already finds
    // Idle() false.
    m_closed = true;
    m_view.CloseWindow();
}

// Expects CurrentWord to hold the entry of the word passed in. Besides the display it sets the
// sound number, prefix and prefix word, which LinkedPath and PlayLinked use afterwards.
void DictEditor::RefreshDisplays(std::string_view wordBox) {
    const CurrentWord& current = m_state.currentWord();
    m_view.ShowCategory(current.category());
    m_view.ShowLanguage(current.language());
    m_view.ShowSoundOn(current.soundOn());
    // Numbers above the limit count as no sound: 10000 is kept, 10001 becomes 0.
    m_soundNumber = current.soundNumber() > kHighestShownSoundNumber ? 0 : current.soundNumber();
    // Cleared first, so that a word without a valid prefix does not keep that of the word before
    // it. LinkedPath then gives an empty path.
    m_soundPrefix.clear();
    m_prefixWord.clear();
    std::string word(wordBox.substr(0, kMaxWordLength));
    const auto prefix = SoundPrefix(word);
    if (prefix && ValidateWord(word)) {
        m_soundPrefix = *prefix;
        m_prefixWord = word;
    }
    m_view.ShowMarker(current.userMark() == 1 ? "." : " ");
}

void DictEditor::ShowStatusLine() {
    m_view.ShowStatusLine(LoadString(ids::kWordStatusPrefix) +
                          StatusName(m_state.currentWord().status(m_shownUser)));
}

// A start word that is turned down leaves the shown list, its count and its first word as they
// were.
void DictEditor::FillList(DictionaryFile& file, std::string_view startWord) {
    std::vector<std::string> words;
    if (!FillEditorWordList(file, m_state.currentWord(), startWord, words)) {
        return;
    }
    m_listCount = words.size();
    // Taken before the words are moved into the view, since the vector's content cannot be relied
    // on after the move.
    m_firstListed = words.empty() ? std::string() : words.front();
    m_view.SetWordList(std::move(words));
}

// Called after a successful add, amend or erase. The flag lets the first of them invalidate the
// lists; later changes in the same editor skip it.
void DictEditor::FirstChange() {
    if (!m_changedOnce) {
        m_changedOnce = true;
        InvalidateAllLists(m_state, false);
    }
}

// An empty path stands for "no linked recording"; PlayLinked answers it with a beep.
std::filesystem::path DictEditor::LinkedPath() const {
    if (m_soundNumber == 0 || m_prefixWord.empty()) {
        return {};
    }
    return LinkedSoundPath(m_state.DataFolder(), m_prefixWord, m_soundNumber);
}

// Used after a lookup, where a word without a recording should stay silent; PlayLinked itself
// would beep.
void DictEditor::PlayLinkedIfAllowed() {
    if (m_player.CanPlay() && m_soundNumber != 0) {
        PlayLinked();
    }
}

// Search passes true: messages appear and the list is filled afresh from the word. SelectListWord
// passes false: the list the user clicked in stays, and the sound file name is shown instead.
void DictEditor::Lookup(DictionaryFile& file, const std::string& word, bool withMessages) {
    const DictResult result = FindWord(file, m_state.currentWord(), word);
    switch (result) {
        case DictResult::Ok:
        case DictResult::FoundInCategory:
            if (withMessages) {
                m_view.ShowMessageLine(LoadMessageText(
                    result == DictResult::Ok ? ids::kFoundInMain : ids::kFoundInCategory));
            }
            // Must come before the sound name and the playing below, which use the number and
            // prefix it sets.
            RefreshDisplays(word);
            ShowStatusLine();
            if (!withMessages) {
                const auto name = m_soundNumber != 0
                                      ? BuildSoundFileName(m_soundPrefix, m_soundNumber)
                                      : std::nullopt;
                // With no sound number the name is empty, which clears the name of the word
                // before.
                m_view.ShowSoundStatus(name.value_or(std::string()));
            }
            PlayLinkedIfAllowed();
            if (withMessages) {
                FillList(file, word);
            }
            break;
        case DictResult::InvalidWord:
            if (withMessages) {
                m_view.ShowMessageLine(LoadMessageText(ids::kWordNotSuitable));
            }
            break;
        case DictResult::NotFound:
            if (withMessages) {
                m_view.ShowMessageLine(LoadMessageText(ids::kWordNotFound));
                // The list is filled even though the word is missing, so the user sees the words
                // that follow from that point.
                FillList(file, word);
            }
            break;
        // Any other result counts as a file error and closes the editor.
        default:
            FileErrorDisplay();
            break;
    }
}

void DictEditor::Search(std::string_view wordBox) {
    if (!Idle()) {
        return;
    }
    const std::string typed = ReadWordBox(wordBox);
    m_view.ShowSoundStatus("");
    std::string word;
    // Characters that are not letters are dropped, so "DON'T" is looked up as "DONT", and the word
    // box is set to what is really searched. The length was cut before this, with the dropped
    // characters counted.
    for (char c : typed) {
        if (IsLetter1252(static_cast<unsigned char>(c))) {
            word.push_back(c);
        }
    }
    m_view.SetWordBox(word);
    auto file = OpenDictionary();
    if (!file) {
        return;
    }
    Lookup(*file, word, true);
    // Lookup may have closed the editor on a file error; the window must not be given the focus
    // then.
    if (!m_closed) {
        file->Close();
        m_view.FocusWordBox();
    }
}

void DictEditor::SelectListWord(std::string_view word) {
    if (!Idle()) {
        return;
    }
    m_view.SetWordBox(word);
    auto file = OpenDictionary();
    if (!file) {
        return;
    }
    Lookup(*file, std::string(word), false);
}

void DictEditor::Add(std::string_view wordBox, const EditorRadios& radios) {
    if (!Idle()) {
        return;
    }
    const std::string word = ReadWordBox(wordBox);
    // InsertWord takes its details from CurrentWord, so the radio choices have to be there before
    // the call.
    ReadRadios(radios);
    auto file = OpenDictionary();
    if (!file) {
        return;
    }
    switch (InsertWord(*file, m_state.currentWord(), word)) {
        case DictResult::Ok:
            m_view.ShowMessageLine(LoadMessageText(ids::kInsertedIntoDictionary));
            FirstChange();
            FillList(*file, word);
            break;
        case DictResult::AlreadyPresent:
            m_view.ShowMessageLine(LoadMessageText(ids::kAlreadyInDictionary));
            break;
        case DictResult::FileError:
            FileErrorDisplay();
            return;
        default:
            m_view.ShowMessageLine(LoadMessageText(ids::kUnableToInsert));
            break;
    }
}

void DictEditor::Amend(std::string_view wordBox, const EditorRadios& radios) {
    if (!Idle()) {
        return;
    }
    const std::string word = ReadWordBox(wordBox);
    ReadRadios(radios);
    auto file = OpenDictionary();
    if (!file) {
        return;
    }
    // The word's own sound number comes from the file; the choices of the dialog stay.
    CurrentWord& current = m_state.currentWord();
    // FindWord overwrites CurrentWord with the stored entry, so the choices are saved here and put
    // back after it. With a word stored in category 0 and 5 chosen, FindWord sets 0, the restore
    // sets 5, and AmendWord works with 5.
    const unsigned category = current.category();
    const unsigned language = current.language();
    const unsigned soundOn = current.soundOn();
    // Only a file error stops here. A word that is not found goes on to AmendWord, whose result
    // picks the message.
    if (FindWord(*file, current, word) == DictResult::FileError) {
        FileErrorDisplay();
        return;
    }
    current.setCategory(category);
    current.setLanguage(language);
    current.setSoundOn(soundOn);
    switch (AmendWord(*file, current, word, true)) {
        case DictResult::Ok:
            m_view.ShowMessageLine(LoadMessageText(ids::kAmendedDictionary));
            FirstChange();
            RefreshDisplays(word);
            FillList(*file, word);
            break;
        case DictResult::FileError:
            FileErrorDisplay();
            return;
        default:
            m_view.ShowMessageLine(LoadMessageText(ids::kWordNotSuitable));
            break;
    }
}

void DictEditor::Erase(std::string_view wordBox) {
    if (!Idle()) {
        return;
    }
    const std::string word = ReadWordBox(wordBox);
    auto file = OpenDictionary();
    if (!file) {
        return;
    }
    const DictResult result = RemoveWord(*file, word);
    // Closed before the switch because Search opens the dictionary again.
    file->Close();
    switch (result) {
        case DictResult::Ok:
            FirstChange();
            Search(word);
            if (!m_closed) {
                // Shown after Search, which writes its own text to the message line and would
                // otherwise replace this one. Search may also have closed the editor, hence the
                // check.
                m_view.ShowMessageLine(LoadMessageText(ids::kWordRemoved));
            }
            break;
        // A word that still has a recording linked is refused; the user has to unlink the sound
        // first.
        case DictResult::SoundLinked:
            m_prompter.Inform(LoadMessageText(ids::kSoundStillLinked),
                              LoadCaption(ids::kWarningPlain), MessageIcon::Exclamation);
            break;
        case DictResult::InvalidWord:
            m_view.ShowMessageLine(LoadMessageText(ids::kWordNotSuitable));
            break;
        case DictResult::FileError:
            FileErrorDisplay();
            break;
        default:
            m_view.ShowMessageLine(LoadMessageText(ids::kUnableToRemove));
            break;
    }
}

void DictEditor::ChooseCategory(int row, const AskCategoryName& ask) {
    StartupInfo* info = m_state.GetStartupInfo();
    CurrentWord& current = m_state.currentWord();
    if (m_closed || info == nullptr || row < 0 || row >= kCategories) {
        return;
    }
    const std::string free = LoadString(ids::kFreeCategory);
    // A row counts as unnamed while its text equals the "free" text; a row with another name is
    // selected at once.
    if (info->Text(rec::categoryName, row) != free) {
        current.setCategory(static_cast<unsigned>(row));
        return;
    }
    const std::string warning = LoadCaption(ids::kWarningPlain);
    if (m_prompter.Ask(LoadMessageText(ids::kCreateFreeCategoryQuestion), warning,
                       MessageButtons::YesNo, MessageIcon::Exclamation) != Answer::Yes) {
        m_prompter.Inform(LoadMessageText(ids::kCannotSelectUnnamedCategory), warning,
                          MessageIcon::Exclamation);
        m_view.ShowCategory(current.category());
        return;
    }
    // No callback and a cancelled question are treated alike: the box goes back to CurrentWord's
    // category.
    const std::optional<std::string> name = ask ? ask() : std::nullopt;
    if (!name) {
        m_view.ShowCategory(current.category());
        return;
    }
    // The "free" text is refused as a name because the row would go on counting as unnamed by the
    // test above.
    if (*name == free || name->empty() || name->size() > kMaxCategoryNameLength) {
        m_prompter.Inform(LoadMessageText(ids::kCategoryNameLength), LoadCaption(ids::kWarning),
                          MessageIcon::Exclamation);
        m_view.ShowCategory(current.category());
        return;
    }
    info->SetText(rec::categoryName, row, *name);
    m_view.ShowCategoryNames(CategoryNames(*info));
    const std::array<std::string, 1> args{*name};
    m_prompter.Inform(FormatText(LoadMessageText(ids::kCategoryCreatedFormat), args),
                      LoadCaption(ids::kInformationNoDot), MessageIcon::Information);
    // The name is already set in the start-up information in memory. A failed save gives a warning
    // and does not take it back.
    if (!SaveStartupInfo(m_state)) {
        m_prompter.Inform(LoadMessageText(ids::kErrorWritingUserInfo), LoadCaption(ids::kWarning),
                          MessageIcon::Exclamation);
    }
    // Naming a category does not select it. The box returns to CurrentWord's category, and the
    // user picks the new one in a further step.
    m_view.ShowCategory(current.category());
}

void DictEditor::SetCategory(std::string_view wordBox, int boxRow) {
    if (!Idle() || boxRow < 0 || boxRow >= kCategories) {
        return;
    }
    const unsigned wanted = static_cast<unsigned>(boxRow);
    std::string word = ReadWordBox(wordBox);
    const std::string start = LoadString(ids::kSetCategoryStartWord);
    // A box with fewer than two characters is replaced by the start word, so the lookup below has
    // something to find.
    if (word.size() < 2) {
        word = start;
    }
    {
        auto file = OpenDictionary();
        if (!file) {
            return;
        }
        CurrentWord& current = m_state.currentWord();
        const DictResult found = FindWord(*file, current, word);
        if (found == DictResult::FileError) {
            FileErrorDisplay();
            return;
        }
        // FindWord has put the word's stored category into CurrentWord, so a word already in the
        // wanted category needs nothing more.
        if (Found(found) && current.category() == wanted) {
            return;
        }
        // Set after FindWord, which would overwrite it. The file object ends with this block,
        // before Search opens the dictionary again.
        current.setCategory(wanted);
    }
    m_view.ShowCategory(static_cast<int>(wanted));
    m_view.SetWordBox(start);
    Search(start);
    if (m_closed) {
        return;
    }
    // The search just made has set the count and the first word through FillList; they decide
    // whether there is a word to show.
    if (m_listCount == 0) {
        m_prompter.Inform(LoadMessageText(ids::kContainsNoWords),
                          LoadCaption(ids::kInformationNoDot), MessageIcon::Information);
        return;
    }
    // A copy, because Search assigns m_firstListed anew through FillList while its argument is
    // only a view.
    const std::string first = m_firstListed;
    m_view.SetWordBox(first);
    Search(first);
}

// Changes whose status is shown and whose English Speak uses; the current user of the program
// stays the same.
void DictEditor::ChooseUser(int row) {
    if (row < 0 || row >= kUsers) {
        return;
    }
    m_shownUser = row;
    ShowStatusLine();
}

std::filesystem::path DictEditor::SoundFileFolder() {
    return RecordedWavePath(m_state.DataFolder()).parent_path();
}

void DictEditor::SelectFile(std::string_view path) {
    if (!Idle()) {
        return;
    }
    if (!IsWaveFile(path)) {
        m_prompter.Inform(LoadMessageText(ids::kOnlyWaveforms),
                          LoadCaption(ids::kInformationCaption), MessageIcon::Information);
        return;
    }
    // This only fills the waveform box. Nothing is linked until Link is called with that path.
    m_view.SetWavePath(path);
}

void DictEditor::PlaySelected(std::string_view wavePath) {
    // The button is silent only when there is no device and sound is off as well; one of the two
    // alone passes this check.
    if (!Idle() || (m_player.noDevice() && !m_player.soundEnabled())) {
        return;
    }
    if (!IsWaveFile(wavePath)) {
        m_view.Beep();
        return;
    }
    m_player.PlayWaveform(std::filesystem::path(wavePath));
}

void DictEditor::PlayLinked() {
    if (!Idle() || (m_player.noDevice() && !m_player.soundEnabled())) {
        return;
    }
    // The path comes from the last refreshed word, not from the word box, so text typed since then
    // does not change what is played.
    const std::filesystem::path path = LinkedPath();
    const auto name =
        path.empty() ? std::nullopt : BuildSoundFileName(m_soundPrefix, m_soundNumber);
    m_view.ShowSoundStatus(name.value_or(std::string()));
    if (path.empty()) {
        m_view.Beep();
        return;
    }
    m_player.PlayWaveform(path);
}

void DictEditor::Speak(std::string_view wordBox) {
    if (!Idle() || (m_player.noDevice() && !m_player.soundEnabled())) {
        return;
    }
    // Letters are picked out as in Search, but the text is not cut to the word length and the box
    // is not changed.
    std::string word;
    for (const char c : wordBox) {
        if (IsLetter1252(static_cast<unsigned char>(c))) {
            word.push_back(c);
        }
    }
    const StartupInfo* info = m_state.GetStartupInfo();
    // Without start-up information the flag is false.
    const bool englishUK = info != nullptr && info->Flag(rec::englishUK, m_shownUser);
    if (word.empty() || !m_player.SpeakWord(word, englishUK)) {
        m_view.Beep();
    }
}

namespace {

// What every sound-file button does with core's outcome.
template <class Refresh>
void Apply(const SoundLinkOutcome& out, DictEditorView& view, Refresh refresh) {
    // The displays are refreshed only for a word that was found; the other parts of the outcome
    // apply either way.
    if (out.found) {
        refresh();
    }
    if (!out.messageLine.empty()) {
        view.ShowMessageLine(out.messageLine);
    }
    if (out.clearWavePath) {
        view.SetWavePath("");
    }
    // A separate flag is needed because an empty status is meaningful: it clears the line. An
    // empty message, by contrast, means leave the message line alone.
    if (out.soundStatusChanged) {
        view.ShowSoundStatus(out.soundStatus);
    }
}

}  // namespace

void DictEditor::Link(std::string_view wordBox, std::string_view wavePath) {
    if (!Idle()) {
        return;
    }
    const std::string word(wordBox.substr(0, kMaxWordLength));
    const SoundLinkOutcome out = LinkSound(m_state, m_prompter, m_random, word, wavePath);
    Apply(out, m_view, [&] {
        ShowStatusLine();
        RefreshDisplays(word);
        // Opened directly and not through OpenDictionary: if this fails, the old list stays and
        // the editor is not closed, as the linking itself is already over.
        if (auto file = DictionaryFile::Open(m_state)) {
            FillList(*file, word);
        }
    });
}

// The list is left alone here, unlike in Link; only the status line and the word's displays are
// renewed.
void DictEditor::Unlink(std::string_view wordBox) {
    if (!Idle()) {
        return;
    }
    const std::string word(wordBox.substr(0, kMaxWordLength));
    const SoundLinkOutcome out = UnlinkSound(m_state, m_prompter, word);
    Apply(out, m_view, [&] {
        ShowStatusLine();
        RefreshDisplays(word);
    });
}

void DictEditor::UnlinkAndDelete(std::string_view wordBox) {
    if (!Idle()) {
        return;
    }
    const std::string word(wordBox.substr(0, kMaxWordLength));
    const SoundLinkOutcome out = UnlinkAndDeleteSound(m_state, m_prompter, word);
    Apply(out, m_view, [&] {
        ShowStatusLine();
        RefreshDisplays(word);
    });
}

void DictEditor::ShowRecorder() {
    // The waveform box gets the path once the recording has stopped and a file was saved, so Link
    // can take it from there. While recording, only the button changes.
    if (!m_recorder.recording() && m_recorder.savedPath()) {
        m_view.SetWavePath(m_recorder.savedPath()->string());
    }
    m_view.ShowRecordButton(static_cast<int>(m_recorder.button()));
}

void DictEditor::RecordButton() {
    // Tests m_closed and not Idle(), because this button must still reach the recorder while a
    // recording runs.
    if (m_closed) {
        return;
    }
    m_recorder.RecordButton();
    ShowRecorder();
}

void DictEditor::RecordingSetupChanged(const SettingsFile& settings) {
    m_recorder.LoadSettings(settings);
}

void DictEditor::DeviceChosen(std::uint32_t device) {
    m_player.setChosenDevice(device);
    m_player.setSoundEnabled(UserSoundOn(m_state));
}

void DictEditor::Done() {
    // ShowRecorder follows the stop, so that the box and the button show the finished recording.
    // When nothing is being recorded this does nothing.
    if (m_recorder.recording()) {
        m_recorder.StopRecording();
        ShowRecorder();
    }
}

}  // namespace tavimo
