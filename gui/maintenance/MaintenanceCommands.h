#pragma once

#include <functional>
#include <string>

namespace tavimo {

class AppState;
class MainWindow;
class Prompter;

// Receives the text of a finished bulk transfer (code page 1252, "\r\n" line ends) for a new
// report window of the bulk-transfer kind.
using BulkReportSink = std::function<void(const std::string& reportText)>;

// The main frame's dictionary maintenance commands: the dictionary editor, category setup, the
// status reset and the bulk transfer from the active text-list window.
void RunDictionaryEditor(MainWindow& frame, AppState& state, Prompter& prompter);
void RunCategorySetup(MainWindow& frame, AppState& state, Prompter& prompter);
void RunResetStatus(MainWindow& frame, AppState& state, Prompter& prompter);
// Does nothing unless the active window is a text list; the report goes to `report`.
void RunBulkTransfer(MainWindow& frame, AppState& state, Prompter& prompter,
                     const BulkReportSink& report);

}  // namespace tavimo
