#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/AppState.h"
#include "dictionary/DictionaryFile.h"
#include "maintenance/DictEditorView.h"
#include "platform/Prompter.h"
#include "platform/Random.h"
#include "sound/SoundPlayer.h"
#include "sound/SoundRecorder.h"
#include "sound/TimedNotice.h"

namespace tavimo {

// The most words the editor's list shows.
inline constexpr std::size_t kEditorListMax = 10000;

// Fills `words` with the words of `current`'s category from `startWord` on, in dictionary order,
// through the sequential reader: up to kEditorListMax words, stopping when a read finds nothing
// or comes round to the first word listed. A start word that fails validation (or has fewer than
// three letters) leaves `words` as it is and gives false.
bool FillEditorWordList(DictionaryFile& file, const CurrentWord& current,
                        std::string_view startWord, std::vector<std::string>& words);

// The dictionary editor: looks words up, adds, amends and erases them, moves them between
// categories, shows any user's status for a word and manages the word's recording. It opens the
// dictionary for each action and closes it again, and works through CurrentWord of `state`.
// Every dependency comes through the constructor; the window only draws and forwards clicks.
class DictEditor {
  public:
    DictEditor(AppState& state, DictEditorView& view, Prompter& prompter, Random& random,
               WaveOutput& output, WaveInput& input);
    DictEditor(const DictEditor&) = delete;
    DictEditor& operator=(const DictEditor&) = delete;

    // Initialisation: CurrentWord's defaults, the category and user boxes, the radio buttons,
    // an empty list.
    void Open();
    // The deferred start-up: the list from "AARDVARK", the output and input devices (with the
    // program's poor-device notice count of `state`), the user's sound switch.
    void Start(SoundSystem& system, TimedNotice& notice, const SettingsFile& settings);

    void Search(std::string_view wordBox);
    void SelectListWord(std::string_view word);
    void Add(std::string_view wordBox, const EditorRadios& radios);
    void Amend(std::string_view wordBox, const EditorRadios& radios);
    void Erase(std::string_view wordBox);
    // The category box: a named category becomes CurrentWord's; a "Free" one may be named
    // through `ask`.
    using AskCategoryName = std::function<std::optional<std::string>()>;
    void ChooseCategory(int row, const AskCategoryName& ask);
    void SetCategory(std::string_view wordBox, int boxRow);
    void ChooseUser(int row);

    // The sound buttons. `wavePath` is the waveform box.
    void SelectFile(std::string_view path);
    void PlaySelected(std::string_view wavePath);
    void PlayLinked();
    // Speaks the word in the word box in the English of the learner the status line shows;
    // a beep when there is nothing to say or no speech.
    void Speak(std::string_view wordBox);
    void Link(std::string_view wordBox, std::string_view wavePath);
    void Unlink(std::string_view wordBox);
    void UnlinkAndDelete(std::string_view wordBox);
    void RecordButton();
    void RecordingSetupChanged(const SettingsFile& settings);
    void DeviceChosen(std::uint32_t device);
    // Done: a running recording is stopped and saved first.
    void Done();

    // Where the file dialog of "Open your own prerecorded sound file." starts.
    std::filesystem::path SoundFileFolder();
    // While a recording runs every button but the record button and Done does nothing.
    bool recording() const { return m_recorder.recording(); }
    bool closed() const { return m_closed; }
    bool changedOnce() const { return m_changedOnce; }
    int shownUser() const { return m_shownUser; }
    std::uint16_t soundNumber() const { return m_soundNumber; }
    const std::string& soundPrefix() const { return m_soundPrefix; }
    SoundPlayer& player() { return m_player; }
    SoundRecorder& recorder() { return m_recorder; }

  private:
    bool Idle() const { return !m_closed && !m_recorder.recording(); }
    // The word box as read by a word button: at most 37 characters, shown on the message line.
    std::string ReadWordBox(std::string_view wordBox);
    void ReadRadios(const EditorRadios& radios);
    std::optional<DictionaryFile> OpenDictionary();
    void FileErrorDisplay();
    void RefreshDisplays(std::string_view wordBox);
    void ShowStatusLine();
    void FillList(DictionaryFile& file, std::string_view startWord);
    void FirstChange();
    std::filesystem::path LinkedPath() const;
    void PlayLinkedIfAllowed();
    void ShowRecorder();
    // Search without reading the word box afresh: the lookup, its messages and the list.
    void Lookup(DictionaryFile& file, const std::string& word, bool withMessages);

    AppState& m_state;
    DictEditorView& m_view;
    Prompter& m_prompter;
    Random& m_random;
    SoundPlayer m_player;
    SoundRecorder m_recorder;
    std::string m_soundPrefix;
    std::string m_prefixWord;  // the validated word box the prefix was built from
    std::uint16_t m_soundNumber = 0;
    std::size_t m_listCount = 0;
    std::string m_firstListed;
    int m_shownUser = 0;
    bool m_changedOnce = false;
    bool m_closed = false;
};

}  // namespace tavimo
