#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <cstdio>

namespace tavimo {

// For measuring start-up (bench/StartupBench.cpp, with TAVIMO_QUIT_WHEN_IDLE set): once `window`
// has been painted and the events waiting behind its first paint are handled, prints
// "idle WIDTHxHEIGHT" (the window's size) on standard output and ends the event loop, so the
// program exits as File -> Exit ends it.
// Header only, so that the benchmark's bare window uses the same rule without the program.
class IdleReport final : public QObject {
  public:
    explicit IdleReport(QWidget& window) { window.installEventFilter(this); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !m_painted) {
            m_painted = true;
            QTimer::singleShot(0, this, [size = static_cast<QWidget*>(watched)->size()] {
                std::printf("idle %dx%d\n", size.width(), size.height());
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    bool m_painted = false;
};

}  // namespace tavimo
