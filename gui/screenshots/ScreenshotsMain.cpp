// Renders the main window and the dialogs of the application shell to PNG files, on whatever
// platform Qt runs on (the offscreen one in scripts/screenshots), for review, the README and the
// package. Usage: tavimo-screenshots [--dark] [OUTPUT_FOLDER]; with --dark the windows are
// drawn in the Fusion style with a dark palette and each file's name ends in "-dark".
// The dictionary's headers use the name `slots`, which Qt makes a macro: they come first.
#include "dictionary/DictionaryFile.h"
#include "dictionary/WordOperations.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QSettings>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTimer>
#include <QWizard>
#include <filesystem>
#include <fstream>

#include "ModuleLoader.h"
#include "SystemClock.h"
#include "app/AboutDialog.h"
#include "app/AppState.h"
#include "app/CommandIcons.h"
#include "app/CommandTable.h"
#include "app/DocumentTemplates.h"
#include "app/HelpWindow.h"
#include "app/MainWindow.h"
#include "app/QtPrompter.h"
#include "app/PaletteColours.h"
#include "app/UiText.h"
#include "app/WelcomeDialog.h"
#include "bee/AnswerEdit.h"
#include "bee/BeeDialog.h"
#include "browse/BrowseDialog.h"
#include "browse/BrowseEngine.h"
#include "browse/LetterSlider.h"
#include "dictionary/CategoryNameDialog.h"
#include "dictionary/CategorySetupDialog.h"
#include "dictionary/StatusResetDialog.h"
#include "documents/DocumentCommands.h"
#include "documents/DocumentFrame.h"
#include "documents/ScrapPadPage.h"
#include "documents/ScrapPadView.h"
#include "insight/InsightCommands.h"
#include "insight/InsightFiles.h"
#include "maintenance/BulkTransferDialog.h"
#include "maintenance/DictionaryEditorDialog.h"
#include "maintenance/TwoStateButton.h"
#include "records/GenerateHistoryDialog.h"
#include "records/TimedNoticeDialog.h"
#include "settings/ListSetupSheet.h"
#include "settings/NewUserWizard.h"
#include "settings/StartupInfoFile.h"
#include "settings/UserSetupSheet.h"
#include "strings/ShellStrings.h"
#include "transfer/DownloadDialog.h"
#include "transfer/ImportDictionaryWizard.h"

using namespace tavimo;

namespace {

// Set by main before the first picture is taken; PicturePath puts it in front of each name.
QString g_out;
QString g_suffix;  // after each picture's name: "-dark" for the dark palette

// With the folder "shots" and the suffix "-dark", the name "about" gives "shots/about-dark.png".
QString PicturePath(const QString& name) {
    return g_out + QLatin1Char('/') + name + g_suffix + QStringLiteral(".png");
}

// Answers without showing anything: a modal message box would stop the pictures on the
// offscreen platform (the bee window tells a learner when there is no sound device).
class SilentPrompter final : public Prompter {
  public:
    void Inform(std::string_view, std::string_view, MessageIcon) override {}
    // Every question gets Yes, whatever buttons it offers, so a command that asks something goes
    // on at once instead of waiting for a click.
    Answer Ask(std::string_view, std::string_view, MessageButtons, MessageIcon) override {
        return Answer::Yes;
    }
};

// Events are processed between show and grab so that pending layout and focus changes are in the
// picture. The widget stays visible afterwards; a caller that needs it gone hides, closes or
// rejects it.
void Save(QWidget* w, const QString& name) {
    w->show();
    QApplication::processEvents();
    w->grab().save(PicturePath(name));
}

// The main window with one of its menus open under its title, as one picture (a menu is a
// window of its own, so it is drawn onto the frame's picture where it opened).
void SaveWithMenu(QMainWindow* frame, QAction* title, QMenu* menu, const QString& name) {
    QMenuBar* bar = frame->menuBar();
    bar->setActiveAction(title);
    QApplication::processEvents();
    // Activating the title may already have opened the menu. Where it has not, the menu is opened
    // by hand at the lower left corner of its title.
    if (!menu->isVisible()) {
        menu->popup(bar->mapToGlobal(bar->actionGeometry(title).bottomLeft()));
    }
    QApplication::processEvents();
    const QPoint at = frame->mapFromGlobal(menu->mapToGlobal(QPoint(0, 0)));
    const QPixmap window = frame->grab();
    const QPixmap open = menu->grab();
    // The picture grows only where the menu reaches past the frame. For an 800 x 600 frame and a
    // 180 x 700 menu at (700, 20), the menu's far corner is (880, 720) and the picture becomes 880
    // x 720; a menu that fits inside leaves it at 800 x 600.
    QPixmap picture(window.size().expandedTo(QSize(at.x() + open.width(), at.y() + open.height())));
    // A new pixmap has undefined content, and the part gained by growing is not fully covered by
    // the two drawings, so it is filled first.
    picture.fill(frame->palette().color(QPalette::Window));
    QPainter painter(&picture);
    painter.drawPixmap(0, 0, window);
    painter.drawPixmap(at, open);
    // Painting has to end before the pixmap is read for saving.
    painter.end();
    picture.save(PicturePath(name));
    // The menu is hidden and the title released so that the next title starts from a closed menu
    // bar.
    menu->hide();
    bar->setActiveAction(nullptr);
    QApplication::processEvents();
}

// Lets the event loop run for `ms` (timers of a running dialog included).
void Pump(int ms) {
    // A local loop is needed because one processEvents call handles what is pending and does not
    // wait for a timer that is due later. The single shot ends exec after about `ms` milliseconds.
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// The browse dialog over a small dictionary of its own: at its first size, during a timed show,
// in bee mode with the answer box open, and its letter slider with and without the focus.
void SaveBrowse(const std::filesystem::path& folder, Prompter& prompter, Clock& clock) {
    std::filesystem::create_directories(folder / "progdata");
    // A second state over a second folder: the settings below leave the record behind main's
    // windows unchanged.
    AppState state;
    state.setCurrentDirectory(folder);
    MakeDefaultStartupInfo(state);
    // The record is dereferenced without a test, so MakeDefaultStartupInfo has to come first.
    StartupInfo& info = *state.GetStartupInfo();
    info.SetText(rec::userName, 0, "Anna");
    // The words inserted below have from 3 letters (SEA) to 8 (AARDVARK), so the range 3 to 9
    // takes in the whole list.
    info.SetNumber(rec::minLetters, 0, 3);
    info.SetNumber(rec::maxLetters, 0, 9);
    // Timings are whole seconds. One for the show and one for the input delay make 2000 ms, which
    // the 2600 ms wait before the bee picture outlasts; 30 for the answer leave time to enter text
    // and take the picture.
    info.SetNumber(rec::showTime, 0, 1);
    info.SetNumber(rec::inputDelay, 0, 1);
    info.SetNumber(rec::answerTime, 0, 30);
    info.SetInt(rec::englishUK, 0, 1);
    info.SetText(rec::browseWord, 0, "HARBOUR");
    CreateDictionaryFile(folder / "progdata" / "sonddict.dis");
    // The opened dictionary lives only as long as this if statement, so it is released before the
    // dialog starts on the same state.
    if (auto file = DictionaryFile::Open(state)) {
        for (const char* w : {"AARDVARK", "ANCHOR", "BRIDGE", "CANDLE", "GARDEN", "HARBOUR",
                              "HARVEST", "HOUSE", "ISLAND", "LANTERN", "MEADOW", "ORCHARD",
                              "PEBBLE", "RIVER", "SEA", "SHADOW", "THUNDER", "WILLOW"}) {
            CurrentWord word;
            word.setLanguage(3);
            word.setKindCode(1);
            InsertWord(*file, word, w);
        }
    }
    BrowseDialog browse(state, prompter, clock, {});
    // A dialog that does not start yields no browse pictures; main carries on with the help
    // window.
    if (!browse.start()) {
        return;
    }
    Save(&browse, QStringLiteral("browse"));
    LetterSlider* slider = browse.slider();
    // The same slider is grabbed twice, first with the focus and then after the answer box has
    // taken it. The short waits let the focus change be handled and painted before each grab.
    slider->setFocus();
    Pump(50);
    slider->grab().save(PicturePath(QStringLiteral("browse-slider-focus")));
    browse.box()->setFocus();
    Pump(50);
    slider->grab().save(PicturePath(QStringLiteral("browse-slider")));
    browse.button(browse_ctl::kPlay)->click();
    // Longer than the one-second show time, so the picture falls within a running show and not at
    // its very start.
    Pump(1300);
    Save(&browse, QStringLiteral("browse-play"));
    // The show is stopped and given time to wind down before the dialog is switched to bee mode.
    browse.button(browse_ctl::kStop)->click();
    Pump(200);
    browse.button(browse_ctl::kBee)->click();
    browse.button(browse_ctl::kSingle)->click();
    Pump(2600);
    // Part of HARVEST, set as text and not submitted, so the box is pictured with an answer still
    // being entered.
    browse.box()->setText(QStringLiteral("harv"));
    Save(&browse, QStringLiteral("browse-bee"));
    browse.reject();
}

// File names count from 1 while tabs count from 0: the first tab of "user-setup" is saved as
// "user-setup-1".
void SaveTabs(QWidget* sheet, QTabWidget* tabs, const QString& name) {
    for (int i = 0; i < tabs->count(); ++i) {
        tabs->setCurrentIndex(i);
        Save(sheet, QStringLiteral("%1-%2").arg(name).arg(i + 1));
    }
}

}  // namespace

int main(int argc, char** argv) {
    QApplication qt(argc, argv);
    // In the system's language, as the program shows its windows.
    tavimo::InstallTranslations();
    // Sends Qt's standard locations to its test folders, which has to happen before other code
    // asks for a location.
    QStandardPaths::setTestModeEnabled(true);
    // The program's own icon on the document windows, as the program shows it.
    QApplication::setWindowIcon(ApplicationIcon(QStringLiteral(TAVIMO_APP_ID)));
    // Each run starts as a first start: no placement kept from an earlier run.
    QSettings(QStringLiteral("Norvail"), QStringLiteral("Tavimo")).clear();
    QStringList arguments = QCoreApplication::arguments().mid(1);
    // removeAll both detects the option and takes it out, so it may stand before or after the
    // folder: "--dark shots" leaves just "shots". Style and palette are set here, before the first
    // window exists, so that each window is built with them.
    if (arguments.removeAll(QStringLiteral("--dark")) > 0) {
        QApplication::setStyle(QStringLiteral("Fusion"));
        QApplication::setPalette(DarkPalette());
        g_suffix = QStringLiteral("-dark");
    }
    g_out = arguments.isEmpty() ? QStringLiteral("screenshots") : arguments.first();
    QDir().mkpath(g_out);

    // The process id keeps runs at the same time apart: process 4711 works in "tavimo-shots-4711".
    // The folder holds the data files made below and is removed at the end.
    const std::filesystem::path install =
        std::filesystem::temp_directory_path() / ("tavimo-shots-" + std::to_string(::getpid()));
    std::filesystem::create_directories(install / "progdata");
    // A small dictionary for the windows that list words.
    CreateDictionaryFile(install / "progdata" / "sonddict.dis");
    // The file is open only within this if statement, so the windows created later find a finished
    // dictionary that is no longer held here.
    if (auto file = DictionaryFile::OpenPath(install / "progdata" / "sonddict.dis", false)) {
        CurrentWord word;
        word.setLanguage(3);
        word.setKindCode(1);
        for (const char* w : {"AARDVARK", "ABACUS", "APPLE", "BANANA", "CARROT", "DAISY",
                              "ELEPHANT", "FEATHER", "GARDEN", "HONEY", "ISLAND", "JUNGLE"}) {
            InsertWord(*file, word, w);
        }
    }

    // The block that follows ends the life of the windows, the state and the objects they use
    // before the folder is removed.
    int status = 0;
    {
        AppState state;
        state.setCurrentDirectory(install);
        state.setProgramFolder(install);
        MakeDefaultStartupInfo(state);
        StartupInfo& info = *state.GetStartupInfo();
        // Two named user slots, so that the pages listing users have more than one row to show.
        info.SetText(rec::userName, 0, "Anna");
        info.SetText(rec::userName, 1, "Ben");
        WriteStartupInfo(state, true);
        QtPrompter prompter;
        // Nothing is registered here, so this frame knows no document kinds; the second frame
        // further down gets its own set.
        DocumentTemplates templates;
        SystemClock clock;

        MainWindow frame(state, prompter, templates);
        // At the size of a first start; with no document window, the commands that need one
        // show their disabled look on the toolbars.
        frame.ActivateFrame();
        Save(&frame, QStringLiteral("main-window"));
        for (QAction* title : frame.menuBar()->actions()) {
            // Titles without a menu are skipped. text() returns a copy, so cleaning it leaves the
            // title alone: "&Scrap Pad" gives "main-window-menu-scrap-pad". The titles are
            // translated, so these file names follow the language of the run.
            if (QMenu* menu = title->menu()) {
                SaveWithMenu(&frame, title, menu,
                             QStringLiteral("main-window-menu-") +
                                 title->text()
                                     .remove(QLatin1Char('&'))
                                     .toLower()
                                     .replace(QLatin1Char(' '), QLatin1Char('-')));
            }
        }

        {
            // A text list and a report in the main frame at the size a first start gives it.
            SilentPrompter silent;
            // The prompter and the templates are declared before the frame that is given them, so
            // they are destroyed after it.
            DocumentTemplates docs;
            // Both kinds are registered before the frame and its commands are set up with these
            // templates.
            docs.Register({125,
                           DocKind::TextList,
                           QStringLiteral("Text List"),
                           QStringLiteral("Text Files (*.txt)"),
                           {}});
            docs.Register({144,
                           DocKind::Report,
                           QStringLiteral("Stats"),
                           QStringLiteral("Stat Files (*.txt)"),
                           {}});
            MainWindow first(state, silent, docs);
            // Commands are installed before the first runCommand, which depends on them.
            InstallDocumentCommands(first, state, silent, docs, clock);
            first.ActivateFrame();
            first.runCommand(cmd::kNewList);
            // Relies on the new list being the active sub-window. The cast skips the filling if
            // that window holds some other widget.
            if (auto* list =
                    qobject_cast<QPlainTextEdit*>(first.mdiArea()->activeSubWindow()->widget())) {
                list->setPlainText(
                    QStringLiteral("The cat sat on the mat\nA dog ran to the "
                                   "barn and back, and a long line wraps at the "
                                   "window's edge."));
                // Setting the text as a whole clears the modified flag, so it is set by hand to
                // make the list look edited. It is cleared again before the windows are closed.
                list->document()->setModified(true);
            }
            first.runCommand(cmd::kMakeList);
            Save(&first, QStringLiteral("text-list-window"));
            first.runCommand(cmd::kLastTextListAttempts);
            QApplication::processEvents();
            Save(&first, QStringLiteral("report-window"));

            // The insight windows over a small answer log of four bees.
            InstallInsightCommands(first, state, silent, docs);
            {
                // The log belongs to this block and is destroyed at its end, so the two insight
                // windows are opened only after the last pass has been written. Without a log
                // object, or if it does not open, they are pictured without these answers.
                const std::unique_ptr<AnswerLog> made = NewAnswerLog().object;
                if (made && made->Open(AnswerLogPath(state))) {
                    AnswerLog& log = *made;
                    const char* days[] = {"2026-03-01 17:00:00", "2026-03-02 17:00:00",
                                          "2026-03-03 17:00:00", "2026-03-04 17:00:00"};
                    // SEPARATE is spelt right only on the last day, RECEIVE from the second day on
                    // and APPLE each day. That makes 1, 2, 2 and 3 right answers out of three, the
                    // numbers given to EndPass; change the answers and those numbers together.
                    for (int day = 0; day < 4; ++day) {
                        log.BeginPass({0, state.GetCurrentUser(), days[day], false, 0, 1,
                                       day < 2 ? 0 : 1, 4 + day, 7 + day});
                        log.AddAnswer(
                            {"SEPARATE", day < 3 ? "SEPERATE" : "SEPARATE", day == 3, days[day]});
                        log.AddAnswer(
                            {"RECEIVE", day == 0 ? "RECIEVE" : "RECEIVE", day != 0, days[day]});
                        log.AddAnswer({"APPLE", "APPLE", true, days[day]});
                        log.EndPass(true, day == 3 ? 3 : day == 0 ? 1 : 2);
                    }
                }
            }
            first.runCommand(cmd::kTroubleWords);
            QApplication::processEvents();
            Save(&first, QStringLiteral("trouble-words-window"));
            first.runCommand(cmd::kProgress);
            QApplication::processEvents();
            Save(&first, QStringLiteral("progress-window"));
            // A list still marked as modified could raise a question about saving when it closes,
            // and SilentPrompter would answer Yes.
            for (QWidget* w : first.mdiArea()->findChildren<QPlainTextEdit*>()) {
                qobject_cast<QPlainTextEdit*>(w)->document()->setModified(false);
            }
            first.mdiArea()->closeAllSubWindows();
        }

        WelcomeDialog welcome(info);
        Save(&welcome, QStringLiteral("welcome"));
        AboutDialog about;
        Save(&about, QStringLiteral("about"));
        NewUserWizard wizard(state, prompter);
        wizard.resize(520, 400);
        // Showing a QWizard is what enters its first page, so it must be shown before next() can
        // move on.
        wizard.show();
        Save(&wizard, QStringLiteral("new-user-1"));
        wizard.next();
        Save(&wizard, QStringLiteral("new-user-2"));
        // A package whose record names its category, for the import wizard's pages.
        const std::filesystem::path package = install / "importdr" / "Number words";
        std::filesystem::create_directories(package);
        {
            // The category name goes into a state used only for this package, and the record's raw
            // bytes become the package's file. The main record keeps its own categories.
            AppState packageState;
            MakeDefaultStartupInfo(packageState);
            packageState.GetStartupInfo()->SetText(rec::categoryName, 1, "Number words");
            const auto& bytes = packageState.GetStartupInfo()->bytes();
            // The stream is a temporary, so the file is closed at the end of the statement and
            // complete before the wizard is created. Binary mode keeps the bytes unchanged on each
            // platform.
            std::ofstream(package / "tvminf32.cfg", std::ios::binary)
                .write(reinterpret_cast<const char*>(bytes.data()),
                       static_cast<std::streamsize>(bytes.size()));
        }
        ImportDictionaryWizard import(state, prompter);
        import.show();
        Save(&import, QStringLiteral("import-wizard-1"));
        import.next();
        Save(&import, QStringLiteral("import-wizard-2"));
        import.next();
        // The wizard is rejected after this page and not finished.
        Save(&import, QStringLiteral("import-wizard-3"));
        import.reject();
        DownloadDialog download(state);
        Save(&download, QStringLiteral("download"));
        UserSetupSheet users(state, prompter);
        users.resize(480, 420);
        users.show();
        SaveTabs(&users, users.tabs(), QStringLiteral("user-setup"));
        // Both setup sheets are closed by rejecting them, once their tabs have been saved.
        users.reject();
        ListSetupSheet lists(state, prompter);
        lists.show();
        SaveTabs(&lists, lists.tabs(), QStringLiteral("list-setup"));
        lists.reject();
        GenerateHistoryDialog history(state, prompter, clock);
        Save(&history, QStringLiteral("generate-history"));
        TimedNoticeDialog working(QStringLiteral("Your sound device is of poor quality."), 3000);
        Save(&working, QStringLiteral("working"));
        CategoryNameDialog category;
        Save(&category, QStringLiteral("input-category"));
        SilentPrompter silent;
        BeeDialog bee(state, silent, clock, {});
        Save(&bee, QStringLiteral("spelling-bee"));

        // The scrap pad in the main window: the 800 x 500 frame of a wide screen with the wide
        // layout, page 1 and then page 2 active, and the maximised pad of a 640-pixel screen
        // with the narrow layout.
        std::ofstream(install / "progdata" / "spaduse0.pad", std::ios::binary)
            << " ELEPHANT\r\n GIRAFFE\r\nThe cat sat on the mat.\r\n NECESSARY\r\n";
        // Both pad files are in place before showPad creates the first view. Binary mode keeps
        // each "\r\n" as written, where text mode on Windows would turn it into "\r\r\n".
        std::ofstream(install / "progdata" / "spadusp0.pad", std::ios::binary)
            << "cat\r\nmat\r\nsat\r\n";
        // Opens one pad in the main frame, saves it with each page active and closes it again. The
        // screen width is a parameter and not asked of the system, so the layout for a narrow
        // screen can be drawn on any screen.
        const auto showPad = [&](int screenWidth, const QString& name, QSize frameSize) {
            frame.resize(frameSize);
            auto* view = new ScrapPadView(state, silent, screenWidth, 1);
            auto* padFrame = new DocumentFrame(screenWidth);
            padFrame->setWidget(view);
            // The view belongs to the pad's frame through setWidget, and closing that frame
            // deletes both, so the next call starts with a new pad.
            padFrame->setAttribute(Qt::WA_DeleteOnClose);
            frame.mdiArea()->addSubWindow(padFrame);
            padFrame->showDefault();
            frame.mdiArea()->setActiveSubWindow(padFrame);
            // A widget gets the keyboard focus only in the active window, and the offscreen
            // platform has no user to activate one, so it is done here before the pages are
            // focused.
            QApplication::setActiveWindow(&frame);
            // The pad is built here directly, so its flag is set by hand, and the commands are
            // then refreshed to match. The flag is taken back once the pad is closed.
            state.ScrapPadOpen = true;
            frame.updateCommandUi();
            view->page(0)->setFocus();
            QApplication::processEvents();
            Save(&frame, name + QStringLiteral("-page1"));
            view->page(1)->setFocus();
            // Moves the cursor behind the last line, so the second page is pictured with it there.
            view->page(1)->moveCursor(QTextCursor::End);
            QApplication::processEvents();
            Save(&frame, name + QStringLiteral("-page2"));
            // True for the call with 1280 and false for the one with 640, so this menu is saved
            // once, while the wide pad is open. The title is compared with its translated text,
            // which finds the menu in any language.
            if (screenWidth > 800) {
                for (QAction* entry : frame.menuBar()->actions()) {
                    if (entry->menu() != nullptr && entry->text() == UiText(ids::kMenuDictionary)) {
                        // popup returns at once, where exec would wait for a choice and stop the
                        // run.
                        entry->menu()->popup(frame.mapToGlobal(QPoint(200, 30)));
                        Save(entry->menu(), QStringLiteral("scrap-pad-dictionary-menu"));
                        entry->menu()->hide();
                    }
                }
            }
            padFrame->close();
            state.ScrapPadOpen = false;
            QApplication::processEvents();
        };
        showPad(1280, QStringLiteral("scrap-pad-wide"), QSize(1100, 700));
        showPad(640, QStringLiteral("scrap-pad-narrow"), QSize(640, 560));
        frame.resize(1100, 640);
        DictionaryEditorDialog editor(state, silent);
        editor.show();
        QElapsedTimer waited;
        waited.start();
        // The editor gets ready through the event loop, so events are handled in slices of up to
        // 20 ms until it reports that it has started. After 5000 ms the wait is given up and the
        // window is saved as it stands.
        while (!editor.started() && waited.elapsed() < 5000) {
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        Save(&editor, QStringLiteral("dictionary-editor"));
        editor.reject();
        CategorySetupDialog categories(state, silent);
        Save(&categories, QStringLiteral("category-setup"));
        StatusResetDialog reset(state, silent, QStringLiteral("Anna"), 0);
        Save(&reset, QStringLiteral("reset-status"));
        BulkTransferDialog bulk(state);
        Save(&bulk, QStringLiteral("bulk-transfer"));

        QWidget buttons;
        auto* row = new QHBoxLayout(&buttons);
        const std::pair<const char*, TwoStateButton::Symbol> pictures[] = {
            {"Start", TwoStateButton::Symbol::Play},    {"Stop", TwoStateButton::Symbol::Stop},
            {"Pause", TwoStateButton::Symbol::Pause},   {"Record", TwoStateButton::Symbol::Record},
            {"Repeat", TwoStateButton::Symbol::Repeat}, {"Sound", TwoStateButton::Symbol::Sound},
            {"Learn", TwoStateButton::Symbol::Learn}};
        for (const auto& [caption, symbol] : pictures) {
            auto* b = new TwoStateButton(&buttons);
            b->setFixedSize(76, 56);
            const QString text = QString::fromLatin1(caption);
            const QFont font = b->font();
            // One function draws each of the two states, told apart by the false or true argument.
            // Text, symbol and font are captured by value, because the functions can be called
            // after this pass of the loop is over.
            b->SetImages(
                [=](const QSize& s) {
                    return TwoStateButton::DrawPicture(s, text, symbol, false,
                                                       ButtonFace(), font);
                },
                [=](const QSize& s) {
                    return TwoStateButton::DrawPicture(s, text, symbol, true,
                                                       ButtonFace(), font);
                });
            row->addWidget(b);
        }
        Save(&buttons, QStringLiteral("two-state-buttons"));

        // The browse data goes into a folder inside the temporary one, so the removal at the end
        // takes it along.
        SaveBrowse(install / "browse", silent, clock);

        if (HelpWindow* help = ShowHelpTopic(QStringLiteral("index"))) {
            Save(help, QStringLiteral("help"));
            help->close();
        } else {
            // The run goes on to its end, and a missing help topic shows in the exit code.
            status = 1;
        }
    }
    // Comes after the block because some platforms refuse to remove files that are still open.
    std::filesystem::remove_all(install);
    return status;
}
