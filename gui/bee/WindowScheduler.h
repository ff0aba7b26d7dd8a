#pragma once

#include <QObject>
#include <QPointer>
#include <deque>
#include <functional>
#include <map>
#include <memory>

#include "bee/BeeScheduler.h"
#include "sound/WaveOutput.h"

class QEventLoop;
class QTimer;
class QWidget;

namespace tavimo {

// The scheduler of a window's engine (the bee's, browse's and the dictionary editor's) over the
// Qt event loop of the window, and the wait of the window's sounds.
//
// Every call into the engine goes through this object, which keeps the engine from being
// entered again while it runs: posted requests, timer ticks and the window's own calls (button
// clicks, time-up) that arrive while the engine is inside a handler (in a wait, a sound, or a
// message box it shows) are held and handled after that handler has returned, posted requests
// first, then the window's calls, then the timer ticks, in the order they came.
//
// A wait, and the playing of a sound, run a nested event loop: the window keeps painting and
// answering the accessibility bridge, and the sound system keeps being fed, while the user's
// input to the window is held back, as a program blocked in a sound would hold it:
// - a left press on the Stop button is noticed before normal handling (the engine's StopClick),
//   inside a wait and outside, and ends a wait or a sound at once;
// - typing reaches the answer box at once while the box is open, as keys typed ahead of a
//   blocking sound reach it when the sound ends;
// - the first Enter is kept and handled once the engine's current handler has returned, and
//   further presses meanwhile are dropped, so that presses made during a sound never arrive as
//   a burst (two Enters in a row cancel a mark on its way);
// - every other key, click, wheel turn, shortcut and close is dropped.
class WindowScheduler final : public QObject, public BeeScheduler, public SoundWait {
    Q_OBJECT
  public:
    explicit WindowScheduler(QObject* parent = nullptr);
    ~WindowScheduler() override;

    void SetEngine(ScheduledEngine* engine) { m_engine = engine; }
    // The window whose input a wait holds back, its Stop button (or null) and the box that typing
    // still reaches while it is enabled (or null).
    void SetWindow(QWidget* window, QWidget* stopButton, QWidget* typingBox = nullptr);
    // What the Enter key does in the window (one press kept during a wait).
    void SetEnterAction(std::function<void()> action) { m_enterAction = std::move(action); }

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
    // SoundWait: a press on Stop cuts the sound short.
    bool WaitForSound(const std::function<bool()>& heard) override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Enter(const std::function<void()>& action);
    // The nested loop of a wait: until `ms` have passed (none when negative), `done` answers
    // true (polled), or a press on Stop makes `stopped` answer true (it may read the wait's
    // stopPressed). Returns `stopped()`.
    bool RunWait(int ms, const std::function<bool()>& done, const std::function<bool()>& stopped);
    bool HeldBack(QObject* watched, QEvent* event);
    void HoldEnter();
    void ScheduleFlush();
    void Flush();
    void TimerFired(int id);
    bool InWindow(QObject* object) const;

    struct WaitState {
        QEventLoop* loop;
        const std::function<bool()>* stopped;
        bool stopPressed = false;
    };

    ScheduledEngine* m_engine = nullptr;
    QPointer<QWidget> m_window;
    QPointer<QWidget> m_stopButton;
    QPointer<QWidget> m_typingBox;
    std::function<void()> m_enterAction;
    bool m_enterHeld = false;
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
