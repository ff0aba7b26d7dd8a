#pragma once

namespace tavimo {

class AppState;
class MainWindow;
class Prompter;

// The main frame's "&Browse..." command: runs the browse dialog with the program's poor-device
// notice count passed in and taken back, then saves the record (which holds browseWord). Save to
// Pad appends to the scrap pad window's page 1 while that window is open.
void RunBrowse(MainWindow& frame, AppState& state, Prompter& prompter);

}  // namespace tavimo
