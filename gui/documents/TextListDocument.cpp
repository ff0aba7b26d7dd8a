/*
 * Reads and writes a text list's file and keeps the path, title and line end that go with it. Load
 * decodes the bytes to UTF-8 and remembers whether lines end in "\r\n"; Save encodes with that
 * same setting. Both return false with a ready message in `error` on failure, and then leave the
 * three members as they were.
 */
#include "documents/TextListDocument.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "app/AtomicFile.h"
#include "app/UiText.h"
#include "documents/TextListFile.h"
#include "strings/TextListStrings.h"

namespace tavimo {
namespace {

QString Message(int id, const QString& path) {
    return UiText(id).replace(QStringLiteral("%s"), QDir::toNativeSeparators(path));
}

}  // namespace

void TextListDocument::InitNew(const QString& proposedPath, const QString& title) {
    m_path = proposedPath;
    m_title = title;
    m_crlf = true;
}

bool TextListDocument::Load(const QString& path, QString& text, QString& error) {
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        error = Message(ids::kCannotReadFile, path);
        return false;
    }
    // Tested before readAll, so that an oversized file is not brought into memory; a file of
    // exactly kMaxFileBytes still opens.
    if (file.size() > kMaxFileBytes) {
        error = Message(ids::kTextListTooLarge, path);
        return false;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        error = Message(ids::kCannotReadFile, path);
        return false;
    }
    const TextListText decoded =
        DecodeTextList(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    m_crlf = decoded.crlf;
    m_path = QFileInfo(path).absoluteFilePath();
    m_title = QFileInfo(path).fileName();
    text = QString::fromUtf8(decoded.utf8.data(), static_cast<qsizetype>(decoded.utf8.size()));
    return true;
}

bool TextListDocument::Save(const QString& path, const QString& text, QString& error) {
    const std::string bytes = EncodeTextList(text.toStdString(), m_crlf);
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!WriteFileAtomically(std::filesystem::path(path.toStdString()), bytes)) {
        error = Message(ids::kCannotWriteFile, path);
        return false;
    }
    // A caller may pass m_path itself as `path`, as TextListView::save does; `path` then already
    // reads the absolute form on the next line, with the same file name.
    m_path = QFileInfo(path).absoluteFilePath();
    m_title = QFileInfo(path).fileName();
    return true;
}

bool TextListDocument::needsName() const {
    const QFileInfo info(m_path);
    return m_path.isEmpty() || !info.isFile() || !info.isWritable();
}

}  // namespace tavimo
