#pragma once

#include <QString>

namespace tavimo {

// The document of a text-list window: the file it belongs to and the line end it is written
// with. The text itself is the view's. Files are read and written as raw code page 1252 bytes
// with nothing added before or after.
class TextListDocument {
  public:
    // Largest file opened as a text list.
    static constexpr qint64 kMaxFileBytes = 64 * 1024 * 1024;

    // A new list: its title ("Text List - Untitled") and the file its first Save proposes.
    void InitNew(const QString& proposedPath, const QString& title);
    // Reads `path`; the text for the view (UTF-8 lines joined by '\n'), or false with the
    // message to show in `error`.
    bool Load(const QString& path, QString& text, QString& error);
    // Writes `text` to `path` through a temporary file renamed over the old one; false with the
    // message in `error`. On success the document belongs to `path`.
    bool Save(const QString& path, const QString& text, QString& error);

    const QString& path() const { return m_path; }
    const QString& title() const { return m_title; }
    bool crlf() const { return m_crlf; }
    // True when Save must ask for a name: the file does not exist yet or cannot be written.
    bool needsName() const;

  private:
    QString m_path;
    QString m_title;
    bool m_crlf = true;
};

}  // namespace tavimo
