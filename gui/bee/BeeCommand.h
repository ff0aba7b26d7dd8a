#pragma once

namespace tavimo {

class AppState;
class MainWindow;
class Prompter;

// The main frame's spelling bee commands (dictionary mode, and text mode over the current
// user's text list): runs the bee window with the program's poor-device notice count passed in
// and taken back, then saves the record and, after a dictionary bee whose save succeeded,
// re-synchronises the dialog bar's list boxes.
void RunSpellingBee(MainWindow& frame, AppState& state, Prompter& prompter, bool textMode);

}  // namespace tavimo
