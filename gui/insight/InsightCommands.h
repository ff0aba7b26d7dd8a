#pragma once

namespace tavimo {

class AppState;
class MainWindow;
class DocumentTemplates;
class Prompter;

// The Reports menu's learning-insight commands over the answer log: "Trouble words" (a report
// window), "Progress" (a progress window for the current learner) and "Make list from trouble
// words" (the learner's text list, ready for a text-file bee).
void InstallInsightCommands(MainWindow& frame, AppState& state, Prompter& prompter,
                            DocumentTemplates& templates);

}  // namespace tavimo
