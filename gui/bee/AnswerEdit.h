#pragma once

#include <QLineEdit>

#include "bee/AnswerTimeLimit.h"
#include "platform/Clock.h"

namespace tavimo {

// The answer box of the bee: typing is let through only while less than its time limit has
// passed since it was last enabled; the first key after that is dropped and reported once
// through timeUp().
class AnswerEdit : public QLineEdit {
    Q_OBJECT
  public:
    explicit AnswerEdit(Clock& clock, QWidget* parent = nullptr);

    // Gives the box its limit and enables it; the limit counts from now.
    void Open(int limitMs);
    // Enables the box; its limit counts from now.
    void Unlock();
    void Lock();
    int limit() const { return m_limit.limit(); }

  signals:
    void timeUp();

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    Clock& m_clock;
    AnswerTimeLimit m_limit;
};

}  // namespace tavimo
