#pragma once

#include <QBasicTimer>
#include <QDialog>

class QLabel;

namespace tavimo {

// A one-line notice that closes itself after a given time, or with OK. A text of fewer than
// two characters shows "Warning!" and stays until OK.
class TimedNoticeDialog : public QDialog {
    Q_OBJECT
  public:
    TimedNoticeDialog(const QString& text, int milliseconds, QWidget* parent = nullptr);

    int exec() override;
    bool timerRunning() const { return m_timer.isActive(); }

  protected:
    void timerEvent(QTimerEvent* event) override;
    void done(int result) override;

  private:
    QString m_text;
    int m_milliseconds;
    QLabel* m_label = nullptr;
    QBasicTimer m_timer;
};

}  // namespace tavimo
