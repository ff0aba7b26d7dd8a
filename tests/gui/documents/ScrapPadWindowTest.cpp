// The scrap pad window run for real in the program's main window on the offscreen platform:
// opened through its command, typed into, closed, and its page files read back.
// The dictionary's headers use the name `slots`, which Qt makes a macro: they come first.
#include "gui/QuickLearner.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QtTest>

#include "app/CommandTable.h"
#include "app/ControlIds.h"
#include "app/DialogBar.h"
#include "app/MainWindow.h"
#include "app/TavimoApplication.h"
#include "bee/AnswerEdit.h"
#include "bee/BeeDialog.h"
#include "bee/BeeEngine.h"
#include "bee/TrafficLight.h"
#include "documents/PadLayout.h"
#include "documents/ScrapPadCommands.h"
#include "documents/ScrapPadPage.h"
#include "documents/ScrapPadView.h"
#include "gui/CurrentInstallation.h"
#include "gui/ModalDriver.h"
#include "records/HistoryFile.h"
#include "records/WordUseFile.h"
#include "settings/StartupInfoFile.h"
#include "support/FakeClock.h"
#include "support/ScriptedPrompter.h"
#include "support/TempFolder.h"

using namespace tavimo;

namespace {

constexpr int kTimeoutMs = 20000;
// Message boxes show the string table's "\r\n" as one line break.
const QString kNoScrapPad =
    QStringLiteral("You have no Scrap Pad \n  Save this Scrap Pad to acquire one.");

// An installation in the current directory with a record whose slot 0 is "Ann Smith" (a bee of
// one-second timings, sound off) and a dictionary of `words`.
struct PadInstallation {
    explicit PadInstallation(std::initializer_list<const char*> words) {
        AppState state;
        state.setCurrentDirectory(dir.path());
        made = MakeDefaultStartupInfo(state);
        StartupInfo& r = test::MakeOneSecondLearner(*state.GetStartupInfo());
        r.SetNumber(rec::listSize, 0, static_cast<long long>(words.size()));
        test::FakeClock clock;
        made = made && WriteStartupInfo(state, true) == 1 &&
               CreateDictionaryFile(page("sonddict.dis")) == CreateResult::Created &&
               CreateHistory(state, 10, 0, false, clock) && test::AddDictionaryWords(state, words);
    }
    std::filesystem::path page(const std::string& name) const {
        return dir.path() / "progdata" / name;
    }
    std::filesystem::path page1() const { return page("spaduse0.pad"); }
    std::filesystem::path page2() const { return page("spadusp0.pad"); }
    // Gives the learner in slot 0 page files with these texts.
    void WritePages(const std::string& one, const std::string& two) const {
        test::WriteText(page1(), one);
        test::WriteText(page2(), two);
    }

    test::CurrentInstallation dir{false};
    bool made = false;
};

ScrapPadView* OpenPad(MainWindow& frame) {
    if (!frame.runCommand(cmd::kOpenScrapPad)) {
        return nullptr;
    }
    QMdiSubWindow* sub = frame.mdiArea()->activeSubWindow();
    return sub != nullptr ? dynamic_cast<ScrapPadView*>(sub->widget()) : nullptr;
}

// Gives the page the keyboard focus as a click would, and lets the pad hear of it.
void Focus(MainWindow& frame, QWidget* page) {
    QApplication::setActiveWindow(&frame);
    page->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
}

bool Enabled(MainWindow& frame, int command) {
    frame.updateCommandUi();
    return frame.action(command)->isEnabled();
}

}  // namespace

class ScrapPadWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // A learner without pad files is told once; what is typed on both pages is stored on
    // closing, and comes back with the learner's title at the next opening. A page emptied
    // completely keeps its old file, and the end of the program stores an open pad.
    void padWithoutFilesIsWarnedOnceAndStoresBothPagesOnClosing() {
        PadInstallation in({"CAT"});
        QVERIFY(in.made);
        test::ModalDriver driver;
        TavimoApplication app;
        QVERIFY(app.InitInstance());
        MainWindow& frame = *app.mainFrame();
        QVERIFY(Enabled(frame, cmd::kOpenScrapPad));
        QVERIFY(!Enabled(frame, cmd::kMakeList));

        ScrapPadView* pad = OpenPad(frame);
        QVERIFY(pad != nullptr);
        QCOMPARE(driver.messages.size(), std::size_t(1));
        QCOMPARE(driver.messages[0].text, kNoScrapPad);
        QCOMPARE(driver.messages[0].title, QStringLiteral("Warning!"));
        QCOMPARE(pad->windowTitle(), QStringLiteral("Scap Pad1"));
        // The pad's frame: 800 x 500 at the top-left on a screen wider than 800, else maximised.
        const PadFramePlacement placement =
            PadFrameFor(QApplication::primaryScreen()->geometry().width());
        QMdiSubWindow* sub = frame.mdiArea()->activeSubWindow();
        QCOMPARE(sub->isMaximized(), placement.maximised);
        if (!placement.maximised) {
            QCOMPARE(sub->geometry(), QRect(0, 0, 800, 500));
        }
        QVERIFY(app.state().ScrapPadOpen);
        QVERIFY(!Enabled(frame, cmd::kOpenScrapPad));
        QVERIFY(!Enabled(frame, cmd::kNewUserWizard));
        QVERIFY(Enabled(frame, cmd::kMakeList));

        QTest::keyClicks(pad->page(0), QStringLiteral("cat"));
        QTest::keyClick(pad->page(0), Qt::Key_Return);
        QTest::keyClicks(pad->page(0), QStringLiteral("caf"));
        QKeyEvent accented(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier,
                           QStringLiteral("\u00e9"));
        QApplication::sendEvent(pad->page(0), &accented);
        QTest::keyClicks(pad->page(1), QStringLiteral("bird"));
        QVERIFY(frame.runCommand(cmd::kCloseActive));
        QVERIFY(!app.state().ScrapPadOpen);
        QCOMPARE(test::ReadText(in.page1()), std::string("cat\r\ncaf\xe9"));
        QCOMPARE(test::ReadText(in.page2()), std::string("bird"));
        QTRY_VERIFY(frame.mdiArea()->subWindowList().isEmpty());
        QVERIFY(Enabled(frame, cmd::kOpenScrapPad));

        pad = OpenPad(frame);
        QVERIFY(pad != nullptr);
        QCOMPARE(driver.messages.size(), std::size_t(1));
        QCOMPARE(pad->windowTitle(), QStringLiteral("Ann Smith's   Scrap Pad "));
        QCOMPARE(frame.mdiArea()->activeSubWindow()->windowTitle(), pad->windowTitle());
        QCOMPARE(pad->page(0)->toPlainText(), QStringLiteral("cat\ncaf\u00e9"));
        QCOMPARE(pad->page(1)->toPlainText(), QStringLiteral("bird"));
        // Page 2 emptied through the Edit menu, page 1 changed: only page 1 is stored.
        Focus(frame, pad->page(1));
        QCOMPARE(pad->activePage(), 1);
        QVERIFY(frame.runCommand(cmd::kSelectAll));
        QVERIFY(frame.runCommand(cmd::kClear));
        QVERIFY(pad->page(1)->toPlainText().isEmpty());
        pad->page(0)->moveCursor(QTextCursor::End);
        QTest::keyClicks(pad->page(0), QStringLiteral(" dog"));
        QVERIFY(frame.runCommand(cmd::kCloseActive));
        QCOMPARE(test::ReadText(in.page1()), std::string("cat\r\ncaf\xe9 dog"));
        QCOMPARE(test::ReadText(in.page2()), std::string("bird"));
        QTRY_VERIFY(frame.mdiArea()->subWindowList().isEmpty());

        // Open at the end of the program: stored.
        pad = OpenPad(frame);
        QVERIFY(pad != nullptr);
        QCOMPARE(pad->page(1)->toPlainText(), QStringLiteral("bird"));
        QTest::keyClicks(pad->page(1), QStringLiteral("owl "));
        app.ExitInstance();
        QCOMPARE(test::ReadText(in.page2()), std::string("owl bird"));
        QCOMPARE(driver.messages.size(), std::size_t(1));
    }

    // Save stores the pages and leaves the pad open; a page that cannot be stored is told.
    void saveStoresThePagesAndKeepsThePadOpen() {
        PadInstallation in({"CAT"});
        QVERIFY(in.made);
        in.WritePages("one\r\n", "two");
        test::ModalDriver driver;
        TavimoApplication app;
        QVERIFY(app.InitInstance());
        MainWindow& frame = *app.mainFrame();
        ScrapPadView* pad = OpenPad(frame);
        QVERIFY(pad != nullptr);
        QVERIFY(driver.messages.empty());
        QCOMPARE(pad->page(0)->toPlainText(), QStringLiteral("one\n"));
        pad->page(0)->moveCursor(QTextCursor::End);
        QTest::keyClicks(pad->page(0), QStringLiteral("more"));
        QVERIFY(frame.runCommand(cmd::kSave));
        QCOMPARE(test::ReadText(in.page1()), std::string("one\r\nmore"));
        QVERIFY(app.state().ScrapPadOpen);
        // A folder in the way of page 2's file: the store fails and the learner is told.
        std::filesystem::remove(in.page2());
        std::filesystem::create_directory(in.page2());
        QTest::keyClicks(pad->page(1), QStringLiteral("x"));
        QVERIFY(frame.runCommand(cmd::kSave));
        QCOMPARE(driver.messages.size(), std::size_t(1));
        QCOMPARE(driver.messages[0].text, kNoScrapPad);
        std::filesystem::remove(in.page2());
        app.ExitInstance();
        QCOMPARE(test::ReadText(in.page2()), std::string("xtwo"));
    }

    // The Edit menu acts on the page that last had the focus, with its enabling: Cut, Copy and
    // Clear need a selection, Paste text on the clipboard, Undo something to undo; Clear takes
    // the selection only.
    void editMenuActsOnTheActivePage() {
        PadInstallation in({"CAT"});
        QVERIFY(in.made);
        in.WritePages("alpha beta", "gamma");
        test::ModalDriver driver;
        TavimoApplication app;
        QVERIFY(app.InitInstance());
        MainWindow& frame = *app.mainFrame();
        ScrapPadView* pad = OpenPad(frame);
        QVERIFY(pad != nullptr);
        QApplication::clipboard()->clear();
        Focus(frame, pad->page(0));
        QCOMPARE(pad->activePage(), 0);
        // A screen reader names each page and tells which one is active.
        QCOMPARE(pad->page(0)->accessibleName(), QStringLiteral("Page 1"));
        QCOMPARE(pad->page(1)->accessibleName(), QStringLiteral("Page 2"));
        QCOMPARE(pad->page(0)->accessibleDescription(),
                 QStringLiteral("The active page: Make list and Print use it"));
        QCOMPARE(pad->page(1)->accessibleDescription(), QString());
        for (int id : {cmd::kCut, cmd::kCopy, cmd::kClear, cmd::kPaste, cmd::kUndo}) {
            QVERIFY2(!Enabled(frame, id), qPrintable(QString::number(id)));
        }
        QVERIFY(Enabled(frame, cmd::kSelectAll));

        // Select "beta" on page 1 and copy it.
        QTextCursor cursor = pad->page(0)->textCursor();
        cursor.setPosition(6);
        cursor.setPosition(10, QTextCursor::KeepAnchor);
        pad->page(0)->setTextCursor(cursor);
        QVERIFY(Enabled(frame, cmd::kCopy) && Enabled(frame, cmd::kCut));
        QVERIFY(Enabled(frame, cmd::kClear));
        QVERIFY(frame.runCommand(cmd::kCopy));
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("beta"));
        QVERIFY(frame.runCommand(cmd::kClear));
        QCOMPARE(pad->page(0)->toPlainText(), QStringLiteral("alpha "));
        QVERIFY(Enabled(frame, cmd::kUndo));
        QVERIFY(frame.runCommand(cmd::kUndo));
        QCOMPARE(pad->page(0)->toPlainText(), QStringLiteral("alpha beta"));

        // Tab takes the focus to page 2, which becomes active; the marker moves beside it.
        const QImage before = pad->grab().toImage();
        QTest::keyClick(pad->page(0), Qt::Key_Tab);
        QApplication::processEvents();
        QCOMPARE(QApplication::focusWidget(), pad->page(1));
        QCOMPARE(pad->activePage(), 1);
        QCOMPARE(pad->page(0)->accessibleDescription(), QString());
        QVERIFY(pad->page(1)->accessibleDescription().startsWith(QStringLiteral("The active")));
        QCOMPARE(pad->page(0)->toPlainText(), QStringLiteral("alpha beta"));
        const QImage after = pad->grab().toImage();
        for (const QPoint& at :
             {QPoint(pad->padLayout().markerPage1.x, pad->padLayout().markerPage1.y),
              QPoint(pad->padLayout().markerPage2.x, pad->padLayout().markerPage2.y)}) {
            const QRect marker(at, QSize(16, 40));
            QVERIFY(before.copy(marker) != after.copy(marker));
        }
        QVERIFY(!Enabled(frame, cmd::kCopy));
        QVERIFY(Enabled(frame, cmd::kPaste));
        pad->page(1)->moveCursor(QTextCursor::End);
        QVERIFY(frame.runCommand(cmd::kPaste));
        QCOMPARE(pad->page(1)->toPlainText(), QStringLiteral("gammabeta"));
        // With the focus elsewhere the commands still act on page 2, the active page.
        frame.dialogBar()->setFocus();
        QApplication::processEvents();
        QVERIFY(frame.runCommand(cmd::kSelectAll));
        QCOMPARE(pad->page(1)->textCursor().selectedText(), QStringLiteral("gammabeta"));
        QVERIFY(!pad->page(0)->textCursor().hasSelection());
        app.ExitInstance();
    }

    // The two Dictionary Utilities commands, shown only while the pad is the active window,
    // copy the words of page 1 that the dictionary holds, or lacks, to page 2, each once as
    // first spelt; page 1 stays as it was.
    void copyCommandsTakePage1WordsFoundOrNotFound() {
        PadInstallation in({"CAT", "DOG"});
        QVERIFY(in.made);
        in.WritePages("Cat, dog! cat XQZT", "kept\r\n");
        test::ModalDriver driver;
        TavimoApplication app;
        QVERIFY(app.InitInstance());
        MainWindow& frame = *app.mainFrame();
        auto* found = frame.findChild<QAction*>(QString::number(cmd::kMoveFoundToPage2));
        auto* notFound = frame.findChild<QAction*>(QString::number(cmd::kMoveNotFoundToPage2));
        QVERIFY(found != nullptr && notFound != nullptr);
        QCOMPARE(found->text(),
                 QStringLiteral("Move Page 1 &words found in the Dictionary to Page 2"));
        QCOMPARE(notFound->text(),
                 QStringLiteral("Move Page 1 words Not found in the Dic&tionary to Page 2"));
        QVERIFY(!found->isVisible() && !notFound->isVisible());

        ScrapPadView* pad = OpenPad(frame);
        QVERIFY(pad != nullptr);
        QVERIFY(found->isVisible() && notFound->isVisible());
        pad->page(1)->moveCursor(QTextCursor::End);
        found->trigger();
        QCOMPARE(pad->page(1)->toPlainText(), QStringLiteral("kept\nCat\ndog\n"));
        notFound->trigger();
        QCOMPARE(pad->page(1)->toPlainText(), QStringLiteral("kept\nCat\ndog\nXQZT\n"));
        QCOMPARE(pad->page(0)->toPlainText(), QStringLiteral("Cat, dog! cat XQZT"));
        // Put in by the program: nothing to undo.
        QVERIFY(!pad->page(1)->document()->isUndoAvailable());

        // An empty page 1 is told.
        pad->page(0)->clear();
        QVERIFY(frame.runCommand(cmd::kMoveFoundToPage2));
        QCOMPARE(driver.messages.size(), std::size_t(1));
        QCOMPARE(driver.messages[0].text, QStringLiteral("Unable to open edit window"));
        QCOMPARE(driver.messages[0].title, QStringLiteral("Warning!"));
        QVERIFY(frame.runCommand(cmd::kCloseActive));
        QTRY_VERIFY(!found->isVisible());
        app.ExitInstance();
    }

    // Make list from the active page writes a scrap-pad list that the text bee can run; a page
    // without a usable word is told why.
    void makeListFromTheActivePage() {
        PadInstallation in({"CAT", "MAT", "SAT"});
        QVERIFY(in.made);
        in.WritePages("a b", "The cat sat on the mat");
        test::ModalDriver driver;
        TavimoApplication app;
        QVERIFY(app.InitInstance());
        MainWindow& frame = *app.mainFrame();
        ScrapPadView* pad = OpenPad(frame);
        QVERIFY(pad != nullptr);
        QVERIFY(!Enabled(frame, cmd::kTextBee));
        app.state().GetStartupInfo()->SetNumber(rec::listSize, 0, 10);
        app.state().TextListReady = true;

        Focus(frame, pad->page(1));
        QVERIFY(frame.runCommand(cmd::kMakeList));
        QVERIFY(driver.messages.empty());
        QVERIFY(app.state().PadListReady);
        QVERIFY(!app.state().TextListReady);
        QCOMPARE(frame.listSource(), 5);
        QCOMPARE(frame.textListState(), list_state::kNewScrapPadList);
        QCOMPARE(frame.pane(80)->text(), QStringLiteral("Scrap Pad"));
        QVERIFY(Enabled(frame, cmd::kTextBee));
        WordUseHeader header;
        std::vector<WordUseRecord> records;
        {
            LearnerFile file = OpenWordUse(app.state(), 0, LearnerFile::kRead, true);
            QVERIFY(file && ReadWordUseHeaderFields(file, header) && ReadListChain(file, records));
        }
        QStringList words;
        for (const WordUseRecord& r : records) {
            words << QString::fromStdString(r.word);
        }
        QCOMPARE(words, (QStringList{"THE", "CAT", "SAT", "MAT"}));

        Focus(frame, pad->page(0));
        QVERIFY(frame.runCommand(cmd::kMakeList));
        QVERIFY(!app.state().PadListReady);
        QCOMPARE(driver.messages.size(), std::size_t(1));
        QCOMPARE(driver.messages[0].text,
                 QStringLiteral("Unable to produce a Spelling Bee list \n Check your minimum "
                                "and maximum word lengths"));
        QCOMPARE(driver.messages[0].title, QStringLiteral("Warning! No list produced."));
        app.ExitInstance();
    }

    // A dictionary bee with failures to the pad on and the pad open puts each failed word on
    // page 1 as it is marked, not into the page file; browse's append takes the same road.
    void failedBeeWordGoesOntoTheOpenPad() {
        PadInstallation in({"DOG"});
        QVERIFY(in.made);
        QString pageDuringBee;
        test::ModalDriver driver([&](QWidget* window) {
            auto* bee = qobject_cast<BeeDialog*>(window);
            if (bee == nullptr) {
                qobject_cast<QDialog*>(window)->reject();
                return;
            }
            auto* light = bee->findChild<TrafficLight*>(ctl::Name(ctl::bee::kLight));
            auto* display = bee->findChild<QLabel*>(ctl::Name(ctl::bee::kDisplay));
            QTRY_COMPARE_WITH_TIMEOUT(
                display->text(), QStringLiteral("Press the start or Repeat Buttons."), kTimeoutMs);
            QTest::mouseClick(bee->findChild<QWidget*>(ctl::Name(ctl::bee::kFailures)),
                              Qt::LeftButton);
            QTest::mouseClick(bee->findChild<QWidget*>(ctl::Name(ctl::bee::kStart)),
                              Qt::LeftButton);
            if (QTest::qWaitFor([&] { return light->state() == 2; }, kTimeoutMs)) {
                QTest::keyClicks(bee->answerBox(), QStringLiteral("dgo"));
                QTest::keyClick(bee->answerBox(), Qt::Key_Return);
                if (!QTest::qWaitFor([&] { return !bee->engine().passRunning(); }, kTimeoutMs)) {
                    qWarning("the pass did not end");
                }
            }
            auto* main = qobject_cast<MainWindow*>(bee->parentWidget());
            auto* sub = main->mdiArea()->subWindowList().value(0);
            if (auto* pad = sub != nullptr ? dynamic_cast<ScrapPadView*>(sub->widget()) : nullptr) {
                pageDuringBee = pad->page(0)->toPlainText();
            }
            bee->reject();
        });
        TavimoApplication app;
        QVERIFY(app.InitInstance());
        MainWindow& frame = *app.mainFrame();
        QVERIFY(!frame.appendToScrapPad("OWL"));
        in.WritePages("words:\r\n", "x");
        ScrapPadView* pad = OpenPad(frame);
        QVERIFY(pad != nullptr);
        pad->page(0)->moveCursor(QTextCursor::End);

        QVERIFY(frame.runCommand(cmd::kDictionaryBee));
        QCOMPARE(pageDuringBee, QStringLiteral("words:\nDOG\n"));
        QCOMPARE(test::ReadText(in.page1()), std::string("words:\r\n"));

        QVERIFY(frame.appendToScrapPad("OWL"));
        QVERIFY(!frame.appendToScrapPad(std::string(39, 'A')));
        QVERIFY(frame.appendToScrapPad(std::string(38, 'A')));
        QVERIFY(frame.runCommand(cmd::kCloseActive));
        QCOMPARE(test::ReadText(in.page1()),
                 "words:\r\nDOG\r\nOWL\r\n" + std::string(38, 'A') + "\r\n");
        app.ExitInstance();
    }

    // The pages and pictures follow the layout of the screen width: the wide one above 640
    // pixels, the narrow one otherwise.
    void layoutFollowsTheScreenWidth() {
        PadInstallation in({"CAT"});
        QVERIFY(in.made);
        AppState state;
        state.setCurrentDirectory(in.dir.path());
        QCOMPARE(ReadStartupInfo(state, in.dir.path()), 1);
        test::ScriptedPrompter prompter;
        struct Row {
            int screenWidth;
            QRect page1, page2;
        };
        for (const Row& row : {Row{1024, QRect(60, 30, 320, 360), QRect(410, 30, 320, 360)},
                               Row{641, QRect(60, 30, 320, 360), QRect(410, 30, 320, 360)},
                               Row{640, QRect(60, 30, 250, 270), QRect(340, 30, 250, 270)}}) {
            ScrapPadView pad(state, prompter, row.screenWidth, 1);
            QCOMPARE(pad.page(0)->geometry(), row.page1);
            QCOMPARE(pad.page(1)->geometry(), row.page2);
            QCOMPARE(pad.page(0)->objectName(), ctl::Name(ctl::scrap_pad::kPage1));
            QCOMPARE(pad.page(1)->objectName(), ctl::Name(ctl::scrap_pad::kPage2));
        }
        // No pad files: each view warned once.
        QCOMPARE(prompter.shown.size(), std::size_t(3));
    }
};

int main(int argc, char** argv) {
    // No sound server: the bee runs silent.
    qputenv("PULSE_SERVER", "unix:/nonexistent/tavimo-no-sound-server");
    QApplication app(argc, argv);
    ScrapPadWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ScrapPadWindowTest.moc"
