#pragma once

#include <QLabel>

namespace tavimo {

// The labels the import wizard's pages are made of: a wrapped text of the string table, and a
// sunken box that shows a value (its object name the control id `id`).
QLabel* WrappedLabel(int text, QWidget* parent);
QLabel* ValueLabel(int id, QWidget* parent);

}  // namespace tavimo
