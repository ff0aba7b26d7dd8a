/*
 * Drives an engine through simulated time by taking one event after another from three queues:
 * posted requests, armed timers and scripted user actions. Step picks the next event, sets the
 * clock to its tick and calls the engine, which may post, arm or wait again before it returns.
 * Wait moves the clock itself and delivers Stop presses that fall inside it. A counter shared by
 * timers and actions settles which of two goes first at equal ticks. Ticks are compared by signed
 * difference, so the order holds when the 32-bit clock wraps.
 */
#include "bee/SimulatedScheduler.h"

#include <algorithm>

namespace tavimo {

bool SimulatedScheduler::StartTimer(int id, int ms) {
    if (m_failTimers) {
        return false;
    }
    // Arming an id again replaces its entry, so an id has at most one tick pending. At tick 1000,
    // 40 ms gives a due tick of 1040; a negative time counts as 0.
    m_timers[id] = {m_now + static_cast<std::uint32_t>(std::max(ms, 0)), m_order++};
    return true;
}

bool SimulatedScheduler::Wait(int ms, const std::function<bool()>& stopped) {
    const std::uint32_t end = m_now + static_cast<std::uint32_t>(std::max(ms, 0));
    if (stopped()) {
        return true;
    }
    // Stop presses that land inside the wait (or came during a sound before it) cut it short.
    for (;;) {
        Action* press = nullptr;
        for (Action& a : m_actions) {
            if (a.stopPress && !a.pressDone && static_cast<std::int32_t>(a.at - end) <= 0 &&
                (press == nullptr || a.order < press->order)) {
                press = &a;
            }
        }
        if (press == nullptr) {
            break;
        }
        // A sound may have carried the clock past the press already; then the press is handled now
        // and the clock does not go back.
        if (static_cast<std::int32_t>(press->at - m_now) > 0) {
            m_now = press->at;
        }
        // The press stays in m_actions, marked as noticed, so that Step still runs the click's
        // Stop later but does not call StopClick a second time.
        press->pressDone = true;
        if (m_engine != nullptr) {
            m_engine->StopClick();
        }
        if (stopped()) {
            return true;
        }
    }
    m_now = end;
    return false;
}

void SimulatedScheduler::At(std::uint32_t at, std::function<void()> action) {
    m_actions.push_back({at, m_order++, false, false, std::move(action)});
}

void SimulatedScheduler::StopPressAt(std::uint32_t at) {
    m_actions.push_back({at, m_order++, true, false, nullptr});
}

bool SimulatedScheduler::Step(std::uint32_t until, bool bounded) {
    if (!m_posts.empty()) {
        const BeeRequest request = m_posts.front();
        m_posts.pop_front();
        if (m_engine != nullptr) {
            m_engine->Handle(request);
        }
        return true;
    }
    // The earliest of the timers and the actions; at the same tick, the user goes first.
    auto timer = m_timers.end();
    for (auto it = m_timers.begin(); it != m_timers.end(); ++it) {
        if (timer == m_timers.end() ||
            static_cast<std::int32_t>(it->second.due - timer->second.due) < 0 ||
            (it->second.due == timer->second.due && it->second.order < timer->second.order)) {
            timer = it;
        }
    }
    auto action = m_actions.end();
    for (auto it = m_actions.begin(); it != m_actions.end(); ++it) {
        // Overdue actions all count as due now, so among them the one added first wins. With the
        // clock at 1500, actions for 1200 and 1300 both compare as 1500.
        const std::uint32_t at = static_cast<std::int32_t>(it->at - m_now) < 0 ? m_now : it->at;
        const std::uint32_t best =
            action == m_actions.end()
                ? 0
                : (static_cast<std::int32_t>(action->at - m_now) < 0 ? m_now : action->at);
        if (action == m_actions.end() || static_cast<std::int32_t>(at - best) < 0 ||
            (at == best && it->order < action->order)) {
            action = it;
        }
    }
    const auto due = [this](std::uint32_t t) {
        return static_cast<std::int32_t>(t - m_now) < 0 ? m_now : t;
    };
    const bool haveTimer = timer != m_timers.end();
    const bool haveAction = action != m_actions.end();
    if (!haveTimer && !haveAction) {
        return false;
    }
    const bool takeAction =
        haveAction &&
        (!haveTimer || static_cast<std::int32_t>(due(action->at) - due(timer->second.due)) <= 0);
    const std::uint32_t at = takeAction ? due(action->at) : due(timer->second.due);
    if (bounded && static_cast<std::int32_t>(at - until) > 0) {
        // A wait or a sound may have carried the clock past `until` already: it never goes back.
        if (static_cast<std::int32_t>(until - m_now) > 0) {
            m_now = until;
        }
        return false;
    }
    m_now = at;
    if (takeAction) {
        // Taken out of the list before it runs, because the action may add others and that would
        // invalidate the iterator.
        Action taken = std::move(*action);
        m_actions.erase(action);
        if (taken.stopPress) {
            if (m_engine != nullptr) {
                if (!taken.pressDone) {
                    m_engine->StopClick();
                }
                m_engine->Stop();
            }
        } else if (taken.run) {
            taken.run();
        }
    } else {
        const int id = timer->first;
        // Erased before the tick, so that a timer the engine arms again under the same id
        // survives.
        m_timers.erase(timer);
        if (m_engine != nullptr) {
            m_engine->TimerTick(id);
        }
    }
    return true;
}

bool SimulatedScheduler::Run(int maxEvents) {
    for (int i = 0; i < maxEvents; ++i) {
        // The tick 0 is ignored here because the step is not bounded.
        if (!Step(0, false)) {
            return true;
        }
    }
    return false;
}

bool SimulatedScheduler::RunUntil(std::uint32_t until, int maxEvents) {
    for (int i = 0; i < maxEvents; ++i) {
        // When nothing is left to run, this ends without moving the clock to `until`.
        if (!Step(until, true)) {
            return true;
        }
    }
    return false;
}

}  // namespace tavimo
