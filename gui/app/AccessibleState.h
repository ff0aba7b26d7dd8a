#pragma once

#include <QAccessible>
#include <QString>
#include <QWidget>
#include <initializer_list>
#include <string>
#include <vector>

#include "app/UiText.h"

namespace tavimo {

// Gives a drawn widget's state to a screen reader: the accessible description becomes `text`,
// and when it changed the reader is told, so that it announces the new state.
inline void DescribeState(QWidget* widget, const QString& text) {
    if (text == widget->accessibleDescription()) {
        return;
    }
    widget->setAccessibleDescription(text);
    QAccessibleEvent event(widget, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

// The string-table text `id` through the translation hook, its "%s" filled in order by `args`.
inline QString UiFormat(int id, std::initializer_list<std::string> args) {
    const std::vector<std::string> values(args);
    return FromCore(FormatText(ToCore(UiText(id)), values));
}

}  // namespace tavimo
