#pragma once

#include <string>

namespace tavimo {

class AppState;
class MainWindow;
class Clock;
class DocumentTemplates;
class Prompter;
class ReportView;

// Gives the text-list and report templates their window makers, and the main frame its
// commands for them: Make list from the active text window and the Reports menu. New lists are
// numbered per run ("Text List1.txt" in mydata/beefiles), reports from 1 again whenever no
// report window is open ("Stats1.txt" in mydata/stats folder). The frame, state, prompter,
// templates and clock must outlive the frame's windows.
void InstallDocumentCommands(MainWindow& frame, AppState& state, Prompter& prompter,
                             DocumentTemplates& templates, Clock& clock);

// Opens a report window of `kind` (see report_kind; `slot` is the learner of kind 8) through
// the report template; null when the template has no maker.
ReportView* OpenReport(MainWindow& frame, DocumentTemplates& templates, int kind, int slot = 0);
// Opens a report window that shows `text` (code page 1252), as the bulk transfer's report.
ReportView* OpenReportText(MainWindow& frame, DocumentTemplates& templates,
                           const std::string& text);

}  // namespace tavimo
