#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <vector>

#include "bee/BeeScheduler.h"
#include "platform/Clock.h"

namespace tavimo {

// A scheduler and clock that run a bee in simulated time: posted requests first, then the
// earliest of the armed timers and the scripted user actions, each at its own tick; waits and
// sounds move the clock on at once. A whole bee runs in no real time, with its exact timings.
class SimulatedScheduler final : public BeeScheduler, public Clock {
  public:
    explicit SimulatedScheduler(std::uint32_t startTick = 1000) : m_now(startTick) {}

    void SetEngine(ScheduledEngine* engine) { m_engine = engine; }

    // BeeScheduler.
    void Post(const BeeRequest& request) override { m_posts.push_back(request); }
    bool StartTimer(int id, int ms) override;
    void KillTimer(int id) override { m_timers.erase(id); }
    bool Wait(int ms, const std::function<bool()>& stopped) override;

    // Clock.
    std::uint32_t TickCount() override { return m_now; }
    LocalDateTime Now() override { return date; }

    // Moves the clock on (a sound playing, or time spent outside the bee).
    void Advance(std::uint32_t ms) { m_now += ms; }

    // A user action at tick `at` (or as soon as the bee is free after it), run from the loop.
    void At(std::uint32_t at, std::function<void()> action);
    // A press on the Stop button at tick `at`: the press is noticed even inside a wait (the
    // engine's StopClick), the click on the button (Stop) follows from the loop.
    void StopPressAt(std::uint32_t at);
    // Makes every later StartTimer fail.
    void FailTimers(bool fail) { m_failTimers = fail; }

    // Runs requests, timers and actions until nothing is left, or `maxEvents` have run; returns
    // false when it stopped for the limit.
    bool Run(int maxEvents = 1000000);
    // Runs until the clock reaches `until` (or nothing is left).
    bool RunUntil(std::uint32_t until, int maxEvents = 1000000);

    bool HasTimer(int id) const { return m_timers.count(id) != 0; }
    std::size_t pendingPosts() const { return m_posts.size(); }

    LocalDateTime date{2026, 3, 14, 10, 30, 0, 6};

  private:
    struct Timer {
        std::uint32_t due;
        std::uint64_t order;
    };
    struct Action {
        std::uint32_t at;
        std::uint64_t order;
        bool stopPress;
        bool pressDone;
        std::function<void()> run;
    };
    // One event; false when there was none before `until`.
    bool Step(std::uint32_t until, bool bounded);

    ScheduledEngine* m_engine = nullptr;
    std::uint32_t m_now;
    std::uint64_t m_order = 0;
    std::deque<BeeRequest> m_posts;
    std::map<int, Timer> m_timers;
    std::vector<Action> m_actions;
    bool m_failTimers = false;
};

}  // namespace tavimo
