#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "app/AppState.h"
#include "bee/BeeScheduler.h"
#include "browse/BrowseView.h"
#include "dictionary/DictionaryFile.h"
#include "dictionary/WordCursor.h"
#include "lists/ListRequest.h"
#include "platform/Clock.h"
#include "platform/Prompter.h"
#include "platform/Random.h"
#include "sound/FeedbackSounds.h"
#include "sound/SoundPlayer.h"

namespace tavimo {

// Hands a word to the open scrap pad window's page 1; false when no page took it.
using ScrapPadSink = std::function<bool(const std::string& word)>;

// Browsing the dictionary: the browse dialog's commands and its step machine (the timed show,
// the fast show, single steps and the informal spelling test) without the dialog. It reacts to
// the dialog's buttons, slider, category list, its posted steps, timer ticks and the box's
// time-up, and acts only through the view, the scheduler, the clock, the sound player, the
// prompter and the scrap pad sink. It reads the dictionary and never changes it, the statuses
// or the history. See README.md beside this file for the steps and timers.
class BrowseEngine final : public ScheduledEngine {
  public:
    static constexpr int kStepTimer = 1;
    static constexpr int kShowTimer = 4;
    static constexpr int kDelayTimer = 5;
    static constexpr int kPauseTimer = 6;
    static constexpr int kStepMs = 100;
    static constexpr int kFastMs = 40;
    static constexpr int kCountdownMs = 480;
    static constexpr int kPhaseMs = 100;
    static constexpr int kPauseMs = 1000;
    // The box's limit outside a test: no practical limit (the longest a timer can count).
    static constexpr int kNoLimitMs = 0x7FFFFFFF;
    static constexpr int kLastSliderPosition = 675;
    static constexpr std::size_t kBrowseWordLength = 30;

    // Steps (the first parameter of the posted step request).
    static constexpr int kSingleStep = 3;
    static constexpr int kStopStep = 4;
    static constexpr int kPlayStep = 5;
    static constexpr int kFastStep = 6;
    static constexpr int kSingleDone = 7;
    static constexpr int kAwaitAnswer = 9;
    static constexpr int kCheckAnswer = 10;
    static constexpr int kIdle = 11;
    static constexpr int kCountdown = 12;
    static constexpr int kShow = 13;
    static constexpr int kShowEnd = 14;
    static constexpr int kMemorise = 15;
    static constexpr int kSpell = 16;
    static constexpr int kNextTestWord = 17;

    BrowseEngine(AppState& state, BrowseView& view, BeeScheduler& scheduler, Clock& clock,
                 Random& random, Prompter& prompter, SoundPlayer& player);

    // The open scrap pad window's append, used while ScrapPadOpen is set; without it, or when
    // it takes nothing, the word is appended to the page-1 file.
    void SetScrapPadSink(ScrapPadSink sink) { m_padSink = std::move(sink); }

    // Opening the dialog. The sound device should have been chosen on the player before (its
    // no-device message then has been shown). False when the dialog ended at once (Cancel):
    // the dictionary could not be opened or the user's criteria are unusable.
    bool Open();
    // The dialog is destroyed (after any way of closing): the category shown at opening comes
    // back to the user and the dictionary is closed.
    void Close();

    // Buttons.
    void Play();
    void Fast();
    void Single();
    void Stop() override;
    void Bee();
    void SaveToPad();
    void Increase();
    void Decrease();
    void Rev();
    void SoundButton();
    void Toggle();
    // True when the help page may open now.
    bool Help();
    // True when the playback device dialog may open now; DeviceChosen after its OK.
    bool SelectAudio();
    void DeviceChosen(std::uint32_t device);
    // Off: posts the OK command.
    void Off();
    // OK, which also receives the Enter key.
    void Ok();
    // Escape or the close box: ends the dialog with Cancel, storing nothing.
    void Cancel();
    // The slider moved to `position`.
    void SliderMoved(int position);
    // The category list's selection changed to `index`.
    void CategoryChosen(int index);
    // The box's report of a key typed after its time limit.
    void TimeUp();
    // A left press on the Stop button, before its command.
    void StopClick() override;

    void Handle(const BeeRequest& request) override;
    void TimerTick(int id) override;

    // State, for the dialog and for tests.
    int step() const { return m_step; }
    bool beeMode() const { return m_beeMode; }
    bool continuousTest() const { return m_continuous; }
    bool inOrder() const { return m_inOrder; }
    int speed() const { return m_speed; }
    int pattern() const { return m_pattern; }
    int stripColour() const { return m_strip; }
    bool soundOn() const { return m_player.soundEnabled() && !m_player.noDevice(); }
    int category() const { return m_category; }
    const std::string& currentWord() const { return m_word; }
    const std::string& startWord() const { return m_startWord; }
    const std::string& display() const { return m_display; }
    bool dictionaryOpen() const { return m_dictionary.has_value(); }
    int lastTransportButton() const { return m_lastTransport; }
    int lastPressedButton() const { return m_lastPressed; }

  private:
    // The criteria check: minLetters to maxLetters characters, every one a letter.
    bool PassesCriteria(std::string_view text) const;
    bool LoadCriteria();
    bool OpenDictionary(bool tell);
    void CloseDictionary();
    bool SetTable();
    void ShowWord(const std::string& word);
    void Display(std::string_view text);
    void MoveSliderTo(const std::string& word);
    void SetTransport(int pattern);
    void Pressed(int id);
    void FocusAfterCommand();
    bool PauseMs(int ms);

    bool ArmStepTimer(int ms);
    void ArmPhaseTimer(int id);
    void KillTimers();
    void PostStep(int step);

    void Step(int step);
    void ReadBox();
    // Next word in order or at random; false when a random word could not be drawn (the run
    // has then been stopped).
    bool NextWord();
    bool NextInOrder();
    bool RandomWord();
    void PositionAtCurrentWord();
    // Points the cursor at `word`'s bucket and tail when it is a valid word longer than two.
    bool AimCursor(const std::string& word);
    void PlayRecording(bool forTest);
    void Feedback(int n);
    std::string Prompt() const;
    void CheckAnswer();
    void StopWork();

    AppState& m_state;
    BrowseView& m_view;
    BeeScheduler& m_scheduler;
    Clock& m_clock;
    Random& m_random;
    Prompter& m_prompter;
    SoundPlayer& m_player;
    ScrapPadSink m_padSink;

    int m_user = 0;
    std::string m_word;
    std::string m_startWord;
    std::string m_returnWord;
    std::string m_display;
    int m_speed = 8;
    bool m_inOrder = false;
    bool m_beeMode = false;
    bool m_continuous = false;
    int m_step = kStopStep;
    int m_lastTransport = browse_ctl::kStop;
    int m_lastPressed = browse_ctl::kStop;
    int m_pattern = 0;
    int m_play = 2;
    int m_fast = 2;
    int m_bee = 2;
    int m_strip = strip::kBlack;
    ListRequest m_criteria;
    int m_minLetters = 0;
    int m_maxLetters = 0;
    WordCursor m_cursor;
    std::uint32_t m_table = 0;
    // The cursor's found word came from the dictionary as it is open now, with these criteria.
    bool m_cursorLive = false;
    // The word whose soundNumber and soundOn the criteria's outputs hold.
    std::string m_lastRead;
    int m_showTime = 0;
    int m_inputDelay = 0;
    int m_answerTime = 0;
    int m_pauseTime = 0;
    bool m_lowerCase = false;
    bool m_englishUK = true;
    bool m_speakMissing = true;  // speak a word that has no usable recording
    int m_openCategory = 0;
    int m_category = 0;
    std::optional<DictionaryFile> m_dictionary;
    int m_countdown = 0;
    std::uint32_t m_showStart = 0;
    std::uint32_t m_delayStart = 0;
    std::uint32_t m_pauseStart = 0;
    bool m_stopPressed = false;
    bool m_opened = false;
    bool m_closed = false;
};

}  // namespace tavimo
