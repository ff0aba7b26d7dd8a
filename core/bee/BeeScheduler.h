#pragma once

#include <functional>

namespace tavimo {

// A request the bee posts to itself: a step of the word cycle (first: step 1..11, second: the
// pass flag, 0 first pass, 1 repeat pass), a learn step (first: learnKind, second: learnPass) or
// a press of OK (after a timer could not be made).
struct BeeRequest {
    enum class Kind { Step, LearnStep, Ok };
    Kind kind = Kind::Step;
    int first = 0;
    int second = 0;
};

// What the bee needs of its window's event loop. Posted requests are handled after the current
// handler returns, before any timer tick; timers are one-shot in effect (the bee kills each
// timer on its tick); a wait blocks the bee without handling its posted requests or timers,
// while a press on the Stop button is still noticed.
// What a scheduler drives: the engine (the bee's or browse's) that its posted requests, timer
// ticks and the Stop button reach.
class ScheduledEngine {
  public:
    virtual ~ScheduledEngine() = default;
    virtual void Handle(const BeeRequest& request) = 0;
    virtual void TimerTick(int id) = 0;
    // A left press on the Stop button, noticed before normal handling (also inside a wait).
    virtual void StopClick() = 0;
    // The Stop button's own command, after the press.
    virtual void Stop() = 0;
};

class BeeScheduler {
  public:
    virtual ~BeeScheduler() = default;
    virtual void Post(const BeeRequest& request) = 0;
    // Arms timer `id` to tick after `ms`; false when no timer could be made.
    virtual bool StartTimer(int id, int ms) = 0;
    virtual void KillTimer(int id) = 0;
    // Blocks for `ms` or until `stopped()` answers true; returns whether it was stopped.
    virtual bool Wait(int ms, const std::function<bool()>& stopped) = 0;
};

}  // namespace tavimo
