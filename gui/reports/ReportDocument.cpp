/*
 * Encodes a report's text and writes it to disk, taking over the new path and title only once the
 * write has succeeded, so a failed save leaves the document as it was.
 */
#include "reports/ReportDocument.h"

#include <QDir>
#include <QFileInfo>

#include "app/AtomicFile.h"
#include "app/UiText.h"
#include "documents/TextListFile.h"
#include "strings/TextListStrings.h"

namespace tavimo {

bool ReportDocument::Save(const QString& path, const QString& text, QString& error) {
    const std::string bytes = EncodeTextList(text.toStdString(), true);
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!WriteFileAtomically(std::filesystem::path(path.toStdString()), bytes)) {
        error = UiText(ids::kCannotWriteFile)
                    .replace(QStringLiteral("%s"), QDir::toNativeSeparators(path));
        return false;
    }
    m_path = QFileInfo(path).absoluteFilePath();
    // Only the last suffix is dropped: "stats.2.txt" gives "stats.2".
    m_title = QFileInfo(path).completeBaseName();
    return true;
}

}  // namespace tavimo
