/*
 * Runs the program's start-up and exit sequences around the main frame. ExitInstance acts only
 * after InitInstance has succeeded, and only once, through m_started.
 */
#include "app/CTvmmfcverApp.h"

#include <QMessageBox>

#include "ProgramLocation.h"
#include "app/CMainFrame.h"
#include "app/CWelcomeDlg.h"
#include "app/StartupSequence.h"

namespace tavimo {

CTvmmfcverApp::CTvmmfcverApp() = default;
// Defined here, where CMainFrame is a complete type, as the unique_ptr needs to delete it.
CTvmmfcverApp::~CTvmmfcverApp() = default;

bool CTvmmfcverApp::InitInstance() {
    const StartupEnvironment env{ReadCurrentDirectory(), ProgramFolder()};
    const StartupOutcome outcome = RunStartup(m_state, env, m_prompter, m_lock);
    if (!outcome.ok) {
        m_prompter.Inform(outcome.fatalText, outcome.fatalCaption, MessageIcon::Exclamation);
        return false;
    }
    m_started = true;
    if (outcome.recordCreated) {
        CWelcomeDlg welcome(*m_state.GetStartupInfo());
        welcome.exec();
    }
    m_frame = std::make_unique<CMainFrame>(m_state);
    m_prompter.setOwner(m_frame.get());
    m_frame->show();
    return true;
}

void CTvmmfcverApp::ExitInstance() {
    if (!m_started) {
        return;
    }
    m_started = false;
    // Detaches the prompter from the frame before RunExit can use it; the lock is released last,
    // after the exit work.
    m_prompter.setOwner(nullptr);
    RunExit(m_state, m_prompter);
    m_lock.Release();
}

}  // namespace tavimo
