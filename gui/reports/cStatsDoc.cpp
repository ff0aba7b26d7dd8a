/*
 * Writes a report's text to disk as an encoded text list and takes the document's path and title
 * from the file name only once the write has been committed.
 */
#include "reports/cStatsDoc.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include "app/UiText.h"
#include "documents/TextListFile.h"
#include "strings/TextListStrings.h"

namespace tavimo {

bool cStatsDoc::Save(const QString& path, const QString& text, QString& error) {
    const std::string bytes = EncodeTextList(text.toStdString(), true);
    QDir().mkpath(QFileInfo(path).absolutePath());
    // QSaveFile writes to a temporary file and replaces the target at commit, so a failed save
    // leaves an earlier report as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
            static_cast<qint64>(bytes.size()) ||
        !file.commit()) {
        error = UiText(ids::kCannotWriteFile)
                    .replace(QStringLiteral("%s"), QDir::toNativeSeparators(path));
        return false;
    }
    m_path = QFileInfo(path).absoluteFilePath();
    // Only the last suffix goes: "week.1.txt" gives "week.1".
    m_title = QFileInfo(path).completeBaseName();
    return true;
}

}  // namespace tavimo
