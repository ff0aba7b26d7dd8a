/*
 * Runs the browse dialog: it shows dictionary words in order or at random, plays their recordings,
 * and in bee mode tests the learner on them. Commands set m_step and post a step; Step does one
 * piece of work and arms a timer, whose tick posts the next step, so a show is a chain of short
 * events. The box is both output and input, as the main steps read their word back from it. The
 * dictionary stays open while a show runs and is closed when it stops, which also ends the
 * validity of the cursor's position.
 */
#include "browse/BrowseEngine.h"

#include <algorithm>
#include <vector>

#include "dictionary/WordOperations.h"
#include "documents/ScrapPadFiles.h"
#include "lists/ListGeneration.h"
#include "settings/LearnerSettings.h"
#include "sound/SoundNaming.h"
#include "strings/AppStrings.h"
#include "strings/BeeStrings.h"
#include "strings/BrowseStrings.h"
#include "text/CodePage1252.h"

namespace tavimo {
namespace {

// The timers that KillTimers ends. One left out here would go on ticking after a stop.
constexpr int kTimers[] = {BrowseEngine::kStepTimer, BrowseEngine::kShowTimer,
                           BrowseEngine::kDelayTimer, BrowseEngine::kPauseTimer};
constexpr std::size_t kMaxBoxText = 39;
constexpr std::size_t kMaxPadWord = 38;
constexpr std::size_t kMaxStartWord = 38;
constexpr std::size_t kMaxKeptDisplay = 58;
constexpr int kCategories = 64;

// Elapsed ticks more than `seconds` x 1,000 ms.
bool Elapsed(std::uint32_t now, std::uint32_t since, int seconds) {
    // The unsigned difference stays right when the tick count wraps. For 2 seconds, 2,000 ms is
    // not yet enough and 2,001 is.
    return static_cast<std::int64_t>(now - since) > static_cast<std::int64_t>(seconds) * 1000;
}

// The generator as browse uses it: seeded once when the dialog opens. A random word is one
// draw of its own, and a draw reseeds its generator from the time; within one second (a fast
// show draws every 40 ms) that would give the same word again and again, so browse's draws
// continue one sequence instead.
class ContinuingRandom final : public Random {
  public:
    explicit ContinuingRandom(Random& random) : m_random(random) {}
    void Reseed() override {}
    std::int32_t Next() override { return m_random.Next(); }

  private:
    Random& m_random;
};

// The states of the three buttons and the colour of the strip: 1 for a button whose mode is on, 2
// for one whose mode is off.
struct Pattern {
    int play, fast, bee, strip;
};
// SetTransport counts these from 1: play, fast, bee mode waiting, play in bee mode, stopped, and a
// row of zeros for when bee mode is switched off or Single cannot open the dictionary.
constexpr Pattern kPatterns[] = {
    {1, 2, 2, strip::kGreen}, {2, 1, 2, strip::kGreen}, {2, 2, 1, strip::kYellow},
    {1, 2, 1, strip::kGreen}, {2, 2, 2, strip::kBlack}, {0, 0, 0, strip::kBlack},
};

bool IsTransport(int id) {
    return id == browse_ctl::kPlay || id == browse_ctl::kFast || id == browse_ctl::kBee ||
           id == browse_ctl::kStop || id == browse_ctl::kSingle;
}

}  // namespace

BrowseEngine::BrowseEngine(AppState& state, BrowseView& view, BeeScheduler& scheduler, Clock& clock,
                           Random& random, Prompter& prompter, SoundPlayer& player)
    : m_state(state),
      m_view(view),
      m_scheduler(scheduler),
      m_clock(clock),
      m_random(random),
      m_prompter(prompter),
      m_player(player) {}

// ---- opening and closing --------------------------------------------------------------------

bool BrowseEngine::Open() {
    m_user = m_state.GetCurrentUser();
    StartupInfo* info = m_state.GetStartupInfo();
    // The common way out when opening fails. A text of 0 shows no message.
    const auto fail = [this](int text, int caption) {
        if (text != 0) {
            m_prompter.Inform(LoadMessageText(text), LoadCaption(caption),
                              MessageIcon::Exclamation);
        }
        CloseDictionary();
        m_closed = true;
        m_view.CloseDialog(false);
        return false;
    };
    if (info == nullptr) {
        return fail(ids::kBrowseNoCriteria, ids::kWarning);
    }
    std::vector<std::string> names;
    for (int i = 0; i < kCategories; ++i) {
        names.push_back(info->Text(rec::categoryName, i));
    }
    m_view.ShowCategories(names);
    int category = info->Int(rec::currentCategory, m_user);
    if (category < 0 || category >= kCategories) {
        category = 0;
        info->SetInt(rec::currentCategory, m_user, 0);
    }
    // Close writes this category back to the record, so a choice made in the dialog does not
    // outlast it. m_opened tells Close that there is a value to write back.
    m_openCategory = category;
    m_category = category;
    m_opened = true;
    m_view.SelectCategory(category);

    // OpenDictionary has told the user about its failure already, so fail gets no text. It must
    // come before LoadCriteria, which reads the table offsets from the open file.
    if (!OpenDictionary(true)) {
        return fail(0, 0);
    }
    if (!LoadCriteria()) {
        return fail(ids::kBrowseNoCriteria, ids::kWarning);
    }
    CloseDictionary();
    SetTransport(5);

    std::string start = info->Text(rec::browseWord, m_user).substr(0, kMaxStartWord);
    if (!ValidateWord(start)) {
        start = LoadString(ids::kBrowseDefaultWord);
    }
    // The opening word is kept twice: ReadBox falls back to m_startWord when the box holds nothing
    // usable, and Rev returns to m_returnWord.
    m_startWord = start;
    m_returnWord = start;
    m_word = start;
    ShowWord(m_word);
    Display(LoadString(ids::kBrowseToBrowse));
    m_view.ShowSpeed(m_speed);

    std::string copy = m_word;
    const bool valid = copy.size() > 2 && ValidateWord(copy);
    // One slider position covers four buckets, so buckets 8 to 11 all show as position 2.
    m_view.SetSliderPosition(valid ? static_cast<int>(*dict::BucketOfWord(copy) / 4) : 0);

    // Without a usable device nothing plays in this dialog; the player has told the user when
    // their sound switch is on.
    m_player.setSoundEnabled(UserSoundOn(m_state) && !m_player.noDevice());
    m_view.ShowButtonState(browse_ctl::kSound, soundOn() ? 2 : 1);

    m_random.Reseed();
    PositionAtCurrentWord();
    // Toggal runs once: in order.
    m_inOrder = !m_inOrder;
    m_view.ShowButtonState(browse_ctl::kToggle, m_inOrder ? 2 : 1);
    // The stop step, run from the scheduler's loop, opens the box and puts the dialog in its
    // resting state.
    PostStep(kStopStep);
    m_view.Focus(m_lastPressed);
    return true;
}

void BrowseEngine::Close() {
    KillTimers();
    CloseDictionary();
    if (m_opened) {
        if (StartupInfo* info = m_state.GetStartupInfo()) {
            info->SetInt(rec::currentCategory, m_user, m_openCategory);
        }
    }
    m_closed = true;
}

bool BrowseEngine::LoadCriteria() {
    const StartupInfo* info = m_state.GetStartupInfo();
    if (info == nullptr || !SetTable()) {
        return false;
    }
    m_minLetters = info->Number(rec::minLetters, m_user);
    m_maxLetters = info->Number(rec::maxLetters, m_user);
    m_showTime = info->Number(rec::showTime, m_user);
    m_inputDelay = info->Number(rec::inputDelay, m_user);
    m_answerTime = info->Number(rec::answerTime, m_user);
    m_pauseTime = info->Number(rec::pauseTime, m_user);
    // A letter limit of 0 or a negative time refuses the criteria; a time of 0 is accepted.
    if (m_minLetters == 0 || m_maxLetters == 0 || m_showTime < 0 || m_inputDelay < 0 ||
        m_answerTime < 0 || m_pauseTime < 0) {
        return false;
    }
    m_englishUK = info->Flag(rec::englishUK, m_user);
    m_speakMissing = ReadLearnerOptions(m_state.DataFolder(), m_user).speakMissing;
    m_lowerCase = info->Flag(rec::lowerCase, m_user);
    m_criteria = ListRequest{};
    m_criteria.wanted = 1;
    m_criteria.category = static_cast<std::uint16_t>(m_category);
    m_criteria.language = m_englishUK ? 1 : 2;
    // The limits are for the tail, the word without its first two letters: 5 to 9 letters become
    // tails of 3 to 7.
    m_criteria.minTail = static_cast<std::int16_t>(m_minLetters - 2);
    m_criteria.maxTail = static_cast<std::int16_t>(m_maxLetters - 2);
    m_criteria.user = static_cast<std::uint16_t>(m_user);
    m_criteria.listKind = list_kind::kRandomWords;
    m_criteria.statusFilter = 3;
    m_criteria.filterOn = 1;
    m_criteria.reserved = 1;
    m_criteria.error = 0;
    m_criteria.matchMode = kMatchNoStatus;
    return true;
}

bool BrowseEngine::PassesCriteria(std::string_view text) const {
    const auto length = static_cast<int>(text.size());
    // Both limits are included: with 5 to 9, words of 5 and of 9 letters pass, while 10 letters or
    // a hyphen fail.
    return length >= m_minLetters && length <= m_maxLetters &&
           std::all_of(text.begin(), text.end(),
                       [](char c) { return IsLetter1252(static_cast<unsigned char>(c)); });
}

// ---- the dictionary -------------------------------------------------------------------------

bool BrowseEngine::OpenDictionary(bool tell) {
    // An open dictionary is left alone, so a running show keeps its cursor position.
    if (m_dictionary) {
        return true;
    }
    std::optional<DictionaryFile> file = DictionaryFile::Open(m_state);
    if (!file || !file->Tables()) {
        if (tell) {
            m_prompter.Inform(LoadMessageText(ids::kBrowseUnableToOpenDictionary),
                              LoadCaption(ids::kInformationCaption), MessageIcon::Exclamation);
        }
        return false;
    }
    m_dictionary = std::move(file);
    return true;
}

void BrowseEngine::CloseDictionary() {
    m_dictionary.reset();
    // The position counts for one opening of the file. After this NextInOrder has to find its
    // place again from the word in m_word.
    m_cursorLive = false;
}

bool BrowseEngine::SetTable() {
    const auto tables = m_dictionary ? m_dictionary->Tables() : std::nullopt;
    if (!tables) {
        return false;
    }
    // Category 0 reads the first table, any other category the second. Moving to another table
    // sends the cursor back to that table's start; with the same table it stays where it is.
    const std::uint32_t table = m_category == 0 ? tables->first : tables->second;
    if (table != m_table || m_cursor.table != table) {
        m_cursorLive = false;
        m_table = table;
        m_cursor.table = table;
        m_cursor.slot = table;
        m_cursor.key.clear();
    }
    return true;
}

bool BrowseEngine::AimCursor(const std::string& word) {
    std::string copy = word;
    // A word that cannot be placed leaves the cursor untouched, and reading then goes on from
    // where it was.
    if (copy.size() <= 2 || !ValidateWord(copy)) {
        return false;
    }
    const std::uint32_t bucket = *dict::BucketOfWord(copy);
    m_cursor.table = m_table;
    m_cursor.slot = m_table + bucket;
    // The bucket is held by the slot and the key is the rest of the word: HOUSE gives USE.
    m_cursor.key = copy.substr(2);
    return true;
}

void BrowseEngine::MoveSliderTo(const std::string& word) {
    std::string copy = word;
    if (copy.size() > 2 && ValidateWord(copy)) {
        m_view.SetSliderPosition(static_cast<int>(*dict::BucketOfWord(copy) / 4));
    }
}

bool BrowseEngine::NextInOrder() {
    // The box still shows the word the cursor found in this opening of the dictionary: a read
    // from that word's tail would find it again first, so the read goes on from it at once
    // (the same word as the two reads give, without walking its bucket from the start).
    const bool continuing = m_dictionary && m_cursorLive && m_word == m_cursor.foundWord;
    if (AimCursor(m_word)) {
        MoveSliderTo(m_word);
    }
    // The result is true here and at the end, even when no word was read, so the calling step
    // carries on with the word it has.
    if (!m_dictionary && !OpenDictionary(true)) {
        return true;
    }
    bool found = false;
    if (continuing) {
        found = ReadNextWord(*m_dictionary, m_criteria, m_cursor, false);
    } else {
        found = ReadNextWord(*m_dictionary, m_criteria, m_cursor, true);
        // If the box shows TABLE and the first read returns TABLE, a second read moves past it.
        // Any other word returned is already the next one to show.
        if (found && m_cursor.foundWord == m_word) {
            found = ReadNextWord(*m_dictionary, m_criteria, m_cursor, false);
        }
    }
    m_cursorLive = found;
    if (found) {
        m_word = m_cursor.foundWord;
        m_lastRead = m_word;
        ShowWord(m_word);
    }
    return true;
}

bool BrowseEngine::RandomWord() {
    if (!OpenDictionary(true)) {
        return false;
    }
    ContinuingRandom random(m_random);
    std::string word;
    if (DrawDictionaryWords(m_state, random, &*m_dictionary, m_criteria, word) > 0 &&
        !word.empty()) {
        m_word = word;
        // m_lastRead names the word that the sound fields in m_criteria belong to; PlayRecording
        // uses those fields only while m_word is the same.
        m_lastRead = word;
        ShowWord(m_word);
        MoveSliderTo(m_word);
        return true;
    }
    m_prompter.Inform(LoadMessageText(ids::kBrowseNoRandomWords),
                      LoadCaption(ids::kInformationCaption), MessageIcon::Exclamation);
    return false;
}

// False means that the draw failed and the show has been stopped here, so a step that gets it must
// return without arming a timer.
bool BrowseEngine::NextWord() {
    if (m_inOrder) {
        return NextInOrder();
    }
    if (RandomWord()) {
        return true;
    }
    m_scheduler.KillTimer(kStepTimer);
    StopWork();
    return false;
}

void BrowseEngine::PositionAtCurrentWord() {
    m_cursorLive = false;
    AimCursor(m_word);
    // True when this call has to open the dictionary itself; then it closes it again below, while
    // one opened by a running show stays open. A failure to open is silent and leaves the word
    // unchanged.
    const bool opened = !m_dictionary;
    if (opened && !OpenDictionary(false)) {
        return;
    }
    if (ReadNextWord(*m_dictionary, m_criteria, m_cursor, true)) {
        m_lastRead = m_cursor.foundWord;
    }
    if (opened) {
        CloseDictionary();
    }
    m_word = m_cursor.foundWord;
    ShowWord(m_word);
    MoveSliderTo(m_word);
}

// ---- view helpers ---------------------------------------------------------------------------

void BrowseEngine::ShowWord(const std::string& word) {
    m_view.SetBoxText(word);
}

void BrowseEngine::Display(std::string_view text) {
    m_display = std::string(text);
    m_view.ShowDisplay(m_display);
}

void BrowseEngine::SetTransport(int pattern) {
    if (pattern < 1 || pattern > 6) {
        return;
    }
    // The stopped pattern is not sent again when all three buttons are already off.
    if (pattern == 5 && m_play == 2 && m_fast == 2 && m_bee == 2) {
        return;
    }
    const Pattern& p = kPatterns[pattern - 1];
    m_play = p.play;
    m_fast = p.fast;
    m_bee = p.bee;
    m_strip = p.strip;
    m_pattern = pattern;
    m_view.ShowTransport(pattern, p.play, p.fast, p.bee, p.strip);
}

// Commands call this first. The transport buttons are remembered apart, because the focus goes
// back to the last of them after other commands and Ok uses it to tell an answer from a stop.
void BrowseEngine::Pressed(int id) {
    m_lastPressed = id;
    if (IsTransport(id)) {
        m_lastTransport = id;
    }
}

void BrowseEngine::FocusAfterCommand() {
    if (m_lastTransport != browse_ctl::kSingle) {
        m_view.Focus(m_lastTransport);
    }
}

bool BrowseEngine::PauseMs(int ms) {
    // True means the Stop button was pressed. StopClick has then posted the stop step already, so
    // the caller should return without posting or arming anything further.
    return m_scheduler.Wait(ms, [this] { return m_stopPressed; });
}

// ---- timers and steps -----------------------------------------------------------------------

bool BrowseEngine::ArmStepTimer(int ms) {
    if (m_scheduler.StartTimer(kStepTimer, ms)) {
        return true;
    }
    m_prompter.Inform(LoadMessageText(ids::kBrowseNoStepTimer), LoadCaption(ids::kWarning),
                      MessageIcon::Exclamation);
    // Bee mode must end before the Ok is posted: in bee mode Ok would treat it as an answer and
    // leave the dialog open.
    m_beeMode = false;
    m_scheduler.Post({BeeRequest::Kind::Ok, 0, 0});
    return false;
}

void BrowseEngine::ArmPhaseTimer(int id) {
    if (!m_scheduler.StartTimer(id, kPhaseMs)) {
        m_prompter.Inform(LoadMessageText(ids::kBrowseNoPhaseTimer), LoadCaption(ids::kWarning),
                          MessageIcon::Exclamation);
        m_scheduler.Post({BeeRequest::Kind::Ok, 0, 0});
    }
}

void BrowseEngine::KillTimers() {
    for (int id : kTimers) {
        m_scheduler.KillTimer(id);
    }
}

void BrowseEngine::PostStep(int step) {
    m_scheduler.Post({BeeRequest::Kind::Step, step, 0});
}

void BrowseEngine::Handle(const BeeRequest& request) {
    // Requests queued before the dialog closed may still arrive, and are dropped.
    if (m_closed) {
        return;
    }
    switch (request.kind) {
        case BeeRequest::Kind::Step:
            Step(request.first);
            break;
        case BeeRequest::Kind::Ok:
            Ok();
            break;
        case BeeRequest::Kind::LearnStep:
            break;
    }
}

void BrowseEngine::TimerTick(int id) {
    if (m_closed) {
        return;
    }
    // Each timer serves for one tick. Whatever should go on arms it again, so a step that arms
    // nothing ends the chain.
    m_scheduler.KillTimer(id);
    const std::uint32_t now = m_clock.TickCount();
    switch (id) {
        case kStepTimer:
            // m_step is read when the tick comes, not when the timer was armed. A command can
            // therefore steer the chain by changing m_step, as Ok does with kCheckAnswer.
            PostStep(m_step);
            break;
        case kShowTimer:
            // The three phase timers tick at a short fixed interval and compare the time since
            // their phase began with the learner's setting; until it has passed they are armed
            // again.
            if (Elapsed(now, m_showStart, m_showTime)) {
                PostStep(kShowEnd);
            } else {
                ArmPhaseTimer(id);
            }
            break;
        case kDelayTimer:
            if (Elapsed(now, m_delayStart, m_inputDelay)) {
                PostStep(kSpell);
            } else {
                ArmPhaseTimer(id);
            }
            break;
        case kPauseTimer:
            if (Elapsed(now, m_pauseStart, m_pauseTime)) {
                Display("");
                PostStep(kNextTestWord);
            } else {
                ArmPhaseTimer(id);
            }
            break;
        default:
            KillTimers();
            StopWork();
            break;
    }
}

void BrowseEngine::ReadBox() {
    // A usable word typed into the box becomes the current word, so the show goes on from there.
    // Anything else, such as a prompt or a word of the wrong length, is replaced by the opening
    // word.
    const std::string text = ToUpper1252(m_view.BoxText().substr(0, kMaxBoxText));
    if (PassesCriteria(text)) {
        m_word = text;
    } else {
        m_word = m_startWord;
        ShowWord(m_word);
    }
}

std::string BrowseEngine::Prompt() const {
    return LoadString(ids::kBrowsePleaseSpell) +
           (m_lowerCase ? ToLower1252(m_word) : ToUpper1252(m_word));
}

// Does the work of one step. Outside bee mode play alternates between kPlayStep and kCountdown,
// and fast repeats kFastStep. A test goes through kShow, kShowEnd, kMemorise, kSpell, kAwaitAnswer
// and kCheckAnswer to kNextTestWord, which leads back to kPlayStep or ends a single test.
void BrowseEngine::Step(int step) {
    // A speed outside 1 to 8 counts as 8, which keeps the countdown from going below 0.
    const int speed = m_speed >= 1 && m_speed <= 8 ? m_speed : 8;
    switch (step) {
        case kSingleStep:
            ReadBox();
            if (m_beeMode) {
                Display(Prompt());
                // ReadBox has taken the word by now, so the box can be emptied. It stays locked
                // until kSpell opens it, so nothing can be typed while the word is on show.
                ShowWord("");
                m_view.Repaint();
                m_view.LockBox();
                Feedback(0);
                PlayRecording(true);
                // Makes kNextTestWord end in kSingleDone instead of starting another test.
                m_continuous = false;
                PostStep(kShow);
                return;
            }
            if (!NextWord()) {
                return;
            }
            m_view.Repaint();
            PlayRecording(false);
            // The next tick stops the show, so a single step gives one word.
            m_step = kStopStep;
            ArmStepTimer(kStepMs);
            return;
        case kStopStep:
            m_beeMode = false;
            // The stop has now taken effect. Until here a PauseMs still under way or begun later
            // sees the press.
            m_stopPressed = false;
            m_view.OpenBox(kNoLimitMs);
            Display(LoadString(ids::kBrowsePressPOrFF));
            ShowWord(m_word);
            SetTransport(5);
            CloseDictionary();
            // One more tick runs kIdle, which kills the timers and ends the chain.
            m_step = kIdle;
            ArmStepTimer(kStepMs);
            return;
        case kPlayStep:
            ReadBox();
            if (m_beeMode) {
                Feedback(0);
                PlayRecording(true);
                Display(Prompt());
                ShowWord("");
                m_view.LockBox();
                m_view.Repaint();
                m_continuous = true;
                PostStep(kShow);
                return;
            }
            if (!NextWord()) {
                return;
            }
            m_view.Repaint();
            PlayRecording(false);
            // A speed of s waits 9 - s countdown ticks. Speed 8 starts at 0, so the first tick
            // moves on to kPlayStep; speed 1 starts at 7, so seven ticks count down to 0 and the
            // eighth moves on.
            m_countdown = (9 - speed) - 1;
            m_step = kCountdown;
            ArmStepTimer(kCountdownMs);
            return;
        case kFastStep:
            ReadBox();
            if (!NextWord()) {
                return;
            }
            // m_step is still kFastStep, so the tick repeats this step. No recording is played at
            // this speed.
            ArmStepTimer(kFastMs);
            return;
        case kSingleDone:
            Display(LoadString(ids::kBrowsePressSingle));
            m_step = kIdle;
            ArmStepTimer(kStepMs);
            return;
        case kAwaitAnswer:
            // Keeps the step timer ticking while the learner types. Ok changes m_step to
            // kCheckAnswer and the following tick picks that up.
            ArmStepTimer(kStepMs);
            return;
        case kCheckAnswer:
            CheckAnswer();
            return;
        case kIdle:
            KillTimers();
            return;
        case kCountdown:
            if (m_countdown > 0) {
                --m_countdown;
            } else {
                m_step = kPlayStep;
                m_countdown = 9 - speed;
            }
            ArmStepTimer(m_step == kCountdown ? kCountdownMs : kStepMs);
            return;
        case kShow:
            m_showStart = m_clock.TickCount();
            ArmPhaseTimer(kShowTimer);
            return;
        case kShowEnd:
            PostStep(kMemorise);
            return;
        case kMemorise:
            // This text replaces the prompt and so takes the word off the display before the
            // learner has to spell it.
            Display(LoadString(m_englishUK ? ids::kBeeMemoriseUK : ids::kBeeMemorizeUS));
            m_view.Repaint();
            m_delayStart = m_clock.TickCount();
            ArmPhaseTimer(kDelayTimer);
            return;
        case kSpell:
            // Worked out in 64 bits and capped, since a large setting times 1,000 would not fit an
            // int. A setting of 5 seconds gives 5,000 ms.
            m_view.OpenBox(static_cast<int>(std::min<std::int64_t>(
                static_cast<std::int64_t>(m_answerTime) * 1000, kNoLimitMs)));
            m_view.Repaint();
            Display(LoadString(ids::kBrowseNowSpell));
            Feedback(9);
            m_view.Repaint();
            m_view.Focus(browse_ctl::kBox);
            // From here on TimeUp counts; it ignores a late key in any other step.
            m_step = kAwaitAnswer;
            ArmStepTimer(kStepMs);
            return;
        case kNextTestWord:
            // Set before NextWord, because a failed draw stops the show and sets m_step itself.
            // The new word goes into the box, where the ReadBox of the next play step finds it.
            m_step = m_continuous ? kPlayStep : kSingleDone;
            if (!NextWord()) {
                return;
            }
            m_view.Repaint();
            m_view.Focus(browse_ctl::kStop);
            ArmStepTimer(kStepMs);
            return;
        default:
            // An unknown step leads to the stop step on the next tick.
            m_step = kStopStep;
            ArmStepTimer(kStepMs);
            return;
    }
}

void BrowseEngine::CheckAnswer() {
    // Putting the answer in capitals makes the learner's use of capital and small letters
    // irrelevant.
    const std::string answer = ToUpper1252(m_view.BoxText().substr(0, kMaxBoxText));
    if (answer == m_word) {
        Display(LoadString(ids::kBrowseCorrect));
        Feedback(5);
    } else {
        Display(LoadString(ids::kBrowseIncorrect));
        Feedback(1);
        if (PauseMs(kPauseMs)) {
            return;
        }
        m_view.SetCaretVisible(false);
        Display(LoadString(ids::kBrowseCorrectSpelling));
        ShowWord(m_word);
        m_view.Repaint();
        const bool stopped = PauseMs(kPauseMs);
        // The caret is shown again before the stop is looked at, so that a stop during the pause
        // does not leave it hidden.
        m_view.SetCaretVisible(true);
        if (stopped) {
            return;
        }
    }
    // A continuous test leaves the result on display for m_pauseTime, and the pause timer then
    // clears it and posts the next word. A single test moves on at once.
    if (m_continuous) {
        m_pauseStart = m_clock.TickCount();
        ArmPhaseTimer(kPauseTimer);
    } else {
        PostStep(kNextTestWord);
        ArmStepTimer(kStepMs);
    }
}

// ---- sounds ---------------------------------------------------------------------------------

void BrowseEngine::Feedback(int n) {
    // Numbers 1 to 4 stand for failure and 5 to 8 for success, so CheckAnswer passes 1 and 5. Zero
    // and any number above 11 give the Please sound.
    FeedbackSound sound = FeedbackSound::Please;
    if (n >= 1 && n <= 4) {
        sound = FeedbackSound::Failed;
    } else if (n >= 5 && n <= 8) {
        sound = FeedbackSound::Success;
    } else if (n == 9) {
        sound = FeedbackSound::EnterAnswer;
    } else if (n == 10) {
        sound = FeedbackSound::OutOfTime;
    } else if (n == 11) {
        sound = FeedbackSound::Follow;
    }
    // One of the four failure or success sounds at random.
    PlayFeedback(m_player, m_state.DataFolder(), sound, m_englishUK, m_random);
}

void BrowseEngine::PlayRecording(bool forTest) {
    if (!m_player.CanPlay()) {
        return;
    }
    unsigned number = 0;
    bool linked = false;
    if (m_word == m_lastRead) {
        number = static_cast<std::uint16_t>(m_criteria.soundNumber);
        linked = m_criteria.soundOn != 0;
    } else if (m_dictionary) {
        // A word typed into the box: its own recording, not that of the word read last.
        CurrentWord found;
        const DictResult result = FindWord(*m_dictionary, found, m_word);
        if (result == DictResult::Ok || result == DictResult::FoundInCategory) {
            number = found.soundNumber();
            linked = found.soundOn() != 0;
        }
    }
    bool played = false;
    const StartupInfo* info = m_state.GetStartupInfo();
    // A recording is played only for a word that is linked to a sound with a number other than 0,
    // and when the record names a wave folder.
    if (linked && number != 0 && info != nullptr && info->Text(rec::waveFolder).size() >= 2) {
        const auto path = LinkedSoundPath(m_state.DataFolder(), m_word, number);
        played = !path.empty() && m_player.PlayWaveform(path);
    }
    // A word without a usable recording is spoken when the learner wants every word heard.
    if (!played && m_speakMissing) {
        played = m_player.SpeakWord(m_word, m_englishUK);
    }
    // In a test, a word with neither recording nor speech gets sound 11 in its place; plain
    // browsing stays silent.
    if (!played && forTest && m_player.CanPlay()) {
        Feedback(11);
    }
}

// ---- commands -------------------------------------------------------------------------------

void BrowseEngine::Play() {
    Pressed(browse_ctl::kPlay);
    // Ignored while a play step is current. During the countdown m_step is different, so pressing
    // Play again cuts the wait short and moves to the next word.
    if (m_step == kPlayStep || !OpenDictionary(true)) {
        return;
    }
    SetTransport(m_beeMode ? 4 : 1);
    m_step = kPlayStep;
    // A tick of the step timer still pending would post the new step a second time.
    m_scheduler.KillTimer(kStepTimer);
    PostStep(kPlayStep);
}

void BrowseEngine::Fast() {
    Pressed(browse_ctl::kFast);
    // Bee mode has no fast show, so the button does nothing there.
    if (m_beeMode || m_step == kFastStep || !OpenDictionary(true)) {
        return;
    }
    m_step = kFastStep;
    SetTransport(2);
    m_scheduler.KillTimer(kStepTimer);
    PostStep(kFastStep);
}

void BrowseEngine::Single() {
    Pressed(browse_ctl::kSingle);
    // m_play is 1 in the two patterns with play on, so in bee mode Single is refused while a
    // continuous test is running.
    if (m_beeMode && m_play == 1) {
        m_view.Focus(m_lastTransport);
        return;
    }
    if (OpenDictionary(true)) {
        m_step = kSingleStep;
        m_scheduler.KillTimer(kStepTimer);
        PostStep(kSingleStep);
    } else {
        SetTransport(6);
    }
}

void BrowseEngine::Stop() {
    Pressed(browse_ctl::kStop);
    StopWork();
}

void BrowseEngine::StopWork() {
    KillTimers();
    m_view.Focus(browse_ctl::kStop);
    // Outside bee mode everything can be put to rest here. A test may have left the box locked or
    // under a time limit, so bee mode leaves the rest to the stop step, which opens the box again.
    if (!m_beeMode) {
        m_step = kIdle;
        Display(LoadString(ids::kBrowsePressPOrFF));
        ShowWord(m_word);
        SetTransport(5);
        CloseDictionary();
        return;
    }
    m_beeMode = false;
    m_step = kStopStep;
    CloseDictionary();
    PostStep(kStopStep);
}

void BrowseEngine::StopClick() {
    Pressed(browse_ctl::kStop);
    // This can arrive inside a pause, with CheckAnswer or TimeUp still running below it. It
    // therefore just sets the flag that ends the pause and posts the stop step, and closes nothing
    // itself.
    m_stopPressed = true;
    PostStep(kStopStep);
}

void BrowseEngine::Bee() {
    Pressed(browse_ctl::kBee);
    if (!m_beeMode) {
        if (m_step == kFastStep) {
            return;
        }
        // A show already playing turns into a test at its next play step, where m_beeMode is
        // looked at. Otherwise bee mode waits for Play or Single.
        if (m_step == kPlayStep || m_step == kCountdown) {
            SetTransport(4);
        } else {
            Display(LoadString(ids::kBrowsePressPlayOrSingle));
            SetTransport(3);
        }
        m_beeMode = true;
        return;
    }
    // Bee mode can be switched off by this button only when no test is under way.
    if (m_step == kStopStep || m_step == kIdle) {
        m_beeMode = false;
        SetTransport(6);
    }
}

void BrowseEngine::SaveToPad() {
    Pressed(browse_ctl::kSaveToPad);
    const std::string word(m_view.BoxText().substr(0, kMaxPadWord));
    if (!PassesCriteria(word)) {
        m_prompter.Inform(LoadMessageText(ids::kBrowseUnableToAdd), LoadCaption(ids::kWarning),
                          MessageIcon::Exclamation);
        return;
    }
    bool added = false;
    // An open scrap pad gets the word first. When none is open or it does not take the word, the
    // word goes to the learner's scrap-pad file.
    if (m_state.ScrapPadOpen && m_padSink) {
        added = m_padSink(word);
    }
    if (!added) {
        const StartupInfo* info = m_state.GetStartupInfo();
        if (info == nullptr || info->Text(rec::installFolder).empty()) {
            return;
        }
        added = AppendToScrapPadFile(m_state, m_user, word);
    }
    // The outcome takes the place of the current message for a moment; the first 58 characters of
    // that message are put back after the pause.
    const std::string kept = m_display.substr(0, kMaxKeptDisplay);
    Display(LoadString(added ? ids::kBrowseWordAdded : ids::kBrowseUnableToAdd));
    m_view.Repaint();
    PauseMs(kPauseMs);
    Display(kept);
    FocusAfterCommand();
}

void BrowseEngine::Increase() {
    Pressed(browse_ctl::kIncrease);
    if (m_beeMode) {
        return;
    }
    // The speed stays within 1 to 8. A countdown already running keeps its length; the new speed
    // counts from the next play step.
    m_speed = std::min(m_speed + 1, 8);
    m_view.ShowSpeed(m_speed);
    FocusAfterCommand();
}

void BrowseEngine::Decrease() {
    Pressed(browse_ctl::kDecrease);
    if (m_beeMode) {
        return;
    }
    m_speed = std::max(m_speed - 1, 1);
    m_view.ShowSpeed(m_speed);
    FocusAfterCommand();
}

void BrowseEngine::Rev() {
    Pressed(browse_ctl::kRev);
    // In bee mode the return to the opening word is allowed only when Single was the last
    // transport button, not during a continuous test.
    if (m_beeMode && m_lastTransport != browse_ctl::kSingle) {
        return;
    }
    std::string copy = m_returnWord;
    if (ValidateWord(copy)) {
        m_word = m_returnWord;
        ShowWord(m_word);
        MoveSliderTo(m_word);
    }
    FocusAfterCommand();
}

void BrowseEngine::SoundButton() {
    Pressed(browse_ctl::kSound);
    // Without a device the sound stays off whatever the button does; otherwise each press flips
    // it.
    m_player.setSoundEnabled(m_player.noDevice() ? false : !m_player.soundEnabled());
    m_view.ShowButtonState(browse_ctl::kSound, soundOn() ? 2 : 1);
}

void BrowseEngine::Toggle() {
    Pressed(browse_ctl::kToggle);
    if (m_beeMode) {
        return;
    }
    m_inOrder = !m_inOrder;
    m_view.ShowButtonState(browse_ctl::kToggle, m_inOrder ? 2 : 1);
    FocusAfterCommand();
}

bool BrowseEngine::Help() {
    Pressed(browse_ctl::kHelp);
    // True only outside bee mode with the show at rest. The press is noted in either case, and
    // SelectAudio follows the same rule.
    return !m_beeMode && (m_step == kStopStep || m_step == kIdle);
}

bool BrowseEngine::SelectAudio() {
    Pressed(browse_ctl::kSelectAudio);
    return !m_beeMode && (m_step == kStopStep || m_step == kIdle);
}

void BrowseEngine::DeviceChosen(std::uint32_t device) {
    m_player.setChosenDevice(device);
    // A new device brings back the user's own sound setting and drops what the sound button last
    // chose.
    m_player.setSoundEnabled(UserSoundOn(m_state));
    m_view.ShowButtonState(browse_ctl::kSound, soundOn() ? 2 : 1);
}

void BrowseEngine::Off() {
    Pressed(browse_ctl::kOff);
    m_scheduler.Post({BeeRequest::Kind::Ok, 0, 0});
}

void BrowseEngine::Ok() {
    if (m_closed) {
        return;
    }
    if (m_beeMode) {
        // In bee mode this is the Enter key giving an answer, unless Stop was the last transport
        // button. The check is not run here: the tick armed by kAwaitAnswer posts it.
        if (m_lastTransport != browse_ctl::kStop) {
            m_step = kCheckAnswer;
        } else {
            Step(kStopStep);
        }
        return;
    }
    KillTimers();
    CloseDictionary();
    // The word is stored for the next opening only if it fits the learner's limits; otherwise the
    // record keeps the earlier one.
    if (PassesCriteria(m_word)) {
        if (StartupInfo* info = m_state.GetStartupInfo()) {
            info->SetText(rec::browseWord, m_user, m_word.substr(0, kBrowseWordLength));
        }
    }
    m_closed = true;
    m_view.CloseDialog(true);
}

void BrowseEngine::Cancel() {
    KillTimers();
    CloseDictionary();
    // Set before the dialog is told to close, so that ticks and requests still to come are
    // ignored. Unlike Ok, this stores no word.
    m_closed = true;
    m_view.CloseDialog(false);
}

void BrowseEngine::SliderMoved(int position) {
    if (m_beeMode || m_closed) {
        return;
    }
    int p = position < 0 || position > kLastSliderPosition ? 0 : position;
    // The last position is read as the one before it.
    if (p == kLastSliderPosition) {
        p = kLastSliderPosition - 1;
    }
    m_cursor.table = m_table;
    // The reverse of the slider's division by 4: position 3 starts at bucket 12. With an empty key
    // the read begins at the start of that bucket.
    m_cursor.slot = m_table + 4 * static_cast<std::uint32_t>(p);
    m_cursor.key.clear();
    m_cursorLive = false;
    const bool opened = !m_dictionary;
    if (opened && !OpenDictionary(false)) {
        return;
    }
    if (ReadNextWord(*m_dictionary, m_criteria, m_cursor, true)) {
        m_word = m_cursor.foundWord;
        m_lastRead = m_word;
        ShowWord(m_word);
    }
    if (opened) {
        CloseDictionary();
    }
}

void BrowseEngine::CategoryChosen(int index) {
    StartupInfo* info = m_state.GetStartupInfo();
    if (m_closed || info == nullptr || (m_step != kStopStep && m_step != kIdle)) {
        // The list box has already moved to the new entry, so a refused choice must be put back to
        // the category in use.
        m_view.SelectCategory(m_category);
        return;
    }
    const int chosen = index < 0 || index >= kCategories ? 0 : index;
    // A category slot that still has the free name holds nothing to browse.
    if (info->Text(rec::categoryName, chosen) == LoadString(ids::kFreeCategory)) {
        m_view.SelectCategory(m_category);
        return;
    }
    info->SetInt(rec::currentCategory, m_user, chosen);
    m_category = chosen;
    m_criteria.category = static_cast<std::uint16_t>(chosen);
    if (!OpenDictionary(false)) {
        Cancel();
        return;
    }
    // Needs the dictionary open, as the offsets come from it. Changing between category 0 and
    // another one switches the table and resets the cursor; PositionAtCurrentWord then looks for
    // the current word under the new category.
    SetTable();
    CloseDictionary();
    m_view.SelectCategory(chosen);
    PositionAtCurrentWord();
}

void BrowseEngine::TimeUp() {
    // Only an awaited answer can be late: keys typed into the box after the test of a word has
    // ended choose the next word.
    if (!m_beeMode || m_closed || m_step != kAwaitAnswer) {
        return;
    }
    ShowWord(LoadString(ids::kBrowseOutOfTime));
    m_view.Repaint();
    Feedback(10);
    // On a stop the press has posted the stop step, so no next word is asked for.
    if (PauseMs(kPauseMs)) {
        return;
    }
    PostStep(kNextTestWord);
}

}  // namespace tavimo
