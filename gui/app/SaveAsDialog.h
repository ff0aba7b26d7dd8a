#pragma once

#include <QString>

class QWidget;

namespace tavimo {

// The Save As file dialog of a document window: filters `filesFilter` and "All Files", ".txt"
// added to a name without a suffix, and `proposedPath` (when not empty) offered in its folder,
// which is made if it is missing. Returns the chosen path, or an empty one when cancelled.
QString AskSaveAsPath(QWidget* parent, const QString& proposedPath, const QString& filesFilter);

}  // namespace tavimo
