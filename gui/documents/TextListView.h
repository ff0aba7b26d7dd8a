#pragma once

#include <QPlainTextEdit>

#include "app/DocumentView.h"
#include "documents/TextListDocument.h"
#include "lists/TextList.h"

class QPrinter;

namespace tavimo {

class AppState;
class ProgramPrinter;
class Prompter;

// A text-list window's view: a plain-text editor whose long lines wrap at the window's edge
// (no horizontal scroll bar). The title carries the modified marker; closing a changed list
// asks whether to save it. "Make list from active text window" takes the selection, or the
// text from the caret's line on.
class TextListView : public QPlainTextEdit, public DocumentView {
    Q_OBJECT
  public:
    // `printer` is the program's printer, which Print Setup sets up; null prints on a default one.
    TextListView(AppState& state, Prompter& prompter, ProgramPrinter* printer,
                 QWidget* parent = nullptr);

    // A new, empty list titled `title` whose first Save proposes `proposedPath`.
    void newList(const QString& proposedPath, const QString& title);
    // Reads `path` into the view; false (after its message) when the file cannot be read.
    // A large file is read in steps with a progress window, so the program keeps answering.
    bool openFile(const QString& path);

    TextListDocument& doc() { return m_doc; }
    const TextListDocument& doc() const { return m_doc; }
    // The program's settings file, which transferring the words to the dictionary reads.
    const QString& settingsFilePath() const { return m_settingsFile; }
    // The text, selection and caret as list making takes them (code page 1252 bytes with the
    // file's line ends, offsets in those bytes).
    TextWindowContent content() const;

    QWidget* widget() override { return this; }
    DocKind kind() const override { return DocKind::TextList; }
    bool save() override;
    bool saveAs() override;
    void print(QPrinter& printer) override;
    void printPreview() override;
    QString plainText() const override;
    QString sentFile() const override;
    // Make list from active text window, and the Edit menu's Clear (the selection only).
    bool runCommand(int command) override;
    std::optional<bool> commandEnabled(int command) const override;
    // Makes the current user's text-file list from the selection, or from the caret's line on,
    // and sets TextListReady / PadListReady; MakeTextList's result. Nothing is shown.
    int makeBeeList();

  signals:
    // A Save or Save As wrote the list to `path`.
    void saved(const QString& path);

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void setListText(const QString& text);
    void updateTitle();
    void showError(const QString& text);

    AppState& m_state;
    Prompter& m_prompter;
    ProgramPrinter* m_printer;
    TextListDocument m_doc;
    QString m_settingsFile;
};

}  // namespace tavimo
