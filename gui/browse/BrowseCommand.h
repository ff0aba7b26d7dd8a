#pragma once

#include <functional>
#include <string>

namespace tavimo {

class AppState;
class CMainFrame;
class Prompter;

// The main frame's "&Browse..." command: runs the browse dialog with the program's poor-device
// notice count passed in and taken back, then saves the record (which holds browseWord). A
// given `scrapPadSink` receives Save to Pad's words while the scrap pad window is open.
void RunBrowse(CMainFrame& frame, AppState& state, Prompter& prompter,
               std::function<bool(const std::string&)> scrapPadSink = {});

}  // namespace tavimo
