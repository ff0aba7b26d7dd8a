/*
 * Runs an engine from a terminal in simulated or real time, writing its sounds to one transcript
 * either way. The real-time scheduler works through posted requests, then queued actions, then
 * timers; requests and ticks go to the engine, so SetEngine has to come before a run. Real sounds
 * pass through a wrapper that writes the transcript line and hands the call to the loaded backend,
 * or to a silent output when there is none. The backend also supplies the scheduler's sleep.
 */
#include "TerminalSession.h"

#include <chrono>
#include <ostream>
#include <thread>

#include "ModuleLoader.h"
#include "app/SettingsFile.h"
#include "app/StartupSequence.h"
#include "sound/FeedbackSounds.h"
#include "sound/SilentSound.h"
#include "sound/SpeechSettings.h"
#include "sound/TimedNotice.h"

namespace tavimo::admin {
namespace {

// Tells the transcript of each sound as it starts, then plays it through `inner`.
class TranscriptWaveOutput final : public WaveOutput {
  public:
    TranscriptWaveOutput(WaveOutput& inner, BeeTranscript& transcript)
        : m_inner(inner), m_transcript(transcript) {}
    SoundError Open(const std::filesystem::path& path, std::uint32_t& id) override {
        // PlayToEnd gets only an id, so the name is kept here; it is that of the sound opened
        // last.
        m_path = path;
        return m_inner.Open(path, id);
    }
    SoundError OpenSpeech(std::string_view word, bool englishUK, std::uint32_t& id) override {
        m_path = SpeechSoundName(word, englishUK);
        return m_inner.OpenSpeech(word, englishUK, id);
    }
    SoundError Route(std::uint32_t id, std::uint32_t device) override {
        return m_inner.Route(id, device);
    }
    SoundError PlayToEnd(std::uint32_t id) override {
        // Written before playing, so the line stands even when the sound then fails.
        m_transcript.Line("sound", m_path.filename().string());
        return m_inner.PlayToEnd(id);
    }
    SoundError Stop(std::uint32_t id) override { return m_inner.Stop(id); }
    SoundError Close(std::uint32_t id) override { return m_inner.Close(id); }
    void Prepare(std::uint32_t device) override { m_inner.Prepare(device); }
    void SetSoundWait(SoundWait* wait) override { m_inner.SetSoundWait(wait); }

  private:
    WaveOutput& m_inner;
    BeeTranscript& m_transcript;
    std::filesystem::path m_path;
};

class ConsoleNotice final : public TimedNotice {
  public:
    explicit ConsoleNotice(BeeTranscript& transcript) : m_transcript(transcript) {}
    void Show(std::string_view text, int) override { m_transcript.Line("message", text); }

  private:
    BeeTranscript& m_transcript;
};

}  // namespace

// Stores the tick at which the timer is due; starting an id again replaces its earlier time. The
// 32-bit sum may wrap: 10 ms after tick 4294967290 is tick 4.
bool RealTimeScheduler::StartTimer(int id, int ms) {
    m_timers[id] = m_clock.TickCount() + static_cast<std::uint32_t>(ms < 0 ? 0 : ms);
    return true;
}

// True means stopped. The question is asked before the sleep and once more after it, not in
// between.
bool RealTimeScheduler::Wait(int ms, const std::function<bool()>& stopped) {
    if (stopped()) {
        return true;
    }
    Sleep(ms);
    return stopped();
}

void RealTimeScheduler::Sleep(int ms) {
    if (ms <= 0) {
        return;
    }
    if (m_sleep) {
        m_sleep(ms);
    } else {
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    }
}

// Does one item per call, so a request posted by an action is handled before the next action. Each
// item leaves its queue before it runs, because running it may add to the same queue.
bool RealTimeScheduler::HandleWaiting() {
    if (!m_posts.empty()) {
        const BeeRequest r = m_posts.front();
        m_posts.pop_front();
        m_engine->Handle(r);
        return true;
    }
    if (!m_actions.empty()) {
        auto action = std::move(m_actions.front());
        m_actions.pop_front();
        action();
        return true;
    }
    return false;
}

RealTimeScheduler::Timers::iterator RealTimeScheduler::FirstDue() {
    auto next = m_timers.begin();
    for (auto it = m_timers.begin(); it != m_timers.end(); ++it) {
        // The signed difference keeps the order across a wrap: 4294967290 against 4 gives -10, so
        // it is earlier. This holds while due ticks lie less than 2^31 ms apart. On a tie the
        // lower id stays first.
        if (static_cast<std::int32_t>(it->second - next->second) < 0) {
            next = it;
        }
    }
    return next;
}

void RealTimeScheduler::Fire(Timers::iterator timer) {
    const int id = timer->first;
    // Erased before the tick, so that the engine can start the same id again from within
    // TimerTick.
    m_timers.erase(timer);
    m_engine->TimerTick(id);
}

void RealTimeScheduler::Run() {
    for (;;) {
        if (HandleWaiting()) {
            continue;
        }
        if (m_timers.empty()) {
            return;
        }
        const auto next = FirstDue();
        // An overdue timer gives a negative time, for which Sleep returns at once.
        Sleep(static_cast<std::int32_t>(next->second - m_clock.TickCount()));
        Fire(next);
    }
}

void RealTimeScheduler::RunUntil(std::uint32_t until) {
    for (;;) {
        if (HandleWaiting()) {
            continue;
        }
        const auto next = FirstDue();
        const std::uint32_t now = m_clock.TickCount();
        // A timer due exactly at the end still fires. With `until` at 1000, one due at 1000 fires,
        // while one due at 1001 stays armed for a later run.
        const bool timerFirst =
            next != m_timers.end() && static_cast<std::int32_t>(next->second - until) <= 0;
        const std::uint32_t target = timerFirst ? next->second : until;
        Sleep(static_cast<std::int32_t>(target - now));
        if (!timerFirst) {
            return;
        }
        Fire(next);
    }
}

std::unique_ptr<SoundBackend> LoadSoundBackend(Context& ctx) {
    ModuleObject<SoundBackend> made = NewSoundBackend();
    if (!made.object) {
        ctx.Fail(made.message);
    }
    // The move is needed: a member of a local is not moved on return by itself, and a unique_ptr
    // cannot be copied.
    return std::move(made.object);
}

struct TerminalSession::Backend {
    SilentWaveOutput silent;
    std::unique_ptr<SoundBackend> sound;
    std::unique_ptr<SoundSystem> system;
    std::unique_ptr<WaveOutput> wave;
    std::unique_ptr<TranscriptWaveOutput> realWave;

    ~Backend() {
        // The backend's objects go before the backend.
        realWave.reset();
        wave.reset();
        system.reset();
    }
};

// The transcript's initializer calls clock(), which reads m_simulate and picks one of the clocks,
// so those members must stay declared before m_transcript.
TerminalSession::TerminalSession(Context& ctx, bool simulate)
    : m_simulate(simulate),
      m_transcript(clock(),
                   [&ctx](const std::string& line) { ctx.out << ForTerminal(line) << std::endl; }),
      m_backend(std::make_unique<Backend>()) {
    if (simulate) {
        m_simulated.date = m_systemClock.Now();
    }
    m_simulatedWave.onPlay = [this](const std::filesystem::path& p) {
        m_transcript.Line("sound", p.filename().string());
    };
    // Stays the silent output when the backend fails to load, so the wrapper has something to play
    // through.
    WaveOutput* inner = &m_backend->silent;
    if (!simulate) {
        m_backend->sound = LoadSoundBackend(ctx);
        if (m_backend->sound) {
            m_backend->system = m_backend->sound->NewSoundSystem();
            m_backend->wave = m_backend->sound->NewWaveOutput(
                *m_backend->system, LoadSpeechSettings(SettingsFile(SettingsFilePath(ctx.state))));
            inner = m_backend->wave.get();
            // Time passes in the sound system's event loop, which keeps the output fed and hears
            // the sound server.
            SoundBackend* backend = m_backend->sound.get();
            // The predicate is false each time, so it does not end the wait early.
            m_realTime.SetSleep(
                [backend](int ms) { backend->RunEvents([] { return false; }, ms); });
        }
    }
    m_backend->realWave = std::make_unique<TranscriptWaveOutput>(*inner, m_transcript);
}

bool TerminalSession::soundReady() const {
    return m_simulate || m_backend->sound != nullptr;
}

// Defined here, where Backend is complete, as its unique_ptr needs to delete it.
TerminalSession::~TerminalSession() = default;

WaveOutput& TerminalSession::wave() {
    return m_simulate ? static_cast<WaveOutput&>(m_simulatedWave) : *m_backend->realWave;
}

void TerminalSession::SetEngine(ScheduledEngine* engine) {
    m_simulated.SetEngine(engine);
    m_realTime.SetEngine(engine);
}

void TerminalSession::ChooseSoundDevice(SoundPlayer& player, AppState& state) {
    // Does nothing in simulated time or when the output is silent.
    if (!m_simulate && m_backend->system) {
        ConsoleNotice notice(m_transcript);
        player.ChooseSoundDevice(*m_backend->system, notice, state);
    }
}

void TerminalSession::Later(std::function<void()> action) {
    if (m_simulate) {
        m_simulated.At(m_simulated.TickCount(), std::move(action));
    } else {
        m_realTime.Later(std::move(action));
    }
}

// The end is fixed from the clock at the call, so in real time the work done during the run counts
// towards `ms`.
void TerminalSession::RunFor(std::uint32_t ms) {
    if (m_simulate) {
        m_simulated.RunUntil(m_simulated.TickCount() + ms);
    } else {
        m_realTime.RunUntil(m_systemClock.TickCount() + ms);
    }
}

void TerminalSession::Run() {
    if (m_simulate) {
        m_simulated.Run();
    } else {
        m_realTime.Run();
    }
}

}  // namespace tavimo::admin
