/*
 * Serialises the calls into a window's engine on the Qt event loop. m_depth counts the handlers
 * and waits in progress: while it is above zero, requests, calls and timer ids only queue up, and
 * Flush drains them once it is zero again. A wait runs a nested loop and links its stack-held
 * WaitState through m_wait, which the event filter reads to hold input back or to end the loop.
 * Shutdown clears the engine pointer and the queues and quits the current wait.
 */
#include "bee/WindowScheduler.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>
#include <algorithm>

namespace tavimo {

WindowScheduler::WindowScheduler(QObject* parent) : QObject(parent) {
    // Installed on the application so that it sees events before the window's child widgets do;
    // InWindow then narrows them to this window.
    qApp->installEventFilter(this);
}

WindowScheduler::~WindowScheduler() {
    qApp->removeEventFilter(this);
    Shutdown();
}

void WindowScheduler::SetWindow(QWidget* window, QWidget* stopButton, QWidget* typingBox) {
    m_window = window;
    m_stopButton = stopButton;
    m_typingBox = typingBox;
}

void WindowScheduler::Shutdown() {
    m_shutDown = true;
    m_engine = nullptr;
    m_posts.clear();
    m_calls.clear();
    m_due.clear();
    for (auto& [id, timer] : m_timers) {
        // Stopped but not destroyed: an engine handler started from TimerFired can lead here while
        // that same QTimer is still emitting timeout.
        timer->stop();
    }
    if (m_wait != nullptr) {
        m_wait->loop->quit();
    }
}

void WindowScheduler::Enter(const std::function<void()>& action) {
    ++m_depth;
    action();
    --m_depth;
}

void WindowScheduler::Run(std::function<void()> action) {
    if (m_shutDown) {
        return;
    }
    if (m_depth > 0) {
        m_calls.push_back(std::move(action));
        return;
    }
    // At depth zero the action has finished when Run returns, so a caller can read its result at
    // once.
    Enter(action);
    ScheduleFlush();
}

void WindowScheduler::ScheduleFlush() {
    if (m_flushScheduled || m_shutDown) {
        return;
    }
    m_flushScheduled = true;
    QMetaObject::invokeMethod(this, &WindowScheduler::Flush, Qt::QueuedConnection);
}

void WindowScheduler::Flush() {
    // Cleared before the work starts, so that anything handled below can schedule another flush.
    m_flushScheduled = false;
    // Inside a handler nothing else may run; the end of the handler flushes again.
    while (m_depth == 0 && m_engine != nullptr) {
        if (!m_posts.empty()) {
            // Copied and removed before handling, because the handler may post more or call
            // Shutdown, which clears the queue under a reference.
            const BeeRequest request = m_posts.front();
            m_posts.pop_front();
            Enter([&] { m_engine->Handle(request); });
        } else if (!m_calls.empty()) {
            const std::function<void()> call = std::move(m_calls.front());
            m_calls.pop_front();
            Enter(call);
        } else if (!m_due.empty()) {
            const int id = m_due.front();
            m_due.pop_front();
            Enter([&] { m_engine->TimerTick(id); });
        } else {
            break;
        }
    }
}

void WindowScheduler::Post(const BeeRequest& request) {
    if (m_shutDown) {
        return;
    }
    m_posts.push_back(request);
    // During a handler no flush is needed here: the Flush loop or the end of Run picks the request
    // up.
    if (m_depth == 0) {
        ScheduleFlush();
    }
}

bool WindowScheduler::StartTimer(int id, int ms) {
    if (m_shutDown) {
        return false;
    }
    // Also drops a tick of the previous run that is still queued, which would otherwise arrive as
    // an early tick of the new one.
    KillTimer(id);
    std::unique_ptr<QTimer>& timer = m_timers[id];
    if (!timer) {
        timer = std::make_unique<QTimer>();
        timer->setSingleShot(true);
        timer->setTimerType(Qt::PreciseTimer);
        connect(timer.get(), &QTimer::timeout, this, [this, id] { TimerFired(id); });
    }
    timer->start(std::max(ms, 0));
    return timer->isActive();
}

void WindowScheduler::KillTimer(int id) {
    const auto it = m_timers.find(id);
    if (it != m_timers.end()) {
        it->second->stop();
    }
    // Stopping the timer is not enough, since it may have fired during a handler and left its id
    // waiting here.
    m_due.erase(std::remove(m_due.begin(), m_due.end(), id), m_due.end());
}

void WindowScheduler::TimerFired(int id) {
    if (m_shutDown) {
        return;
    }
    m_due.push_back(id);
    // Requests posted before the tick are handled first.
    if (m_depth == 0) {
        Flush();
    }
}

bool WindowScheduler::Wait(int ms, const std::function<bool()>& stopped) {
    // Asked before the shutdown test, so a stop that has already happened is still reported as
    // true.
    if (stopped()) {
        return true;
    }
    if (m_shutDown) {
        return false;
    }
    return RunWait(std::max(ms, 0), nullptr, stopped);
}

// Returns true when the sound was cut short and false when it was heard to its end. The -1 means
// no time limit.
bool WindowScheduler::WaitForSound(const std::function<bool()>& heard) {
    if (m_shutDown) {
        return true;
    }
    // Any press on Stop ends a sound; a closing window does too.
    return RunWait(-1, heard, [this] { return m_shutDown || m_wait->stopPressed; });
}

bool WindowScheduler::RunWait(int ms, const std::function<bool()>& done,
                              const std::function<bool()>& stopped) {
    QEventLoop loop;
    QTimer end;
    end.setSingleShot(true);
    end.setTimerType(Qt::PreciseTimer);
    connect(&end, &QTimer::timeout, &loop, &QEventLoop::quit);
    QTimer poll;
    if (done) {
        connect(&poll, &QTimer::timeout, &loop, [&] {
            if (done()) {
                loop.quit();
            }
        });
    }
    WaitState state{&loop, &stopped};
    WaitState* outer = m_wait;
    m_wait = &state;
    // The engine is inside a handler for the whole wait, even when the caller did not come
    // through Enter (a benchmark or test driving the engine directly).
    ++m_depth;
    // A condition that is already met skips the loop. A wait of 0 ms still enters it and so lets
    // pending events through.
    if (!done || !done()) {
        if (ms >= 0) {
            end.start(ms);
        }
        if (done) {
            poll.start(5);
        }
        loop.exec();
    }
    --m_depth;
    // Must come before m_wait goes back to the outer wait: the test passed by WaitForSound reads
    // stopPressed through m_wait, which may be null afterwards.
    const bool wasStopped = stopped();
    m_wait = outer;
    if (m_depth == 0) {
        ScheduleFlush();
    }
    return wasStopped;
}

bool WindowScheduler::InWindow(QObject* object) const {
    auto* widget = qobject_cast<QWidget*>(object);
    return widget != nullptr && m_window != nullptr &&
           (widget == m_window || m_window->isAncestorOf(widget));
}

bool WindowScheduler::eventFilter(QObject* watched, QEvent* event) {
    if (m_shutDown || m_window == nullptr) {
        return false;
    }
    const QEvent::Type type = event->type();
    const bool onStop = m_stopButton != nullptr && watched == m_stopButton;
    if (onStop && type == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (m_engine != nullptr) {
            // Called directly and not queued, so the engine learns of the press even while it is
            // inside a handler.
            m_engine->StopClick();
        }
        if (m_wait != nullptr) {
            // Set before the test below, since the test used for sounds reads it.
            m_wait->stopPressed = true;
            if ((*m_wait->stopped)()) {
                m_wait->loop->quit();
            }
        }
        return false;
    }
    // Other events on Stop pass, so the release can complete its click.
    if (m_wait == nullptr || onStop || !InWindow(watched)) {
        return false;
    }
    return HeldBack(watched, event);
}

namespace {

bool IsEnter(const QKeyEvent& key) {
    return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}

// Keys that edit the text of a box, as opposed to commands (Enter, Escape, focus moves, function
// keys, shortcuts with Ctrl or Alt).
bool IsTyping(const QKeyEvent& key) {
    // Shift is not in the mask, so capitals count as typing.
    if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        return false;
    }
    const int k = key.key();
    if (IsEnter(key) || k == Qt::Key_Escape || k == Qt::Key_Tab || k == Qt::Key_Backtab) {
        return false;
    }
    return !(k >= Qt::Key_F1 && k <= Qt::Key_F35);
}

}  // namespace

bool WindowScheduler::HeldBack(QObject* watched, QEvent* event) {
    // A disabled box gets no keys: typing is then dropped like any other key.
    const bool toTypingBox =
        m_typingBox != nullptr && watched == m_typingBox && m_typingBox->isEnabled();
    switch (event->type()) {
        case QEvent::KeyPress: {
            const auto& key = *static_cast<QKeyEvent*>(event);
            if (IsEnter(key) && !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
                if (!key.isAutoRepeat()) {
                    HoldEnter();
                }
                // Auto-repeats are swallowed too, without being held.
                return true;
            }
            return !(toTypingBox && IsTyping(key));
        }
        case QEvent::ShortcutOverride:
        case QEvent::KeyRelease:
            return !(toTypingBox && IsTyping(*static_cast<QKeyEvent*>(event)));
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::Shortcut:
        case QEvent::Close:
            return true;
        default:
            return false;
    }
}

void WindowScheduler::HoldEnter() {
    if (m_enterHeld || !m_enterAction) {
        return;
    }
    m_enterHeld = true;
    // Inside a wait the engine is in a handler, so this runs after it, as a window call does.
    m_calls.push_back([this] {
        // Cleared before the action runs, so an Enter pressed during a wait inside that action can
        // be held in its turn.
        m_enterHeld = false;
        m_enterAction();
    });
}

}  // namespace tavimo
