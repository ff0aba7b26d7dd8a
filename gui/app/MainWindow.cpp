/*
 * Runs the main window: it builds an action for each command row, puts the actions in menus and
 * toolbars, and takes a triggered command to the code that performs it. Menus, toolbars, shortcuts
 * and the dialog bar end in runCommand, which offers the command to the active document first and
 * to the handler map second. updateCommandUi derives the enabled states, check marks and status
 * panes from AppState and the stored text list state, and runs again after commands and when the
 * active window or the focus changes. New document windows come in through addDocument, which ties
 * the open-window counts to each window's life.
 */
#include "app/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QToolBar>

#include "app/AboutDialog.h"
#include "app/AppState.h"
#include "app/Backup.h"
#include "app/CommandIcons.h"
#include "app/CommandTable.h"
#include "app/ControlIds.h"
#include "app/DialogBar.h"
#include "app/DocumentTemplates.h"
#include "app/DocumentView.h"
#include "app/FileSafety.h"
#include "app/HelpWindow.h"
#include "app/MailSender.h"
#include "app/MainFrameRules.h"
#include "app/UiText.h"
#include "bee/BeeCommand.h"
#include "browse/BrowseCommand.h"
#include "documents/DocumentCommands.h"
#include "documents/DocumentFrame.h"
#include "documents/ScrapPadCommands.h"
#include "documents/TextListFrame.h"
#include "maintenance/MaintenanceCommands.h"
#include "records/GenerateHistoryDialog.h"
#include "settings/ListSetupSheet.h"
#include "settings/NewUserWizard.h"
#include "settings/UserSetupSheet.h"
#include "sound/RecordSetupDialog.h"
#include "strings/AppStrings.h"
#include "strings/ShellStrings.h"
#include "transfer/TransferCommands.h"

namespace tavimo {
namespace {

// The recent files are stored as File1 to File4; addRecentFile and updateRecentFiles both count
// from 1 up to and including this number.
constexpr int kRecentFiles = 4;
const QString kRecentSection = QStringLiteral("Recent File List");

// "&Open List...\tCtrl+O": the text before the tab, and the shortcut after it.
std::pair<QString, QString> SplitMenuText(const QString& text) {
    // In "&Open List...\tCtrl+O" the tab is at index 13, so the label is the first 13 characters
    // and the key starts at 14. Without a tab the second part is empty, which CommandKeys reads as
    // no key.
    const qsizetype tab = text.indexOf(QLatin1Char('\t'));
    if (tab < 0) {
        return {text, {}};
    }
    return {text.left(tab), text.mid(tab + 1)};
}

// The commands that have a standard key of the platform: it takes the place of the key the
// menu text names (the same on most desktops) and brings the platform's other keys for the
// command (Shift+Del for Cut, Alt+Backspace for Undo ...).
struct StandardKeyRow {
    int command;
    QKeySequence::StandardKey key;
};
constexpr StandardKeyRow kStandardKeys[] = {
    {cmd::kNewList, QKeySequence::New},
    {cmd::kOpenList, QKeySequence::Open},
    {cmd::kSave, QKeySequence::Save},
    {cmd::kSaveAs, QKeySequence::SaveAs},
    {cmd::kCloseActive, QKeySequence::Close},
    {cmd::kPrint, QKeySequence::Print},
    {cmd::kExit, QKeySequence::Quit},
    {cmd::kUndo, QKeySequence::Undo},
    {cmd::kCut, QKeySequence::Cut},
    {cmd::kCopy, QKeySequence::Copy},
    {cmd::kPaste, QKeySequence::Paste},
    {cmd::kSelectAll, QKeySequence::SelectAll},
    {cmd::kHelpTopics, QKeySequence::HelpContents},
    {cmd::kContextHelp, QKeySequence::WhatsThis},
};

// The keys of `command`: the platform's standard ones where it has them, else the key its menu
// text names (`tableKey`, after the tab), else none.
QList<QKeySequence> CommandKeys(int command, const QString& tableKey) {
    for (const StandardKeyRow& row : kStandardKeys) {
        if (row.command == command) {
            const QList<QKeySequence> keys = QKeySequence::keyBindings(row.key);
            // A platform may have no binding for a standard key. The list is then empty, and the
            // function goes on to the key named in the menu text instead of leaving the command
            // without one.
            if (!keys.isEmpty()) {
                return keys;
            }
        }
    }
    if (tableKey.isEmpty()) {
        return {};
    }
    return {QKeySequence(tableKey)};
}

// Commands whose keys another part of the program already takes, so that the menu only names
// them: the help keys work in every window through the application's filter (HelpKeyFilter),
// and each document window closes itself on the platform's Close keys, by the same path as
// Close active window.
bool KeysTakenElsewhere(int command) {
    return command == cmd::kHelpTopics || command == cmd::kContextHelp ||
           command == cmd::kCloseActive;
}

// Writes `text` (as the windows save it: code page 1252, "\r\n" line ends) to a file named
// after `title` in a folder of its own in the temporary folder, where the mail program can read
// it after this program has gone; its path, or empty when it cannot be written.
QString WriteSentCopy(const QString& title, const QString& text) {
    // The folder removes itself when this object goes, so each early return below leaves nothing
    // behind. `file` is declared later and therefore closed before the folder is removed.
    QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/tavimo-send-XXXXXX"));
    if (!folder.isValid()) {
        return {};
    }
    QString name;
    for (const QChar c : title) {
        // Characters outside this set, such as path separators, become underscores, so the title
        // cannot point to another folder: "Words: A/B" gives "Words_ A_B", and with the suffix
        // "Words_ A_B.txt".
        name += c.isLetterOrNumber() || c == QLatin1Char(' ') || c == QLatin1Char('-') ||
                        c == QLatin1Char('_') || c == QLatin1Char('.')
                    ? c
                    : QLatin1Char('_');
    }
    name = name.trimmed();
    // An empty title becomes "Tavimo.txt". One that starts with a dot, which would make a hidden
    // file, gets the prefix as well: ".lists" becomes "Tavimo.lists.txt".
    if (name.isEmpty() || name.startsWith(QLatin1Char('.'))) {
        name.prepend(QStringLiteral("Tavimo"));
    }
    if (!name.endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive)) {
        name += QStringLiteral(".txt");
    }
    QString lines = text;
    // Existing "\r\n" pairs are reduced to "\n" first; otherwise the next step would turn them
    // into "\r\r\n". Text with mixed line ends, "a\r\nb\nc", comes out as "a\r\nb\r\nc".
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    lines.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    const std::string bytes = ToCore(lines);
    QFile file(folder.filePath(name));
    // QFile buffers its writes, so a full disk may show only at the flush. A short write counts as
    // a failure too, so that a cut-off copy is never mailed.
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
            static_cast<qint64>(bytes.size()) ||
        !file.flush()) {
        return {};
    }
    // From here the folder outlives this function, because the mail program reads the file later.
    // MailSender removes both the file and the folder if the mail command fails.
    folder.setAutoRemove(false);
    return file.fileName();
}

// Takes out every "&", turning "&Open List..." into "Open List..." for tooltips and dialog titles,
// where no access key is marked.
QString PlainText(QString text) {
    text.remove(QLatin1Char('&'));
    return text.trimmed();
}

}  // namespace

MainWindow::MainWindow(AppState& state, Prompter& prompter, DocumentTemplates& templates,
                       QWidget* parent)
    : PersistentMainWindow(parent), m_state(state), m_prompter(prompter), m_templates(templates) {
    setObjectName(QStringLiteral("CMainFrame"));
    setWindowTitle(UiText(ids::kApplicationTitle));
    setWindowIcon(QIcon(ProgramPicture(64)));
    if (const QScreen* screen = QApplication::primaryScreen()) {
        const int width = screen->geometry().width();
        // A screen up to 640 wide counts as 800, while one of 1920 stays 1920. addDocument hands
        // this width to the frames it makes for reports and the scrap pad.
        m_screenWidth = width <= 640 ? 800 : width;
    }
    m_mail = new MailSender(QStringLiteral("xdg-email"), this);
    // send() reports only a failure to start; a command that fails later is reported through this
    // signal, after onSend has returned.
    connect(m_mail, &MailSender::failed, this, &MainWindow::mailFailed);
    m_mdi = new QMdiArea(this);
    m_mdi->setObjectName(QStringLiteral("windows"));
    m_mdi->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_mdi->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(m_mdi);
    // ShowHelpFor climbs from a widget to the nearest parent with this property, so controls in
    // this window without a topic of their own end at "index".
    setProperty("helpTopic", QStringLiteral("index"));

    // The order matters. Menus and toolbars look their actions up in the map filled here, and
    // updateCommandUi uses the actions, the dialog bar and the status panes without testing for
    // them, so those must exist before it first runs.
    createActions();
    createMenus();
    createToolBars();
    createStatusBar();
    installHandlers();
    AddScrapPadMenuItems(*this);

    m_dialogBar->fill();
    computeTextList();
    // Connected once the actions, bars and panes exist, since an activation or focus change leads
    // straight into updateCommandUi.
    connect(m_mdi, &QMdiArea::subWindowActivated, this, [this] { updateCommandUi(); });
    connect(qApp, &QApplication::focusChanged, this, [this] { updateCommandUi(); });
    updateCommandUi();
}

MainWindow::~MainWindow() {
    // The windows and bars go with the base class; nothing may call back into this part then.
    disconnect(qApp, nullptr, this, nullptr);
    // Closed windows waiting for their deletion are no longer listed by the window area.
    for (QMdiSubWindow* sub : m_mdi->findChildren<QMdiSubWindow*>()) {
        // Cuts the `destroyed` connection made in addDocument. The base class deletes these
        // windows after this class's members are gone, and the handler would then work on a dead
        // action map. It also means that the open-window counts are not lowered for windows still
        // present here.
        disconnect(sub, nullptr, this, nullptr);
    }
    disconnect(m_mdi, nullptr, this, nullptr);
}

// Gives null for a command without a row in Commands(). The code that sets up toolbars and check
// marks uses the result untested, so the commands named there must keep their rows.
QAction* MainWindow::action(int command) const {
    const auto it = m_actions.find(command);
    return it == m_actions.end() ? nullptr : it->second;
}

QLabel* MainWindow::pane(int id) const {
    const auto it = m_panes.find(id);
    return it == m_panes.end() ? nullptr : it->second;
}

void MainWindow::createActions() {
    for (const CommandRow& row : Commands()) {
        const auto [text, tableKey] = SplitMenuText(UiText(row.textId));
        auto* act = new QAction(text, this);
        // The object name is the command number in decimal, so an action can be found by its
        // number among the window's children.
        act->setObjectName(QString::number(row.id));
        const QList<QKeySequence> keys = CommandKeys(row.id, tableKey);
        act->setShortcuts(keys);
        if (KeysTakenElsewhere(row.id)) {
            // The menu shows the keys and a screen reader reads them as the item's shortcut,
            // but they act only where the action's own widgets (its menu, its tool button,
            // which never take the focus) have the focus: everywhere else the application's
            // help filter and the document window take them.
            act->setShortcutContext(Qt::WidgetShortcut);
        }
        QString tip = PlainText(text);
        if (row.promptId != 0) {
            const QString prompt = UiText(row.promptId);
            // A prompt can hold two texts split by a line break: "Opens a word list\nOpen" gives
            // the status bar "Opens a word list" and the tooltip "Open". Without a break the whole
            // prompt serves for both, and without a prompt the tooltip is the plain menu text.
            const qsizetype nl = prompt.indexOf(QLatin1Char('\n'));
            act->setStatusTip(nl < 0 ? prompt : prompt.left(nl));
            tip = nl < 0 ? prompt : prompt.mid(nl + 1);
        }
        act->setToolTip(tip);
        act->setIcon(CommandIcon(row.id));
        const int id = row.id;
        // The action passes on only its number, so a menu item, a tool button and a shortcut take
        // the same path through runCommand, with the same checks.
        connect(act, &QAction::triggered, this, [this, id] { runCommand(id); });
        m_actions[row.id] = act;
    }
    // Only checkable actions show the marks that updateCommandUi sets. A click flips the mark by
    // itself before the handler runs; the refresh at the end of runCommand then sets it to the
    // real state.
    action(cmd::kToggleToolbars)->setCheckable(true);
    action(cmd::kStatusBar)->setCheckable(true);
    action(cmd::kSoundOnOff)->setCheckable(true);

    // The two window-switching actions are not entered in m_actions, so updateCommandUi never
    // disables them, and they go to the window area without passing runCommand.
    auto* next = new QAction(this);
    next->setShortcut(QKeySequence(Qt::Key_F6));
    connect(next, &QAction::triggered, m_mdi, &QMdiArea::activateNextSubWindow);
    auto* previous = new QAction(this);
    previous->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F6));
    connect(previous, &QAction::triggered, m_mdi, &QMdiArea::activatePreviousSubWindow);
    // A shortcut works only when its action belongs to a widget. These two are in no menu or
    // toolbar, so they are added to the window itself.
    addActions({next, previous});
}

QMenu* MainWindow::addMenu(int titleId, std::initializer_list<int> commands) {
    QMenu* menu = menuBar()->addMenu(UiText(titleId));
    for (int id : commands) {
        // Zero stands for a separator in the command lists; other numbers must have an action,
        // made earlier by createActions.
        if (id == 0) {
            menu->addSeparator();
        } else {
            menu->addAction(action(id));
        }
    }
    // Refreshing as the menu opens catches changes in the state that no command or window switch
    // has announced.
    connect(menu, &QMenu::aboutToShow, this, &MainWindow::updateCommandUi);
    return menu;
}

void MainWindow::createMenus() {
    QMenu* file = addMenu(
        ids::kMenuFile,
        {cmd::kNewUserWizard, 0, cmd::kNewList, cmd::kOpenList, cmd::kOpenScrapPad, cmd::kSave,
         cmd::kSaveAs, cmd::kCloseActive, 0, cmd::kUserSetup, cmd::kImportWizard, 0, cmd::kPrint,
         cmd::kPrintPreview, cmd::kPrintSetup, 0, cmd::kSend, cmd::kDownload, 0});
    // The submenu is filled anew by updateRecentFiles each time the File menu opens. It has no
    // action in m_actions, so its enabled state is set there and not by updateCommandUi.
    m_recentMenu = file->addMenu(UiText(ids::kMenuRecentFiles));
    m_recentMenu->setObjectName(QString::number(cmd::kRecentFile));
    file->addSeparator();
    file->addAction(action(cmd::kExit));
    connect(file, &QMenu::aboutToShow, this, &MainWindow::updateRecentFiles);
    addMenu(ids::kMenuEdit,
            {cmd::kUndo, 0, cmd::kCut, cmd::kCopy, cmd::kPaste, cmd::kClear, 0, cmd::kSelectAll});
    addMenu(ids::kMenuView, {cmd::kToggleToolbars, cmd::kStatusBar});
    addMenu(ids::kMenuSpellingBee, {cmd::kDictionaryBee, cmd::kTextBee, cmd::kBrowse, 0,
                                    cmd::kMakeList, 0, cmd::kSoundOnOff});
    addMenu(ids::kMenuDictionary,
            {cmd::kDictionaryEditor, cmd::kCategorySetup, 0, cmd::kListProperties,
             cmd::kResetStatus, 0, cmd::kRecordingSetup, cmd::kBulkTransfer, 0, cmd::kBackup});
    addMenu(ids::kMenuReports,
            {cmd::kStatusReport, cmd::kDictionaryReport, 0, cmd::kAllHistoryReports,
             cmd::kHistoryReport, cmd::kGenerateHistory, 0, cmd::kLastDictList,
             cmd::kLastDictListAttempts, cmd::kLastTextList, cmd::kLastTextListAttempts, 0,
             cmd::kTroubleWords, cmd::kProgress, cmd::kTroubleWordsList});
    QMenu* window = addMenu(ids::kMenuWindow, {cmd::kCascade, cmd::kTile, cmd::kArrange});
    connect(window, &QMenu::aboutToShow, this, [this, window] {
        // actions() returns a list of its own, so entries can be taken out of the menu during the
        // loop. The "windowEntry" mark covers the separator as well as the window names; without
        // it each opening would add another set below the last.
        for (QAction* a : window->actions()) {
            if (a->property("windowEntry").toBool()) {
                window->removeAction(a);
                a->deleteLater();
            }
        }
        const QList<QMdiSubWindow*> windows = m_mdi->subWindowList();
        if (!windows.isEmpty()) {
            window->addSeparator()->setProperty("windowEntry", true);
        }
        int n = 0;
        for (QMdiSubWindow* sub : windows) {
            // "[*]" is Qt's placeholder for the modified mark and would show up literally in a
            // menu. A second window titled "Text List - Untitled[*]" becomes "&2 Text List -
            // Untitled".
            QAction* a = window->addAction(
                QStringLiteral("&%1 %2").arg(++n).arg(sub->windowTitle().remove("[*]")));
            a->setProperty("windowEntry", true);
            a->setCheckable(true);
            a->setChecked(sub == m_mdi->activeSubWindow());
            connect(a, &QAction::triggered, this, [this, sub] { m_mdi->setActiveSubWindow(sub); });
        }
    });
    addMenu(ids::kMenuHelp, {cmd::kHelpTopics, cmd::kContextHelp, 0, cmd::kAbout});
}

void MainWindow::createToolBars() {
    m_largeBar = new QToolBar(UiText(ids::kLargeToolbarName), this);
    m_largeBar->setObjectName(ctl::Name(ctl::frame::kLargeToolBar));
    m_largeBar->setMovable(false);
    m_largeBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    m_largeBar->setIconSize(QSize(32, 32));
    for (int id : LargeToolbarButtons()) {
        if (id == 0) {
            m_largeBar->addSeparator();
        } else {
            QAction* a = action(id);
            m_largeBar->addAction(a);
        }
    }
    // Short captions under the pictures; the menu keeps the full texts.
    const int captioned[] = {cmd::kDictionaryBee, cmd::kBrowse,       cmd::kDictionaryEditor,
                             cmd::kTextBee,       cmd::kMakeList,     cmd::kOpenScrapPad,
                             cmd::kNewList,       cmd::kOpenList,     cmd::kSave,
                             cmd::kCloseActive,   cmd::kHistoryReport};
    // The caption is found by position: kSave stands at index 8 and so takes the string
    // kToolCaptionBase + 8. A command inserted or moved in the array shifts the captions unless
    // the string ids are changed along with it.
    for (int i = 0; i < static_cast<int>(std::size(captioned)); ++i) {
        action(captioned[i])->setIconText(UiText(ids::kToolCaptionBase + i));
    }
    addToolBar(Qt::TopToolBarArea, m_largeBar);
    // Each break starts a new row, so the large bar, the main bar and the dialog bar stand below
    // one another.
    addToolBarBreak(Qt::TopToolBarArea);

    m_mainBar = new QToolBar(UiText(ids::kMainToolbarName), this);
    m_mainBar->setObjectName(ctl::Name(ctl::frame::kMainToolBar));
    m_mainBar->setIconSize(QSize(20, 20));
    for (int id : MainToolbarButtons()) {
        if (id == 0) {
            m_mainBar->addSeparator();
        } else {
            m_mainBar->addAction(action(id));
        }
    }
    addToolBar(Qt::TopToolBarArea, m_mainBar);

    m_dialogBar = new DialogBar(m_state, m_prompter, this);
    // A second pointer to the same bar, which lets onToggleToolbars loop over it together with the
    // two plain toolbars.
    m_dialogBarHolder = m_dialogBar;
    addToolBarBreak(Qt::TopToolBarArea);
    addToolBar(Qt::TopToolBarArea, m_dialogBar);
    connect(m_dialogBar, &DialogBar::commandRequested, this, &MainWindow::runCommand);
    connect(m_dialogBar, &DialogBar::userChanged, this, [this] {
        // The probe comes first because updateCommandUi works from the text list state it stores;
        // the other way round, the commands would still follow the previous user's list.
        computeTextList();
        updateCommandUi();
    });
    connect(m_dialogBar, &DialogBar::settingsChanged, this, &MainWindow::updateCommandUi);
    connect(m_mainBar, &QToolBar::visibilityChanged, this, &MainWindow::updateCommandUi);
}

void MainWindow::createStatusBar() {
    statusBar()->setObjectName(QStringLiteral("statusBar"));
    const StatusPanes initial = InitialStatusPanes();
    // Each pane number is listed with texts the pane can show; they serve only to measure its
    // width. updateCommandUi writes to the panes by the same numbers.
    const std::pair<int, std::vector<int>> panes[] = {
        {80, {ids::kPaneScrapPad, ids::kPaneTextFile, ids::kPaneEmptyList}},
        {81, {ids::kPaneMakeListZero}},
        {83, {ids::kPaneSoundOn, ids::kPaneSoundOff, ids::kPaneNoSound}},
        {84, {ids::kPanePredefined, ids::kPaneOneLetter, ids::kPaneFailuresOnly}},
        {85, {ids::kPaneLanguageUS, ids::kPaneLanguageUK, ids::kPaneNoLanguage}},
    };
    // Matched to `panes` by position through `i`, so both lists must stay in the same order and of
    // the same length.
    const QString initialTexts[] = {FromCore(initial.listKind), FromCore(initial.total),
                                    FromCore(initial.sound), FromCore(initial.listType),
                                    FromCore(initial.language)};
    int i = 0;
    for (const auto& [id, texts] : panes) {
        auto* label = new QLabel(initialTexts[i++], statusBar());
        label->setObjectName(QString::number(id));
        // Each pane asks for the width of its longest text but gives way in a narrow window,
        // where it cuts its text instead of overlapping the next pane.
        int width = 0;
        for (int text : texts) {
            width = std::max(width, label->fontMetrics().horizontalAdvance(UiText(text)));
        }
        // With a longest text 100 pixels wide the minimum is 40, so the pane may shrink below its
        // text; with one of 20 pixels it is 32, and the text still fits.
        label->setMinimumWidth(std::min(width + 12, 40));
        label->resize(width + 12, label->height());
        label->setFrameShape(QFrame::StyledPanel);
        label->setFrameShadow(QFrame::Sunken);
        statusBar()->addPermanentWidget(label);
        m_panes[id] = label;
    }
    statusBar()->showMessage(UiText(ids::kPaneReady));
}

void MainWindow::setHandler(int command, std::function<void()> handler) {
    // Replaces an earlier handler for the command. The refresh is needed because a command that
    // neither has a handler nor is carried by the active document is disabled; it also means that
    // this may be called only once the bars and panes exist.
    m_handlers[command] = std::move(handler);
    updateCommandUi();
}

void MainWindow::installHandlers() {
    // The map is filled directly, without setHandler's refresh for each entry; the constructor
    // refreshes once at its end. A command with no entry here, such as kMakeList, stays disabled
    // until setHandler adds one or the active document carries it.
    m_handlers[cmd::kNewUserWizard] = [this] { onNewUserWizard(); };
    m_handlers[cmd::kUserSetup] = [this] { onUserSetup(); };
    m_handlers[cmd::kListProperties] = [this] { onListProperties(); };
    m_handlers[cmd::kSoundOnOff] = [this] { onSoundOnOff(); };
    m_handlers[cmd::kToggleToolbars] = [this] { onToggleToolbars(); };
    m_handlers[cmd::kStatusBar] = [this] { statusBar()->setVisible(!statusBar()->isVisible()); };
    m_handlers[cmd::kPrintSetup] = [this] { onPrintSetup(); };
    m_handlers[cmd::kBackup] = [this] { onBackup(); };
    m_handlers[cmd::kSend] = [this] { onSend(); };
    m_handlers[cmd::kDictionaryEditor] = [this] {
        RunDictionaryEditor(*this, m_state, m_prompter);
    };
    m_handlers[cmd::kCategorySetup] = [this] { RunCategorySetup(*this, m_state, m_prompter); };
    m_handlers[cmd::kResetStatus] = [this] { RunResetStatus(*this, m_state, m_prompter); };
    // The report text goes to a new report window of the bulk-transfer kind.
    m_handlers[cmd::kBulkTransfer] = [this] {
        RunBulkTransfer(*this, m_state, m_prompter, [this](const std::string& report) {
            OpenReportText(*this, m_templates, report);
        });
    };
    m_handlers[cmd::kRecordingSetup] = [this] {
        RecordSetupDialog dialog(m_state, this);
        dialog.exec();
    };
    // The last argument separates the two bees: false for the dictionary, true for the text list.
    m_handlers[cmd::kDictionaryBee] = [this] { RunSpellingBee(*this, m_state, m_prompter, false); };
    m_handlers[cmd::kTextBee] = [this] { RunSpellingBee(*this, m_state, m_prompter, true); };
    m_handlers[cmd::kBrowse] = [this] { RunBrowse(*this, m_state, m_prompter); };
    m_handlers[cmd::kAbout] = [this] { onAbout(); };
    m_handlers[cmd::kHelpTopics] = [] { ShowHelpTopic(QStringLiteral("index")); };
    m_handlers[cmd::kContextHelp] = [this] {
        QWidget* focus = QApplication::focusWidget();
        // With no focused widget the window itself is asked, and its own topic is "index".
        ShowHelpFor(focus != nullptr ? focus : this);
    };
    m_handlers[cmd::kGenerateHistory] = [this] { onGenerateHistory(); };
    m_handlers[cmd::kImportWizard] = [this] {
        if (RunImportWizard(m_state, m_prompter, this)) {
            m_dialogBar->refillCategories();
        }
    };
    m_handlers[cmd::kDownload] = [this] { RunDownloadDialog(m_state, this); };
    // Goes through closeEvent, so an open document window can still refuse and keep the program
    // running.
    m_handlers[cmd::kExit] = [this] { close(); };
    m_handlers[cmd::kCascade] = [this] { m_mdi->cascadeSubWindows(); };
    m_handlers[cmd::kTile] = [this] { m_mdi->tileSubWindows(); };
    m_handlers[cmd::kArrange] = [this] { onArrangeIcons(); };
    m_handlers[cmd::kUndo] = [this] { onEdit("undo"); };
    m_handlers[cmd::kCut] = [this] { onEdit("cut"); };
    m_handlers[cmd::kCopy] = [this] { onEdit("copy"); };
    m_handlers[cmd::kPaste] = [this] { onEdit("paste"); };
    m_handlers[cmd::kClear] = [this] { onEdit("clear"); };
    m_handlers[cmd::kSelectAll] = [this] { onEdit("selectAll"); };
    m_handlers[cmd::kOpenList] = [this] { onOpenList(); };
    m_handlers[cmd::kNewList] = [this] { onNewList(); };
    m_handlers[cmd::kOpenScrapPad] = [this] { onOpenScrapPad(); };
    m_handlers[cmd::kCloseActive] = [this] { onCloseActive(); };
    m_handlers[cmd::kSave] = [this] {
        // Reached only when the active document's own runCommand has not taken the command; the
        // same holds for the other document handlers below.
        if (DocumentView* doc = activeDocument()) {
            doc->save();
        }
    };
    m_handlers[cmd::kSaveAs] = [this] {
        if (DocumentView* doc = activeDocument()) {
            doc->saveAs();
        }
    };
    m_handlers[cmd::kPrint] = [this] {
        DocumentView* doc = activeDocument();
        // The printer is asked for only when there is a document to print. The `false` passed to
        // ExecPrintDialog asks for printing, where onPrintSetup passes `true`, and nothing is
        // printed unless the dialog returns true.
        QPrinter* printer = doc != nullptr ? m_printer.get() : nullptr;
        if (printer != nullptr &&
            LoadPrintSupport(m_prompter)->ExecPrintDialog(*printer, this, false)) {
            doc->print(*printer);
        }
    };
    m_handlers[cmd::kPrintPreview] = [this] {
        if (DocumentView* doc = activeDocument()) {
            doc->printPreview();
        }
    };
}

bool MainWindow::runCommand(int command) {
    QAction* act = action(command);
    const auto it = m_handlers.find(command);
    // Refreshed before the check below, so that the decision rests on the present state. The
    // dialog bar calls this function without going through a QAction, whose disabled state would
    // otherwise have stopped the command.
    updateCommandUi();
    // A command without an action is not refused here; it can still be run by the document or by a
    // handler.
    if (act != nullptr && !act->isEnabled()) {
        return false;
    }
    // A linked folder that stopped the command is named with the command's own message; one
    // that no message named is told at the command's end. Those met before it are not its own.
    TakeFolderLinkTexts();
    const auto tellRefusedLinks = [this] {
        if (const std::string links = TakeFolderLinkTexts(); !links.empty()) {
            m_prompter.Inform(links, LoadCaption(ids::kWarning), MessageIcon::Exclamation);
        }
    };
    // The active document window runs the commands it carries itself.
    if (DocumentView* doc = activeDocument(); doc != nullptr && doc->runCommand(command)) {
        // The document has run the command itself, so the text list is probed here, before the
        // refresh that uses the result.
        if (command == cmd::kMakeList) {
            computeTextList();
        }
        tellRefusedLinks();
        updateCommandUi();
        return true;
    }
    if (it == m_handlers.end()) {
        return false;
    }
    // Copied: a handler may replace itself.
    const std::function<void()> handler = it->second;
    handler();
    tellRefusedLinks();
    updateCommandUi();
    return true;
}

DocumentView* MainWindow::activeDocument() const {
    QMdiSubWindow* sub = m_mdi->activeSubWindow();
    // Null also when the active window holds something other than a DocumentView, so callers need
    // only one test for "no document".
    return sub != nullptr ? dynamic_cast<DocumentView*>(sub->widget()) : nullptr;
}

void MainWindow::computeTextList() {
    const TextListAvailability availability = ProbeTextList(m_state);
    m_textListState = availability.textListState;
    m_listSource = availability.listSource;
    // The current list is told the source as well, since updateCommandUi reads its kind and word
    // count for the status panes. Callers that change the user or the list must run this before
    // the refresh.
    m_state.currentList().SetListKind(true, static_cast<std::uint16_t>(m_listSource));
}

void MainWindow::updateCommandUi() {
    FrameConditions conditions;
    conditions.scrapPadOpen = m_state.ScrapPadOpen;
    conditions.openTextLists = m_state.OpenTextLists;
    conditions.documentActive = activeDocument() != nullptr;
    conditions.textListState = m_textListState;
    conditions.listSource = m_listSource;
    conditions.installationReadOnly = m_state.installationReadOnly();
    auto templateReady = [this](DocKind kind) {
        const DocumentTemplate* t = m_templates.Find(kind);
        return t != nullptr && static_cast<bool>(t->create);
    };
    const DocumentView* doc = activeDocument();
    for (const auto& [id, act] : m_actions) {
        // Three answers are possible: no value means that the document does not carry the command,
        // while true or false means that it does and says whether it can run now.
        const std::optional<bool> carried = doc != nullptr ? doc->commandEnabled(id) : std::nullopt;
        // A command needs someone to run it, the general rules' consent and no objection from the
        // document. With a handler and no document, the first and last parts hold and
        // CommandEnabled decides; if the document answers false, the command is off even though a
        // handler exists.
        bool enabled = (m_handlers.count(id) != 0 || carried.has_value()) &&
                       CommandEnabled(id, conditions) && carried.value_or(true);
        // Conditions that CommandEnabled is not asked about: opening needs a template that can
        // create the window, and saving, printing and editing need an active document.
        switch (id) {
            case cmd::kNewList:
            case cmd::kOpenList:
                enabled = enabled && templateReady(DocKind::TextList);
                break;
            case cmd::kOpenScrapPad:
                enabled = enabled && templateReady(DocKind::ScrapPad);
                break;
            case cmd::kSave:
            case cmd::kSaveAs:
            case cmd::kPrint:
            case cmd::kPrintPreview:
            case cmd::kUndo:
            case cmd::kCut:
            case cmd::kCopy:
            case cmd::kPaste:
            case cmd::kClear:
            case cmd::kSelectAll:
                enabled = enabled && conditions.documentActive;
                break;
            default:
                break;
        }
        act->setEnabled(enabled);
    }
    for (const int command : {cmd::kListProperties, cmd::kUserSetup}) {
        // The dialog bar has its own controls for these two commands, which do not follow the
        // actions by themselves.
        m_dialogBar->setCommandEnabled(command, action(command)->isEnabled());
    }
    // The main bar stands for all three bars here. It does not count as visible before the window
    // is shown; its visibilityChanged signal then brings the refresh that sets the mark.
    action(cmd::kToggleToolbars)->setChecked(m_mainBar != nullptr && m_mainBar->isVisible());
    action(cmd::kStatusBar)->setChecked(statusBar()->isVisible());

    const StartupInfo* info = m_state.GetStartupInfo();
    const int slot = m_state.GetCurrentUser();
    // Without start-up information the sound item keeps its last text and mark, while the panes
    // below are still computed, with the null pointer passed on.
    if (info != nullptr) {
        const SoundItem sound = SoundMenuItem(*info, slot);
        action(cmd::kSoundOnOff)->setText(FromCore(sound.text));
        action(cmd::kSoundOnOff)->setChecked(sound.checked);
    }
    const StatusPanes panes =
        ComputeStatusPanes(info, slot, m_state.currentList().ListKind(true), m_listSource,
                           m_state.currentList().WordCount(true), m_state.soundDeviceMissing);
    m_panes[80]->setText(FromCore(panes.listKind));
    m_panes[81]->setText(FromCore(panes.total));
    m_panes[83]->setText(FromCore(panes.sound));
    m_panes[84]->setText(FromCore(panes.listType));
    m_panes[85]->setText(FromCore(panes.language));
}

void MainWindow::onSend() {
    DocumentView* doc = activeDocument();
    if (doc == nullptr) {
        return;
    }
    // activeDocument() was not null, so there is an active window and its title can be read
    // without another test.
    QString subject = m_mdi->activeSubWindow()->windowTitle();
    subject.remove(QStringLiteral("[*]"));
    subject = subject.trimmed();
    // The window's own file is named whole, so that the mail command never takes it for one of
    // its options.
    const QString own = doc->sentFile();
    // An empty sentFile() means that there is no file to attach as it stands, so the text is
    // written to a temporary one. The flag goes on to MailSender, which deletes the file on
    // failure; it must stay false for the user's own file.
    const bool copy = own.isEmpty();
    const QString file =
        copy ? WriteSentCopy(subject, doc->plainText()) : QFileInfo(own).absoluteFilePath();
    if (file.isEmpty()) {
        mailFailed(UiText(ids::kMailFileNotWritten));
        return;
    }
    QString reason;
    // False covers only a command that could not start, so a failure is told once: here, or later
    // through the failed() signal.
    if (!m_mail->send(file, subject, reason, copy)) {
        mailFailed(reason);
    }
}

void MainWindow::mailFailed(const QString& reason) {
    m_prompter.Inform(ToCore(UiText(ids::kUnableToSendMail) + QStringLiteral("\r\n") + reason),
                      LoadCaption(ids::kWarning), MessageIcon::Exclamation);
}

void MainWindow::onNewUserWizard() {
    runNewUserWizard();
}

bool MainWindow::runNewUserWizard() {
    NewUserWizard wizard(m_state, m_prompter, this);
    if (wizard.exec() != QDialog::Accepted) {
        return false;
    }
    m_dialogBar->refillUsers();
    updateCommandUi();
    return true;
}

void MainWindow::onUserSetup() {
    UserSetupSheet sheet(m_state, m_prompter, this);
    sheet.exec();
    // The sheet's result is not looked at, so these steps follow a cancelled sheet too. The user
    // list is left alone while the scrap pad is open.
    if (!m_state.ScrapPadOpen) {
        m_dialogBar->refillUsers();
    }
    m_dialogBar->refillCategories();
    m_dialogBar->resync();
    // No refresh is needed after this, because runCommand does one when the handler returns.
    computeTextList();
}

void MainWindow::onListProperties() {
    ListSetupSheet sheet(m_state, m_prompter, this);
    if (sheet.exec() == QDialog::Accepted) {
        m_dialogBar->resyncLists();
    }
}

void MainWindow::onSoundOnOff() {
    ToggleUserSound(m_state, m_prompter);
}

void MainWindow::onToggleToolbars() {
    // The flag, not the bars' visibility, decides the direction, so bars in a mixed state end up
    // alike: with the flag true, hidden bars are shown, visible ones are left as they are, and the
    // flag turns false.
    const bool show = m_toolbarsHidden;
    for (QToolBar* bar : {m_largeBar, m_mainBar, m_dialogBarHolder}) {
        if (bar->isFloating() || bar->isVisible() != show) {
            bar->setVisible(show);
        }
    }
    m_toolbarsHidden = !m_toolbarsHidden;
}

bool MainWindow::openTextList(const QString& path) {
    DocumentTemplate* t = m_templates.Find(DocKind::TextList);
    if (t == nullptr || !t->create) {
        return false;
    }
    DocumentView* view = t->create(path, nullptr);
    // The factory may decline, for example with a path it cannot open; nothing has been added to
    // the window area by then.
    if (view == nullptr) {
        return false;
    }
    addDocument(view);
    // An empty path means a new, unsaved list, which has no place among the recent files.
    if (!path.isEmpty()) {
        addRecentFile(path);
    }
    return true;
}

QMdiSubWindow* MainWindow::addDocument(DocumentView* view) {
    QWidget* widget = view->widget();
    widget->setAttribute(Qt::WA_DeleteOnClose);
    const DocKind kind = view->kind();
    // Reports and the scrap pad open in their own frame with its placement rule.
    DocumentFrame* padFrame = nullptr;
    QMdiSubWindow* sub = nullptr;
    if (kind == DocKind::TextList) {
        sub = new TextListFrame;
        sub->setWidget(widget);
        m_mdi->addSubWindow(sub);
    } else {
        // A report window made ahead comes in its frame.
        padFrame = dynamic_cast<DocumentFrame*>(widget->parentWidget());
        // Only a widget that does not already sit in a DocumentFrame gets a new one, so a window
        // made ahead is not wrapped twice.
        if (padFrame == nullptr) {
            padFrame = new DocumentFrame(m_screenWidth);
            padFrame->setWidget(widget);
        }
        sub = m_mdi->addSubWindow(padFrame);
    }
    // Closing must delete the window rather than hide it, because the counts are lowered only by
    // the `destroyed` signal connected below.
    sub->setAttribute(Qt::WA_DeleteOnClose);
    if (kind == DocKind::TextList) {
        m_state.TextListWindowOpened();
    } else if (kind == DocKind::ScrapPad) {
        m_state.ScrapPadWindowOpened();
    }
    // The counts follow the window, whichever way it is closed.
    connect(sub, &QObject::destroyed, this, [this, kind] {
        // `kind` is captured by value because the view can no longer be asked when its window is
        // being destroyed.
        if (kind == DocKind::TextList) {
            m_state.TextListWindowClosed();
        } else if (kind == DocKind::ScrapPad) {
            m_state.ScrapPadWindowClosed();
        }
        updateCommandUi();
    });
    if (padFrame != nullptr) {
        padFrame->showDefault();
    } else {
        sub->show();
    }
    // The open-window counts have just changed, and the command states depend on them.
    updateCommandUi();
    return sub;
}

void MainWindow::onOpenList() {
    const DocumentTemplate* t = m_templates.Find(DocKind::TextList);
    const QString filter = (t != nullptr ? t->filter : UiText(ids::kTextFilesFilter)) +
                           QStringLiteral(";;") + UiText(ids::kAllFilesFilter);
    // The title is the menu text without its access key, "Open List...". The ReadOnly option keeps
    // Qt's own dialog from changing files or folders, and an empty result means that the user
    // cancelled.
    const QString path = QFileDialog::getOpenFileName(
        this, PlainText(SplitMenuText(action(cmd::kOpenList)->text()).first), QString(), filter,
        nullptr, QFileDialog::ReadOnly);
    if (!path.isEmpty()) {
        openTextList(path);
    }
}

void MainWindow::onNewList() {
    // The new window's view titles itself "Text List - Untitled".
    openTextList(QString());
}

void MainWindow::onOpenScrapPad() {
    // Only one scrap pad may be open; a second request does nothing.
    if (m_state.ScrapPadOpen) {
        return;
    }
    DocumentTemplate* t = m_templates.Find(DocKind::ScrapPad);
    if (t == nullptr || !t->create) {
        m_prompter.Inform(LoadMessageText(ids::kNoScrapPadToOpen), LoadCaption(ids::kWarning),
                          MessageIcon::Exclamation);
        return;
    }
    if (DocumentView* view = t->create(QString(), nullptr)) {
        addDocument(view);
    }
}

void MainWindow::onCloseActive() {
    QMdiSubWindow* sub = m_mdi->activeSubWindow();
    DocumentView* doc = activeDocument();
    if (sub == nullptr || doc == nullptr) {
        return;
    }
    if (doc->kind() == DocKind::Report) {
        // Done before close(), so that a report closed by this command no longer counts as
        // modified. Other kinds keep their mark.
        doc->clearModified();
    }
    sub->close();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    for (QMdiSubWindow* sub : m_mdi->subWindowList()) {
        // The first refusal stops the closing, but windows closed before it stay closed: if the
        // second of three refuses, the first is gone and the other two remain. The base class sees
        // the event only after all have agreed.
        if (!sub->close()) {
            event->ignore();
            return;
        }
    }
    PersistentMainWindow::closeEvent(event);
}

void MainWindow::onPrintSetup() {
    if (QPrinter* printer = m_printer.get()) {
        LoadPrintSupport(m_prompter)->ExecPrintDialog(*printer, this, true);
    }
}

void MainWindow::onBackup() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The destructor restores the cursor however the backup ends, also by an exception. Override
    // cursors stack, so each one set needs exactly one restore.
    struct Restore {
        ~Restore() { QApplication::restoreOverrideCursor(); }
    } restore;
    BackupDictionary(m_state, m_prompter);
}

void MainWindow::onAbout() {
    AboutDialog about(this);
    about.exec();
}

void MainWindow::onGenerateHistory() {
    GenerateHistoryDialog dialog(m_state, m_prompter, m_clock, this);
    dialog.exec();
}

void MainWindow::onEdit(const char* slot) {
    if (QWidget* focus = QApplication::focusWidget()) {
        // The slot is looked up by name at run time, so text fields and editors of different
        // classes are served alike. A focused widget without such a slot is left unchanged.
        QMetaObject::invokeMethod(focus, slot);
    }
}

void MainWindow::onArrangeIcons() {
    int x = 0;
    const int bottom = m_mdi->viewport()->height();
    for (QMdiSubWindow* sub : m_mdi->subWindowList()) {
        if (sub->isMinimized()) {
            // Minimized windows are lined up from the left along the bottom edge. In a 600-pixel
            // area, two of 160 by 30 go to (0, 570) and (160, 570); other windows take up no room
            // in the row.
            sub->move(x, bottom - sub->height());
            x += sub->width();
        }
    }
}

void MainWindow::addRecentFile(const QString& path) {
    QSettings profile(QStringLiteral("Norvail"), QStringLiteral("Tavimo"));
    profile.beginGroup(kRecentSection);
    QStringList files;
    for (int i = 1; i <= kRecentFiles; ++i) {
        const QString f = profile.value(QStringLiteral("File%1").arg(i)).toString();
        if (!f.isEmpty() && f != path) {
            files << f;
        }
    }
    // With a, b, c and d stored, adding e makes five entries: e, a, b, c, d. The loop below writes
    // only the first four, so the oldest one drops out.
    files.prepend(QFileInfo(path).absoluteFilePath());
    for (int i = 1; i <= kRecentFiles; ++i) {
        if (i <= files.size()) {
            profile.setValue(QStringLiteral("File%1").arg(i), files[i - 1]);
        } else {
            // Slots beyond the end of the list are removed, so that no old entry remains in them.
            profile.remove(QStringLiteral("File%1").arg(i));
        }
    }
}

void MainWindow::updateRecentFiles() {
    m_recentMenu->clear();
    QSettings profile(QStringLiteral("Norvail"), QStringLiteral("Tavimo"));
    profile.beginGroup(kRecentSection);
    const DocumentTemplate* t = m_templates.Find(DocKind::TextList);
    const bool canOpen = t != nullptr && static_cast<bool>(t->create);
    for (int i = 1; i <= kRecentFiles; ++i) {
        const QString f = profile.value(QStringLiteral("File%1").arg(i)).toString();
        if (f.isEmpty()) {
            // The number shown is the slot's, not a running count: with File2 empty, the menu
            // shows 1, 3 and 4.
            continue;
        }
        QAction* a = m_recentMenu->addAction(QStringLiteral("&%1 %2").arg(i).arg(f));
        a->setEnabled(canOpen);
        // The path is captured by value, since it must outlast this loop until the entry is
        // chosen.
        connect(a, &QAction::triggered, this, [this, f] { openTextList(f); });
    }
    m_recentMenu->setEnabled(!m_recentMenu->isEmpty());
}

}  // namespace tavimo
