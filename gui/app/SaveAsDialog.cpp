/*
 * Sets up and runs a modal Save As dialog and returns the path picked; it writes no file.
 */
#include "app/SaveAsDialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

#include "app/UiText.h"
#include "strings/ShellStrings.h"
#include "strings/TextListStrings.h"

namespace tavimo {

QString AskSaveAsPath(QWidget* parent, const QString& proposedPath, const QString& filesFilter) {
    QFileDialog dialog(parent, UiText(ids::kSaveAsTitle));
    dialog.setObjectName(QStringLiteral("saveAsDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters({filesFilter, UiText(ids::kAllFilesFilter)});
    dialog.setDefaultSuffix(QStringLiteral("txt"));
    if (!proposedPath.isEmpty()) {
        const QFileInfo proposed(proposedPath);
        // Made before setDirectory, so that the dialog has an existing folder to open in; mkpath
        // also makes missing parent folders.
        QDir().mkpath(proposed.absolutePath());
        dialog.setDirectory(proposed.absolutePath());
        dialog.selectFile(proposed.fileName());
    }
    // An empty selection is treated like a cancel, so constFirst below has an element to return.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().constFirst();
}

}  // namespace tavimo
