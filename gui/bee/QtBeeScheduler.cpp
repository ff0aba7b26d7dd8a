/*
 * Serialises work for one engine around m_depth, which is above zero while a handler runs. Run,
 * Post and TimerFired queue their work at such times, and Flush drains the three queues once the
 * depth is back at zero. Wait raises the depth around its nested event loop, so whatever arrives
 * meanwhile stays queued. An application-wide event filter picks out the Stop press and swallows
 * other input during a wait; it passes everything through until SetWindow has been given a window.
 */
#include "bee/QtBeeScheduler.h"

#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>
#include <algorithm>

namespace tavimo {

QtBeeScheduler::QtBeeScheduler(QObject* parent) : QObject(parent) {
    qApp->installEventFilter(this);
}

QtBeeScheduler::~QtBeeScheduler() {
    qApp->removeEventFilter(this);
    Shutdown();
}

void QtBeeScheduler::SetWindow(QWidget* window, QWidget* stopButton) {
    m_window = window;
    m_stopButton = stopButton;
}

// Timers are stopped rather than destroyed, so a call made from inside a timeout does not delete
// the timer that is firing. Quitting the loop lets a pending Wait return early.
void QtBeeScheduler::Shutdown() {
    m_shutDown = true;
    m_engine = nullptr;
    m_posts.clear();
    m_calls.clear();
    m_due.clear();
    for (auto& [id, timer] : m_timers) {
        timer->stop();
    }
    if (m_wait != nullptr) {
        m_wait->loop->quit();
    }
}

void QtBeeScheduler::Enter(const std::function<void()>& action) {
    ++m_depth;
    action();
    --m_depth;
}

void QtBeeScheduler::Run(std::function<void()> action) {
    if (m_shutDown) {
        return;
    }
    if (m_depth > 0) {
        m_calls.push_back(std::move(action));
        return;
    }
    Enter(action);
    // Post does not schedule a flush while the depth is above zero, so anything the action posted
    // is picked up here.
    ScheduleFlush();
}

void QtBeeScheduler::ScheduleFlush() {
    if (m_flushScheduled || m_shutDown) {
        return;
    }
    m_flushScheduled = true;
    QMetaObject::invokeMethod(this, &QtBeeScheduler::Flush, Qt::QueuedConnection);
}

void QtBeeScheduler::Flush() {
    // A flush delivered during a Wait clears the flag but drains nothing, which is why Run and
    // Wait schedule another when they finish.
    m_flushScheduled = false;
    // Inside a handler nothing else may run; the end of the handler flushes again.
    while (m_depth == 0 && m_engine != nullptr) {
        if (!m_posts.empty()) {
            // Copied and popped before the call, because the handler may post more requests or
            // shut the scheduler down, which empties the queue.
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

void QtBeeScheduler::Post(const BeeRequest& request) {
    if (m_shutDown) {
        return;
    }
    m_posts.push_back(request);
    if (m_depth == 0) {
        ScheduleFlush();
    }
}

bool QtBeeScheduler::StartTimer(int id, int ms) {
    if (m_shutDown) {
        return false;
    }
    // Also discards a tick of this id that is still queued, so a restarted timer cannot deliver
    // the tick of its previous run.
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

void QtBeeScheduler::KillTimer(int id) {
    const auto it = m_timers.find(id);
    if (it != m_timers.end()) {
        it->second->stop();
    }
    m_due.erase(std::remove(m_due.begin(), m_due.end(), id), m_due.end());
}

void QtBeeScheduler::TimerFired(int id) {
    if (m_shutDown) {
        return;
    }
    m_due.push_back(id);
    // Requests posted before the tick are handled first.
    if (m_depth == 0) {
        Flush();
    }
}

bool QtBeeScheduler::Wait(int ms, const std::function<bool()>& stopped) {
    if (stopped()) {
        return true;
    }
    if (m_shutDown) {
        return false;
    }
    QEventLoop loop;
    QTimer end;
    end.setSingleShot(true);
    end.setTimerType(Qt::PreciseTimer);
    connect(&end, &QTimer::timeout, &loop, &QEventLoop::quit);
    WaitState state{&loop, &stopped};
    WaitState* outer = m_wait;
    m_wait = &state;
    // The engine is inside a handler for the whole wait, even when the caller did not come
    // through Enter (a benchmark or test driving the engine directly).
    ++m_depth;
    end.start(std::max(ms, 0));
    loop.exec();
    --m_depth;
    m_wait = outer;
    const bool wasStopped = stopped();
    if (m_depth == 0) {
        ScheduleFlush();
    }
    return wasStopped;
}

// Qt's isAncestorOf is false across window boundaries, so a separate dialog owned by the window
// still gets its input during a wait.
bool QtBeeScheduler::InWindow(QObject* object) const {
    auto* widget = qobject_cast<QWidget*>(object);
    return widget != nullptr && m_window != nullptr &&
           (widget == m_window || m_window->isAncestorOf(widget));
}

bool QtBeeScheduler::eventFilter(QObject* watched, QEvent* event) {
    if (m_shutDown || m_window == nullptr) {
        return false;
    }
    const QEvent::Type type = event->type();
    const bool onStop = m_stopButton != nullptr && watched == m_stopButton;
    if (onStop && type == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (m_engine != nullptr) {
            // Called straight away even when a handler is running, so that the stopped() test
            // below can already see the click.
            m_engine->StopClick();
        }
        if (m_wait != nullptr && (*m_wait->stopped)()) {
            m_wait->loop->quit();
        }
        // The press is passed on, so the button still handles it normally.
        return false;
    }
    if (m_wait == nullptr || onStop || !InWindow(watched)) {
        return false;
    }
    switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Wheel:
        case QEvent::Shortcut:
        case QEvent::Close:
            return true;
        default:
            return false;
    }
}

}  // namespace tavimo
