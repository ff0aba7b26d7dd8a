#pragma once

#include <QAccessible>
#include <QLabel>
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

// A visible text as a screen reader should read it as a name: without its mnemonic marker,
// the shortcut a menu text names after a tab, and a closing colon.
inline QString AccessibleText(QString text) {
    text = text.left(text.indexOf(QLatin1Char('\t')));
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    text = text.simplified();
    if (text.endsWith(QLatin1Char(':'))) {
        text.chop(1);
    }
    return text.trimmed();
}

// Names every control under `root` that a label stands for (its buddy) after that label, as
// the screen reader would read it, unless it has a name of its own: a combo box would be
// read out by its current value, a line edit or a spin box by nothing.
inline void NameControlsAfterLabels(QWidget* root) {
    for (const QLabel* label : root->findChildren<QLabel*>()) {
        QWidget* buddy = label->buddy();
        if (buddy != nullptr && buddy->accessibleName().isEmpty()) {
            buddy->setAccessibleName(AccessibleText(label->text()));
        }
    }
}

// The string-table text `id` through the translation hook, its "%s" filled in order by `args`.
inline QString UiFormat(int id, std::initializer_list<std::string> args) {
    const std::vector<std::string> values(args);
    return FromCore(FormatText(ToCore(UiText(id)), values));
}

}  // namespace tavimo
