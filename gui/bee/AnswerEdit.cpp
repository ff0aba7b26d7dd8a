/*
 * Puts each key press before the time limit, which decides whether the line edit sees it; enabling
 * the box and testing a key read the same clock, so the two times can be compared.
 */
#include "bee/AnswerEdit.h"

#include <QKeyEvent>

namespace tavimo {

AnswerEdit::AnswerEdit(Clock& clock, QWidget* parent) : QLineEdit(parent), m_clock(clock) {}

void AnswerEdit::Open(int limitMs) {
    m_limit.SetLimit(limitMs);
    Unlock();
}

void AnswerEdit::Unlock() {
    setEnabled(true);
    m_limit.Enabled(m_clock.TickCount());
}

void AnswerEdit::Lock() {
    setEnabled(false);
}

void AnswerEdit::keyPressEvent(QKeyEvent* event) {
    // Modifiers alone and focus moves are not typing.
    switch (event->key()) {
        // These keys bypass the limit, so a late Tab still moves the focus without counting as the
        // late key.
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Alt:
        case Qt::Key_Meta:
        case Qt::Key_AltGr:
        case Qt::Key_CapsLock:
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            QLineEdit::keyPressEvent(event);
            return;
        default:
            break;
    }
    switch (m_limit.Press(m_clock.TickCount())) {
        case AnswerTimeLimit::Key::Accept:
            QLineEdit::keyPressEvent(event);
            return;
        case AnswerTimeLimit::Key::TimeUp:
            // The key never reaches QLineEdit, so the text stays as it was.
            event->accept();
            emit timeUp();
            return;
        case AnswerTimeLimit::Key::Drop:
            event->accept();
            return;
    }
}

}  // namespace tavimo
