#pragma once

#include <QObject>
#include <QPointer>
#include <deque>
#include <functional>
#include <map>
#include <memory>

#include "bee/BeeScheduler.h"

class QEventLoop;
class QTimer;
class QWidget;

namespace tavimo {

// The bee's scheduler over the Qt event loop of its window.
//
// Every call into the engine goes through this object, which keeps the engine from being
// entered again while it runs: posted requests, timer ticks and the window's own calls (button
// clicks, time-up) that arrive while the engine is inside a handler (in a wait, or in a message
// box it shows) are held and handled after that handler has returned, posted requests first,
// then the window's calls, then the timer ticks, in the order they came.
//
// A wait runs a nested event loop, so the window keeps painting, but it drops the user's input
// to the window, except on the Stop button: a left press there is noticed before normal handling
// (the engine's StopClick), inside a wait and outside, and ends a wait at once.
class QtBeeScheduler final : public QObject, public BeeScheduler {
    Q_OBJECT
  public:
    explicit QtBeeScheduler(QObject* parent = nullptr);
    ~QtBeeScheduler() override;

    void SetEngine(ScheduledEngine* engine) { m_engine = engine; }
    // The window whose input a wait holds back, and its Stop button.
    void SetWindow(QWidget* window, QWidget* stopButton);

    // Runs `action` (which calls the engine) now, or after the engine's current handler.
    void Run(std::function<void()> action);
    // Drops every posted request, held call and timer; nothing reaches the engine afterwards.
    void Shutdown();

    bool inEngine() const { return m_depth > 0; }
    bool waiting() const { return m_wait != nullptr; }

    // BeeScheduler.
    void Post(const BeeRequest& request) override;
    bool StartTimer(int id, int ms) override;
    void KillTimer(int id) override;
    bool Wait(int ms, const std::function<bool()>& stopped) override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Enter(const std::function<void()>& action);
    void ScheduleFlush();
    void Flush();
    void TimerFired(int id);
    bool InWindow(QObject* object) const;

    struct WaitState {
        QEventLoop* loop;
        const std::function<bool()>* stopped;
    };

    ScheduledEngine* m_engine = nullptr;
    QPointer<QWidget> m_window;
    QPointer<QWidget> m_stopButton;
    int m_depth = 0;
    bool m_flushScheduled = false;
    bool m_shutDown = false;
    std::deque<BeeRequest> m_posts;
    std::deque<std::function<void()>> m_calls;
    std::deque<int> m_due;
    std::map<int, std::unique_ptr<QTimer>> m_timers;
    WaitState* m_wait = nullptr;
};

}  // namespace tavimo
