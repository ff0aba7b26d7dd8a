/*
 * Runs a spelling bee as a chain of steps driven by posted requests and timers, so that the window
 * stays free between them. Start or Repeat opens the list file, sets the counters and posts the
 * step for the first word. From there Step, TimerTick and PostStep carry a word through showing,
 * memorising, input delay, answering, marking and pausing, with the pass number (0 for the first
 * pass, 1 for the repeat) handed along. m_okStep holds the step that the OK timer will post, and
 * Ok moves it on when the learner presses Enter or time runs out. Passes end in Reset, which
 * closes the file and clears the running flags; apart from kReset, steps are ignored while no pass
 * runs. Open must come before any of this, as it loads the user and settings.
 */
#include "bee/BeeEngine.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "app/Paths.h"
#include "dictionary/DictionaryFile.h"
#include "dictionary/WordOperations.h"
#include "documents/ScrapPadFiles.h"
#include "insight/LetterAlignment.h"
#include "lists/ListGeneration.h"
#include "scoring/Scoring.h"
#include "settings/ListLimits.h"
#include "strings/AppStrings.h"
#include "strings/BeeStrings.h"
#include "strings/InsightStrings.h"
#include "strings/RecordsStrings.h"
#include "strings/SpeechStrings.h"
#include "text/CodePage1252.h"

namespace tavimo {
namespace {

// The timers that drive the phases of a word, for both passes. Step and StopClick cancel them
// together, so the id of a new phase timer has to be added here, or a tick of an abandoned phase
// could still arrive.
constexpr int kCycleTimers[] = {1, 3, 4, 5, 7, 8, 9};
constexpr std::size_t kMaxAnswer = 36;
// Exclusive limit: a word of exactly 40 characters, the longest TakeWord lets through, is not
// spelt out letter by letter.
constexpr std::size_t kMaxRippleWord = 40;
// Valid scheme numbers are 0 to 7; Open turns any other stored value into 0.
constexpr int kColourSchemes = 8;

// Elapsed ticks more than `seconds` x 1,000 ms.
bool Elapsed(std::uint32_t now, std::uint32_t since, int seconds) {
    // Widened to 64 bits before multiplying, so a large number of seconds cannot overflow.
    const std::int64_t limit = static_cast<std::int64_t>(seconds) * 1000;
    // The unsigned subtraction stays right when the tick counter wraps: since 0xFFFFFF00 and now
    // 0x00000100 give 0x200, which is 512 ms. The comparison is strict, so with 3 seconds a
    // difference of 3,000 is not yet enough and 3,001 is.
    return static_cast<std::int64_t>(now - since) > limit;
}

// Turns the file's end marker into -1, so that the engine can test a record position for "no
// record" with a plain sign check. PresentWord recognises the last word by this -1.
std::int64_t NextOf(const WordUseRecord& record) {
    return record.next == kEndOfList ? -1 : static_cast<std::int64_t>(record.next);
}

// Passes the count of words drawn so far to the slider while GenerateBeeList runs. It keeps only a
// reference to the view, so the view has to outlive the list build.
class SliderProgress final : public ListBuildOwner {
  public:
    explicit SliderProgress(BeeView& view) : m_view(view) {}
    int ListProgress(int wordsDrawn) override {
        m_view.SetSliderPosition(wordsDrawn);
        return 0;
    }

  private:
    BeeView& m_view;
};

}  // namespace

// Only stores its collaborators. The user, the settings and the switches are not read until Open.
BeeEngine::BeeEngine(AppState& state, bool textMode, BeeView& view, BeeScheduler& scheduler,
                     Clock& clock, Random& random, Prompter& prompter, SoundPlayer& player)
    : m_state(state),
      m_textMode(textMode),
      m_view(view),
      m_scheduler(scheduler),
      m_clock(clock),
      m_random(random),
      m_prompter(prompter),
      m_player(player) {}

// ---- opening and closing --------------------------------------------------------------------

void BeeEngine::Open() {
    m_user = m_state.GetCurrentUser();
    if (const StartupInfo* info = m_state.GetStartupInfo()) {
        m_promotionSounds = info->Int(rec::promotionSounds, m_user) == 1;
        const int scheme =
            info->Int(m_textMode ? rec::textBeeColours : rec::dictBeeColours, m_user);
        // A stored number outside 0 to 7 falls back to scheme 0 rather than reaching the view.
        m_colourScheme = scheme >= 0 && scheme < kColourSchemes ? scheme : 0;
    }
    LoadSettings();
    m_category = m_settings.category;
    // Remembered apart from m_category because ChangeCategory writes the learner's choice into the
    // record at once; Close uses this value to put the earlier category back.
    m_categoryAtOpen = m_settings.category;
    m_wordsInPass = m_settings.listSize;
    RefreshLearnLabel();
    WorkOutLevelNow();
    RefreshLabels();

    m_learnOn = false;
    m_view.ShowSwitch(BeeSwitch::Learn, false);
    m_view.ShowSwitch(BeeSwitch::FailuresToPad, false);
    // The Sound button's handler runs once from the opposite state, so that the switch ends
    // equal to the user's setting, or off without a device.
    m_player.setSoundEnabled(!UserSoundOn(m_state));
    SoundButton();

    m_view.SetSliderRange(0, kListSizeLimit.hi);
    m_view.SetSliderPosition(1);
    m_view.ShowColourScheme(m_colourScheme);
    m_random.Reseed();
    if (const StartupInfo* info = m_state.GetStartupInfo()) {
        // Read after the switches have been drawn, so ShowBlankSwitch is called next to bring the
        // display into line with it.
        m_blankWord = info->Int(rec::blankIfSound, m_user) == 1;
    }
    ShowBlankSwitch();

    if (m_textMode) {
        m_view.SetTextMode(LoadString(ids::kBeeTextTitle));
    } else {
        // The substitutes 5 and 9 are for display only: a stored letter limit that is out of range
        // is left as it is in m_settings.
        const int minShown =
            kMinLettersLimit.Holds(m_settings.minLetters) ? m_settings.minLetters : 5;
        const int maxShown =
            kMaxLettersLimit.Holds(m_settings.maxLetters) ? m_settings.maxLetters : 9;
        m_view.ShowListValues(m_settings.listSize, minShown, maxShown, m_category);
        m_view.SetSliderRange(1, m_settings.listSize);
        m_view.SetSliderPosition(1);
    }
    // The idle state (red light, start prompt, quit caption) is set up by the same Reset that ends
    // a pass. Step lets kReset through although no pass is running yet.
    PostStep(kReset, 0);
}

void BeeEngine::Close() {
    // A pass that is still open in the answer store is ended as incomplete. When none is open,
    // this call and the closing of the list file do nothing, so Close may also be called from the
    // idle state.
    LogPassEnd(false);
    CloseListFile();
    if (!m_textMode) {
        if (StartupInfo* info = m_state.GetStartupInfo()) {
            // A category picked during a dictionary bee lasts only as long as the bee: the one
            // found at opening goes back into the record.
            info->SetInt(rec::currentCategory, m_user, m_categoryAtOpen);
        }
    }
}

// ---- settings and labels --------------------------------------------------------------------

bool BeeEngine::LoadSettings() {
    // On failure the learn values and learner options keep what they held before. Start and Repeat
    // take a false result as a reason not to begin the pass.
    if (!LoadBeeSettings(m_state, m_user, m_settings)) {
        return false;
    }
    m_learn = LoadLearnValues(m_state, m_user);
    m_options = ReadLearnerOptions(m_state.DataFolder(), m_user);
    return true;
}

void BeeEngine::RefreshLearnLabel() {
    m_view.ShowLearnMode(LoadString(m_learn.labelId));
}

void BeeEngine::WorkOutLevelNow() {
    m_levelProgress =
        WorkOutLevel(m_state, m_user, m_settings.minLetters, m_settings.maxLetters).progress;
}

// Takes the name from the level flags of the record. Elementary is tested first and wins if both
// flags are set; with neither flag, or without a record, the name is the advanced one.
std::string BeeEngine::LevelName() const {
    int nameId = ids::kBeeAdvanced;
    if (const StartupInfo* info = m_state.GetStartupInfo()) {
        if (info->Flag(rec::elementary, m_user)) {
            nameId = ids::kBeeElementary;
        } else if (info->Flag(rec::intermediate, m_user)) {
            nameId = ids::kBeeIntermediate;
        }
    }
    return LoadString(nameId);
}

// Clears the previous pass's results from the view as well as from m_summary, so that misses
// collected by Mark start from an empty list.
void BeeEngine::StartSummary(bool repeat) {
    m_summary = BeeSummary{};
    m_summary.repeatPass = repeat;
    m_view.ShowSummary({});
    m_view.ShowAnswerMarks({}, "");
}

void BeeEngine::ShowSummary() {
    m_summary.score = m_score;
    m_summary.words = m_wordsInPass;
    m_summary.levelName = LevelName();
    // Text bees and repeat passes do not affect the learner's level, so whatever the summary holds
    // is overridden here. For a first pass of a dictionary bee, the value set by FinishBee stands.
    if (m_textMode || m_summary.repeatPass) {
        m_summary.level = BeeSummary::Level::NotKept;
    }
    m_view.ShowSummary(BeeSummaryLines(m_summary));
}

void BeeEngine::RefreshLabels() {
    const std::string name = LevelName();
    m_view.ShowLabels({m_score, m_wordsInPass, m_levelProgress, name});
    // In automatic mode the engine itself can move the letter range, so the boxes are redrawn from
    // m_settings. Otherwise they change through the learner's own choices and are left alone.
    if (!m_textMode && m_settings.automatic) {
        m_view.ShowListValues(m_settings.listSize, m_settings.minLetters, m_settings.maxLetters,
                              m_category);
    }
}

// Greets the learner by the first word of the stored name. For "  ab cd", begin is 2 and end is 4,
// which gives "ab" and two spaces before the ready text. A name that is empty or all spaces gives
// the ready text alone.
std::string BeeEngine::GetReadyLine() {
    std::string name;
    if (const StartupInfo* info = m_state.GetStartupInfo()) {
        name = info->Text(rec::userName, m_user);
    }
    const std::size_t begin = name.find_first_not_of(' ');
    std::string line;
    if (begin != std::string::npos) {
        const std::size_t end = name.find(' ', begin);
        line = name.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
        line += "  ";
    }
    return line + LoadString(ids::kBeeGetReady);
}

std::string BeeEngine::MemoriseText() const {
    return LoadString(m_settings.englishUK ? ids::kBeeMemoriseUK : ids::kBeeMemorizeUS);
}

void BeeEngine::Display(std::string_view text) {
    m_view.ShowText(text);
}

// The state is kept as well as shown, because SayAgain uses the green light as its sign that the
// answer box is open.
void BeeEngine::SetLightState(int state) {
    m_lightState = state;
    m_view.SetLight(state);
}

// ---- scheduling -----------------------------------------------------------------------------

bool BeeEngine::WaitMs(int ms) {
    // The wait ends early once StopClick has set the flag, and negative times count as 0. True
    // means stopped: the flag is used up here, so only one wait reports a given stop. Callers that
    // return on true need not post anything, since StopClick has already posted kReset.
    const bool stopped = m_scheduler.Wait(std::max(ms, 0), [this] { return m_stopRequested; });
    if (stopped) {
        m_stopRequested = false;
    }
    return stopped;
}

void BeeEngine::KillCycleTimers() {
    for (int id : kCycleTimers) {
        m_scheduler.KillTimer(id);
    }
}

// Starts one timer. If that fails, the pass would wait for a tick that never comes, so the user is
// told and an Ok request is posted in place of the tick.
bool BeeEngine::Arm(int id, int ms) {
    if (m_scheduler.StartTimer(id, ms)) {
        return true;
    }
    m_prompter.Inform(LoadMessageText(ids::kBeeNoTimer), LoadCaption(ids::kWarning),
                      MessageIcon::Exclamation);
    m_scheduler.Post({BeeRequest::Kind::Ok, 0, 0});
    return false;
}

// Phase timers run at one short interval, whatever the length of the phase: TimerTick checks the
// elapsed time and arms the timer again until the phase is over. The result of Arm can be dropped
// because Arm has dealt with the failure itself.
void BeeEngine::ArmOrFail(int id) {
    Arm(id, id == kOkTimer ? kOkTimerMs : kPhaseTimerMs);
}

// Steps are posted rather than called, so the current step returns before the next one begins. The
// request comes back through Handle.
void BeeEngine::PostStep(int step, int pass) {
    m_scheduler.Post({BeeRequest::Kind::Step, step, pass});
}

void BeeEngine::Handle(const BeeRequest& request) {
    switch (request.kind) {
        case BeeRequest::Kind::Step:
            Step(request.first, request.second);
            break;
        case BeeRequest::Kind::LearnStep:
            // LearnStep has no check of its own for a finished pass, unlike Step, so a request
            // left over from before a reset is dropped here.
            if (passRunning()) {
                LearnStep(request.first, request.second);
            }
            break;
        case BeeRequest::Kind::Ok:
            Ok();
            break;
    }
}

void BeeEngine::TimerTick(int id) {
    // Makes each timer a one-shot: a phase that needs more time has to arm it again.
    m_scheduler.KillTimer(id);
    // A tick left over from a pass that has been reset does nothing.
    if (!passRunning()) {
        return;
    }
    // The OK timer belongs to neither pass: whether the first or the repeat pass is marked depends
    // on the step stored in m_okStep, so the pass number 0 does no harm.
    if (id == kOkTimer) {
        PostStep(m_okStep, 0);
        return;
    }
    // StopClick has posted kReset already; going on would queue another step of a pass that is
    // about to end.
    if (m_stopRequested) {
        return;
    }
    // Ids above kPauseTimer are those of the repeat pass, which are the first-pass ids plus
    // kRepeatOffset. Taking the offset off lets one switch serve both passes: kShowTimer +
    // kRepeatOffset arrives as kShowTimer with pass 1.
    const int pass = id > kPauseTimer ? 1 : 0;
    const std::uint32_t now = m_clock.TickCount();
    switch (pass == 1 ? id - kRepeatOffset : id) {
        case kLearnTimer:
            m_scheduler.Post({BeeRequest::Kind::LearnStep, m_learnKind, pass});
            break;
        case kShowTimer:
            // m_displaySeconds, not the show time of the settings, because StartLearning may have
            // lengthened it for this word.
            if (Elapsed(now, m_shownAt, m_displaySeconds)) {
                PostStep(kMemorise, pass);
            } else {
                ArmOrFail(id);
            }
            break;
        case kDelayTimer:
            if (Elapsed(now, m_delayStartedAt, m_settings.inputDelay)) {
                PostStep(kTakeAnswer, pass);
            } else {
                ArmOrFail(id);
            }
            break;
        case kPauseTimer:
            if (Elapsed(now, m_pauseStartedAt, m_settings.pauseTime)) {
                // The marking message stays up for the pause and is wiped just before the next
                // word is fetched.
                Display("");
                PostStep(pass == 1 ? kNextRepeatWord : kNextWord, pass);
            } else {
                ArmOrFail(id);
            }
            break;
        default:
            break;
    }
}

// ---- the list file --------------------------------------------------------------------------

bool BeeEngine::OpenListFile() {
    // Opens the learner's list for reading and for writing results back. It succeeds only when the
    // header can be read and the list is not marked invalid. After a false result the user has
    // been told why, and callers do not call CloseListFile.
    m_listFile = OpenWordUse(m_state, m_user, LearnerFile::kUpdate, m_textMode);
    if (!m_listFile || !ReadWordUseHeader(m_state, m_listFile, m_textMode)) {
        m_listFile = LearnerFile();
        m_prompter.Inform(LoadMessageText(ids::kBeeUnableToOpenFile), LoadCaption(ids::kWarning),
                          MessageIcon::Exclamation);
        return false;
    }
    if (ReadListState(m_listFile) == list_state::kInvalid) {
        m_prompter.Inform(LoadMessageText(ids::kListNotValid),
                          LoadCaption(ids::kInformationCaption), MessageIcon::Information);
        m_listFile.Close();
        return false;
    }
    return true;
}

// May be called with no file open. Replacing m_listFile with an empty object makes later tests of
// it, as in AfterMarking and the fetch methods, see that there is no file.
void BeeEngine::CloseListFile() {
    if (m_listFile && !m_listFile.Close()) {
        m_prompter.Inform(LoadMessageText(ids::kBeeProblemClosing), LoadCaption(ids::kWarning),
                          MessageIcon::Exclamation);
    }
    m_listFile = LearnerFile();
}

// Returns the slider and the text to the idle look after a start that did not get as far as a
// running pass; the caller has closed the file by then.
void BeeEngine::FailedStart() {
    m_view.SetSliderRange(1, 1);
    m_view.SetSliderPosition(1);
    Display(LoadString(ids::kBeePressStart));
}

int BeeEngine::GenerateList() {
    // Held during the build so that Start, Repeat, Stop and several of the switches turn away
    // calls that arrive while the list is being made.
    m_busy = true;
    ListRequest request = BeeListRequest(m_state, m_user);
    SliderProgress progress(m_view);
    const int words =
        GenerateBeeList(m_state, m_random, request, m_settings.listSize >= 3, &progress, nullptr);
    m_busy = false;
    // The count really produced replaces the size asked for, so the pass length and score are
    // based on words that exist. It is set to 0 as well when the build fails.
    m_wordsInPass = words;
    if (words > 0) {
        // The settings are read again before the labels are drawn, so that the labels show what
        // the record holds after the build.
        LoadSettings();
        RefreshLabels();
    } else {
        m_prompter.Inform(LoadMessageText(ids::kUnableToGenerateList),
                          LoadCaption(ids::kInformationCaption), MessageIcon::Exclamation);
    }
    return words;
}

// Counts the records whose result is 0. A chain that cannot be read gives 0, which Repeat treats
// as having no failed words.
int BeeEngine::CountFailed() {
    std::vector<WordUseRecord> records;
    if (!ReadListChain(m_listFile, records)) {
        return 0;
    }
    return static_cast<int>(std::count_if(records.begin(), records.end(),
                                          [](const WordUseRecord& r) { return r.result == 0; }));
}

// ---- Start and Repeat -----------------------------------------------------------------------

void BeeEngine::Start() {
    // A second start during a build or a pass only gives the focus back to the answer box, so the
    // open file and counters are not disturbed.
    if (m_busy || passRunning()) {
        m_view.FocusAnswerBox();
        return;
    }
    m_random.Reseed();
    Display(GetReadyLine());

    if (m_textMode) {
        // A text bee does not build a list here: it opens the one already in the file and takes
        // its length and kind from the header.
        if (!OpenListFile()) {
            FailedStart();
            return;
        }
        WordUseHeader header;
        if (!ReadWordUseHeaderFields(m_listFile, header)) {
            CloseListFile();
            FailedStart();
            return;
        }
        m_listKind = header.listKind;
        // A list that has been spelt to the end is re-armed so that it can be asked again. A
        // result of 0 is treated as failure and ends the start.
        if (header.state == list_state::kSpeltThrough) {
            if (RearmTextList(m_state, m_listFile) == 0) {
                CloseListFile();
                FailedStart();
                return;
            }
            // Re-arming may have corrected the kind; the bee goes on with the one it wrote.
            m_listKind = m_state.currentList().ListKind(true);
        }
        if (!LoadSettings()) {
            m_prompter.Inform(LoadMessageText(ids::kBeeNoInitialValues), LoadCaption(ids::kWarning),
                              MessageIcon::Exclamation);
            CloseListFile();
            FailedStart();
            return;
        }
        m_wordsInPass = header.wordCount;
    } else {
        const bool loaded = LoadSettings();
        if (loaded && m_settings.automatic) {
            // AutomaticStart calls back into this object: the first callback reloads the settings
            // and the second builds the list, which also sets m_wordsInPass.
            const bool made = AutomaticStart(
                m_state, m_prompter, m_user, m_settings.minLetters, m_settings.maxLetters,
                [this] { return LoadSettings(); }, [this] { return GenerateList(); });
            if (!made) {
                m_prompter.Inform(
                    LoadMessageText(ids::kBeeWordsGenerated) + std::to_string(m_wordsInPass),
                    LoadCaption(ids::kInformationCaption), MessageIcon::Information);
                return;
            }
        } else {
            if (!loaded) {
                m_prompter.Inform(LoadMessageText(ids::kBeeNoInitialValues),
                                  LoadCaption(ids::kWarning), MessageIcon::Exclamation);
                FailedStart();
                return;
            }
            // While the list is built the slider serves as a progress bar, so its range is the
            // number of words asked for. It is set again to the real count once the pass begins.
            m_view.SetSliderRange(1, m_settings.listSize);
            m_view.SetSliderPosition(1);
            if (GenerateList() == 0) {
                FailedStart();
                return;
            }
        }
        m_listKind = m_settings.listKind;
        if (!OpenListFile()) {
            FailedStart();
            return;
        }
        // A dictionary bee asks only a list in the state for newly made dictionary lists. A file
        // in any other state is marked invalid, so a later opening refuses it too.
        if (ReadListState(m_listFile) != list_state::kNewDictionaryList) {
            MarkListInvalid(m_state, m_listFile, false);
            m_prompter.Inform(LoadMessageText(ids::kListNotValid), LoadCaption(ids::kWarning),
                              MessageIcon::Exclamation);
            CloseListFile();
            FailedStart();
            return;
        }
    }

    // While a word is being asked, m_okStep names the fetching step of the pass; Ok turns it into
    // the marking step.
    m_okStep = kNextWord;
    m_wordsAsked = 0;
    m_score = 0;
    StartSummary(false);
    m_nextRecord = 0;
    m_lastWord = false;
    WorkOutLevelNow();
    RefreshLabels();
    const std::int64_t first = ReadFirstRecord(m_listFile);
    // With an empty list the position becomes -1, on which FetchFirstPass fails and the pass goes
    // straight to kReset.
    m_currentRecord = first == kEndOfList ? -1 : first;
    // Has to be set before the first step is handled, because Step drops everything but kReset
    // when no pass is running.
    m_firstPassRunning = true;
    m_view.SetDefaultCaption(LoadString(ids::kBeeCaptionEnter));
    m_view.SetSliderRange(1, m_wordsInPass);
    m_view.SetSliderPosition(1);
    PostStep(kNextWord, 0);
}

void BeeEngine::Repeat() {
    if (m_busy || passRunning()) {
        m_view.FocusAnswerBox();
        return;
    }
    Display(GetReadyLine());
    // If the learner stops during this second, the posted kReset brings back the start prompt, so
    // nothing more is done here.
    if (WaitMs(1000)) {
        return;
    }
    const auto fail = [this] { Display(LoadString(ids::kBeePressStart)); };
    if (!LoadSettings()) {
        m_prompter.Inform(LoadMessageText(ids::kBeeNoInitialValues), LoadCaption(ids::kWarning),
                          MessageIcon::Exclamation);
        fail();
        return;
    }
    m_okStep = kNextRepeatWord;
    m_score = 0;
    StartSummary(true);
    m_wordsAsked = 0;
    m_nextRecord = 0;
    m_lastWord = false;
    if (!OpenListFile()) {
        fail();
        return;
    }
    WordUseHeader header;
    // Only a list that a first pass has completed can be repeated. FinishList writes that state at
    // the end of the first pass.
    if (!ReadWordUseHeaderFields(m_listFile, header) || header.state != list_state::kSpeltThrough) {
        m_prompter.Inform(LoadMessageText(ids::kBeeNoFileToRepeat),
                          LoadCaption(ids::kInformationCaption), MessageIcon::Information);
        CloseListFile();
        fail();
        return;
    }
    m_wordsInPass = header.wordCount;
    m_listKind = header.listKind;
    const std::int64_t first = ReadFirstRecord(m_listFile);
    if (first < 0 || first == kEndOfList) {
        m_prompter.Inform(LoadMessageText(ids::kListNotValid),
                          LoadCaption(ids::kInformationCaption), MessageIcon::Information);
        CloseListFile();
        fail();
        return;
    }
    m_currentRecord = first;
    m_nextRecord = first;
    if (m_settings.repeatFailures) {
        const int failed = CountFailed();
        if (failed == 0) {
            Display(LoadString(ids::kBeeNoFailedWords));
            WaitMs(2000);
            Display(LoadString(ids::kBeePressStart));
            CloseListFile();
            return;
        }
        m_askAll = false;
        // In a failures-only repeat the length is the number of failed words. With 10 words of
        // which 3 failed, the slider, the score and the end of the pass all work with 3, while the
        // file still holds 10 records.
        m_wordsInPass = failed;
    } else {
        m_askAll = true;
    }
    RefreshLabels();
    m_view.SetSliderRange(1, m_wordsInPass);
    m_view.SetSliderPosition(1);
    m_view.SetDefaultCaption(LoadString(ids::kBeeCaptionEnter));
    m_repeatRunning = true;
    PostStep(kNextRepeatWord, 0);
}

// ---- the steps ------------------------------------------------------------------------------

void BeeEngine::Step(int step, int pass) {
    // Whatever step comes next, the phase before it is over; a timer still running from it could
    // post a second step for the same word.
    KillCycleTimers();
    // Requests left over from a pass that has been reset do nothing.
    if (step != kReset && !passRunning()) {
        return;
    }
    switch (step) {
        case kNextWord: {
            // Fetching fails without a usable position or a readable record. The pass then ends
            // rather than asking the previous word again.
            if (!FetchFirstPass()) {
                m_okStep = kReset;
                PostStep(kReset, 0);
                return;
            }
            PlayFeedback(m_player, m_state.DataFolder(), FeedbackSound::Please,
                         m_settings.englishUK, m_random);
            PresentWord(0);
            return;
        }
        // The green light and the open box belong together: SayAgain works only in this phase. The
        // view gets the answer time in milliseconds, computed in 64 bits and capped at
        // 2,147,483,647, so 3,000,000 seconds (3,000,000,000 ms) is cut to the cap instead of
        // overflowing.
        case kTakeAnswer:
            if (m_stopRequested) {
                return;
            }
            Display(LoadString(ids::kBeePutAnswer));
            m_view.SetAnswerText("");
            SetLightState(light::kGreen);
            m_view.OpenAnswerBox(static_cast<int>(std::min<std::int64_t>(
                static_cast<std::int64_t>(m_settings.answerTime) * 1000, 0x7FFFFFFF)));
            PlayFeedback(m_player, m_state.DataFolder(), FeedbackSound::EnterAnswer,
                         m_settings.englishUK, m_random);
            m_view.FocusAnswerBox();
            return;
        case kShowWordTimer:
            ArmOrFail(pass == 1 ? kShowTimer + kRepeatOffset : kShowTimer);
            return;
        case kMemorise:
            Display(MemoriseText());
            PostStep(kInputDelayTimer, pass);
            return;
        case kInputDelayTimer:
            m_delayStartedAt = m_clock.TickCount();
            ArmOrFail(pass == 1 ? kDelayTimer + kRepeatOffset : kDelayTimer);
            return;
        // When AfterMarking has posted the next step itself, no timer is needed. In the other
        // cases m_okStep is kReset and the OK timer delivers it, which leaves the last message on
        // show for that moment.
        case kMarkFirst: {
            bool posted = false;
            if (m_stopRequested) {
                m_okStep = kReset;
            } else {
                Mark(false);
                posted = AfterMarking(false);
            }
            if (!posted) {
                ArmOrFail(kOkTimer);
            }
            return;
        }
        case kPauseTimerStep:
            m_pauseStartedAt = m_clock.TickCount();
            ArmOrFail(pass == 1 ? kPauseTimer + kRepeatOffset : kPauseTimer);
            return;
        case kNextRepeatWord: {
            PlayFeedback(m_player, m_state.DataFolder(), FeedbackSound::Please,
                         m_settings.englishUK, m_random);
            const int fetched = FetchRepeatPass();
            // The three results differ in meaning: below 0 is a file that cannot be read or a
            // chain that never ends, 0 is a chain with no further word to ask, and 1 is a word
            // ready in m_record.
            if (fetched < 0) {
                m_okStep = kReset;
                PostStep(kReset, 0);
                return;
            }
            if (fetched == 0) {
                WaitMs(2000);
                m_okStep = kReset;
                Display(LoadString(ids::kBeeNoFailedWords));
                WaitMs(2000);
                PostStep(kReset, 0);
                return;
            }
            PresentWord(1);
            return;
        }
        case kMarkRepeat: {
            // The mark has to come first: it fills m_record, which AfterMarking then writes to the
            // file.
            Mark(true);
            if (!AfterMarking(true)) {
                ArmOrFail(kOkTimer);
            }
            return;
        }
        case kEndMark:
            m_okStep = kReset;
            ArmOrFail(kOkTimer);
            return;
        case kReset:
            Reset();
            return;
        default:
            return;
    }
}

void BeeEngine::PresentWord(int pass) {
    SetLightState(light::kAmber);
    // Relies on the fetch that came just before, which set m_nextRecord from the record now being
    // asked. AfterMarking ends the pass on this flag even if the word count has not been reached.
    m_lastWord = m_nextRecord == -1;
    if (m_stopRequested) {
        return;
    }
    // Learning shows the word, so dictation goes without it.
    if (!m_learnOn || Dictating()) {
        ShowWord();
        m_displaySeconds = m_settings.showTime;
    } else {
        StartLearning(pass);
        // Flash and Ripple go on through learn steps (or were stopped).
        if (m_learnKind != LearnValues::kContinuous) {
            return;
        }
        ShowWord();
    }
    // The first pass blanks the answer box first; the repeat pass leaves it as it was.
    if (pass == 0) {
        m_view.SetAnswerText(" ");
    }
    m_view.LockAnswerBox();
    // From here the phases follow one another: show timer, memorise text, input delay and then the
    // opened answer box. Flash and Ripple join this chain later, at the end of LearnStep.
    PostStep(kShowWordTimer, pass);
}

// Takes the word from m_record, cut to 40 characters and lowered if the settings ask for it.
// Setting m_wordCurrent is what allows Ok to have the word marked.
void BeeEngine::TakeWord() {
    m_word = m_record.word.substr(0, 40);
    if (m_settings.lowerCase) {
        m_word = ToLower1252(m_word);
    }
    m_wordCurrent = true;
}

// Reads the record at m_currentRecord and counts it as asked. m_currentRecord stays on it until
// AfterMarking has written the result back, and only then moves to m_nextRecord.
bool BeeEngine::FetchFirstPass() {
    if (!m_listFile || m_currentRecord < 0 ||
        !ReadWordUseRecord(m_listFile, static_cast<std::uint64_t>(m_currentRecord), m_record)) {
        return false;
    }
    TakeWord();
    ++m_wordsAsked;
    m_view.SetSliderPosition(m_wordsAsked);
    m_nextRecord = NextOf(m_record);
    return true;
}

int BeeEngine::FetchRepeatPass() {
    if (!m_listFile) {
        return -1;
    }
    // A chain can pass no more records than the file holds.
    const std::uint64_t size = m_listFile.Size().value_or(0);
    // Stops a chain that loops back on itself. A file the length of 10 records gives a bound of
    // 11, so at most 12 records are read before the fetch gives up with -1. A size that cannot be
    // read counts as 0 and still allows two reads.
    const std::uint64_t bound = size / kWordUseRecordSize + 1;
    std::int64_t at = m_currentRecord;
    for (std::uint64_t i = 0; i <= bound; ++i) {
        if (at < 0) {
            return 0;
        }
        m_view.SetSliderPosition(m_wordsAsked);
        if (!ReadWordUseRecord(m_listFile, static_cast<std::uint64_t>(at), m_record)) {
            return -1;
        }
        if (m_askAll || m_record.result == 0) {
            // The position of the record found, not of the one where the search began, must be
            // kept, because AfterMarking writes the result to m_currentRecord.
            m_currentRecord = at;
            TakeWord();
            ++m_wordsAsked;
            m_nextRecord = NextOf(m_record);
            return 1;
        }
        at = NextOf(m_record);
    }
    return -1;
}

// The setting alone is not enough: if sound cannot be played, the word is shown on the screen, as
// it would otherwise not be presented at all. The answer can change during a pass, when sound is
// switched off.
bool BeeEngine::Dictating() const {
    return m_options.dictation && m_player.CanPlay();
}

void BeeEngine::ShowWord() {
    m_view.SetAnswerText("");
    m_view.ShowAnswerMarks({}, "");
    const bool dictating = Dictating();
    if (dictating) {
        Display(LoadString(ids::kDictationListen));
    } else if (m_learnOn || !m_blankWord) {
        // In learn mode the word is shown even when the blank switch is set; otherwise a blanked
        // word has the memorise text in its place.
        Display(m_word);
    } else {
        Display(MemoriseText());
    }
    m_shownAt = m_clock.TickCount();
    PlayRecording();
    // Dictation says the word a second time after the learner's memorise time. The show time
    // is counted from the first saying, so the word phase lasts at least until the second ends.
    const int pause = static_cast<int>(std::min<std::int64_t>(
        static_cast<std::int64_t>(m_settings.inputDelay) * 1000, 0x7FFFFFFF));
    // Dictating is asked again after the wait, since the sound may have been switched off
    // meanwhile. A stop during the wait also prevents the second saying.
    if (dictating && !WaitMs(pause) && Dictating()) {
        PlayRecording();
    }
}

unsigned BeeEngine::WordSoundNumber() {
    if (!m_textMode) {
        // Dictionary lists carry the sound number in the record; 0 stands for no recording to be
        // used.
        return m_record.soundOn == 0 ? 0 : m_record.soundNumber;
    }
    unsigned number = 0;
    // Records of a text bee are looked up in the dictionary by the upper-case word. The number
    // found is also put into m_record, so it goes to the file when the marked record is written. A
    // word that is not found, or a dictionary that cannot be opened, gives 0.
    if (auto dictionary = DictionaryFile::Open(m_state)) {
        CurrentWord found;
        const DictResult result = FindWord(*dictionary, found, ToUpper1252(m_word));
        if (result == DictResult::Ok || result == DictResult::FoundInCategory) {
            number = found.soundNumber();
            m_record.soundNumber = found.soundNumber();
        }
    }
    return number;
}

void BeeEngine::PlayRecording() {
    if (!m_player.CanPlay()) {
        return;
    }
    const unsigned number = WordSoundNumber();
    // Dictation presents the word only by sound, so it speaks a word without a recording even
    // when the learner's speech setting is off.
    const MissingRecording missing = m_options.speakMissing || m_options.dictation
                                         ? MissingRecording::Speak
                                         : MissingRecording::Follow;
    PlayWordSound(m_player, m_state.DataFolder(), ToUpper1252(m_word), number, m_settings.englishUK,
                  missing);
}

void BeeEngine::SayAgain() {
    // Once Ok has moved m_okStep on to marking, the word may no longer be repeated. After marking,
    // m_okStep names a fetching step again, and m_wordCurrent is what keeps the old word from
    // being said.
    const bool answerOpen = m_okStep == kNextWord || m_okStep == kNextRepeatWord;
    if (!passRunning() || !m_wordCurrent || !answerOpen || m_lightState != light::kGreen ||
        !m_player.CanPlay()) {
        return;
    }
    // Differs from PlayRecording in the last case: with speech and dictation both off, a word
    // without a recording stays silent here.
    const MissingRecording missing = m_options.speakMissing || m_options.dictation
                                         ? MissingRecording::Speak
                                         : MissingRecording::Nothing;
    PlayWordSound(m_player, m_state.DataFolder(), ToUpper1252(m_word), WordSoundNumber(),
                  m_settings.englishUK, missing);
    m_view.FocusAnswerBox();
}

// Compares the typed answer with the word, fills m_record with the outcome and shows, logs and
// sounds it. The order matters: the message and scrap pad use the word in the case it was asked
// in, and only then are both texts raised to upper case for the record, the letter marks and the
// log.
void BeeEngine::Mark(bool repeat) {
    m_answer = std::string(m_view.AnswerText().substr(0, kMaxAnswer));
    if (m_settings.lowerCase) {
        m_answer = ToLower1252(m_answer);
        m_word = ToLower1252(m_word);
    } else {
        m_answer = ToUpper1252(m_answer);
    }
    // From here until the next fetch Ok does nothing, so a second Enter cannot mark the same word
    // twice.
    m_wordCurrent = false;
    const bool right = m_answer == m_word;
    if (right) {
        m_record.result = 1;
        ++m_score;
    } else {
        m_record.result = 0;
        m_summary.misses.push_back({ToUpper1252(m_word), ToUpper1252(m_answer)});
        if (m_failuresToPad) {
            AddToScrapPad(m_word);
        }
    }
    Display(LoadString(ids::kBeeSpeltPrefix) + m_word +
            LoadString(right ? ids::kBeeCorrectly : ids::kBeeIncorrectly));
    m_word = ToUpper1252(m_word);
    m_answer = ToUpper1252(m_answer);
    m_record.word = m_word;
    m_record.answer = m_answer;
    // The first pass starts the count at 0 and a repeat adds one. The sum is formed as an int and
    // held at 255, so a count of 255 stays there instead of wrapping to 0 in its single byte.
    m_record.repeats = repeat ? static_cast<std::uint8_t>(std::min(m_record.repeats + 1, 255)) : 0;
    ShowMarks(right);
    LogAnswer(right, repeat);
    m_view.SetAnswerText("");
    RefreshLabels();
    FeedbackSound sound = FeedbackSound::Success;
    if (!right) {
        sound = m_answer.empty() ? FeedbackSound::NoWordIn : FeedbackSound::Failed;
    }
    PlayFeedback(m_player, m_state.DataFolder(), sound, m_settings.englishUK, m_random);
}

// Writes the marked record back and decides how the pass goes on. True means that the pause step
// has been posted; false means that m_okStep is kReset and the caller must arm the OK timer to
// bring it about.
bool BeeEngine::AfterMarking(bool repeat) {
    if (!m_listFile) {
        m_okStep = kReset;
        return false;
    }
    if (m_currentRecord < 0 ||
        WriteWordUseRecord(m_listFile, static_cast<std::uint64_t>(m_currentRecord), m_record) < 0) {
        m_okStep = kReset;
        MarkListInvalid(m_state, m_listFile, m_textMode);
        return false;
    }
    // Both tests are needed. A failures-only repeat of 3 words ends at the third although the
    // chain may go on, and a chain shorter than the expected count ends with its last record.
    if (m_wordsAsked < m_wordsInPass && !m_lastWord) {
        m_currentRecord = m_nextRecord;
        m_okStep = repeat ? kNextRepeatWord : kNextWord;
        PostStep(kPauseTimerStep, repeat ? 1 : 0);
        return true;
    }
    if (!repeat) {
        WaitMs(1500);
        // FinishBee applies the results from the open list before FinishList marks the list as
        // spelt through. That mark is what Repeat requires and what makes a text bee's Start
        // re-arm the list.
        FinishBee();
        if (!FinishList(m_state, m_listFile, m_wordsInPass, m_listKind, list_state::kSpeltThrough,
                        m_textMode)) {
            MarkListInvalid(m_state, m_listFile, m_textMode);
        }
        WaitMs(1500);
        Display("");
        Display(LoadString(ids::kBeeFinished));
        ShowSummary();
        // Has to precede Reset, whose own LogPassEnd would end the pass as incomplete.
        LogPassEnd(true);
        WaitMs(500);
    } else {
        WaitMs(1000);
        Display(LoadString(ids::kBeeFinished));
        ShowSummary();
        LogPassEnd(true);
        WaitMs(500);
    }
    m_okStep = kReset;
    return false;
}

void BeeEngine::FinishBee() {
    m_view.SetAnswerText("");
    Display("");
    // Captured before any level change, so the history record describes the range and progress
    // with which the bee was spelt, not those after a promotion.
    const BeeOutcome outcome{
        m_score,         m_wordsInPass, m_settings.minLetters, m_settings.maxLetters,
        m_levelProgress, m_listKind};
    if (m_textMode) {
        WriteHistoryRecord(m_state, m_prompter, m_clock, outcome);
        return;
    }
    // A practice bee leaves no trace in the dictionary, the history or the level.
    if (m_settings.practice) {
        return;
    }
    m_summary.level = BeeSummary::Level::Unchanged;
    if (!ApplyListResults(m_state, m_listFile, m_user)) {
        m_prompter.Inform(LoadMessageText(ids::kFailedToUpdateDictionary),
                          LoadCaption(ids::kInformationCaption), MessageIcon::Information);
    }
    WriteHistoryRecord(m_state, m_prompter, m_clock, outcome);
    if (!m_settings.automatic) {
        return;
    }
    const int percent = ScorePercent(m_score, m_wordsInPass);
    if (m_wordsInPass >= 1) {
        int minLetters = m_settings.minLetters;
        int maxLetters = m_settings.maxLetters;
        // The two letter counts go in as the current range and come back as the new one, hence the
        // local copies that are stored afterwards. For example, a score of 8 out of 10 is judged
        // as 80 percent against the two thresholds.
        const RangeChange change =
            AutomaticRangeChange(percent, m_settings.promotionThreshold,
                                 m_settings.demotionThreshold, minLetters, maxLetters);
        m_settings.minLetters = minLetters;
        m_settings.maxLetters = maxLetters;
        if (change == RangeChange::Promoted) {
            m_summary.level = BeeSummary::Level::Promoted;
            Display(LoadString(ids::kPromoted));
            if (m_promotionSounds) {
                PlayFeedback(m_player, m_state.DataFolder(), FeedbackSound::AdvanceLevel,
                             m_settings.englishUK, m_random);
            }
            if (WaitMs(1500)) {
                return;
            }
        } else if (change == RangeChange::Demoted) {
            m_summary.level = BeeSummary::Level::Demoted;
            Display(LoadString(ids::kDemoted));
            if (m_promotionSounds) {
                PlayFeedback(m_player, m_state.DataFolder(), FeedbackSound::DownLevel,
                             m_settings.englishUK, m_random);
            }
            if (WaitMs(1000)) {
                return;
            }
        }
        SaveLetterRange(m_state, m_prompter, m_user, minLetters, maxLetters);
    }
    // The level depends on the letter range, so it is worked out again after the range may have
    // moved, and before ShowSummary reads the level name.
    WorkOutLevelNow();
    RefreshLabels();
}

// Brings the engine from any state back to idle and may be run when it is idle already. The score
// and word count are not cleared, so the results of the last pass stay readable until the next one
// starts.
void BeeEngine::Reset() {
    LogPassEnd(false);
    m_okStep = kReset;
    m_view.UnlockAnswerBox();
    CloseListFile();
    m_currentRecord = -1;
    m_nextRecord = -1;
    m_view.SetAnswerText("");
    SetLightState(light::kRed);
    m_lastWord = false;
    m_wordCurrent = false;
    m_repeatRunning = false;
    m_firstPassRunning = false;
    Display(LoadString(ids::kBeePressStart));
    m_view.SetDefaultCaption(LoadString(ids::kBeeCaptionQuit));
    m_view.FocusStopButton();
    // Cleared for stops that no wait has used up; a flag left set would make the next pass halt in
    // PresentWord.
    m_stopRequested = false;
}

void BeeEngine::ShowMarks(bool right) {
    // An empty answer has no letters to line up against the word, and a right one has no
    // differences to show.
    if (right || m_answer.empty()) {
        return;
    }
    m_view.ShowAnswerMarks(AlignLetters(m_word, m_answer), NearMissNote(m_word, m_answer));
}

void BeeEngine::LogAnswer(bool right, bool repeat) {
    if (m_answerStore == nullptr) {
        return;
    }
    const LocalDateTime now = m_clock.Now();
    char when[32];
    std::snprintf(when, sizeof when, "%04d-%02d-%02d %02d:%02d:%02d", now.year, now.month, now.day,
                  now.hour, now.minute, now.second);
    // The logged pass is opened by its first answer, not by Start, so a pass stopped before
    // anything was marked leaves no entry.
    if (!m_answerStore->PassOpen()) {
        LoggedPass pass;
        pass.slot = m_user;
        pass.when = when;
        pass.textBee = m_textMode;
        pass.pass = repeat ? 1 : 0;
        pass.listKind = m_listKind;
        // Level numbers are 0 for elementary, 1 for intermediate and 2 for neither, with the flags
        // tested in the same order as in LevelName.
        pass.level = 2;
        if (const StartupInfo* info = m_state.GetStartupInfo()) {
            if (info->Flag(rec::elementary, m_user)) {
                pass.level = 0;
            } else if (info->Flag(rec::intermediate, m_user)) {
                pass.level = 1;
            }
        }
        pass.minLetters = m_settings.minLetters;
        pass.maxLetters = m_settings.maxLetters;
        pass.practice = !m_textMode && m_settings.practice;
        m_answerStore->BeginPass(pass);
    }
    m_answerStore->AddAnswer({m_word, m_answer, right, when});
}

void BeeEngine::LogPassEnd(bool complete) {
    // Does nothing when no pass is open, which lets Close, Reset and the normal end of a pass call
    // it without checking.
    if (m_answerStore != nullptr && m_answerStore->PassOpen()) {
        m_answerStore->EndPass(complete, m_score);
    }
}

void BeeEngine::AddToScrapPad(const std::string& word) {
    // With a scrap pad open the word goes to its window through the view, and the file is not
    // touched from here.
    if (m_state.ScrapPadOpen) {
        m_view.AddToOpenScrapPads(word);
        return;
    }
    AppendToScrapPadFile(m_state, m_user, word);
}

// ---- OK, Enter, time-up and Stop ------------------------------------------------------------

void BeeEngine::Ok() {
    // Outside a pass, OK means leaving the bee: the file and the record are tidied up by Close
    // before the window goes.
    if (!passRunning()) {
        Close();
        m_view.CloseWindow();
        return;
    }
    // Between a mark and the next word there is no current word: nothing may be marked.
    if (!m_wordCurrent && (m_okStep == kNextWord || m_okStep == kNextRepeatWord)) {
        return;
    }
    // Moves m_okStep on by one stage; the OK timer then posts it. A word being asked goes to its
    // marking step. Another press while that mark is still waiting for its tick turns it into
    // kReset, which ends the pass instead.
    switch (m_okStep) {
        case kNextWord:
            SetLightState(light::kRed);
            m_okStep = kMarkFirst;
            break;
        case kNextRepeatWord:
            m_okStep = kMarkRepeat;
            break;
        case kMarkFirst:
        case kMarkRepeat:
            SetLightState(light::kRed);
            m_okStep = kReset;
            break;
        default:
            m_okStep = kReset;
            break;
    }
    // The timer is started directly rather than through Arm, because Arm answers a failure by
    // posting another Ok, which would fail in the same way again. Here a failure closes the bee.
    if (!m_scheduler.StartTimer(kOkTimer, kOkTimerMs)) {
        m_prompter.Inform(LoadMessageText(ids::kBeeNoTimer), LoadCaption(ids::kWarning),
                          MessageIcon::Exclamation);
        Close();
        m_view.CloseWindow();
    }
}

void BeeEngine::EnterButton() {
    // Enter and time-up act only during a pass and OkButton only outside one, so a key meant for
    // an answer cannot close the window. At time-up, whatever stands in the answer box is marked.
    if (passRunning()) {
        Ok();
    }
}

void BeeEngine::OkButton() {
    if (!passRunning()) {
        Ok();
    }
}

void BeeEngine::TimeUp() {
    if (passRunning()) {
        Ok();
    }
}

void BeeEngine::Stop() {
    // A list build cannot be broken off from here: Reset would close the file and change the state
    // while GenerateList is still at work.
    if (m_busy) {
        return;
    }
    Display(LoadString(ids::kBeeUserStopped));
    Reset();
}

void BeeEngine::StopClick() {
    // Three parts work together: the flag ends a running wait, killing the timers stops the
    // phases, and the posted kReset does the actual clearing up. Step accepts kReset with or
    // without a pass.
    m_stopRequested = true;
    KillCycleTimers();
    PostStep(kReset, 0);
}

// ---- switches -------------------------------------------------------------------------------

void BeeEngine::ShowBlankSwitch() {
    // The switch is drawn as off during learning, but m_blankWord keeps its value, so the blank
    // setting shows again when learning is turned off.
    m_view.ShowSwitch(BeeSwitch::BlankWord, m_blankWord && !m_learnOn);
}

void BeeEngine::LearnButton() {
    if (m_busy) {
        m_view.FocusAnswerBox();
        return;
    }
    // The next call of PresentWord acts on the change; a word already on show keeps its present
    // course.
    m_learnOn = !m_learnOn;
    m_view.ShowSwitch(BeeSwitch::Learn, m_learnOn);
    ShowBlankSwitch();
    if (passRunning()) {
        m_view.FocusAnswerBox();
    }
}

void BeeEngine::SoundButton() {
    if (m_busy) {
        return;
    }
    // Without a device the sound is forced off rather than toggled, so pressing the button
    // repeatedly cannot turn it on.
    if (m_player.noDevice()) {
        m_player.setSoundEnabled(false);
    } else {
        m_player.setSoundEnabled(!m_player.soundEnabled());
    }
    m_view.ShowSwitch(BeeSwitch::Sound, m_player.soundEnabled());
    if (passRunning()) {
        m_view.FocusAnswerBox();
    }
}

void BeeEngine::BlankButton() {
    if (m_player.noDevice()) {
        // A blanked word is presented by sound alone, so the button cannot turn blanking on when
        // there is no device to hear it from.
        m_blankWord = false;
    } else {
        m_blankWord = !m_blankWord;
        if (m_learnOn) {
            m_prompter.Inform(LoadMessageText(ids::kBeeCannotBlankInLearn),
                              LoadCaption(ids::kBeeInformationNoStop), MessageIcon::Information);
            m_blankWord = false;
        }
    }
    ShowBlankSwitch();
    if (passRunning()) {
        m_view.FocusAnswerBox();
    }
}

void BeeEngine::FailuresButton() {
    m_failuresToPad = !m_failuresToPad;
    m_view.ShowSwitch(BeeSwitch::FailuresToPad, m_failuresToPad);
    if (passRunning()) {
        m_view.FocusAnswerBox();
    }
}

void BeeEngine::ChangeColours() {
    if (m_busy || passRunning()) {
        m_view.FocusAnswerBox();
        return;
    }
    // Steps through the schemes in a ring: after 7 comes (7 + 1) % 8 = 0. Text and dictionary bees
    // keep their choices in separate fields, from which Open reads them back.
    m_colourScheme = (m_colourScheme + 1) % kColourSchemes;
    if (StartupInfo* info = m_state.GetStartupInfo()) {
        info->SetInt(m_textMode ? rec::textBeeColours : rec::dictBeeColours, m_user,
                     m_colourScheme);
    }
    m_view.ShowColourScheme(m_colourScheme);
}

// The result tells the caller whether help may be shown; during a pass it is refused and the focus
// returns to the answer.
bool BeeEngine::HelpButton() {
    if (passRunning()) {
        m_view.FocusAnswerBox();
        return false;
    }
    return true;
}

void BeeEngine::DeviceChosen(std::uint32_t device) {
    m_player.setChosenDevice(device);
    m_player.setSoundEnabled(UserSoundOn(m_state));
}

// ---- combo boxes ----------------------------------------------------------------------------

int BeeEngine::ChangeListSize(int position) {
    StartupInfo* info = m_state.GetStartupInfo();
    if (passRunning() || info == nullptr) {
        // The return value is the size now in force, which after a refusal is the old one, so the
        // caller can set its box to it.
        return m_settings.listSize;
    }
    // The position is an index into the box, whose first entry is the lower limit. A position
    // outside the range selects that lower limit, whereas the letter boxes below keep their old
    // value.
    const int size = position >= 0 && position < kListSizeLimit.Count()
                         ? position + kListSizeLimit.lo
                         : kListSizeLimit.lo;
    info->SetNumber(rec::listSize, m_user, size);
    m_settings.listSize = size;
    return size;
}

int BeeEngine::ChangeMinLetters(int position) {
    StartupInfo* info = m_state.GetStartupInfo();
    const int value = position + kMinLettersLimit.lo;
    // The minimum may equal the maximum but not pass it; ChangeMaxLetters keeps the same rule from
    // the other side. A refused choice returns the value still in force.
    if (passRunning() || info == nullptr || !kMinLettersLimit.Holds(value) ||
        value > m_settings.maxLetters) {
        return m_settings.minLetters;
    }
    info->SetNumber(rec::minLetters, m_user, value);
    m_settings.minLetters = value;
    return value;
}

int BeeEngine::ChangeMaxLetters(int position) {
    StartupInfo* info = m_state.GetStartupInfo();
    const int value = position + kMaxLettersLimit.lo;
    if (passRunning() || info == nullptr || !kMaxLettersLimit.Holds(value) ||
        value < m_settings.minLetters) {
        return m_settings.maxLetters;
    }
    info->SetNumber(rec::maxLetters, m_user, value);
    m_settings.maxLetters = value;
    return value;
}

int BeeEngine::ChangeCategory(int index) {
    StartupInfo* info = m_state.GetStartupInfo();
    // A slot that bears the name for free categories holds no category to choose, so it is refused
    // like an index out of range.
    if (passRunning() || info == nullptr || index < 0 || index >= rec::kCategories ||
        info->Text(rec::categoryName, index) == LoadString(ids::kBeeFreeCategory)) {
        return m_category;
    }
    m_category = index;
    m_settings.category = index;
    info->SetInt(rec::currentCategory, m_user, index);
    return index;
}

// ---- learning -------------------------------------------------------------------------------

int BeeEngine::StartLearning(int pass) {
    // Copied for the current word, since PresentWord decides by it whether the word is shown at
    // once or through learn steps.
    m_learnKind = m_learn.kind;
    switch (m_learnKind) {
        case LearnValues::kRipple:
            m_repetitionsLeft = m_learn.rippleCount;
            m_displaySeconds = m_settings.showTime;
            break;
        case LearnValues::kFlash:
            m_repetitionsLeft = m_learn.flashCount;
            m_displaySeconds = m_settings.showTime;
            break;
        default:
            m_repetitionsLeft = 1;
            // Continuous learning has no repetitions; it only keeps the word up longer, so a show
            // time of 3 and an extra time of 2 give 5 seconds.
            m_displaySeconds = m_settings.showTime + m_learn.extraTime;
            return 1;
    }
    Display(m_word);
    // On a stop no learn step is posted, and the pending kReset ends the pass.
    if (WaitMs(1000)) {
        return 1;
    }
    m_scheduler.Post({BeeRequest::Kind::LearnStep, m_learnKind, pass});
    return 0;
}

void BeeEngine::LearnStep(int kind, int pass) {
    // Joins the normal chain after the last repetition: the word is shown once more and the show
    // timer starts from that moment.
    const auto finish = [&] {
        ShowWord();
        PostStep(kShowWordTimer, pass);
    };
    // A repetition count of 0 in the settings skips the ripple or flash and goes straight to the
    // showing.
    if (m_repetitionsLeft == 0) {
        finish();
        return;
    }
    // A stop noticed in any wait of a repetition ends the learn step; Reset follows.
    if (kind == LearnValues::kRipple) {
        Display("");
        Display(m_word);
        Display("");
        if (WaitMs(500)) {
            return;
        }
        if (m_word.size() < kMaxRippleWord) {
            // Builds the word up from the left: "cat" appears as "c", "ca" and "cat", each with
            // the sound of the letter just added, m_word[k - 1].
            for (std::size_t k = 1; k <= m_word.size(); ++k) {
                Display(std::string_view(m_word).substr(0, k));
                PlayLetterSound(m_player, m_state.DataFolder(), m_word[k - 1],
                                m_settings.englishUS);
                if (WaitMs(m_learn.rippleDuration)) {
                    return;
                }
            }
        }
        Display(m_word);
        if (WaitMs(500)) {
            return;
        }
    } else {
        Display(m_word);
        if (WaitMs(m_learn.flashDuration)) {
            return;
        }
        Display(" ");
        if (WaitMs(m_learn.flashDuration)) {
            return;
        }
    }
    // Tested before counting down, so a count of 3 gives exactly three repetitions: the first two
    // leave 2 and then 1 and arm the timer, and the third finds 1 and finishes.
    if (m_repetitionsLeft < 2) {
        finish();
        return;
    }
    --m_repetitionsLeft;
    // The next repetition comes by way of the timer, whose tick posts another LearnStep, so the
    // pass number has to be kept in the timer id.
    ArmOrFail(pass == 1 ? kLearnTimer + kRepeatOffset : kLearnTimer);
}

}  // namespace tavimo
