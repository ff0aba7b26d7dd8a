/*
 * Drives the program's shell from outside: how the command line is read, how a start goes on a
 * new, refused or damaged installation, and how the main window's menus, bars, icons, help and
 * placement behave. Around each test, init() and cleanup() make and remove an installation that is
 * the current folder. A test that starts the program creates its ModalDriver first, because a
 * start can open modal windows that would otherwise wait for a person. It then calls InitInstance,
 * works on mainFrame() and calls ExitInstance. The icon theme and PATH belong to the whole
 * process, so the tests that change them put them back.
 */
#include <QAccessible>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QtTest>
#include <fstream>
#include <map>

#include "app/CommandIcons.h"
#include "app/CommandTable.h"
#include "app/ControlIds.h"
#include "app/DialogBar.h"
#include "app/DocumentTemplates.h"
#include "app/HelpKeyFilter.h"
#include "app/HelpWindow.h"
#include "app/MainWindow.h"
#include "app/SvgDrawing.h"
#include "app/TavimoApplication.h"
#include "app/WelcomeDialog.h"
#include "gui/CurrentInstallation.h"
#include "gui/ModalDriver.h"
#include "gui/QtDrawing.h"
#include "settings/NewUserWizard.h"
#include "settings/StartupInfoFile.h"
#include "settings/UserSetupSheet.h"
#include "support/ScriptedPrompter.h"
#include "support/TempFolder.h"

using namespace tavimo;

namespace {

// A window standing in for a document, so the frame's window bookkeeping can be driven.
class FakeDocument : public QWidget, public DocumentView {
  public:
    // Only the kind is chosen by a test. The other overrides report success, do nothing or give
    // empty text, so the frame's counting and greying can be checked without a real document.
    explicit FakeDocument(DocKind kind) : m_kind(kind) {}
    // One object is both the widget and the document interface, so the two have the same lifetime.
    QWidget* widget() override { return this; }
    DocKind kind() const override { return m_kind; }
    bool save() override { return true; }
    bool saveAs() override { return true; }
    void print(QPrinter&) override {}
    void printPreview() override {}
    QString plainText() const override { return {}; }

  private:
    DocKind m_kind;
};

// The message that names a linked folder inside the installation.
QString LinkNamed(const std::filesystem::path& link) {
    // Tests compare this sentence whole with the details or the text of a message box, so a change
    // of the program's wording has to be made here as well.
    return QString::fromStdString(link.string()) +
           QStringLiteral(
               " is a link to another folder. Tavimo does not follow links inside its "
               "folder; nothing was read or written through it.");
}

// Reads the record from disk into a new AppState, so a test sees what was really saved and not
// what a running program holds in memory. The result is a copy because the AppState ends with the
// function.
StartupInfo ReadRecord(const std::filesystem::path& folder) {
    AppState state;
    ReadStartupInfo(state, folder);
    return *state.GetStartupInfo();
}

}  // namespace

// The colour the program's drawings take for their ink: the palette's text colour.
static QColor ink() {
    // Asked for at each use, so the expected drawings take the palette in force at that moment.
    return QGuiApplication::palette().color(QPalette::Active, QPalette::WindowText);
}

class ShellTest : public QObject {
    Q_OBJECT

  private slots:
    // Runs once before the first init() and switches QStandardPaths to its separate test locations
    // for the whole run.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    // The installation holds a sound dictionary, and a start on it is a first start, with its
    // welcome, unless the test stores a startup record beforehand.
    void init() { m_dir = std::make_unique<test::CurrentInstallation>(true); }
    // Qt Test calls this after a failed test too, so an early return from a QVERIFY does not leave
    // the process in the test's folder.
    void cleanup() { m_dir.reset(); }

    // Files become text lists; --help and --version are answered instead of a start; an
    // unknown option is a mistake.
    void commandLineGivesFilesOrAnAnswer() {
        // The answer to --version is made from these two values, which is why the text expected
        // further down is "Tavimo 9.8".
        QCoreApplication::setApplicationName(QStringLiteral("Tavimo"));
        QCoreApplication::setApplicationVersion(QStringLiteral("9.8"));
        const auto read = [](QStringList args) {
            // ReadCommandLine takes the whole argument list, whose first entry is the program's
            // own name and is not a file.
            args.prepend(QStringLiteral("tavimo"));
            return TavimoApplication::ReadCommandLine(args);
        };
        CommandLine line = read({QStringLiteral("a.txt"), QStringLiteral("b c.txt")});
        // An empty exitCode means that the command line gave no answer to end with.
        QVERIFY(!line.exitCode);
        QCOMPARE(line.files, (QStringList{QStringLiteral("a.txt"), QStringLiteral("b c.txt")}));
        // After a bare "--" even a name that starts with dashes is a file and not an option.
        line = read({QStringLiteral("--"), QStringLiteral("--odd.txt")});
        QVERIFY(!line.exitCode);
        QCOMPARE(line.files, QStringList{QStringLiteral("--odd.txt")});

        line = read({QStringLiteral("--version"), QStringLiteral("a.txt")});
        QCOMPARE(line.exitCode, std::optional<int>(0));
        QCOMPARE(line.text, QStringLiteral("Tavimo 9.8\n"));
        line = read({QStringLiteral("-h")});
        QCOMPARE(line.exitCode, std::optional<int>(0));
        QVERIFY2(line.text.contains(QStringLiteral("[FILE...]")), qPrintable(line.text));
        QVERIFY2(line.text.contains(QStringLiteral("--version")), qPrintable(line.text));
        // The help text leaves out the launcher's option, although the program accepts it.
        QVERIFY2(!line.text.contains(QStringLiteral("show-message")), qPrintable(line.text));
        line = read({QStringLiteral("--bogus"), QStringLiteral("a.txt")});
        // A mistake ends with code 2, unlike the 0 of an answer, and drops the file name that came
        // with it.
        QCOMPARE(line.exitCode, std::optional<int>(2));
        QVERIFY2(line.text.contains(QStringLiteral("Unknown option 'bogus'")),
                 qPrintable(line.text));
        QVERIFY(line.files.isEmpty());
    }

    // The launcher's --show-message=TEXT asks for TEXT in a box under the program's caption,
    // and for no start.
    void launcherMessageIsShownInABox() {
        const QString text = QStringLiteral("Tavimo cannot start: /home/ann/Tavimo is not empty.");
        // The text may follow an equals sign or stand as the next argument. The second form also
        // carries a file name, to show that files are dropped when a message is asked for.
        for (const QStringList& args :
             {QStringList{QStringLiteral("tavimo"), QStringLiteral("--show-message=") + text},
              QStringList{QStringLiteral("tavimo"), QStringLiteral("--show-message"), text,
                          QStringLiteral("a.txt")}}) {
            const CommandLine line = TavimoApplication::ReadCommandLine(args);
            // exitCode is empty here too, so a caller cannot take an empty exitCode alone as a
            // wish to start: message has to be looked at as well.
            QVERIFY(!line.exitCode);
            QCOMPARE(line.message, std::optional<QString>(text));
            QVERIFY(line.files.isEmpty());
        }
        QCOMPARE(TavimoApplication::ReadCommandLine({QStringLiteral("tavimo")}).message,
                 std::nullopt);

        // Must exist before the call. ShowMessage returns only when its box is closed, and the
        // driver's 10 ms timer, which runs in the box's own event loop, presses the button.
        test::ModalDriver driver;
        TavimoApplication::ShowMessage(text);
        QCOMPARE(driver.messages.size(), size_t(1));
        QCOMPARE(driver.messages[0].title, QStringLiteral("Tavimo"));
        QCOMPARE(driver.messages[0].text, text);
    }

    // The program answers --version without a display: no window system is started for it.
    void versionNeedsNoDisplay() {
        QProcess program;
        // The test's own environment may name a platform or a display. All three variables are
        // taken out for the child process, so a program that turned to a window system before
        // answering would find none named.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(TAVIMO_PATH), {QStringLiteral("--version")});
        QVERIFY(program.waitForFinished(30000));
        QCOMPARE(program.exitCode(), 0);
        // The version macro is joined into the expected bytes at compile time, so the check
        // follows it and no number has to be kept up to date here.
        QCOMPARE(program.readAllStandardOutput(), QByteArray("Tavimo " TAVIMO_VERSION "\n"));
    }

    // The driver's callback plays the user through two modal windows, the welcome and then the
    // wizard. It only notes what it sees, because a QVERIFY inside it would return from the
    // callback and not from the test. The checks follow InitInstance.
    void firstStartAsksForTheLanguageOfAllSlots() {
        bool welcomed = false;
        bool usFirst = false;
        bool ukClicked = false;
        bool wizardAfterWelcome = false;
        // Starts as a text the wizard does not offer, so an empty string afterwards proves that
        // the name box was really read.
        QString offeredName = QStringLiteral("unset");
        test::ModalDriver driver([&](QWidget* dialog) {
            if (auto* wizard = qobject_cast<NewUserWizard*>(dialog)) {
                // The first learner is named right after the language question, in an empty box.
                wizardAfterWelcome = welcomed;
                wizard->next();
                auto* name = wizard->findChild<QLineEdit*>(ctl::Name(ctl::new_user_wizard::kName));
                offeredName = name->text();
                QTest::keyClicks(name, QStringLiteral("Ann"));
                wizard->button(QWizard::FinishButton)->click();
                return;
            }
            auto* welcome = qobject_cast<WelcomeDialog*>(dialog);
            // Assigned and not merely set, so an unexpected dialog after the welcome turns the
            // flag back to false and the check after the start fails.
            welcomed = welcome != nullptr;
            if (!welcomed) {
                qobject_cast<QDialog*>(dialog)->reject();
                return;
            }
            auto* us = welcome->findChild<QRadioButton*>(ctl::Name(ctl::new_user_wizard::kUs));
            auto* uk = welcome->findChild<QRadioButton*>(ctl::Name(ctl::new_user_wizard::kUk));
            usFirst = us->isChecked();  // a new record is U.S. in slot 0
            uk->click();
            ukClicked = uk->isChecked();
            welcome->accept();
        });
        {
            // The first run has a block of its own, so its application is gone before the record
            // is read and a second one is made.
            TavimoApplication app;
            QVERIFY(app.InitInstance());
            QVERIFY(welcomed);
            QVERIFY(usFirst);
            QVERIFY(ukClicked);
            QVERIFY(wizardAfterWelcome);
            QCOMPARE(offeredName, QString());
            QVERIFY(app.mainFrame()->isVisible());
            app.ExitInstance();
        }
        const StartupInfo saved = ReadRecord(m_dir->path());
        QCOMPARE(QString::fromStdString(saved.Text(rec::userName, 0)), QStringLiteral("Ann"));
        // The choice is stored as two opposite flags. One answer in the welcome sets them in all
        // ten slots, although only slot 0 was given a learner.
        for (int slot = 0; slot < 10; ++slot) {
            QCOMPARE(saved.Int(rec::englishUK, slot), 1);
            QCOMPARE(saved.Int(rec::englishUS, slot), 0);
        }
        // The second start has no welcome.
        welcomed = false;
        // The first run's driver is still there, so a welcome shown now would be answered and
        // would set the flag again.
        TavimoApplication again;
        QVERIFY(again.InitInstance());
        QVERIFY(!welcomed);
        QCOMPARE(again.mainFrame()->pane(85)->text(), QStringLiteral("Language: U.K."));
        again.ExitInstance();
    }

    void fatalStartShowsItsMessageAndNoWindow() {
        {
            AppState state;
            state.setCurrentDirectory(m_dir->path());
            QVERIFY(MakeDefaultStartupInfo(state));
            // Slots run from 0 to 9, so a startup user of 12 names none of them. The record is
            // written successfully otherwise, which makes this value the reason for the refusal.
            state.GetStartupInfo()->SetInt(rec::startupUser, 0, 12);
            QCOMPARE(WriteStartupInfo(state, true), 1);
        }
        // Taken before the start and compared after ExitInstance: a start that refuses the record
        // must leave the file byte for byte as it was, not put defaults over it.
        const auto before = test::ReadBytes(m_dir->path() / "progdata/tvminf32.cfg");
        test::ModalDriver driver;
        TavimoApplication app;
        QVERIFY(!app.InitInstance());
        QCOMPARE(app.mainFrame(), nullptr);
        QCOMPARE(driver.messages.size(), size_t(1));
        QCOMPARE(driver.messages[0].text,
                 QStringLiteral("Error in reading your start up files - must exit."));
        QCOMPARE(driver.messages[0].title, QStringLiteral("Warning!"));
        // A null mainFrame() alone would not reveal a window that was created and then left
        // behind, so the top-level widgets are searched too.
        for (QWidget* w : QApplication::topLevelWidgets()) {
            QVERIFY(!qobject_cast<MainWindow*>(w));
        }
        // Called after a refused start as well, so ExitInstance has to cope with having no main
        // window.
        app.ExitInstance();
        QVERIFY(test::ReadBytes(m_dir->path() / "progdata/tvminf32.cfg") == before);
    }

    // A start on a damaged dictionary says so and offers its recovery; Yes puts
    // back the sound backup copy, keeps the damaged file and leaves the run free to change words.
    void damagedDictionaryAtStartOffersTheBackupCopy() {
        {
            // Storing a valid record keeps this from being a first start, so the first message the
            // driver meets is the one about the dictionary.
            AppState state;
            state.setCurrentDirectory(m_dir->path());
            QVERIFY(MakeDefaultStartupInfo(state));
            QCOMPARE(WriteStartupInfo(state, true), 1);
        }
        const auto dictionary = m_dir->path() / "progdata/sonddict.dis";
        // The new installation's own sound dictionary serves as the backup copy, before the file
        // itself is overwritten.
        const std::vector<std::uint8_t> backup = test::ReadBytes(dictionary);
        std::filesystem::create_directories(m_dir->path() / "backup");
        test::WriteBytes(m_dir->path() / "backup/sondback.dis", backup);
        // Equal bytes that form no dictionary. Being the same on each run, they can be compared
        // exactly with the damaged copy that is kept.
        const std::vector<std::uint8_t> random(4096, 0xA5);
        test::WriteBytes(dictionary, random);

        test::ModalDriver driver;
        // Answers the offer. A box without a Yes button is closed with its first button, so the
        // notice that follows goes away too.
        driver.answer = QMessageBox::Yes;
        TavimoApplication app;
        QVERIFY(app.InitInstance());
        QVERIFY(app.mainFrame() != nullptr);
        // The first two messages are the offer and its outcome, and both are indexed below.
        // Further messages are allowed.
        QVERIFY(driver.messages.size() >= 2);
        QCOMPARE(driver.messages[0].title, QStringLiteral("Damaged file"));
        QVERIFY(driver.messages[0].text.contains(QStringLiteral("dictionary file is damaged")));
        QVERIFY(driver.messages[0].text.contains(QStringLiteral("put back the backup copy")));
        QVERIFY2(driver.messages[1].text.contains(QStringLiteral("has been put back")),
                 qPrintable(driver.messages[1].text));
        QVERIFY(!app.state().dictionaryDamaged());
        QVERIFY(test::ReadBytes(dictionary) == backup);
        QVERIFY(test::ReadBytes(m_dir->path() / "progdata/sonddict.dis.damaged-1") == random);
        app.ExitInstance();
    }

    // A start on a cut-short dictionary offers the default dictionary, which the program has
    // tavimo-admin (found on PATH) lay out in a scratch installation; No takes it, the damaged
    // file kept beside it.
    void aCutShortDictionaryCanBeReplacedByTheDefaultOne() {
        {
            AppState state;
            state.setCurrentDirectory(m_dir->path());
            QVERIFY(MakeDefaultStartupInfo(state));
            QCOMPARE(WriteStartupInfo(state, true), 1);
        }
        const auto dictionary = m_dir->path() / "progdata/sonddict.dis";
        const std::vector<std::uint8_t> sound = test::ReadBytes(dictionary);
        const auto made = m_dir->path() / "default.dis";
        // Kept under another name for the script below to copy, since the dictionary itself is cut
        // short next.
        test::WriteBytes(made, sound);
        // Keeps the first 100 bytes, so the file begins like a real dictionary and then breaks
        // off. The sound file must be at least that long for this range to be valid.
        const std::vector<std::uint8_t> cutShort(sound.begin(), sound.begin() + 100);
        test::WriteBytes(dictionary, cutShort);
        const auto bin = m_dir->path() / "bin";
        std::filesystem::create_directories(bin);
        // The script answers only the call "--install FOLDER make-installation" and ends with code
        // 2 on any other, so the way the program calls the tool is tested along with the result.
        // On the right call it copies the saved dictionary into FOLDER/progdata.
        test::WriteText(bin / "tavimo-admin",
                        "#!/bin/sh\n[ \"$1\" = --install ] && [ \"$3\" = make-installation ] || "
                        "exit 2\nmkdir -p \"$2/progdata\" && cp '" +
                            made.string() + "' \"$2/progdata/sonddict.dis\"\n");
        // A file just written has no execute permission, and without it the script could not be
        // run as a command.
        std::filesystem::permissions(bin / "tavimo-admin", std::filesystem::perms::owner_exec,
                                     std::filesystem::perm_options::add);
        const QByteArray path = qgetenv("PATH");
        // The folder goes in front of the old PATH, so this script is found ahead of an installed
        // tool of the same name, while sh, mkdir and cp are still found behind it.
        qputenv("PATH", QByteArray::fromStdString(bin.string()) + ':' + path);
        // A guard and not a last statement, because a failing check returns from the test at once.
        const auto restore = qScopeGuard([&] { qputenv("PATH", path); });

        test::ModalDriver driver;
        driver.answer = QMessageBox::No;
        TavimoApplication app;
        QVERIFY(app.InitInstance());
        QVERIFY(driver.messages.size() >= 2);
        QVERIFY2(driver.messages[0].text.contains(QStringLiteral("lay out the default dictionary")),
                 qPrintable(driver.messages[0].text));
        QVERIFY2(
            driver.messages[1].text.contains(QStringLiteral("default dictionary has been laid")),
            qPrintable(driver.messages[1].text));
        QVERIFY(!app.state().dictionaryDamaged());
        QVERIFY(test::ReadBytes(dictionary) == sound);
        QVERIFY(test::ReadBytes(m_dir->path() / "progdata/sonddict.dis.damaged-1") == cutShort);
        app.ExitInstance();
    }

    // A read-only run greys the bar's setup buttons with their menu items: their changes
    // could never be saved.
    void readOnlyRunGreysTheBarsSetupButtons() {
        test::ModalDriver driver;
        TavimoApplication app;
        QVERIFY(app.InitInstance());
        MainWindow* frame = app.mainFrame();
        // The bar's push buttons carry their command number as object name, which ties each to the
        // menu action of the same command.
        const auto button = [&](int command) {
            return frame->dialogBar()->findChild<QPushButton*>(QString::number(command));
        };
        // The writable state comes first, to show that the buttons are enabled before the
        // read-only state greys them. updateCommandUi() carries each change over to buttons and
        // actions.
        for (const bool readOnly : {false, true}) {
            app.state().setInstallationReadOnly(readOnly);
            frame->updateCommandUi();
            for (const int command : {cmd::kListProperties, cmd::kUserSetup}) {
                QVERIFY(button(command) != nullptr);
                QCOMPARE(button(command)->isEnabled(), !readOnly);
                QCOMPARE(frame->action(command)->isEnabled(), !readOnly);
            }
        }
        // Put back so that the run ends as the writable one it began as.
        app.state().setInstallationReadOnly(false);
        app.ExitInstance();
    }

    // Makes choices in the bar's boxes as a user would and checks both what a box shows afterwards
    // and what the record holds. The steps build on one another: each starts from the values the
    // one before it left.
    void dialogBarChoicesFollowTheRules() {
        test::ModalDriver driver;
        TavimoApplication app;
        QVERIFY(app.InitInstance());
        MainWindow* frame = app.mainFrame();
        DialogBar* bar = frame->dialogBar();
        StartupInfo& info = *app.state().GetStartupInfo();
        QCOMPARE(bar->categoryBox()->count(), 64);
        QCOMPARE(bar->userBox()->count(), 10);
        QCOMPARE(bar->listSizeBox()->currentText(), QStringLiteral("6"));
        QCOMPARE(bar->minimumBox()->currentText(), QStringLiteral("4"));
        QCOMPARE(bar->maximumBox()->currentText(), QStringLiteral("6"));

        // The cases run in this order on one record, with the limits at 4 and 6 to begin with. Row
        // 3 of the minimum box is 6, so row 4 lies above the maximum and the box returns to 4,
        // while 6 itself is taken. With the minimum now 6, row 2 of the maximum box is too low and
        // 6 stays, and row 9 gives 12. A null field means that only the shown text is checked.
        struct Case {
            const char* name;
            QComboBox* box;
            int row;
            QString shown;
            const Field* field;
            const char* stored;
        } cases[] = {
            {"minAboveMax", bar->minimumBox(), 4, "4", &rec::minLetters, "4"},
            {"minTaken", bar->minimumBox(), 3, "6", &rec::minLetters, "6"},
            {"maxBelowMin", bar->maximumBox(), 2, "6", &rec::maxLetters, "6"},
            {"maxTaken", bar->maximumBox(), 9, "12", &rec::maxLetters, "12"},
            {"sizeTaken", bar->listSizeBox(), 11, "12", &rec::listSize, "12"},
            {"freeCategory", bar->categoryBox(), 13, "Main Dictionary", nullptr, nullptr},
            {"namedCategory", bar->categoryBox(), 9, "Countries", nullptr, nullptr},
        };
        for (const Case& c : cases) {
            // Qt emits activated only for a choice made by the user, so it is sent by hand. The
            // index is set first, because by the time of the signal the box already shows the new
            // row.
            c.box->setCurrentIndex(c.row);
            emit c.box->activated(c.row);
            QVERIFY2(c.box->currentText() == c.shown, c.name);
            if (c.field != nullptr) {
                QVERIFY2(info.Text(*c.field, 0) == c.stored, c.name);
            }
        }
        // Row 13 is a free category, so the box fell back to the main dictionary. Row 9 has a name
        // and is what the record keeps.
        QCOMPARE(info.Int(rec::currentCategory, 0), 9);

        // The user and category boxes widen for a longer name given after the window is shown.
        for (QComboBox* box : {bar->userBox(), bar->categoryBox()}) {
            // The width has to grow with the long name and then return to exactly this value once
            // the old name is back, so a box that only ever widens would fail.
            const int before = box->sizeHint().width();
            const Field& name = box == bar->userBox() ? rec::userName : rec::categoryName;
            const std::string old = info.Text(name, 2);
            info.SetText(name, 2, "A much longer name than any of the others");
            box == bar->userBox() ? bar->refillUsers() : bar->refillCategories();
            QVERIFY(box->sizeHint().width() > before);
            info.SetText(name, 2, old);
            box == bar->userBox() ? bar->refillUsers() : bar->refillCategories();
            QCOMPARE(box->sizeHint().width(), before);
        }

        // Another user: the boxes follow that user's settings.
        info.SetText(rec::listSize, 3, "20");
        info.SetInt(rec::currentCategory, 3, 23);
        info.SetInt(rec::userSoundOn, 3, 0);
        // Slot 3 was given a list size of 20 and category 23, while the user so far has 12 and 9.
        // A box that was not refilled after the change of user would therefore show the wrong
        // value.
        bar->userBox()->setCurrentIndex(3);
        emit bar->userBox()->activated(3);
        QCOMPARE(app.state().GetCurrentUser(), 3);
        QCOMPARE(bar->listSizeBox()->currentText(), QStringLiteral("20"));
        QCOMPARE(bar->categoryBox()->currentIndex(), 23);
        QCOMPARE(frame->pane(83)->text(), QStringLiteral("Sound OFF"));
        // The choices refused so far were put back silently, without a message box.
        QVERIFY(driver.messages.empty());

        // With the scrap pad open the box goes back and the user is told.
        frame->addDocument(new FakeDocument(DocKind::ScrapPad));
        // Adding the document is enough to set the flag in the shared state, and both the menu and
        // the user box go by it.
        QVERIFY(app.state().ScrapPadOpen);
        QVERIFY(!frame->action(cmd::kNewUserWizard)->isEnabled());
        // The box really moves to row 5 here, so the program has to move it back to 3 itself as
        // well as keep the user.
        bar->userBox()->setCurrentIndex(5);
        emit bar->userBox()->activated(5);
        QCOMPARE(app.state().GetCurrentUser(), 3);
        QCOMPARE(bar->userBox()->currentIndex(), 3);
        QCOMPARE(driver.messages.size(), size_t(1));
        QCOMPARE(driver.messages[0].text,
                 QStringLiteral("Close your Scrap Pad if you want to change users!"));
        app.ExitInstance();
    }

    void windowCountsFollowTheDocumentWindows() {
        test::ModalDriver driver;
        TavimoApplication app;
        QVERIFY(app.InitInstance());
        MainWindow* frame = app.mainFrame();
        int made = 0;
        // Takes the place of the command's usual handler, so running the command only counts and
        // no list is generated.
        frame->setHandler(cmd::kMakeList, [&made] { ++made; });
        QVERIFY(!frame->action(cmd::kMakeList)->isEnabled());
        QVERIFY(!frame->action(cmd::kCloseActive)->isEnabled());
        frame->addDocument(new FakeDocument(DocKind::TextList));
        // Closing acts on the active window, so the new one is made active by hand and the
        // commands are brought up to date before they are checked.
        frame->mdiArea()->setActiveSubWindow(frame->mdiArea()->subWindowList().first());
        frame->updateCommandUi();
        QCOMPARE(app.state().OpenTextLists, 1);
        QVERIFY(frame->action(cmd::kMakeList)->isEnabled());
        QVERIFY(frame->runCommand(cmd::kMakeList));
        QCOMPARE(made, 1);
        QVERIFY(frame->runCommand(cmd::kCloseActive));
        // The window may finish closing only when events run, so the count is polled and not read
        // once.
        QTRY_COMPARE(app.state().OpenTextLists, 0);
        QTRY_VERIFY(!frame->action(cmd::kMakeList)->isEnabled());
        // A window without a maker yet stays greyed out.
        QVERIFY(!frame->action(cmd::kSend)->isEnabled());
        // runCommand reports false for a command that is greyed out and so cannot be used to get
        // round the greying.
        QVERIFY(!frame->runCommand(cmd::kSend));
        app.ExitInstance();
    }

    void everyToolbarCommandHasAnIconThatLooksDisabledWhenDisabled() {
        test::ModalDriver driver;
        TavimoApplication app;
        QVERIFY(app.InitInstance());
        MainWindow* frame = app.mainFrame();
        // The average opacity of a picture, and whether any of its pixels has a colour.
        // (Enabled pictures are checked against the palette in the palette tests.)
        const auto measure = [](const QPixmap& pixmap) {
            const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
            double alpha = 0;
            bool coloured = false;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    const QColor c = image.pixelColor(x, y);
                    alpha += c.alphaF();
                    // A pixel counts as coloured only if it is not fully transparent and its
                    // saturation is above 40 of 255. Red 100, green 90, blue 100 has a saturation
                    // of about 25 and still passes for grey.
                    coloured = coloured || (c.alpha() > 0 && c.hsvSaturation() > 40);
                }
            }
            // Averaged over the whole picture: 100 opaque pixels in one of 20 x 20 give 0.25. An
            // empty picture gives 0 divided by 0, which fails each comparison made with it.
            return std::pair{alpha / (image.width() * image.height()), coloured};
        };
        for (QToolBar* bar : {frame->largeToolBar(), frame->mainToolBar()}) {
            for (QAction* a : bar->actions()) {
                if (a->isSeparator()) {
                    continue;
                }
                const QIcon icon = a->icon();
                QVERIFY2(!icon.isNull(), qPrintable(a->objectName()));
                for (int size : {20, 32}) {
                    const double normalAlpha =
                        measure(icon.pixmap(QSize(size, size), 1.0, QIcon::Normal)).first;
                    const auto [disabledAlpha, disabledColoured] =
                        measure(icon.pixmap(QSize(size, size), 1.0, QIcon::Disabled));
                    // The first limit shows that something visible is drawn. The disabled picture
                    // must have no colour and less than half the opacity: at 0.30 for the normal
                    // one it has to stay below 0.15.
                    QVERIFY2(normalAlpha > 0.15, qPrintable(a->objectName()));
                    QVERIFY2(!disabledColoured && disabledAlpha < normalAlpha * 0.5,
                             qPrintable(a->objectName()));
                }
            }
        }
        // Commands without a picture show none, in the menu or anywhere.
        QVERIFY(frame->action(cmd::kAbout)->icon().isNull());
        app.ExitInstance();
    }

    void aThemeIconTakesThePlaceOfTheProgramsDrawing() {
        // A theme of one icon: a red "document-new".
        test::TempFolder themes;
        const std::filesystem::path theme = themes.path() / "tavimo-test";
        std::filesystem::create_directories(theme / "scalable");
        // The unnamed stream is destroyed at the end of the statement, so the file is written out
        // and closed before Qt reads the theme.
        std::ofstream(theme / "index.theme")
            << "[Icon Theme]\nName=tavimo-test\nDirectories=scalable\n\n"
               "[scalable]\nSize=32\nMinSize=8\nMaxSize=512\nType=Scalable\n";
        std::ofstream(theme / "scalable" / "document-new.svg")
            << "<svg xmlns='http://www.w3.org/2000/svg' width='32' height='32'>"
               "<rect width='32' height='32' fill='#ff0000'/></svg>";
        const QStringList oldPaths = QIcon::themeSearchPaths();
        const QString oldTheme = QIcon::themeName();
        QIcon::setThemeSearchPaths({QString::fromStdString(themes.path().string())});
        QIcon::setThemeName(QStringLiteral("tavimo-test"));
        const QImage fromTheme = CommandIcon(cmd::kNewList).pixmap(QSize(32, 32), 1.0).toImage();
        // The test theme has no picture for this command, so the program's own drawing has to
        // appear even while a desktop theme is in use.
        const QImage fallback = CommandIcon(cmd::kOpenList).pixmap(QSize(32, 32), 1.0).toImage();
        const QImage disabled =
            CommandIcon(cmd::kNewList).pixmap(QSize(32, 32), 1.0, QIcon::Disabled).toImage();
        // The theme is put back before the checks on these pictures, because a failing check
        // returns at once and would leave the test theme to the tests that follow.
        QIcon::setThemeName(oldTheme);
        QIcon::setThemeSearchPaths(oldPaths);
        QCOMPARE(fromTheme.pixelColor(16, 16), QColor(255, 0, 0));
        QVERIFY(test::LargestDifference(
                    fallback, test::QtDrawing(QStringLiteral(":/icons/open-list.svg"), ink(),
                                              QSize(32, 32))) <= 2);
        // The theme's icon has the program's disabled look too.
        const QColor grey = disabled.pixelColor(16, 16);
        // The red theme picture has to come out as a neutral grey, its three channels equal, and
        // with less than half of full opacity.
        QVERIFY(grey.red() == grey.green() && grey.green() == grey.blue() && grey.alpha() < 128);

        // Without a desktop theme Qt falls back to "hicolor", which is not asked for action
        // icons, even one holding the name: the program's drawing is used, and its own icon
        // comes from its resources.
        const std::filesystem::path hicolor = themes.path() / "hicolor";
        // The red picture moves along with the folder. A lookup in "hicolor" would therefore find
        // it, and getting the program's drawing shows that the theme was not asked.
        std::filesystem::rename(theme, hicolor);
        std::ofstream(hicolor / "index.theme")
            << "[Icon Theme]\nName=hicolor\nDirectories=scalable\n\n"
               "[scalable]\nSize=32\nMinSize=8\nMaxSize=512\nType=Scalable\n";
        QIcon::setThemeSearchPaths({QString::fromStdString(themes.path().string())});
        QIcon::setThemeName(QStringLiteral("hicolor"));
        QVERIFY(!DesktopIconTheme());
        const QImage unthemed = CommandIcon(cmd::kNewList).pixmap(QSize(32, 32), 1.0).toImage();
        // Asked for under a name that the theme does hold, so an icon taken from there would show
        // red in its middle.
        const QIcon application = ApplicationIcon(QStringLiteral("document-new"));
        QIcon::setThemeName(oldTheme);
        QIcon::setThemeSearchPaths(oldPaths);
        QVERIFY(test::LargestDifference(
                    unthemed, test::QtDrawing(QStringLiteral(":/icons/new-list.svg"), ink(),
                                              QSize(32, 32))) <= 2);
        QVERIFY(!application.isNull());
        QVERIFY(application.pixmap(QSize(32, 32)).toImage().pixelColor(16, 16) !=
                QColor(255, 0, 0));
    }

    // The program draws its SVG icons itself, as Qt's SVG icon engine draws them with the ink in
    // the palette's text colour (to a rounding of the ink's mixing): from the pictures the build
    // drew at the toolbar and menu sizes, from the SVG at sizes it did not draw, in each mode
    // the style draws, and its own picture; its application icon has no ink and is Qt's
    // drawing pixel for pixel.
    void theProgramsDrawingsLookAsQtsSvgEngineDrawsThem() {
        QVERIFY(QFile::exists(BakedPicturesPath(QStringLiteral(":/desktop/tavimo.svg"))));
        for (const int command : {cmd::kDictionaryBee, cmd::kHistoryReport, cmd::kMakeList}) {
            const QString file = QString::fromLatin1(FindCommandIcon(command)->file);
            // Without the prepared pictures the program could still draw from the SVG and match,
            // and the comparison would say nothing about them. Their presence is therefore checked
            // first.
            QVERIFY(QFile::exists(BakedPicturesPath(file)));
            const QIcon ours = CommandIcon(command);
            const QIcon qts(file);
            // 48 x 24 has unequal sides, so both ways of drawing must also agree on how a picture
            // is fitted into the space. The actualSize check compares that directly.
            for (const QSize size :
                 {QSize(16, 16), QSize(20, 20), QSize(32, 32), QSize(48, 24), QSize(40, 40)}) {
                for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Active, QIcon::Selected}) {
                    const QImage image = ours.pixmap(size, 1.0, mode).toImage();
                    // Up to 2 steps of 255 in a channel are allowed. LargestDifference gives 256
                    // for pictures of unequal size, so a wrong size fails here as well.
                    QVERIFY2(test::LargestDifference(image,
                                                     test::QtDrawing(file, ink(), size, mode)) <= 2,
                             qPrintable(file));
                    QCOMPARE(ours.actualSize(size, mode), qts.actualSize(size, mode));
                }
            }
        }
        QVERIFY(
            test::LargestDifference(ProgramPicture(64).toImage(),
                                    test::QtDrawing(QStringLiteral(":/icons/dictionary-bee.svg"),
                                                    ink(), QSize(64, 64))) <= 2);
        const QIcon application = ApplicationIcon(QStringLiteral("tavimo"));
        for (const int side : {32, 48}) {
            const QImage image = application.pixmap(QSize(side, side)).toImage();
            // QImage's comparison is false for pictures of different formats whatever their
            // pixels, so Qt's picture is converted to the format of the program's.
            QCOMPARE(image, QIcon(QStringLiteral(":/desktop/tavimo.svg"))
                                .pixmap(QSize(side, side))
                                .toImage()
                                .convertToFormat(image.format()));
        }
    }

    void commandKeysAreThePlatformsStandardKeysAndTheMenusShowThem() {
        test::ModalDriver driver;
        TavimoApplication app;
        QVERIFY(app.InitInstance());
        MainWindow* frame = app.mainFrame();
        struct Case {
            int command;
            QKeySequence::StandardKey key;
        } cases[] = {
            {cmd::kNewList, QKeySequence::New},
            {cmd::kOpenList, QKeySequence::Open},
            {cmd::kSave, QKeySequence::Save},
            {cmd::kSaveAs, QKeySequence::SaveAs},
            {cmd::kPrint, QKeySequence::Print},
            {cmd::kUndo, QKeySequence::Undo},
            {cmd::kCut, QKeySequence::Cut},
            {cmd::kCopy, QKeySequence::Copy},
            {cmd::kPaste, QKeySequence::Paste},
            {cmd::kExit, QKeySequence::Quit},
            {cmd::kSelectAll, QKeySequence::SelectAll},
        };
        for (const Case& c : cases) {
            QAction* a = frame->action(c.command);
            const QList<QKeySequence> standard = QKeySequence::keyBindings(c.key);
            // A platform may have no keys at all for a standard action, and then there is nothing
            // to compare with.
            if (!standard.isEmpty()) {
                QCOMPARE(a->shortcuts(), standard);
            }
            // The menu shows the first key beside the text (Qt adds it when the text names none).
            QVERIFY2(!a->text().contains(QLatin1Char('\t')), qPrintable(a->text()));
        }
        // The undo and clipboard keys of the classic accelerator table are among them.
        QVERIFY(frame->action(cmd::kUndo)->shortcuts().contains(QKeySequence("Alt+Backspace")));
        QVERIFY(frame->action(cmd::kCut)->shortcuts().contains(QKeySequence("Shift+Del")));
        QVERIFY(frame->action(cmd::kPaste)->shortcuts().contains(QKeySequence("Shift+Ins")));
        // The help keys work in every window through the application's filter, and a document
        // window takes its own Close keys; the menu shows them as shortcuts that act only where
        // the action's own widgets have the focus, so a screen reader reads them as shortcuts
        // and not as part of the name.
        const QList<QKeySequence> closeKeys = QKeySequence::keyBindings(QKeySequence::Close);
        const struct {
            int command;
            const char* text;
            QList<QKeySequence> keys;
        } elsewhere[] = {
            {cmd::kHelpTopics, "&Help Topics",
             QKeySequence::keyBindings(QKeySequence::HelpContents)},
            {cmd::kContextHelp, "&What's This?",
             QKeySequence::keyBindings(QKeySequence::WhatsThis)},
            {cmd::kCloseActive, "&Close active window", closeKeys},
        };
        for (const auto& e : elsewhere) {
            QAction* a = frame->action(e.command);
            QCOMPARE(a->text(), QString::fromLatin1(e.text));
            // value(0) gives an empty key sequence for an empty list, so the check also holds on a
            // platform where the action has no standard key.
            QCOMPARE(a->shortcuts().value(0), e.keys.value(0));
            QCOMPARE(a->shortcutContext(), Qt::WidgetShortcut);
        }
        // The menu texts of the string table stay as they are.
        QCOMPARE(frame->action(cmd::kNewList)->text(), QStringLiteral("&New List"));
        QCOMPARE(frame->action(cmd::kOpenList)->text(), QStringLiteral("&Open List..."));

        // The keys reach their commands: New List opens a text list, and each of Close's keys
        // closes it again.
        QApplication::setActiveWindow(frame);
        for (const QKeySequence& close : closeKeys) {
            QTest::keySequence(frame, frame->action(cmd::kNewList)->shortcut());
            // The list must be open before the next line, which uses activeSubWindow() without a
            // null check.
            QTRY_COMPARE(app.state().OpenTextLists, 1);
            // Sent to the document's widget and not to the frame, because the document window is
            // the one that handles the Close keys.
            QTest::keySequence(frame->mdiArea()->activeSubWindow()->widget(), close);
            QTRY_COMPARE(app.state().OpenTextLists, 0);
        }
        app.ExitInstance();
    }

    // Each menu's items have their Alt keys once, and a screen reader reads each item by its
    // text alone (no tab, no shortcut), its keys as the shortcut.
    void menuItemsHaveUniqueMnemonicsAndNamesWithoutKeys() {
        test::ModalDriver driver;
        TavimoApplication app;
        QVERIFY(app.InitInstance());
        MainWindow* frame = app.mainFrame();
        // Problems are gathered and compared with an empty list at the end, so one failing run
        // names them all.
        QStringList problems;
        int items = 0;
        for (QAction* top : frame->menuBar()->actions()) {
            QMenu* menu = top->menu();
            if (menu == nullptr) {
                continue;
            }
            // Made anew for each menu, since Alt keys only have to differ among the items that are
            // open together.
            std::map<QKeySequence, QString> seen;
            for (QAction* a : menu->actions()) {
                if (a->isSeparator() || !a->isVisible()) {
                    continue;
                }
                const QKeySequence key = QKeySequence::mnemonic(a->text());
                // emplace leaves an existing entry alone and reports false, so seen[key] still
                // names the earlier item. "&Save" and "&Sort" would both give Alt+S and be
                // reported as a pair. Items without an Alt key are passed over.
                if (!key.isEmpty() && !seen.emplace(key, a->text()).second) {
                    problems << top->text() + QStringLiteral(": ") + seen[key] +
                                    QStringLiteral(" and ") + a->text();
                }
            }
            // This is the tree a screen reader walks, so the name is taken from here and not from
            // the action's text.
            QAccessibleInterface* node = QAccessible::queryAccessibleInterface(menu);
            QVERIFY(node != nullptr);
            for (int i = 0; i < node->childCount(); ++i) {
                const QString name = node->child(i)->text(QAccessible::Name);
                ++items;
                if (name.contains(QLatin1Char('\t'))) {
                    problems << QStringLiteral("a key in the name: ") + name;
                }
            }
        }
        // If no menu or item were found, the list of problems would be empty as well. This count
        // keeps the test from passing without having looked at anything.
        QVERIFY(items > 20);
        QCOMPARE(problems, QStringList());
        app.ExitInstance();
    }

    void userSetupWithTheScrapPadOpenHasNoChangeUserPage() {
        AppState state;
        state.setCurrentDirectory(m_dir->path());
        QVERIFY(MakeDefaultStartupInfo(state));
        test::ScriptedPrompter prompter;
        const auto titles = [](UserSetupSheet& sheet) {
            QStringList out;
            for (int i = 0; i < sheet.tabs()->count(); ++i) {
                out << sheet.tabs()->tabText(i);
            }
            return out;
        };
        UserSetupSheet closed(state, prompter);
        QCOMPARE(titles(closed),
                 (QStringList{"Change User", "Category", "New User", "Start up User"}));
        // The flag is set between the two sheets. The second, built afterwards, lacks the page for
        // changing the user, in keeping with the dialog bar, which refuses that change while the
        // scrap pad is open.
        state.ScrapPadOpen = true;
        UserSetupSheet open(state, prompter);
        QCOMPARE(titles(open), (QStringList{"Category", "New User", "Start up User"}));
    }

    void toolbarsToggleTogetherAndSoundSwitches() {
        test::ModalDriver driver;
        TavimoApplication app;
        QVERIFY(app.InitInstance());
        MainWindow* frame = app.mainFrame();
        QVERIFY(frame->action(cmd::kToggleToolbars)->isChecked());
        // One command hides all three bars and the next call brings them back. Its check mark
        // follows their state.
        QVERIFY(frame->runCommand(cmd::kToggleToolbars));
        QVERIFY(!frame->mainToolBar()->isVisible());
        QVERIFY(!frame->largeToolBar()->isVisible());
        QVERIFY(!frame->dialogBar()->isVisible());
        QVERIFY(!frame->action(cmd::kToggleToolbars)->isChecked());
        QVERIFY(frame->runCommand(cmd::kToggleToolbars));
        QVERIFY(frame->mainToolBar()->isVisible() && frame->dialogBar()->isVisible());

        // The two double spaces are part of the text and are compared exactly.
        QCOMPARE(frame->action(cmd::kSoundOnOff)->text(), QStringLiteral("Free  slot: Sound  &On"));
        QVERIFY(frame->runCommand(cmd::kSoundOnOff));
        QCOMPARE(frame->pane(83)->text(), QStringLiteral("Sound OFF"));
        QVERIFY(!frame->action(cmd::kSoundOnOff)->isChecked());
        // Read from disk while the program is still running, so switching the sound has to save
        // the record at once and not only at the exit.
        QCOMPARE(ReadRecord(m_dir->path()).Int(rec::userSoundOn, 0), 0);
        app.ExitInstance();
    }

    // Four starts share one settings store. The first is checked for its default size and then
    // moved, the second has to return to that place and is maximised, the third has to open
    // maximised, and the last gets a placement that lies off the screen.
    void windowPlacementSurvivesARestart() {
        test::ModalDriver driver;
        {
            TavimoApplication app;
            QVERIFY(app.InitInstance());
            MainWindow* frame = app.mainFrame();
            // The first window is wide enough for its toolbars and status panes, as far as the
            // screen allows, and lies on the screen.
            const QRect screen = frame->screen()->availableGeometry();
            // Each wish is limited by the screen, so the test also passes on a small one: a bar
            // that wants 1100 pixels on a screen of 1024 only demands 1024.
            for (QWidget* bar : {static_cast<QWidget*>(frame->largeToolBar()),
                                 static_cast<QWidget*>(frame->mainToolBar()),
                                 static_cast<QWidget*>(frame->statusBar())}) {
                QVERIFY(frame->width() >= std::min(bar->sizeHint().width(), screen.width()));
            }
            QVERIFY(frame->height() >= 390);
            QVERIFY(screen.contains(frame->geometry().center()));
            QVERIFY(frame->width() <= screen.width());
            // It holds the largest window it opens (the scrap pad's 800 x 500 in its window
            // area, the editor's 574 rows), as far as the screen allows, centred on it.
            QVERIFY(frame->width() >= std::min(808, screen.width()));
            QVERIFY(frame->height() >= std::min(574, screen.height()));
            QVERIFY(frame->mdiArea()->height() >= std::min(500, screen.height() - 200));
            // Centres are whole pixels, so odd and even sizes can put them one pixel apart in each
            // direction. That makes a distance of 2 at most.
            QVERIFY2((frame->geometry().center() - screen.center()).manhattanLength() <= 2,
                     qPrintable(QStringLiteral("%1,%2 %3x%4 on %5x%6")
                                    .arg(frame->x())
                                    .arg(frame->y())
                                    .arg(frame->width())
                                    .arg(frame->height())
                                    .arg(screen.width())
                                    .arg(screen.height())));
            frame->setGeometry(120, 45, 700, 520);
            app.ExitInstance();
        }
        QSettings profile(QStringLiteral("Norvail"), QStringLiteral("Tavimo"));
        // Stored as left, top, right and bottom, each with at least four digits. Right is 120 +
        // 700 = 820 and bottom is 45 + 520 = 565, one more than QRect's own right() and bottom()
        // would give.
        QCOMPARE(profile.value(QStringLiteral("Window size/Rect")).toString(),
                 QStringLiteral("0120 0045 0820 0565"));
        QCOMPARE(profile.value(QStringLiteral("Window size/max")).toInt(), 0);
        {
            TavimoApplication app;
            QVERIFY(app.InitInstance());
            QCOMPARE(app.mainFrame()->geometry(), QRect(120, 45, 700, 520));
            // The maximised state is stored as a value of its own, apart from the rectangle.
            app.mainFrame()->showMaximized();
            app.ExitInstance();
        }
        QCOMPARE(QSettings(QStringLiteral("Norvail"), QStringLiteral("Tavimo"))
                     .value(QStringLiteral("Window size/max"))
                     .toInt(),
                 1);
        {
            TavimoApplication app;
            QVERIFY(app.InitInstance());
            QVERIFY(app.mainFrame()->isMaximized());
            app.ExitInstance();
        }
        // A placement stored on a screen that is no longer there (a second monitor taken
        // away) opens on the primary screen, at its stored size.
        {
            // The block ends before the next start, so these values are handed to the store before
            // the program reads them. The place must lie outside the screens of the machine that
            // runs the test.
            QSettings stored(QStringLiteral("Norvail"), QStringLiteral("Tavimo"));
            stored.setValue(QStringLiteral("Window size/Rect"),
                            QStringLiteral("3000 2000 3500 2400"));
            stored.setValue(QStringLiteral("Window size/max"), 0);
        }
        TavimoApplication app;
        QVERIFY(app.InitInstance());
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        // The stored corners give 3500 - 3000 = 500 and 2400 - 2000 = 400, which are kept. Only
        // the position changes, to 10 pixels inside the top left of the available area.
        QCOMPARE(app.mainFrame()->geometry(),
                 QRect(screen.left() + 10, screen.top() + 10, 500, 400));
        app.ExitInstance();
    }

    void helpOpensTheTopicOfTheDialog() {
        AppState state;
        state.setCurrentDirectory(m_dir->path());
        QVERIFY(MakeDefaultStartupInfo(state));
        test::ScriptedPrompter prompter;
        UserSetupSheet sheet(state, prompter);
        sheet.show();
        // Gives the page of the visible help window, or an empty string when there is none, so a
        // window that did not open fails the comparison.
        const auto helpPage = [] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (auto* h = qobject_cast<HelpWindow*>(w); h && h->isVisible()) {
                    return h->currentPage();
                }
            }
            return QString();
        };
        QTest::mouseClick(sheet.findChild<QPushButton*>(ctl::Name(ctl::kHelp)), Qt::LeftButton);
        QCOMPARE(helpPage(), QStringLiteral("qrc:/help/usersetup.html"));
        // Moves the help to another page, so the F1 check below cannot pass on the page that the
        // Help button left behind.
        ShowHelpTopic(QStringLiteral("index"));
        QCOMPARE(helpPage(), QStringLiteral("qrc:/help/index.html"));

        // No TavimoApplication is made in this test, so the filter that answers the help key is
        // installed by hand, just for the one key press.
        HelpKeyFilter filter;
        qApp->installEventFilter(&filter);
        QApplication::setActiveWindow(&sheet);
        // The focus is on a page inside the sheet, so the filter has to work out the topic from
        // the dialog around the focused widget.
        sheet.tabs()->currentWidget()->setFocus();
        QTest::keyClick(sheet.tabs()->currentWidget(), Qt::Key_F1);
        qApp->removeEventFilter(&filter);
        QCOMPARE(helpPage(), QStringLiteral("qrc:/help/usersetup.html"));
        // An unknown topic falls back to the index. The page shown before this was another one, so
        // the change can be seen.
        ShowHelpTopic(QStringLiteral("no such topic"));
        QCOMPARE(helpPage(), QStringLiteral("qrc:/help/index.html"));
        // Help windows are top-level and are not closed with the sheet. One left open could be
        // found by a later search.
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (qobject_cast<HelpWindow*>(w)) {
                w->close();
            }
        }
    }

    void exitWithHelpOpenEndsTheProgramAndSavesTheRecord() {
        test::ModalDriver driver;
        TavimoApplication app;
        QVERIFY(app.InitInstance());
        HelpWindow* help = ShowHelpTopic(QStringLiteral("index"));
        QVERIFY(help != nullptr && help->isVisible());
        const std::filesystem::path record = StartupInfoPath(m_dir->path());
        // Deleted while the program runs, so the file's existence at the end proves that it was
        // written on the way out.
        std::filesystem::remove(record);
        // Closing may destroy the help window or only hide it. The guarded pointer turns null in
        // the first case, and the check after the loop accepts either.
        QPointer<HelpWindow> helpAlive(help);
        // Queued, so the main window closes inside the event loop started below, as it would for a
        // user.
        QTimer::singleShot(0, app.mainFrame(), [&app] { app.mainFrame()->close(); });
        // The event loop must end on its own; the watchdog's code says it did not.
        QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(7); });
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(helpAlive.isNull() || !helpAlive->isVisible());
        app.ExitInstance();
        QVERIFY(std::filesystem::exists(record));
    }

    void aBeeInAFreeSlotOffersToCreateALearnerFirst() {
        std::vector<QString> dialogs;
        test::ModalDriver driver([&](QWidget* dialog) {
            dialogs.push_back(dialog->metaObject()->className());
            // The offer to name a learner at the first start is turned down as well, which leaves
            // slot 0 free for the bee command.
            qobject_cast<QDialog*>(dialog)->reject();
        });
        TavimoApplication app;
        QVERIFY(app.InitInstance());
        // Forgets what the start itself showed, so the checks below see only what the bee command
        // brings up.
        dialogs.clear();
        driver.messages.clear();
        app.mainFrame()->action(cmd::kDictionaryBee)->trigger();
        QVERIFY(!driver.messages.empty());
        QVERIFY(driver.messages.front().text.contains(QStringLiteral("create a learner")));
        app.ExitInstance();
    }

    // A folder inside the installation that is a link to another folder is refused: the
    // window's message keeps its own text and names the link below it, whichever command met
    // the link, and nothing is written through it.
    void aLinkedFolderIsNamedBelowTheWindowsOwnMessage() {
        // One row for each way of meeting the link. An empty run means that the start itself has
        // to meet it, and the text is the message expected when it does.
        struct Case {
            const char* name;
            const char* folder;
            bool linkedBeforeStart;
            std::function<void(MainWindow&)> run;  // none for the start-up itself
            QString text;  // the message's own text, as without a link (%1: the installation)
        };
        const Case cases[] = {
            {"StartUp",
             "progdata",
             true,
             {},
             QStringLiteral("The folder %1/progdata cannot be locked, so Tavimo cannot make sure "
                            "that no other copy changes its files at the same time. \n Please "
                            "check that the folder exists and that you may write to it.")},
            {"Backup", "backup", false,
             [](MainWindow& frame) { QVERIFY(frame.runCommand(cmd::kBackup)); },
             QStringLiteral("Unable to backup all your files!")},
            {"ReportSave", "mydata/stats folder", false,
             [](MainWindow& frame) {
                 QVERIFY(frame.runCommand(cmd::kDictionaryReport));
                 QVERIFY(frame.runCommand(cmd::kSave));
             },
             QStringLiteral("Unable to save the file %1/mydata/stats folder/Stats1.txt.")},
        };
        for (const Case& c : cases) {
            m_dir.reset();  // the folder that was current before comes back first
            // Assignment alone would build the new installation before the old one is destroyed,
            // and the old one's destructor would then move the current folder away from the new
            // one.
            m_dir = std::make_unique<test::CurrentInstallation>(true);
            const std::filesystem::path linked = m_dir->path() / c.folder;
            // Placed beside the installation and named after it, so it is truly outside and does
            // not go when the installation is removed.
            const std::filesystem::path outside =
                m_dir->path().parent_path() / (m_dir->path().filename().string() + "-outside");
            // Moves the real folder out, contents and all, and puts a link in its place. A folder
            // that does not exist yet is created first, since rename needs something to move.
            const auto makeLink = [&] {
                std::filesystem::create_directories(linked);
                std::filesystem::rename(linked, outside);
                std::filesystem::create_directory_symlink(outside, linked);
            };
            if (c.linkedBeforeStart) {
                makeLink();
            }
            test::ModalDriver driver;
            TavimoApplication app;
            const bool started = app.InitInstance();
            // For the commands the link appears only after a successful start, and the start's
            // messages are forgotten, so what follows comes from the command.
            if (!c.linkedBeforeStart) {
                QVERIFY2(started, c.name);
                driver.messages.clear();
                makeLink();
            }
            const auto before = test::TreeContents(outside);
            if (c.run) {
                c.run(*app.mainFrame());
            }
            QVERIFY2(!driver.messages.empty(), c.name);
            const QString named = LinkNamed(linked);
            // The last message is the failure's (a question may come before it).
            QCOMPARE(driver.messages.back().details, named);
            // replace() changes the string it is called on and the cases are const, so it works on
            // a copy.
            QCOMPARE(driver.messages.back().text,
                     QString(c.text).replace(QStringLiteral("%1"),
                                             QString::fromStdString(m_dir->path().string())));
            QVERIFY2(test::TreeContents(outside) == before, c.name);
            app.ExitInstance();
            // remove() takes away the link itself and not what it points to. The outside folder is
            // then deleted by hand, because nothing else owns it.
            std::filesystem::remove(linked);
            std::filesystem::remove_all(outside);
        }
    }

    // A link that stopped a command without a message of its own is told when the command ends;
    // one met before a command is not laid on that command's message.
    void aLinkNoMessageNamedIsToldAtTheCommandsEnd() {
        test::ModalDriver driver;
        TavimoApplication app;
        QVERIFY(app.InitInstance());
        const std::filesystem::path linked = m_dir->path() / "mydata";
        // Lies inside the installation this time, so it is removed together with it.
        const std::filesystem::path outside = m_dir->path() / "outside";
        std::filesystem::create_directories(outside);
        std::filesystem::remove_all(linked);
        std::filesystem::create_directory_symlink(outside, linked);
        const std::uint8_t byte = 1;
        const auto writeThroughLink = [&] {
            // FileStatus::Link is the refusal. Nothing is shown at this point, which leaves it to
            // the frame to tell the user.
            QCOMPARE(ReplaceFile(linked / "quiet.txt", {&byte, 1}), FileStatus::Link);
        };
        const QString named = LinkNamed(linked);
        MainWindow& frame = *app.mainFrame();

        writeThroughLink();  // outside any command
        driver.messages.clear();
        QVERIFY(frame.runCommand(cmd::kBackup));
        QVERIFY(!driver.messages.empty());
        QCOMPARE(driver.messages.back().text,
                 QStringLiteral("Backup Successful. Files copied to the backup folder"));
        // The backup succeeds, and none of its messages may carry the link that was met before the
        // command began.
        for (const auto& message : driver.messages) {
            QCOMPARE(message.details, QString());
        }

        // The command now does nothing but meet the link, so the single message that follows has
        // to come from the frame once the handler has returned.
        frame.setHandler(cmd::kBackup, writeThroughLink);
        driver.messages.clear();
        QVERIFY(frame.runCommand(cmd::kBackup));
        QCOMPARE(driver.messages.size(), size_t(1));
        QCOMPARE(driver.messages[0].title, QStringLiteral("Warning!"));
        QCOMPARE(driver.messages[0].text, named);
        QVERIFY(std::filesystem::is_empty(outside));
        app.ExitInstance();
    }

    void helpFromAModalDialogOpensBesideItAndOutlivesIt() {
        QDialog dialog;
        dialog.setGeometry(100, 100, 300, 200);
        // If the help window were destroyed along with the dialog, this pointer would turn null
        // and the check would fail, where a plain pointer would dangle.
        QPointer<HelpWindow> help;
        QWidget* parentWhileOpen = nullptr;
        QRect dialogFrame;
        QRect helpFrame;
        // Runs inside the dialog's own event loop. The parent and both frames are noted there
        // because they change once the dialog closes, and accept() then lets exec() return.
        QTimer::singleShot(50, &dialog, [&] {
            help = ShowHelpTopic(QStringLiteral("index"));
            parentWhileOpen = help->parentWidget();
            dialogFrame = dialog.frameGeometry();
            helpFrame = help->frameGeometry();
            dialog.accept();
        });
        dialog.exec();
        QVERIFY(!help.isNull());
        // While the dialog ran, the help window was one of its windows (so the dialog's
        // modality left it usable) and did not cover it.
        QCOMPARE(parentWhileOpen, &dialog);
        QVERIFY(!helpFrame.intersects(dialogFrame));
        // By now the help window has been let go by the dialog. Were it still a child, it would be
        // destroyed with the dialog at the end of the test.
        QVERIFY(help->parentWidget() == nullptr);
        QVERIFY(help->isVisible());
        help->close();
    }

  private:
    // Held by pointer so that the installation can be dropped between tests and also replaced
    // within one, as the test of linked folders does for each case.
    std::unique_ptr<test::CurrentInstallation> m_dir;
};

// The macro makes the one QApplication that all the tests run in. A TavimoApplication works inside
// it, which is why a single test can create several in turn.
QTEST_MAIN(ShellTest)
#include "ShellTest.moc"
