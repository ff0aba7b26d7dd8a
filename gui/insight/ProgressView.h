#pragma once

#include <QWidget>

#include "app/DocumentView.h"

class QPrinter;

namespace tavimo {

class AppState;
class ProgressPanel;
class ProgramPrinter;
class Prompter;

// A learner's progress window: the charts of the answer log in a document window beside the
// reports. Save and Save As export the figures as CSV; printing puts the charts on a page.
class ProgressView : public QWidget, public DocumentView {
    Q_OBJECT
  public:
    ProgressView(AppState& state, Prompter& prompter, ProgramPrinter* printer,
                 QWidget* parent = nullptr);

    // Reads learner `slot`'s progress; false when the answer log cannot be read.
    bool load(int slot);
    ProgressPanel* charts() const { return m_charts; }

    QWidget* widget() override { return this; }
    DocKind kind() const override { return DocKind::Report; }
    bool save() override;
    bool saveAs() override;
    void print(QPrinter& printer) override;
    void printPreview() override;
    // The progress as CSV, one line per pass.
    QString plainText() const override;

  private:
    bool writeCsv(const QString& path);

    AppState& m_state;
    Prompter& m_prompter;
    ProgramPrinter* m_printer = nullptr;
    ProgressPanel* m_charts = nullptr;
    QString m_path;
};

}  // namespace tavimo
