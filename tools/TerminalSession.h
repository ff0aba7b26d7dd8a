#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>

#include "AdminCommand.h"
#include "SystemClock.h"
#include "bee/BeeScheduler.h"
#include "bee/BeeTranscript.h"
#include "bee/SimulatedScheduler.h"
#include "bee/SimulatedWaveOutput.h"
#include "sound/SoundBackend.h"
#include "sound/SoundPlayer.h"

namespace tavimo::admin {

// Real time for an engine run from a terminal: posted requests first, then the actions queued
// with Later (input read from standard input), then the earliest timer, sleeping until it is
// due; the waits sleep. Sleeping is plain, or what SetSleep gives (the sound system's events).
class RealTimeScheduler final : public BeeScheduler {
  public:
    explicit RealTimeScheduler(Clock& clock) : m_clock(clock) {}
    void SetEngine(ScheduledEngine* engine) { m_engine = engine; }
    void SetSleep(std::function<void(int ms)> sleep) { m_sleep = std::move(sleep); }

    void Post(const BeeRequest& request) override { m_posts.push_back(request); }
    bool StartTimer(int id, int ms) override;
    void KillTimer(int id) override { m_timers.erase(id); }
    bool Wait(int ms, const std::function<bool()>& stopped) override;
    void Later(std::function<void()> action) { m_actions.push_back(std::move(action)); }
    // Runs until nothing is posted, queued or armed.
    void Run();
    // Runs what is posted, queued or due until the clock reaches `until`.
    void RunUntil(std::uint32_t until);

  private:
    using Timers = std::map<int, std::uint32_t>;
    // Handles the first posted request, else the first queued action; false when there is
    // neither.
    bool HandleWaiting();
    // The timer due first; end() when none is armed.
    Timers::iterator FirstDue();
    // Disarms `timer` and tells the engine that it is due.
    void Fire(Timers::iterator timer);
    void Sleep(int ms);

    Clock& m_clock;
    ScheduledEngine* m_engine = nullptr;
    std::deque<BeeRequest> m_posts;
    Timers m_timers;
    std::deque<std::function<void()>> m_actions;
    std::function<void(int ms)> m_sleep;
};

// The sound module's backend; null when it cannot be loaded, with the failure printed.
std::unique_ptr<SoundBackend> LoadSoundBackend(Context& ctx);

// The clock, scheduler, transcript and sound output of one engine run in a terminal: simulated
// time (the sounds take their length at once) or real time with the sound module's backend,
// loaded when the session is made. Each transcript line goes to the context's output, flushed.
class TerminalSession {
  public:
    TerminalSession(Context& ctx, bool simulate);
    ~TerminalSession();

    Clock& clock() { return m_simulate ? static_cast<Clock&>(m_simulated) : m_systemClock; }
    BeeScheduler& scheduler() {
        return m_simulate ? static_cast<BeeScheduler&>(m_simulated) : m_realTime;
    }
    BeeTranscript& transcript() { return m_transcript; }
    WaveOutput& wave();
    SimulatedScheduler& simulated() { return m_simulated; }
    bool simulate() const { return m_simulate; }

    // False when real time needs the sound module and it could not be loaded (the failure has
    // been printed); the output is silent then.
    bool soundReady() const;
    void SetEngine(ScheduledEngine* engine);
    // Chooses the player's output device in real time (the simulated output has one device).
    void ChooseSoundDevice(SoundPlayer& player, AppState& state);
    // Runs `action` when the engine is next free: at the simulated clock's tick, or after what is
    // posted in real time.
    void Later(std::function<void()> action);
    // Runs the engine until nothing is left to do.
    void Run();
    // Runs the engine for `ms` of its clock (0: what is posted or due now).
    void RunFor(std::uint32_t ms);

  private:
    struct Backend;
    bool m_simulate;
    SimulatedScheduler m_simulated;
    SystemClock m_systemClock;
    RealTimeScheduler m_realTime{m_systemClock};
    BeeTranscript m_transcript;
    SimulatedWaveOutput m_simulatedWave{m_simulated};
    std::unique_ptr<Backend> m_backend;
};

}  // namespace tavimo::admin
