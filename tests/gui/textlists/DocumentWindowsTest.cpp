// The text-list and report windows run in the real program on the offscreen platform: typed
// into, made into a bee list, spelt, saved and printed, with the files read back afterwards.
// The dictionary's headers use the name `slots`, which Qt makes a macro: they come first.
#include "gui/QuickLearner.h"

#include <QAbstractButton>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QScrollBar>
#include <QSettings>
#include <QStandardPaths>
#include <QtTest>

#include "app/CommandTable.h"
#include "app/ControlIds.h"
#include "app/MainWindow.h"
#include "app/QtPrompter.h"
#include "app/TavimoApplication.h"
#include "bee/AnswerEdit.h"
#include "bee/BeeDialog.h"
#include "bee/BeeEngine.h"
#include "bee/TrafficLight.h"
#include "documents/DocumentCommands.h"
#include "documents/ScrapPadPage.h"
#include "documents/ScrapPadView.h"
#include "documents/TextListView.h"
#include "gui/CurrentInstallation.h"
#include "gui/ModalDriver.h"
#include "printing/TextPrinting.h"
#include "records/HistoryFile.h"
#include "records/WordUseFile.h"
#include "reports/DictionaryReport.h"
#include "reports/HistoryReport.h"
#include "reports/ListReport.h"
#include "reports/ReportView.h"
#include "settings/StartupInfoFile.h"
#include "support/FakeClock.h"
#include "support/ScriptedPrompter.h"
#include "support/TempFolder.h"

using namespace tavimo;

namespace {

// Upper limit for waits on the bee and on the mail script. A wait ends as soon as its condition
// holds, so a passing run does not spend this time.
constexpr int kTimeoutMs = 20000;

QString Q(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
}

std::string Bytes(const std::filesystem::path& path) {
    return test::ReadText(path);
}

// Pages and text of a PDF file, through poppler's tools.
int PdfPages(const QString& pdf) {
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    info.waitForFinished();
    const QString out = QString::fromUtf8(info.readAllStandardOutput());
    // A line such as "Pages:   3" gives 3. Without such a line, as when the tool did not start or
    // the file is no PDF, the result is -1, which equals no real page count.
    const QRegularExpression pages(QStringLiteral("Pages:\\s+(\\d+)"));
    const auto match = pages.match(out);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

QString PdfText(const QString& pdf) {
    QProcess text;
    // The final "-" sends the text to standard output instead of a file beside the PDF. With
    // -layout the printed lines stay separate lines, which lets callers search for a word followed
    // by a line end.
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    text.waitForFinished();
    return QString::fromUtf8(text.readAllStandardOutput());
}

// Must be called before painting starts, since a printer's format and file name cannot be changed
// while it is printing.
void PdfPrinter(QPrinter& printer, const QString& path) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
}

}  // namespace

// Each test works in a fresh installation folder that init() makes and cleanup() removes. Most
// start a whole TavimoApplication and give commands to its main frame. Commands that open modal
// dialogs block inside runCommand(), so a ModalDriver made beforehand handles the dialogs from
// within and collects the message boxes in `messages`, where the test checks them afterwards.
class DocumentWindowsTest : public QObject {
    Q_OBJECT

  private slots:
    // Sends QStandardPaths' writable locations to separate test folders, away from the user's own.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() {
        m_dir = std::make_unique<test::CurrentInstallation>(false);
        // The program is started on an installation that already has a dictionary. A failed check
        // in init() makes Qt Test skip the body of that test.
        QCOMPARE(CreateDictionaryFile(m_dir->path() / "progdata/sonddict.dis"),
                 CreateResult::Created);
    }
    // Without this reset the next init() would build its installation while the old one still
    // existed, because make_unique runs before the assignment frees the previous object.
    void cleanup() { m_dir.reset(); }

    // File -> New List, typing, Make list from the selection, a one-word text bee over it, and
    // Save, which proposes "Text List1.txt" in mydata/beefiles and writes the typed bytes.
    void newListTypedMadeIntoABeeAndSaved() {
        QString proposedFolder;
        QString proposedName;
        QStringList asked;
        bool beeRan = false;
        const QString saveTo = Q(m_dir->path() / "mydata/beefiles/animals.txt");
        // The callback runs inside the nested event loops of the commands below and reports
        // through the captured locals. A file dialog is a QDialog too, so the general branch has
        // to come last or it would take the special dialogs as well.
        test::ModalDriver driver([&](QWidget* modal) {
            if (auto* files = qobject_cast<QFileDialog*>(modal)) {
                // The proposals must be read before the name box is overwritten.
                proposedFolder = files->directory().absolutePath();
                proposedName = files->selectedFiles().value(0);
                // Typed into the name box, as a user would.
                files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(saveTo);
                // QFileDialog hides accept() as protected; through the QDialog base it is
                // callable, and the virtual call still reaches the file dialog's own version.
                static_cast<QDialog*>(files)->accept();
            } else if (auto* bee = qobject_cast<BeeDialog*>(modal)) {
                beeRan = true;
                QTest::mouseClick(bee->findChild<QWidget*>(ctl::Name(ctl::bee::kStart)),
                                  Qt::LeftButton);
                auto* light = bee->findChild<TrafficLight*>(ctl::Name(ctl::bee::kLight));
                // The word is read and typed only after the light has come to state 2. If that
                // does not happen in time, nothing is typed and `asked` stays empty, which fails
                // the later comparison.
                if (QTest::qWaitFor([&] { return light->state() == 2; }, kTimeoutMs)) {
                    const QString word = QString::fromStdString(bee->engine().word());
                    asked << word;
                    // Typed in lower case although the engine holds capitals; the score of 1
                    // checked later shows that this counts as right.
                    QTest::keyClicks(bee->answerBox(), word.toLower());
                    QTest::keyClick(bee->answerBox(), Qt::Key_Return);
                }
                // A timeout only warns, so that reject() below still closes the bee. Leaving the
                // callback here would keep runCommand() waiting for the dialog.
                if (!QTest::qWaitFor([&] { return !bee->engine().passRunning(); }, kTimeoutMs)) {
                    qWarning("the bee did not finish");
                }
                bee->reject();
            } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
                dialog->accept();
            }
        });
        TavimoApplication app;
        QVERIFY(app.InitInstance());
        QVERIFY(test::AddDictionaryWords(app.state(), {"THE", "CAT", "SAT", "MAT"}));
        test::MakeOneSecondLearner(*app.state().GetStartupInfo(), "Ann");
        {
            // The history of slot 0 has to exist before the bee runs, since the record of the pass
            // is read back from it afterwards.
            test::FakeClock clock;
            QVERIFY(CreateHistory(app.state(), 10, 0, false, clock));
        }
        MainWindow* frame = app.mainFrame();

        // No text list is open yet, so there is nothing to make a list from.
        QVERIFY(!frame->action(cmd::kMakeList)->isEnabled());
        QVERIFY(frame->runCommand(cmd::kNewList));
        auto* view = dynamic_cast<TextListView*>(frame->activeDocument());
        QVERIFY(view != nullptr);
        // The "[*]" is Qt's placeholder for the modified mark. windowTitle() returns it
        // unreplaced, so this text is the same for changed and unchanged windows and the flag has
        // to be checked apart.
        QCOMPARE(frame->mdiArea()->activeSubWindow()->windowTitle(),
                 QStringLiteral("Text List - Untitled[*]"));
        QCOMPARE(app.state().OpenTextLists, 1);
        QTest::keyClicks(view, QStringLiteral("The cat sat"));
        QTest::keyClick(view, Qt::Key_Return);
        QTest::keyClicks(view, QStringLiteral("on the mat"));
        QVERIFY(frame->mdiArea()->activeSubWindow()->isWindowModified());

        // Only the selected word goes into the list.
        QTextCursor cursor = view->textCursor();
        // Positions count from 0: "The" and the blank take 0 to 3, so 4 to 7 covers "cat".
        // KeepAnchor leaves the anchor at 4 while the caret moves on, which makes the selection.
        cursor.setPosition(4);
        cursor.setPosition(7, QTextCursor::KeepAnchor);
        // textCursor() gave a copy, so the view does not see the selection until it is set back.
        view->setTextCursor(cursor);
        QVERIFY(frame->action(cmd::kMakeList)->isEnabled());
        QVERIFY(frame->runCommand(cmd::kMakeList));
        QVERIFY(app.state().TextListReady);
        // The same number 6 is found as listKind in the history record that the bee writes.
        QCOMPARE(frame->listSource(), 6);
        // The second argument picks the text list rather than the dictionary list, the third
        // leaves out the attempts. The report has the word in capitals and ends its lines with CR
        // LF.
        QCOMPARE(QString::fromStdString(BuildLastListReport(app.state(), true, false)),
                 QStringLiteral("CAT\r\n"));

        QVERIFY(frame->action(cmd::kTextBee)->isEnabled());
        QVERIFY(frame->runCommand(cmd::kTextBee));
        // runCommand() returns after the dialog has closed, so the callback's notes are complete
        // here.
        QVERIFY(beeRan);
        QCOMPARE(asked, QStringList{QStringLiteral("CAT")});
        {
            // The block closes the history file again before the test goes on.
            LearnerFile history = OpenHistory(app.state(), 0, LearnerFile::kRead);
            std::vector<HistoryRecord> records;
            QVERIFY(ReadHistoryRecords(history, true, records));
            QCOMPARE(records.size(), std::size_t(1));
            QCOMPARE(int(records[0].listKind), 6);
            QCOMPARE(int(records[0].score), 1);
        }

        // Making the list again from the caret's line on takes the second line's words.
        cursor.setPosition(15);
        view->setTextCursor(cursor);
        QVERIFY(frame->runCommand(cmd::kMakeList));
        QCOMPARE(QString::fromStdString(BuildLastListReport(app.state(), true, false)),
                 QStringLiteral("THE\r\nMAT\r\n"));

        // The list has no file of its own yet, so Save goes through the file dialog, where the
        // callback types the target path.
        QVERIFY(frame->runCommand(cmd::kSave));
        QCOMPARE(proposedFolder, Q(m_dir->path() / "mydata/beefiles"));
        // selectedFiles() gives full paths, so the folder is cut off before the comparison.
        QCOMPARE(QFileInfo(proposedName).fileName(), QStringLiteral("Text List1.txt"));
        // The line break typed with Return is written as CR LF, and no line end is added after the
        // last line.
        QCOMPARE(Bytes(m_dir->path() / "mydata/beefiles/animals.txt"),
                 std::string("The cat sat\r\non the mat"));
        QCOMPARE(frame->mdiArea()->activeSubWindow()->windowTitle(),
                 QStringLiteral("animals.txt[*]"));
        QVERIFY(!frame->mdiArea()->activeSubWindow()->isWindowModified());
        QSettings profile(QStringLiteral("Norvail"), QStringLiteral("Tavimo"));
        // The saved file must have become the first entry of the recent file list in the program's
        // stored settings.
        QCOMPARE(profile.value(QStringLiteral("Recent File List/File1")).toString(), saveTo);

        // A second new list counts on; closing the last text list greys Make list out.
        QVERIFY(frame->runCommand(cmd::kNewList));
        // A new list carries its proposed path before it is ever saved. The number is 2 although
        // the first list was saved under another name, so it does not depend on a "Text List1.txt"
        // being there.
        QCOMPARE(dynamic_cast<TextListView*>(frame->activeDocument())->doc().path(),
                 Q(m_dir->path() / "mydata/beefiles/Text List2.txt"));
        frame->mdiArea()->closeAllSubWindows();
        // The count is polled because closed windows may be destroyed only when the event loop
        // runs again.
        QTRY_COMPARE(app.state().OpenTextLists, 0);
        QVERIFY(!app.state().TextListReady);
        QVERIFY(!frame->action(cmd::kMakeList)->isEnabled());
        // The first list was saved and the second was never typed into, so closing them had
        // nothing to ask.
        QVERIFY(driver.messages.empty());
        app.ExitInstance();
    }

    // A code page 1252 file with CR LF line ends opens as Unicode and is saved back byte for
    // byte after an edit that was undone; a file with bare line feeds keeps them.
    // New text-list windows cascade but stay whole inside the window area, however many open.
    void newTextListWindowsOpenInsideTheWindowArea() {
        test::ModalDriver driver;
        TavimoApplication app;
        QVERIFY(app.InitInstance());
        MainWindow* frame = app.mainFrame();
        // The viewport is the parent of the sub-windows, so its rect() and their geometry() use
        // the same coordinates and can be compared directly.
        const QRect area = frame->mdiArea()->viewport()->rect();
        for (int i = 0; i < 4; ++i) {
            QVERIFY(frame->runCommand(cmd::kNewList));
            QMdiSubWindow* sub = frame->mdiArea()->activeSubWindow();
            QVERIFY(sub != nullptr);
            // The geometry is checked only once the window is visible, when its place and size
            // have been settled.
            QTRY_VERIFY(sub->isVisible());
            QVERIFY2(area.contains(sub->geometry()),
                     qPrintable(QStringLiteral("window %1 at %2,%3 %4x%5 in %6x%7")
                                    .arg(i + 1)
                                    .arg(sub->x())
                                    .arg(sub->y())
                                    .arg(sub->width())
                                    .arg(sub->height())
                                    .arg(area.width())
                                    .arg(area.height())));
        }
        app.ExitInstance();
    }

    // Each file is opened, changed and changed back, then saved. The editor must hand back the
    // same bytes even where its shown text has lost a difference, such as CR LF against a bare LF.
    void listFilesAreSavedBackByteForByte() {
        QString openPath;
        QStringList filters;
        test::ModalDriver driver([&](QWidget* modal) {
            if (auto* files = qobject_cast<QFileDialog*>(modal)) {
                filters = files->nameFilters();
                files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(openPath);
                static_cast<QDialog*>(files)->accept();
            } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
                dialog->accept();
            }
        });
        TavimoApplication app;
        QVERIFY(app.InitInstance());
        MainWindow* frame = app.mainFrame();
        struct Case {
            const char* file;
            std::string bytes;
            QString shown;
        };
        // In code page 1252 the byte 80 is the euro sign, U+20AC, while E9 and A0 keep their
        // values. The bytes 81 and 9D have no character there and are carried as control codes of
        // the same value. A lone CR is shown as the private character U+E00D, so that it stays
        // apart from a line end and can be written back as CR.
        const Case cases[] = {
            {"list.txt", "caf\xE9 \x80 na\xEFve\xA0x\r\n\x81\x9D end\r\n",
             QStringLiteral("caf\u00E9 \u20AC na\u00EFve\u00A0x\n\u0081\u009D end\n")},
            {"unix.BEE", "one\ntwo\n", QStringLiteral("one\ntwo\n")},
            {"cr.txt", "a\rb\r\n", QStringLiteral("a\uE00Db\n")},
        };
        for (const Case& c : cases) {
            const auto path = m_dir->path() / "mydata" / c.file;
            test::WriteText(path, c.bytes);
            // One case goes through the menu command and its dialog, the others open the path
            // directly; both ways must give the same kind of window.
            if (QString::fromLatin1(c.file).endsWith(QStringLiteral(".BEE"))) {
                // File -> Open List, the name typed into the dialog.
                openPath = Q(path);
                QVERIFY(frame->runCommand(cmd::kOpenList));
                // Neither filter names the .BEE ending, yet a full path typed into the box opens
                // such a file.
                QCOMPARE(filters, QStringList({QStringLiteral("Text Files (*.txt)"),
                                               QStringLiteral("All Files (*)")}));
            } else {
                QVERIFY(frame->openTextList(Q(path)));
            }
            auto* view = dynamic_cast<TextListView*>(frame->activeDocument());
            QVERIFY(view != nullptr);
            QCOMPARE(view->plainText(), c.shown);
            QCOMPARE(frame->mdiArea()->activeSubWindow()->windowTitle(),
                     QString::fromLatin1(c.file) + QStringLiteral("[*]"));
            // The caret goes to the end, then a letter is typed and erased. The text is as before
            // but the document counts as modified, so the save has real work to do.
            QTest::keyClick(view, Qt::Key_End, Qt::ControlModifier);
            QTest::keyClicks(view, QStringLiteral("z"));
            QTest::keyClick(view, Qt::Key_Backspace);
            QVERIFY(view->document()->isModified());
            QVERIFY(frame->runCommand(cmd::kSave));
            QVERIFY(!view->document()->isModified());
            QCOMPARE(Bytes(path), c.bytes);
        }
        // The three case windows are still open; the failed opening below must leave that number
        // alone.
        QCOMPARE(app.state().OpenTextLists, 3);

        // A missing file: the program's message, no window.
        QVERIFY(!frame->openTextList(Q(m_dir->path() / "missing.txt")));
        // Exactly one message is expected in all, so the three good files must have opened without
        // any.
        QCOMPARE(driver.messages.size(), std::size_t(1));
        QVERIFY(driver.messages[0].text.startsWith(QStringLiteral("Unable to read the file")));
        QCOMPARE(frame->mdiArea()->subWindowList().size(), 3);
        app.ExitInstance();
    }

    // A file named on the command line opens as a text list.
    void commandLineFileOpensAsATextList() {
        test::ModalDriver driver;
        // The file must be on disk before InitInstance(), which opens the names it is given.
        const auto path = m_dir->path() / "words.txt";
        test::WriteText(path, "cat\r\ndog\r\n");
        TavimoApplication app;
        QVERIFY(app.InitInstance({Q(path)}));
        auto* view = dynamic_cast<TextListView*>(app.mainFrame()->activeDocument());
        QVERIFY(view != nullptr);
        QCOMPARE(view->plainText(), QStringLiteral("cat\ndog\n"));
        // A list opened at start-up is counted in the same way as one opened by a command.
        QCOMPARE(app.state().OpenTextLists, 1);
        app.ExitInstance();
    }

    // Closing a changed list asks: Cancel keeps the window, No closes it and leaves the file.
    // Transfer all words from the text window: the dialog, then a new report window with the
    // transfer's report, and the words in the dictionary.
    void bulkTransferReportOpensInAReportWindow() {
        // Accepting whatever dialog appears lets the transfer go ahead with its preset choices.
        test::ModalDriver driver([](QWidget* dialog) {
            if (auto* d = qobject_cast<QDialog*>(dialog)) {
                d->accept();
            }
        });
        TavimoApplication app;
        QVERIFY(app.InitInstance());
        MainWindow* frame = app.mainFrame();
        QVERIFY(frame->runCommand(cmd::kNewList));
        auto* view = dynamic_cast<TextListView*>(frame->activeDocument());
        QVERIFY(view != nullptr);
        QTest::keyClicks(view, QStringLiteral("Zebras graze"));
        QVERIFY(frame->runCommand(cmd::kBulkTransfer));
        // The transfer leaves its report as the active document, in place of the text list it was
        // started from.
        auto* report = dynamic_cast<ReportView*>(frame->activeDocument());
        QVERIFY(report != nullptr);
        QVERIFY(report->plainText().startsWith(
            QStringLiteral("Report on bulk transfer of words to Main Dictionary category")));
        // The report shows the word with the capital letter it was typed with.
        QVERIFY(report->plainText().contains(QStringLiteral("= Zebras")));
        CurrentWord found;
        auto file = DictionaryFile::Open(app.state());
        QVERIFY(file);
        // "graze" was typed in small letters and is found under capitals, so the lookup does not
        // need the typed form.
        QCOMPARE(FindWord(*file, found, "GRAZE"), DictResult::Ok);
        app.ExitInstance();
    }

    // File -> Send... hands the active window's document to the mail command as an
    // attachment with the window's title as the subject: a report as a text file of its own,
    // a text list that holds its file as that file. A desktop without a mail program, and one
    // without the mail command, give "Unable to send mail" with the reason.
    void sendAttachesTheActiveDocumentToAMail() {
        test::ModalDriver driver;
        const QString bin = Q(m_dir->path() / "bin");
        QVERIFY(QDir().mkpath(bin));
        const QString record = Q(m_dir->path() / "mail");
        // Writes a shell script under the mail command's name. Truncating lets a later call
        // replace the behaviour while the path stays the same.
        const auto fake = [&](const QString& body) {
            QFile script(bin + QStringLiteral("/xdg-email"));
            QVERIFY(script.open(QIODevice::WriteOnly | QIODevice::Truncate));
            script.write(QStringLiteral("#!/bin/sh\n%1\n").arg(body).toUtf8());
            script.close();
            // A file made by QFile is not executable, and without this bit the script could not be
            // started.
            script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
        };
        // Writes each argument on a line of its own, copies the attached file, which is the second
        // argument, and renames the argument file last. Once the record exists, both it and the
        // copy are therefore complete.
        fake(QStringLiteral("printf '%s\\n' \"$@\" > '%1.args'\ncp \"$2\" '%1.file'\n"
                            "mv '%1.args' '%1'")
                 .arg(record));
        const QByteArray path = qgetenv("PATH");
        // The script's folder goes in front, so it is found before an installed mail command,
        // while cp and mv are still found in the old path.
        qputenv("PATH", bin.toUtf8() + ':' + path);
        // The failure of a check leaves the function early; the guard puts the path back then as
        // well, so that later tests find their tools.
        const auto restore = qScopeGuard([&] { qputenv("PATH", path); });
        // Waits for the script's record and splits it into lines. The four arguments end with a
        // line feed, so a good result has five parts, the last one empty. On a timeout the list is
        // empty and the size check fails. The record is removed so that the next wait cannot meet
        // an old one.
        const auto sent = [&] {
            QFile file(record);
            const bool done = QTest::qWaitFor([&] { return file.exists(); }, kTimeoutMs);
            file.open(QIODevice::ReadOnly);
            const QStringList args = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
            file.remove();
            return done ? args : QStringList();
        };

        TavimoApplication app;
        QVERIFY(app.InitInstance());
        MainWindow* frame = app.mainFrame();
        frame->updateCommandUi();
        // Without an active document the command is greyed out and refuses to run.
        QVERIFY(!frame->action(cmd::kSend)->isEnabled());
        QVERIFY(!frame->runCommand(cmd::kSend));

        // The text is given in code page 1252, where C9 is a capital E with an acute accent. The
        // attachment must hold that same byte, so no UTF-8 may reach the file.
        ReportView* report = OpenReportText(*frame, app.templates(), "Words\r\nCAF\xc9\r\n");
        QVERIFY(report != nullptr);
        frame->updateCommandUi();
        QVERIFY(frame->action(cmd::kSend)->isEnabled());
        QVERIFY(frame->runCommand(cmd::kSend));
        QStringList args = sent();
        QCOMPARE(args.size(), 5);
        QCOMPARE(args[0], QStringLiteral("--attach"));
        // The report has not been saved, so a file named after its title is made for the mail.
        QVERIFY(args[1].endsWith(QStringLiteral("/Stats1.txt")));
        QCOMPARE(args.mid(2, 2),
                 QStringList({QStringLiteral("--subject"), QStringLiteral("Stats1")}));
        QCOMPARE(Bytes((record + QStringLiteral(".file")).toStdString()),
                 std::string("Words\r\nCAF\xc9\r\n"));
        // A copy handed over with success stays on disk, and the test removes it with its folder.
        // The check at the end, that no such folder is left, depends on this.
        QVERIFY(QDir(QFileInfo(args[1]).path()).removeRecursively());

        const auto list = m_dir->path() / "mydata/beefiles/Spring words.txt";
        std::filesystem::create_directories(list.parent_path());
        test::WriteText(list, "apple\r\nbanana\r\n");
        QVERIFY(frame->openTextList(Q(list)));
        QVERIFY(frame->runCommand(cmd::kSend));
        args = sent();
        QCOMPARE(args.size(), 5);
        // An unchanged list is attached as its own file, so there is no copy to remove. Its path
        // has a blank, which must arrive within one argument.
        QCOMPARE(args[1], Q(list));
        // The placeholder for the modified mark must not get into the subject.
        QCOMPARE(args[3], frame->mdiArea()->activeSubWindow()->windowTitle().remove("[*]"));
        // Changed and not saved, the list goes as the window shows it, not as its file holds it.
        auto* view = dynamic_cast<TextListView*>(frame->activeDocument());
        QVERIFY(view != nullptr);
        view->moveCursor(QTextCursor::End);
        QTest::keyClicks(view, QStringLiteral("cherry"));
        QVERIFY(frame->runCommand(cmd::kSend));
        args = sent();
        QCOMPARE(args.size(), 5);
        // A different path shows that a copy was sent and that the user's file was not written
        // over.
        QVERIFY(args[1] != Q(list));
        QCOMPARE(Bytes((record + QStringLiteral(".file")).toStdString()),
                 std::string("apple\r\nbanana\r\ncherry"));
        QVERIFY(QDir(QFileInfo(args[1]).path()).removeRecursively());
        // Takes away the modified state, so that closing the list later has no reason to ask.
        view->document()->setModified(false);
        QVERIFY(driver.messages.empty());

        // The scrap pad sends its active page (a learner without pages is told so first).
        QVERIFY(frame->runCommand(cmd::kOpenScrapPad));
        // The notice given when the pad opens is dropped here, so that the counts below start from
        // zero.
        driver.messages.clear();
        auto* pad = dynamic_cast<ScrapPadView*>(frame->activeDocument());
        QVERIFY(pad != nullptr);
        pad->page(0)->setPlainText(QStringLiteral("ZEBRA\nYAK"));
        QVERIFY(frame->runCommand(cmd::kSend));
        args = sent();
        QCOMPARE(args.size(), 5);
        // The line feed set in the editor goes out as CR LF, again without a line end after the
        // last line.
        QCOMPARE(Bytes((record + QStringLiteral(".file")).toStdString()),
                 std::string("ZEBRA\r\nYAK"));
        QVERIFY(QDir(QFileInfo(args[1]).path()).removeRecursively());
        QVERIFY(driver.messages.empty());

        // From here the command fails: it explains itself on standard error and ends with code 3.
        fake(
            QStringLiteral("echo \"xdg-email: no method available for opening 'mailto:'\" >&2\n"
                           "exit 3"));
        QVERIFY(frame->runCommand(cmd::kSend));
        // The command is started without waiting for it, so runCommand() still succeeds and the
        // warning comes later through the event loop. Its text has a reason first and the script's
        // own words after it.
        QTRY_COMPARE_WITH_TIMEOUT(int(driver.messages.size()), 1, kTimeoutMs);
        QCOMPARE(driver.messages[0].title, QStringLiteral("Warning!"));
        QCOMPARE(driver.messages[0].text,
                 QStringLiteral("Unable to send mail\nNo mail program is set up on this "
                                "computer.\nxdg-email: no method available for opening "
                                "'mailto:'"));

        // The path now names only a folder that does not exist, so the command cannot be found at
        // all. This gives a different reason from that of a command which ran and failed.
        qputenv("PATH", bin.toUtf8() + "/none");
        QVERIFY(frame->runCommand(cmd::kSend));
        QTRY_COMPARE_WITH_TIMEOUT(int(driver.messages.size()), 2, kTimeoutMs);
        QCOMPARE(driver.messages[1].text,
                 QStringLiteral("Unable to send mail\nThe mail command xdg-email was not found "
                                "(it comes with xdg-utils)."));
        // The copies made for the mails that failed are gone.
        QVERIFY(QDir::temp()
                    .entryList({QStringLiteral("tavimo-send-*")}, QDir::Dirs | QDir::NoDotAndDotDot)
                    .isEmpty());
        app.ExitInstance();
    }

    void closingAChangedListAsksWhetherToSave() {
        AppState state;
        state.setCurrentDirectory(m_dir->path());
        QVERIFY(MakeDefaultStartupInfo(state));
        // The answers are used in this order, one for each question. A question asked by the
        // unchanged list would take the Cancel and upset the checks that follow.
        test::ScriptedPrompter prompter({Answer::Cancel, Answer::No});
        const auto path = m_dir->path() / "keep.txt";
        test::WriteText(path, "cat\r\n");
        auto* view = new TextListView(state, prompter, nullptr);
        // This view frees itself once it has closed. The second view goes without the attribute,
        // because it is closed twice and used in between; it is deleted by hand at the end.
        view->setAttribute(Qt::WA_DeleteOnClose);
        QVERIFY(view->openFile(Q(path)));
        QVERIFY(view->close());  // unchanged: no question
        view = new TextListView(state, prompter, nullptr);
        QVERIFY(view->openFile(Q(path)));
        view->show();
        // The caret is at the start after opening, so the text becomes "dog cat", which differs
        // from the file.
        QTest::keyClicks(view, QStringLiteral("dog "));
        // Cancel makes close() return false and the view stays usable.
        QVERIFY(!view->close());
        QCOMPARE(prompter.shown.size(), std::size_t(1));
        QCOMPARE(prompter.shown[0].text, std::string("Save changes to keep.txt?"));
        QVERIFY(view->close());
        // No closes the view, and the typed word does not reach the file.
        QCOMPARE(Bytes(path), std::string("cat\r\n"));
        delete view;
    }

    // Each Reports command opens a window titled after its file with the builder's text; All
    // History Reports opens ten, numbered from 1 again; Save writes into the stats folder.
    void everyReportOpensWithItsBuildersText() {
        test::ModalDriver driver;
        TavimoApplication app;
        QVERIFY(app.InitInstance());
        AppState& state = app.state();
        QVERIFY(test::AddDictionaryWords(state, {"CAT", "DOG", "BIRD"}));
        // Slot 4 gets a name so that its report can be told from the others when all ten are open.
        state.GetStartupInfo()->SetText(rec::userName, 4, "Dora");
        // The reports are built with the system clock, the history records with the fake one.
        SystemClock clock;
        test::FakeClock fake;
        // Only slots 0 and 4 are given a history here. The command for all history reports later
        // covers the remaining slots too, and their windows must match the builder in the same
        // way.
        for (int slot : {0, 4}) {
            QVERIFY(CreateHistory(state, 5, slot, false, fake));
            LearnerFile file = OpenHistory(state, slot, LearnerFile::kUpdate);
            HistoryRecord bee;
            bee.listLength = 5;
            // The slot number serves as the score, so the two histories differ in their contents.
            bee.score = static_cast<std::uint16_t>(slot);
            bee.level = 1;
            bee.listKind = 6;
            bee.finished = "Sat Jul  4 09:05:33 2026\n";
            QVERIFY(AppendHistoryRecord(file, bee, true, fake));
        }
        TextWindowContent window;
        window.text = "bird cat";
        // Gives the two text list reports something to show.
        QCOMPARE(MakeTextList(state, window, 6, 8), 1);
        MainWindow* frame = app.mainFrame();

        struct Case {
            int command;
            std::string expected;
        };
        // The expected texts are built before any window opens. The order of the rows also fixes
        // the titles, Stats1 to Stats7, and the last row's text is needed again after the loop.
        const Case cases[] = {
            {cmd::kLastDictList, BuildLastListReport(state, false, false)},
            {cmd::kLastDictListAttempts, BuildLastListReport(state, false, true)},
            {cmd::kLastTextList, BuildLastListReport(state, true, false)},
            {cmd::kLastTextListAttempts, BuildLastListReport(state, true, true)},
            {cmd::kDictionaryReport, BuildDictionaryReport(state, clock, false).text},
            {cmd::kStatusReport, BuildDictionaryReport(state, clock, true).text},
            {cmd::kHistoryReport, BuildHistoryReport(state, 0, clock)},
        };
        // Guards the comparisons below: if no list had been made, the expected report and the
        // window could agree without either of them holding a word.
        QVERIFY(cases[3].expected.find("BIRD") != std::string::npos);
        int number = 0;
        for (const Case& c : cases) {
            QVERIFY(frame->runCommand(c.command));
            auto* report = dynamic_cast<ReportView*>(frame->activeDocument());
            QVERIFY(report != nullptr);
            // A report window opens before its text is ready, so its contents may be compared only
            // after built() turns true.
            QTRY_VERIFY(report->built());
            QCOMPARE(report->plainText(), FromCore(c.expected));
            // The number is raised before use, so the first report must be called Stats1.
            QCOMPARE(frame->mdiArea()->activeSubWindow()->windowTitle(),
                     QStringLiteral("Stats%1").arg(++number));
        }
        QVERIFY(driver.messages.empty());

        // Save writes the text as shown, edits included, without asking; closing never asks.
        auto* report = dynamic_cast<ReportView*>(frame->activeDocument());
        // The caret goes to the end, so the typed word lands behind the built text and the saved
        // file is simply the text plus "seen".
        QTest::keyClick(report, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(report, QStringLiteral("seen"));
        QVERIFY(frame->runCommand(cmd::kSave));
        const auto saved = m_dir->path() / "mydata/stats folder/Stats7.txt";
        QCOMPARE(Bytes(saved), cases[6].expected + "seen");
        // Makes the report differ from its saved file, which in a text list would bring up a
        // question on closing.
        QTest::keyClicks(report, QStringLiteral(" again"));
        QVERIFY(frame->runCommand(cmd::kCloseActive));
        QTRY_COMPARE(frame->mdiArea()->subWindowList().size(), 6);
        QVERIFY(driver.messages.empty());

        // The hidden message.
        report = dynamic_cast<ReportView*>(frame->mdiArea()->subWindowList().first()->widget());
        // The message answers the release of the key, not its press, and needs both Shift and
        // Control; with Shift alone, as sent further down, the count stays at 1.
        QTest::keyRelease(report, Qt::Key_Insert, Qt::ShiftModifier | Qt::ControlModifier);
        QTRY_COMPARE(driver.messages.size(), std::size_t(1));
        QCOMPARE(driver.messages[0].text, ReportView::HiddenMessage());
        QCOMPARE(driver.messages[0].title, ReportView::HiddenMessage());
        QTest::keyRelease(report, Qt::Key_Insert, Qt::ShiftModifier);
        QCOMPARE(driver.messages.size(), std::size_t(1));

        // With every report window closed the numbering starts again past the saved Stats7.txt.
        frame->mdiArea()->closeAllSubWindows();
        // All windows have to be gone first, because the numbering starts anew only when no report
        // is left open.
        QTRY_VERIFY(frame->mdiArea()->subWindowList().isEmpty());
        QVERIFY(frame->runCommand(cmd::kAllHistoryReports));
        const QList<QMdiSubWindow*> windows = frame->mdiArea()->subWindowList();
        QCOMPARE(windows.size(), 10);
        for (int slot = 0; slot < 10; ++slot) {
            auto* history = qobject_cast<ReportView*>(windows[slot]->widget());
            QTRY_VERIFY(history->built());
            // Stats7.txt is on disk, so slot 0 gets Stats8 and slot 9 gets Stats17.
            QCOMPARE(windows[slot]->windowTitle(), QStringLiteral("Stats%1").arg(slot + 8));
            QCOMPARE(history->plainText(), FromCore(BuildHistoryReport(state, slot, clock)));
        }
        QVERIFY(qobject_cast<ReportView*>(windows[4]->widget())
                    ->plainText()
                    .contains(QStringLiteral("History Report for Dora")));
        QVERIFY(driver.messages.size() == 1);

        // A report that cannot be saved says so; a dictionary that cannot be opened leaves the
        // dictionary report empty after its warning.
        frame->mdiArea()->closeAllSubWindows();
        QTRY_VERIFY(frame->mdiArea()->subWindowList().isEmpty());
        // A plain file takes the folder's name, so the folder can neither be used nor made again
        // and the save has to fail.
        std::filesystem::remove_all(m_dir->path() / "mydata/stats folder");
        test::WriteText(m_dir->path() / "mydata/stats folder", "not a folder");
        QVERIFY(frame->runCommand(cmd::kHistoryReport));
        QTRY_VERIFY(dynamic_cast<ReportView*>(frame->activeDocument())->built());
        QVERIFY(frame->runCommand(cmd::kSave));
        QCOMPARE(driver.messages.size(), std::size_t(2));
        QVERIFY(driver.messages[1].text.startsWith(QStringLiteral("Unable to save the file")));
        // With its file gone the dictionary cannot be opened when the next report is built.
        std::filesystem::remove(m_dir->path() / "progdata/sonddict.dis");
        QVERIFY(frame->runCommand(cmd::kDictionaryReport));
        report = dynamic_cast<ReportView*>(frame->activeDocument());
        // built() turns true after a failed build as well, so waiting for it does not hang.
        QTRY_VERIFY(report->built());
        QTRY_COMPARE(driver.messages.size(), std::size_t(3));
        QCOMPARE(driver.messages[2].text, QStringLiteral("Unable to open dictionary"));
        QCOMPARE(driver.messages[2].title, QStringLiteral("Warning!"));
        QCOMPARE(report->plainText(), QString());
        app.ExitInstance();
    }

    // While the program is idle a report window is made ahead, hidden in the window area but not
    // one of its windows; the next Reports command opens that window, titled and built as any
    // other, and another is made ahead. A command that finds none ready makes its window there
    // and then.
    void reportWindowMadeAheadOpensLikeAnyOther() {
        test::ModalDriver driver;
        TavimoApplication app;
        QVERIFY(app.InitInstance());
        AppState& state = app.state();
        QVERIFY(test::AddDictionaryWords(state, {"CAT", "DOG"}));
        MainWindow* frame = app.mainFrame();
        // A window made ahead is a descendant of the frame inside a hidden sub-window which the
        // window area does not list. All three conditions are needed, as a report opened normally
        // also sits in a sub-window. Gives null when none is ready.
        const auto madeAhead = [frame]() -> ReportView* {
            for (ReportView* view : frame->findChildren<ReportView*>()) {
                auto* sub = qobject_cast<QMdiSubWindow*>(view->parentWidget());
                if (sub != nullptr && !sub->isVisible() &&
                    !frame->mdiArea()->subWindowList().contains(sub)) {
                    return view;
                }
            }
            return nullptr;
        };
        // It is made in idle time, so the event loop has to run before one can be found.
        QTRY_VERIFY(madeAhead() != nullptr);
        ReportView* ahead = madeAhead();
        QWidget* aheadFrame = ahead->parentWidget();
        QVERIFY(!ahead->isVisible());
        QVERIFY(frame->mdiArea()->subWindowList().isEmpty());

        QVERIFY(frame->runCommand(cmd::kDictionaryReport));
        // The very same object must turn up as the active document, which proves that the prepared
        // window was used and not a second one.
        QCOMPARE(dynamic_cast<ReportView*>(frame->activeDocument()), ahead);
        QCOMPARE(frame->mdiArea()->activeSubWindow(), aheadFrame);
        QTRY_VERIFY(ahead->built());
        SystemClock clock;
        QCOMPARE(ahead->plainText(), FromCore(BuildDictionaryReport(state, clock, false).text));
        QVERIFY(ahead->isVisible());
        QCOMPARE(frame->mdiArea()->activeSubWindow()->windowTitle(), QStringLiteral("Stats1"));
        // The replacement is made once the program is idle again, and it must be another object
        // than the one now in use.
        QTRY_VERIFY(madeAhead() != nullptr);
        QVERIFY(madeAhead() != ahead);

        // Two at once: the first takes the window made ahead, the second is made at once.
        QVERIFY(frame->runCommand(cmd::kStatusReport));
        QVERIFY(frame->runCommand(cmd::kLastDictList));
        // Checked straight after the two commands, before the event loop has run. The first used
        // up the only spare, and no idle time has passed to make another.
        QCOMPARE(madeAhead(), nullptr);
        const QList<QMdiSubWindow*> windows = frame->mdiArea()->subWindowList();
        QCOMPARE(windows.size(), 3);
        const std::string expected[] = {BuildDictionaryReport(state, clock, true).text,
                                        BuildLastListReport(state, false, false)};
        // Entry 0 is the dictionary report opened earlier, so these two are entries 1 and 2, with
        // the titles Stats2 and Stats3.
        for (int i = 0; i < 2; ++i) {
            auto* view = qobject_cast<ReportView*>(windows[i + 1]->widget());
            QTRY_VERIFY(view->built());
            QCOMPARE(view->plainText(), FromCore(expected[i]));
            QCOMPARE(windows[i + 1]->windowTitle(), QStringLiteral("Stats%1").arg(i + 2));
        }

        // With every report window closed the numbering starts again, but past the report
        // saved earlier: the new window's Save does not replace Stats1.txt.
        frame->mdiArea()->closeAllSubWindows();
        QTRY_VERIFY(frame->mdiArea()->subWindowList().isEmpty());
        const auto stats = state.DataFolder() / "mydata" / "stats folder";
        std::filesystem::create_directories(stats);
        // The file is put there by hand while no report window is open; only looking at the folder
        // can tell the program that number 1 is taken.
        test::WriteText(stats / "Stats1.txt", "an earlier report\r\n");
        QVERIFY(frame->runCommand(cmd::kDictionaryReport));
        QCOMPARE(frame->mdiArea()->activeSubWindow()->windowTitle(), QStringLiteral("Stats2"));
        auto* fresh = dynamic_cast<ReportView*>(frame->activeDocument());
        QVERIFY(fresh != nullptr);
        // The title and the path the report would be saved to must carry the same number.
        QVERIFY(fresh->doc().path().endsWith(QStringLiteral("Stats2.txt")));
        QVERIFY(driver.messages.empty());
        app.ExitInstance();
    }

    // A report is painted first as it stays: a wide line far from its end has the horizontal
    // scroll bar in place before the first paint, not after it, when the editor would have met
    // the line.
    void reportFirstPaintHasItsScrollBars() {
        test::ModalDriver driver;
        TavimoApplication app;
        QVERIFY(app.InitInstance());
        MainWindow* frame = app.mainFrame();
        std::string text;
        for (int i = 0; i < 100; ++i) {
            text += (i == 3 ? std::string(300, 'W') : "line " + std::to_string(i)) + "\r\n";
        }
        struct FirstPaint : QObject {
            QAbstractScrollArea* view = nullptr;
            bool seen = false;
            bool horizontalBar = false;
            QSize viewport;
            bool eventFilter(QObject*, QEvent* event) override {
                // Only the first paint is recorded, as later ones could already show a corrected
                // layout. Returning false lets the view handle each event as usual.
                if (event->type() == QEvent::Paint && !seen) {
                    seen = true;
                    horizontalBar = view->horizontalScrollBar()->isVisible();
                    viewport = view->viewport()->size();
                }
                return false;
            }
        } first;
        ReportView* report = OpenReportText(*frame, app.templates(), text);
        QVERIFY(report != nullptr);
        // The filter uses this pointer on the first paint, so it is set before the filter is
        // installed. Both happen right after opening, before the event loop is given time to
        // paint.
        first.view = report;
        report->viewport()->installEventFilter(&first);
        QTRY_VERIFY(first.seen);
        // Gives a late layout change time to happen, so that the size comparison below can notice
        // it.
        QTest::qWait(200);
        QVERIFY(report->horizontalScrollBar()->isVisible());
        QVERIFY(report->verticalScrollBar()->isVisible());
        QVERIFY(first.horizontalBar);
        // A bar that came after the first paint would have made the viewport smaller than the size
        // recorded then.
        QCOMPARE(first.viewport, report->viewport()->size());
        QCOMPARE(report->plainText(), FromCore(text));
        report->viewport()->removeEventFilter(&first);
        app.ExitInstance();
    }

    void hiddenMessageOnlyWithLeftShiftAndRightControl() {
        QSKIP(
            "Qt's key events name Shift and Control without their side: any Shift with any "
            "Control and Insert shows the hidden message");
    }

    // The Edit menu's Clear removes the selection only; File -> Print prints the active window
    // on the program's printer (set up here as a PDF file), Print Preview shows its pages.
    void editAndPrintCommandsActOnTheActiveWindow() {
        int previewPages = 0;
        // The preview is a dialog like the others, so it is tested for first. Its pages are
        // counted while it is open, then it is rejected so that nothing is printed from it;
        // accepting the other dialogs lets printing go on.
        test::ModalDriver driver([&](QWidget* modal) {
            if (auto* preview = qobject_cast<QPrintPreviewDialog*>(modal)) {
                if (auto* pages = preview->findChild<QPrintPreviewWidget*>()) {
                    previewPages = pages->pageCount();
                }
                preview->reject();
            } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
                dialog->accept();
            }
        });
        TavimoApplication app;
        QVERIFY(app.InitInstance());
        MainWindow* frame = app.mainFrame();
        QVERIFY(frame->runCommand(cmd::kNewList));
        auto* view = dynamic_cast<TextListView*>(frame->activeDocument());
        QTest::keyClicks(view, QStringLiteral("cat dog"));
        // Two steps to the left with Shift select "og", so clearing the selection must leave "cat
        // d".
        QTest::keyClick(view, Qt::Key_Left, Qt::ShiftModifier);
        QTest::keyClick(view, Qt::Key_Left, Qt::ShiftModifier);
        // Clear works on the text that has the focus. On the offscreen platform the window is made
        // active by hand, and the test waits until the view really holds the focus.
        QApplication::setActiveWindow(frame);
        view->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(view));
        QVERIFY(frame->runCommand(cmd::kClear));
        QCOMPARE(view->plainText(), QStringLiteral("cat d"));

        const QString pdf = Q(m_dir->path() / "printed.pdf");
        QPrinter* printer = frame->printer().get();
        QVERIFY(printer != nullptr);
        // The .pdf ending is enough to switch a QPrinter to PDF output. This is the frame's own
        // printer, so the Print commands below all write to this path, each replacing the file
        // before it.
        printer->setOutputFileName(pdf);
        QVERIFY(frame->runCommand(cmd::kPrint));
        QCOMPARE(PdfPages(pdf), 1);
        QVERIFY(PdfText(pdf).contains(QStringLiteral("cat d")));
        QVERIFY(frame->runCommand(cmd::kPrintPreview));
        // The value was set by the callback while the preview was open; it would still be 0 if no
        // preview had come up.
        QCOMPARE(previewPages, 1);

        QVERIFY(frame->runCommand(cmd::kHistoryReport));
        QVERIFY(dynamic_cast<ReportView*>(frame->activeDocument()) != nullptr);
        QVERIFY(frame->runCommand(cmd::kPrint));
        QCOMPARE(PdfPages(pdf), 1);

        // The scrap pad prints its active page on the sheets its lines need.
        QVERIFY(frame->runCommand(cmd::kOpenScrapPad));
        auto* pad = dynamic_cast<ScrapPadView*>(frame->activeDocument());
        QVERIFY(pad != nullptr);
        QStringList lines;
        for (int i = 1; i <= 130; ++i) {
            lines << QStringLiteral("pad%1").arg(i);
        }
        pad->page(0)->setPlainText(lines.join(QLatin1Char('\n')));
        QVERIFY(frame->runCommand(cmd::kPrint));
        // Lines per sheet depend on the printer's page and resolution, so they are asked for and
        // not fixed here. The division rounds up: with 60 lines a sheet, (130 + 59) / 60 gives 3
        // sheets.
        const int perSheet = ScrapPadLinesPerSheet(*printer);
        QCOMPARE(PdfPages(pdf), (130 + perSheet - 1) / perSheet);
        QVERIFY(PdfText(pdf).contains(QStringLiteral("pad130")));
        // The text list is still changed from the first part; clearing the mark keeps it from
        // asking when the program ends.
        view->document()->setModified(false);
        app.ExitInstance();
    }

    // A text list prints as its view lays it out; the pad's page prints its lines 20 units in,
    // on as many sheets as its lines need.
    void printingToPdf() {
        AppState state;
        state.setCurrentDirectory(m_dir->path());
        QVERIFY(MakeDefaultStartupInfo(state));
        test::ScriptedPrompter prompter;
        TextListView view(state, prompter, nullptr);
        QStringList lines;
        for (int i = 1; i <= 130; ++i) {
            lines << QStringLiteral("line%1").arg(i);
        }
        view.setPlainText(lines.join(QLatin1Char('\n')));
        const QString listPdf = Q(m_dir->path() / "list.pdf");
        {
            // The printer lives only in this block, so it is finished with the file before the
            // text is read from it.
            QPrinter printer(QPrinter::HighResolution);
            PdfPrinter(printer, listPdf);
            view.print(printer);
        }
        const QString listText = PdfText(listPdf);
        // The line end matters: "line1" alone would also be found in "line10" or "line100".
        QVERIFY(listText.contains(QStringLiteral("line1\n")));
        QVERIFY(listText.contains(QStringLiteral("line130")));
        QVERIFY(PdfPages(listPdf) >= 2);

        QPrinter measure(QPrinter::HighResolution);
        const int perSheet = ScrapPadLinesPerSheet(measure);
        // Rules out a tiny or zero result, with which the counts below would say little.
        QVERIFY(perSheet > 10);
        const QString padPdf = Q(m_dir->path() / "pad.pdf");
        // One line less than a sheet needs one sheet, and one line more than two sheets needs
        // three. With 60 lines a sheet these are 59 and 121 lines.
        for (const int count : {perSheet - 1, perSheet * 2 + 1}) {
            QPrinter printer(QPrinter::HighResolution);
            PdfPrinter(printer, padPdf);
            const int sheets = PrintScrapPadPage(printer, lines.mid(0, count).join('\n'));
            QCOMPARE(sheets, count < perSheet ? 1 : 3);
            QCOMPARE(PdfPages(padPdf), sheets);
        }
        // The file now holds the second, longer run, since both rounds wrote to the same path. Its
        // last line must be there and the next one must not.
        const QString padText = PdfText(padPdf);
        QVERIFY(padText.contains(QStringLiteral("line%1").arg(perSheet * 2 + 1)));
        QVERIFY(!padText.contains(QStringLiteral("line%1").arg(perSheet * 2 + 2)));

        // A page range prints only its sheets.
        QPrinter ranged(QPrinter::HighResolution);
        PdfPrinter(ranged, padPdf);
        ranged.setPrintRange(QPrinter::PageRange);
        ranged.setFromTo(2, 2);
        // The result counts the sheets printed, not those the text would fill, so a range of one
        // sheet gives 1.
        QCOMPARE(PrintScrapPadPage(ranged, lines.join('\n')), 1);
        QCOMPARE(PdfPages(padPdf), 1);
        // Sheet 2 starts right after the first sheet's lines: with 60 a sheet, that is line61. The
        // first line of the text must be absent.
        QVERIFY(PdfText(padPdf).contains(QStringLiteral("line%1").arg(perSheet + 1)));
        QVERIFY(!PdfText(padPdf).contains(QStringLiteral("line1\n")));
    }

  private:
    // Holds the installation of the running test from init() to cleanup() and is null outside that
    // time. The paths used in the tests are taken from it.
    std::unique_ptr<test::CurrentInstallation> m_dir;
};

// Creates the QApplication that serves the whole run; the tests make and end their
// TavimoApplication objects within it.
QTEST_MAIN(DocumentWindowsTest)
#include "DocumentWindowsTest.moc"
