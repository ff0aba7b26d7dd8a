#pragma once

#include <QLayout>
#include <QWidget>
#include <vector>

namespace tavimo {

// The controls of `layout` that Tab reaches, in the layout's reading order (its items in turn,
// a nested layout's or a container's controls where it stands).
inline void CollectTabStops(const QLayout* layout, std::vector<QWidget*>& stops) {
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (const QLayout* nested = item->layout()) {
            CollectTabStops(nested, stops);
        } else if (QWidget* w = item->widget()) {
            if (w->layout() != nullptr) {
                CollectTabStops(w->layout(), stops);
            }
            if (w->focusPolicy() & Qt::TabFocus) {
                stops.push_back(w);
            }
        }
    }
}

// Sets the Tab order of `window` to the reading order of its layout, so that the keyboard
// moves through the controls as the eye reads them rather than in the order they were made.
inline void SetTabOrderFromLayout(QWidget* window) {
    if (window->layout() == nullptr) {
        return;
    }
    std::vector<QWidget*> stops;
    CollectTabStops(window->layout(), stops);
    for (std::size_t i = 1; i < stops.size(); ++i) {
        QWidget::setTabOrder(stops[i - 1], stops[i]);
    }
}

}  // namespace tavimo
