#pragma once

#include <cstdint>
#include <string>

#include "app/AppState.h"
#include "bee/BeeScheduler.h"
#include "bee/BeeSettings.h"
#include "bee/BeeSummary.h"
#include "bee/BeeView.h"
#include "insight/AnswerStore.h"
#include "platform/Clock.h"
#include "platform/Prompter.h"
#include "platform/Random.h"
#include "records/LearnerFile.h"
#include "records/WordUseFile.h"
#include "settings/LearnerSettings.h"
#include "sound/FeedbackSounds.h"
#include "sound/SoundPlayer.h"

namespace tavimo {

// The spelling bee: the step machine of one bee window in dictionary or text mode. It reacts to
// the window's buttons, its posted requests, its timer ticks and the answer box's time-up, and
// acts only through the view, the scheduler, the clock, the sound player and the prompter.
// See README.md beside this file for the steps and timers.
class BeeEngine final : public ScheduledEngine {
  public:
    // Timers of the word cycle.
    static constexpr int kOkTimer = 1;
    static constexpr int kLearnTimer = 2;    // 6 in a repeat pass
    static constexpr int kShowTimer = 3;     // 7
    static constexpr int kDelayTimer = 4;    // 8
    static constexpr int kPauseTimer = 5;    // 9
    static constexpr int kRepeatOffset = 4;  // timer of a repeat pass = first-pass timer + 4
    static constexpr int kOkTimerMs = 10;
    static constexpr int kPhaseTimerMs = 100;  // timers 2 to 9

    // Step numbers.
    static constexpr int kNextWord = 1;
    static constexpr int kTakeAnswer = 2;
    static constexpr int kShowWordTimer = 3;
    static constexpr int kMemorise = 4;
    static constexpr int kInputDelayTimer = 5;
    static constexpr int kMarkFirst = 6;
    static constexpr int kPauseTimerStep = 7;
    static constexpr int kNextRepeatWord = 8;
    static constexpr int kMarkRepeat = 9;
    static constexpr int kEndMark = 10;
    static constexpr int kReset = 11;

    BeeEngine(AppState& state, bool textMode, BeeView& view, BeeScheduler& scheduler, Clock& clock,
              Random& random, Prompter& prompter, SoundPlayer& player);

    // Opening the window: the user's settings, labels, switches and the first Reset. The sound
    // device should have been chosen on the player before.
    void Open();
    // Closing the window (from Idle, or at any time through Escape): closes the list file and,
    // in dictionary mode, gives the user back the category in force when the window opened.
    void Close();

    // Buttons.
    void Start();
    void Repeat();
    void Stop() override;
    // The hidden default button, which also receives the Enter key.
    void Ok();
    // The Enter button (1239).
    void EnterButton();
    // The "&OK" button (1238).
    void OkButton();
    // Time-up reported by the answer box.
    void TimeUp();
    // A left mouse press inside the Stop button, caught before other handling.
    void StopClick() override;
    void LearnButton();
    void SoundButton();
    void BlankButton();
    void FailuresButton();
    void ChangeColours();
    // True when the help page is to open (no pass runs).
    bool HelpButton();
    // "Say it again" (F5): while the answer box is open, plays the word's recording or speech
    // once more. The answer box and its clock are left as they are.
    void SayAgain();
    // The Select Audio dialog chose `device`.
    void DeviceChosen(std::uint32_t device);

    // Combo box changes (dictionary mode); each returns the value now in force, which the box
    // shows.
    int ChangeListSize(int position);
    int ChangeMinLetters(int position);
    int ChangeMaxLetters(int position);
    int ChangeCategory(int index);

    // The answer log that keeps every marked answer, a pass at a time; null for none. It must
    // outlive the engine's passes.
    void SetAnswerStore(AnswerStore* store) { m_answerStore = store; }

    // Events of the scheduler.
    void Handle(const BeeRequest& request) override;
    void TimerTick(int id) override;

    // State, for the window and for tests.
    bool passRunning() const { return m_firstPassRunning || m_repeatRunning; }
    bool busy() const { return m_busy; }
    int okStep() const { return m_okStep; }
    int lightState() const { return m_lightState; }
    int score() const { return m_score; }
    int wordsAsked() const { return m_wordsAsked; }
    int wordsInPass() const { return m_wordsInPass; }
    int levelProgress() const { return m_levelProgress; }
    bool learnOn() const { return m_learnOn; }
    bool blankWord() const { return m_blankWord; }
    bool failuresToPad() const { return m_failuresToPad; }
    bool soundEnabled() const { return m_player.soundEnabled(); }
    int colourScheme() const { return m_colourScheme; }
    bool stopRequested() const { return m_stopRequested; }
    const std::string& word() const { return m_word; }
    const BeeSettings& settings() const { return m_settings; }
    bool textMode() const { return m_textMode; }
    const LearnerOptions& learnerOptions() const { return m_options; }
    // Dictation is on and the word can be heard: it is said, never shown, before marking.
    bool Dictating() const;

  private:
    bool LoadSettings();
    void RefreshLearnLabel();
    void RefreshLabels();
    std::string LevelName() const;
    // The end-of-pass summary: cleared when a pass starts, shown after "Finished.".
    void StartSummary(bool repeat);
    void ShowSummary();
    void WorkOutLevelNow();
    std::string GetReadyLine();
    std::string MemoriseText() const;
    void Display(std::string_view text);
    void SetLightState(int state);
    bool WaitMs(int ms);
    void KillCycleTimers();
    bool Arm(int id, int ms);
    void ArmOrFail(int id);
    void PostStep(int step, int pass);
    int CountFailed();

    int GenerateList();
    bool OpenListFile();
    void CloseListFile();
    void FailedStart();

    void Step(int step, int pass);
    bool FetchFirstPass();
    // 1 a word was taken, 0 no more words, -1 a read failed.
    int FetchRepeatPass();
    void TakeWord();
    // The word fetched for `pass` (0 first, 1 repeat) is shown or taught, then the show timer
    // runs; nothing more when Stop was asked for meanwhile.
    void PresentWord(int pass);
    void ShowWord();
    void PlayRecording();
    // The current word's sound number: the record's in dictionary mode, the dictionary's in
    // text mode (stored into the record, as the recording is looked up there).
    unsigned WordSoundNumber();
    void Mark(bool repeat);
    // Returns true when it posted a step itself.
    bool AfterMarking(bool repeat);
    void FinishBee();
    void Reset();
    void AddToScrapPad(const std::string& word);
    // The answer log: each marked answer, and the pass kept when it ends or is stopped.
    void LogAnswer(bool right, bool repeat);
    void LogPassEnd(bool complete);
    void ShowMarks(bool right);

    int StartLearning(int pass);
    void LearnStep(int kind, int pass);
    void ShowBlankSwitch();

    AppState& m_state;
    const bool m_textMode;
    BeeView& m_view;
    BeeScheduler& m_scheduler;
    Clock& m_clock;
    Random& m_random;
    Prompter& m_prompter;
    SoundPlayer& m_player;

    int m_user = 0;
    BeeSettings m_settings;
    LearnValues m_learn;
    LearnerOptions m_options;
    bool m_promotionSounds = false;
    int m_colourScheme = 0;
    int m_categoryAtOpen = 0;
    int m_category = 0;

    bool m_busy = false;
    bool m_firstPassRunning = false;
    bool m_repeatRunning = false;
    int m_okStep = kReset;
    int m_lightState = light::kRed;
    LearnerFile m_listFile;
    std::int64_t m_currentRecord = -1;
    std::int64_t m_nextRecord = -1;
    bool m_lastWord = false;
    // A word has been fetched and not yet marked: OK may mark it.
    bool m_wordCurrent = false;
    WordUseRecord m_record;
    std::string m_word;
    std::string m_answer;
    int m_wordsAsked = 0;
    int m_score = 0;
    int m_wordsInPass = 0;
    int m_levelProgress = 0;
    BeeSummary m_summary;
    int m_listKind = 0;
    bool m_askAll = true;
    bool m_learnOn = false;
    bool m_blankWord = false;
    bool m_failuresToPad = false;
    int m_displaySeconds = 0;
    std::uint32_t m_shownAt = 0;
    std::uint32_t m_delayStartedAt = 0;
    std::uint32_t m_pauseStartedAt = 0;
    bool m_stopRequested = false;

    AnswerStore* m_answerStore = nullptr;

    int m_repetitionsLeft = 0;
    int m_learnKind = LearnValues::kContinuous;
};

}  // namespace tavimo
