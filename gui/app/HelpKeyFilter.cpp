/*
 * Catches F1 key presses ahead of the widgets they are meant for and opens help for a widget
 * chosen from the modifiers, the focus and the active windows.
 */
#include "app/HelpKeyFilter.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QWidget>

#include "app/HelpWindow.h"

namespace tavimo {

bool HelpKeyFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_F1 && !key->isAutoRepeat()) {
            QWidget* target = nullptr;
            // The modifiers must be Shift alone; Ctrl+Shift+F1, for instance, goes by the focus
            // like plain F1.
            if (key->modifiers() == Qt::ShiftModifier) {
                target = QApplication::widgetAt(QCursor::pos());
            }
            if (target == nullptr) {
                target = QApplication::focusWidget();
            }
            if (target == nullptr) {
                target = QApplication::activeModalWidget();
            }
            if (target == nullptr) {
                target = QApplication::activeWindow();
            }
            ShowHelpFor(target);
            // Consumes the key so that no widget handles it too; an auto-repeated F1 is passed on
            // instead.
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace tavimo
