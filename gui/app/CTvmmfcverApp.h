#pragma once

#include <memory>

#include "FileInstanceLock.h"
#include "app/AppState.h"
#include "app/QtPrompter.h"

namespace tavimo {

class CMainFrame;

// The application object: runs the start-up sequence, shows its fatal message or the welcome
// dialog, creates the main frame, and runs the exit sequence when the frame goes.
class CTvmmfcverApp {
public:
    CTvmmfcverApp();
    ~CTvmmfcverApp();

    // False when start-up stopped (its message has been shown); no main window exists then.
    bool InitInstance();
    // Saves the record after a successful start; call once when the main window has closed.
    void ExitInstance();

    AppState& state() { return m_state; }
    CMainFrame* mainFrame() const { return m_frame.get(); }

private:
    AppState m_state;
    QtPrompter m_prompter;
    FileInstanceLock m_lock;
    std::unique_ptr<CMainFrame> m_frame;
    bool m_started = false;
};

}  // namespace tavimo
