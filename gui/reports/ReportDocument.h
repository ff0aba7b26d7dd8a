#pragma once

#include <QString>

namespace tavimo {

// The kinds of report window: 1..4 the last dictionary or text list (words only or with the
// answers), 5 the dictionary report, 6 the user's dictionary status, 7 the current user's
// history, 8 one slot's history (All History Reports); 9 and 10 build nothing, any other kind
// closes its window.
namespace report_kind {
inline constexpr int kLastDictList = 1;
inline constexpr int kLastDictListAttempts = 2;
inline constexpr int kLastTextList = 3;
inline constexpr int kLastTextListAttempts = 4;
inline constexpr int kDictionary = 5;
inline constexpr int kStatus = 6;
inline constexpr int kHistory = 7;
inline constexpr int kHistoryOfSlot = 8;
// A window whose text another part of the program writes (bulk transfer, trouble words).
inline constexpr int kGivenText = 9;
}  // namespace report_kind

// The document of a report window: its kind, its title ("Stats" and a running number) and the
// file in the stats folder that Save writes without asking. The text is the view's, written
// raw (code page 1252, "\r\n" line ends, no header).
class ReportDocument {
  public:
    void Init(const QString& title, const QString& path) {
        m_title = title;
        m_path = path;
    }
    int kind() const { return m_kind; }
    void setKind(int kind) { m_kind = kind; }
    const QString& title() const { return m_title; }
    const QString& path() const { return m_path; }

    // Writes `text` to `path` (creating its folder) through a temporary file renamed over the
    // old one; on success the document belongs to `path`. False with the message in `error`.
    bool Save(const QString& path, const QString& text, QString& error);

  private:
    int m_kind = 0;
    QString m_title;
    QString m_path;
};

}  // namespace tavimo
