#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QTimer>
#include <functional>
#include <vector>

namespace tavimo::test {

// Answers the modal windows a test opens: every message box is recorded and closed with its
// first button; any other modal window is handed to `onDialog` (which must close it), or
// accepted when there is none. Polls,
// because a modal window runs its own event loop.
class ModalDriver : public QObject {
  public:
    explicit ModalDriver(std::function<void(QWidget*)> onDialog = {})
        : m_onDialog(std::move(onDialog)) {
        connect(&m_timer, &QTimer::timeout, this, [this] { poll(); });
        m_timer.start(10);
    }

    struct Message {
        QString title, text;
        QString details;  // the box's informative text, below its text
    };
    std::vector<Message> messages;
    // The button a message box that has it is closed with, in place of its first.
    QMessageBox::StandardButton answer = QMessageBox::NoButton;

  private:
    void poll() {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || modal == m_handling) {
            return;
        }
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            messages.push_back({box->windowTitle(), box->text(), box->informativeText()});
            m_handling = box;
            QAbstractButton* chosen = box->button(answer);
            if (chosen == nullptr) {
                chosen = box->buttons().first();
            }
            QMetaObject::invokeMethod(
                box, [chosen] { chosen->click(); }, Qt::QueuedConnection);
            return;
        }
        m_handling = modal;
        QWidget* target = modal;
        QMetaObject::invokeMethod(
            this,
            [this, target] {
                if (m_onDialog) {
                    m_onDialog(target);
                } else if (auto* dialog = qobject_cast<QDialog*>(target)) {
                    dialog->accept();
                }
            },
            Qt::QueuedConnection);
    }

    std::function<void(QWidget*)> m_onDialog;
    QWidget* m_handling = nullptr;
    QTimer m_timer;
};

}  // namespace tavimo::test
