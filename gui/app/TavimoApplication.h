#pragma once

#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

#include "FileInstanceLock.h"
#include "SystemClock.h"
#include "app/AppState.h"
#include "app/DocumentTemplates.h"
#include "app/QtPrompter.h"
#include "app/Recovery.h"

namespace tavimo {

class MainWindow;
class HelpKeyFilter;

// What the command line asks of the program: the files to open as text lists, an answer to
// print instead of starting (--help, --version, a mistake), or a message to show in a box
// instead of starting (--show-message).
struct CommandLine {
    QStringList files;
    std::optional<int> exitCode;     // the program ends at once with it, after printing `text`
    QString text;                    // for standard output when exitCode is 0, else standard error
    std::optional<QString> message;  // shown by ShowMessage, then the program ends
};

// The application object: registers the three document templates, runs the start-up sequence,
// shows its fatal message or the welcome dialog, creates and shows the main frame, opens a
// file named on the command line as a text list, and runs the exit sequence when the frame
// goes.
class TavimoApplication {
  public:
    TavimoApplication();
    ~TavimoApplication();

    // Reads the program's arguments (its name first, Qt's own options already taken out):
    // --help, --version and FILE..., each file opened as a text list. An unknown option is a
    // mistake, exit code 2. --show-message=TEXT (left out of --help) is for the launcher
    // bin/tavimo: it has no other way to tell a learner who started from the desktop menu, with
    // no terminal, why the program cannot start.
    static CommandLine ReadCommandLine(const QStringList& arguments);
    // Shows `text` in a warning box under the program's caption and returns when it is closed.
    static void ShowMessage(const QString& text);

    // False when start-up stopped (its message has been shown); no main window exists then.
    // `files` are the file names given on the command line; `dictionaryAhead`, when set, gives
    // the dictionary check begun ahead of the start-up (StartupEnvironment::dictionaryAhead).
    bool InitInstance(const QStringList& files = {},
                      std::function<DictionaryVerdict()> dictionaryAhead = {});
    // Saves the record after a successful start; call once when the main window has closed.
    void ExitInstance();

    AppState& state() { return m_state; }
    MainWindow* mainFrame() const { return m_frame.get(); }
    DocumentTemplates& templates() { return m_templates; }

  private:
    AppState m_state;
    QtPrompter m_prompter;
    FileInstanceLock m_lock;
    DocumentTemplates m_templates;
    SystemClock m_clock;
    std::unique_ptr<HelpKeyFilter> m_helpKeys;
    std::unique_ptr<MainWindow> m_frame;
    bool m_started = false;
};

}  // namespace tavimo
