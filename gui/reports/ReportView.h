#pragma once

#include <QPlainTextEdit>
#include <string>

#include "app/DocumentView.h"
#include "reports/ReportDocument.h"

class QPrinter;

namespace tavimo {

class AppState;
class Clock;
class ProgramPrinter;
class Prompter;

// A report window's view: the report's text in a fixed-pitch font, built once from the files
// on disk right after the window is put in place (the build is posted when the kind is set, so
// the window is complete first), with the wait cursor and no redrawing while it is built. The
// text can be edited, saved, printed; closing never asks.
class ReportView : public QPlainTextEdit, public DocumentView {
    Q_OBJECT
  public:
    ReportView(AppState& state, Prompter& prompter, Clock& clock, ProgramPrinter* printer,
               QWidget* parent = nullptr);

    ReportDocument& doc() { return m_doc; }
    // Sets the kind to build and, for kind 8, the slot whose history it shows, and posts the
    // build.
    void setKind(int kind, int historySlot = 0);
    // Builds the report of the document's kind now (the posted build calls it once).
    void build();
    // Shows `text` (code page 1252, "\r\n" line ends) as the report, instead of building one.
    void showText(const std::string& text);
    bool built() const { return m_built; }

    QWidget* widget() override { return this; }
    DocKind kind() const override { return DocKind::Report; }
    bool save() override;
    bool saveAs() override;
    void print(QPrinter& printer) override;
    void printPreview() override;
    QString plainText() const override;
    void clearModified() override;
    // The Edit menu's Clear removes the selection only.
    bool runCommand(int command) override;
    std::optional<bool> commandEnabled(int command) const override;

    // The hidden message's title and text, rebuilt from its scrambled form.
    static QString HiddenMessage();
    // The font of the report windows.
    static QFont WindowFont();
    // Loads what the first report window of a run would otherwise load as it opens (the
    // font's files, the metrics and pictures of its characters, the first drawing of a window
    // with its title bar and scroll bars): an 800 x 500 window of the same kind, made hidden
    // in `area` (the window area's viewport), drawn off screen once and deleted. For a moment
    // when the program is idle.
    static void WarmUp(QWidget* area);

  signals:
    // The report text is in the window.
    void reportBuilt();

  protected:
    void keyReleaseEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void showError(const QString& text);
    // Puts the report's text (code page 1252) into the view, unmodified.
    void setReportText(const std::string& text);
    // Shows or hides the scroll bars for the text now, instead of after the next paint.
    void placeScrollBars();

    AppState& m_state;
    Prompter& m_prompter;
    Clock& m_clock;
    ProgramPrinter* m_printer;
    ReportDocument m_doc;
    int m_historySlot = 0;
    bool m_built = false;
};

}  // namespace tavimo
