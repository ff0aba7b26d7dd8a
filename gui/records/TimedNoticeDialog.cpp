/*
 * Shows a notice and accepts it when a timer runs out or OK is pressed. The timer starts in
 * exec(), so the time counts from the opening and not from construction; a dialog opened with
 * show() gets no timer.
 */
#include "records/TimedNoticeDialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QTimerEvent>
#include <QVBoxLayout>

#include "app/ControlIds.h"
#include "app/UiText.h"
#include "strings/AppStrings.h"
#include "strings/ShellStrings.h"

namespace tavimo {

TimedNoticeDialog::TimedNoticeDialog(const QString& text, int milliseconds, QWidget* parent)
    : QDialog(parent), m_text(text), m_milliseconds(milliseconds) {
    setObjectName(ctl::Name(ctl::working::kDialog));
    setWindowTitle(UiText(ids::kWorkingTitle));
    auto* layout = new QVBoxLayout(this);
    m_label = new QLabel(UiText(ids::kWarning), this);
    m_label->setObjectName(ctl::Name(ctl::working::kText));
    m_label->setWordWrap(true);
    m_label->setMinimumWidth(280);
    layout->addWidget(m_label);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);
    if (m_text.size() >= 2) {
        m_label->setText(m_text);
    }
}

int TimedNoticeDialog::exec() {
    if (m_text.size() >= 2) {
        // A negative time counts as 0, which closes the notice as soon as the event loop handles
        // the timer.
        m_timer.start(std::max(m_milliseconds, 0), this);
    }
    return QDialog::exec();
}

void TimedNoticeDialog::timerEvent(QTimerEvent* event) {
    if (event->timerId() == m_timer.timerId()) {
        accept();
        return;
    }
    QDialog::timerEvent(event);
}

void TimedNoticeDialog::done(int result) {
    // OK, Escape and the timer's accept() all end here, so the timer cannot fire again after
    // closing.
    m_timer.stop();
    QDialog::done(result);
}

}  // namespace tavimo
