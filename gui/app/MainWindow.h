#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "SystemClock.h"
#include "app/PersistentMainWindow.h"
#include "app/Printing.h"

class QAction;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QToolBar;

namespace tavimo {

class AppState;
class DialogBar;
class DocumentView;
class DocumentTemplates;
class MailSender;
class Prompter;

// The multiple-document main window: menus, the large and the main toolbar, the dialog bar and
// the status bar, and the dispatcher of every command. A command without a handler (its window
// has not been built into the program) is shown greyed out.
class MainWindow : public PersistentMainWindow {
    Q_OBJECT
  public:
    MainWindow(AppState& state, Prompter& prompter, DocumentTemplates& templates,
               QWidget* parent = nullptr);
    ~MainWindow() override;

    QMdiArea* mdiArea() const { return m_mdi; }
    DialogBar* dialogBar() const { return m_dialogBar; }
    QAction* action(int command) const;
    QLabel* pane(int id) const;
    QToolBar* largeToolBar() const { return m_largeBar; }
    QToolBar* mainToolBar() const { return m_mainBar; }

    // The screen width the document frames open by (DocumentFrame).
    int screenWidth() const { return m_screenWidth; }
    int listSource() const { return m_listSource; }
    int textListState() const { return m_textListState; }
    bool toolbarsHidden() const { return m_toolbarsHidden; }

    // Runs `command` as the menu would; false when it is disabled or has no handler.
    bool runCommand(int command);
    // Gives `command` a handler (later subsystems wire their windows here).
    void setHandler(int command, std::function<void()> handler);
    // Opens `path` as a text list through the text-list template; false when it cannot.
    bool openTextList(const QString& path);
    // Adds a document window to the window area and keeps the window counts.
    QMdiSubWindow* addDocument(DocumentView* view);
    // The New User wizard, with the dialog bar's user box refilled after it; true when the
    // wizard was finished.
    bool runNewUserWizard();
    DocumentView* activeDocument() const;
    // What Send hands the active document's file to.
    MailSender& mailSender() { return *m_mail; }
    // The program's printer: Print Setup's choice is kept on it for the run.
    ProgramPrinter& printer() { return m_printer; }
    // Puts `path` first in the recent-file list.
    void addRecentFile(const QString& path);
    // Puts `word` (code page 1252) and a line break at the caret of the open scrap pad's page 1;
    // false when no pad window is open or it refused the word (longer than 38 characters).
    bool appendToScrapPad(const std::string& word);

    // Recomputes listSource and textListState from the current user's text word-use file.
    void computeTextList();
    // Sets enabling, check marks, the sound item and the status panes.
    void updateCommandUi();

  protected:
    // Closes the document windows first (a text list may ask to be saved); a window that stays
    // open keeps the program running.
    void closeEvent(QCloseEvent* event) override;

  private:
    void createActions();
    void createMenus();
    void createToolBars();
    void createStatusBar();
    void installHandlers();
    QMenu* addMenu(int titleId, std::initializer_list<int> commands);

    void onNewUserWizard();
    void onUserSetup();
    void onListProperties();
    void onSoundOnOff();
    void onToggleToolbars();
    void onOpenList();
    void onNewList();
    void onOpenScrapPad();
    void onCloseActive();
    void onPrintSetup();
    void onBackup();
    void onSend();
    void mailFailed(const QString& reason);
    void onAbout();
    void onGenerateHistory();
    void onEdit(const char* slot);
    void onArrangeIcons();
    void updateRecentFiles();

    AppState& m_state;
    Prompter& m_prompter;
    DocumentTemplates& m_templates;
    QMdiArea* m_mdi = nullptr;
    DialogBar* m_dialogBar = nullptr;
    QToolBar* m_largeBar = nullptr;
    QToolBar* m_mainBar = nullptr;
    QToolBar* m_dialogBarHolder = nullptr;
    QMenu* m_recentMenu = nullptr;
    std::map<int, QAction*> m_actions;
    std::map<int, std::function<void()>> m_handlers;
    std::map<int, QLabel*> m_panes;
    ProgramPrinter m_printer{m_prompter};
    MailSender* m_mail = nullptr;
    SystemClock m_clock;

    bool m_toolbarsHidden = false;
    int m_listSource = 0;
    int m_textListState = 0;
    int m_screenWidth = 800;
};

}  // namespace tavimo
