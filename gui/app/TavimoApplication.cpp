/*
 * Runs the program's life around the event loop: reads the command line, starts up, builds and
 * shows the main window, and shuts down again. InitInstance goes through its steps in a fixed
 * order and stops before any window is made if RunStartup fails. m_started records that start-up
 * succeeded, and ExitInstance does its work only then, so it is harmless after a failed start.
 * State, prompter and lock are members because start-up, the windows and the exit all share them.
 */
#include "app/TavimoApplication.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "ProgramLocation.h"
#include "app/AccessibleNaming.h"
#include "app/HelpKeyFilter.h"
#include "app/MainWindow.h"
#include "app/StartupSequence.h"
#include "app/UiText.h"
#include "app/WelcomeDialog.h"
#include "documents/DocumentCommands.h"
#include "documents/ScrapPadCommands.h"
#include "insight/InsightCommands.h"
#include "platform/FileSystemProbe.h"
#include "settings/StartupInfoFile.h"
#include "strings/AppStrings.h"
#include "strings/FileSafetyStrings.h"
#include "strings/ShellStrings.h"

namespace tavimo {
namespace {

// The largest dictionary file the program opens.
constexpr qint64 kLargestDictionary = qint64{256} << 20;

// The installation's default dictionary, made as tavimo-admin makes a new installation (the
// same word lists and draws give the same bytes): into a scratch folder, from which its
// dictionary file is taken. None when tavimo-admin is neither beside the program nor on PATH.
DefaultDictionaryMaker DefaultDictionaryFromAdmin(const std::filesystem::path& programFolder) {
    QString admin = QString::fromStdString((programFolder / "tavimo-admin").string());
    if (!QFileInfo(admin).isExecutable()) {
        admin = QStandardPaths::findExecutable(QStringLiteral("tavimo-admin"));
    }
    if (admin.isEmpty()) {
        return {};
    }
    // The path is captured by value, since the maker is called after this function has returned.
    // It reports failure by returning false, and the scratch folder is deleted on every way out.
    return [admin](std::vector<std::uint8_t>& image) {
        QTemporaryDir scratch;
        if (!scratch.isValid()) {
            return false;
        }
        const QString folder = scratch.filePath(QStringLiteral("installation"));
        QProcess make;
        make.setProgram(admin);
        make.setArguments(
            {QStringLiteral("--install"), folder, QStringLiteral("make-installation")});
        make.setStandardInputFile(QProcess::nullDevice());
        make.setStandardOutputFile(QProcess::nullDevice());
        make.setStandardErrorFile(QProcess::nullDevice());
        QApplication::setOverrideCursor(Qt::WaitCursor);
        make.start();
        // Waits at most five minutes. A program that cannot be started, runs too long, crashes or
        // returns a code other than 0 counts as not made. `make` is declared after `scratch`, so a
        // process still running is killed before its folder is removed.
        const bool made = make.waitForFinished(5 * 60 * 1000) &&
                          make.exitStatus() == QProcess::NormalExit && make.exitCode() == 0;
        QApplication::restoreOverrideCursor();
        QFile file(QString::fromStdString(DictionaryPath(folder.toStdString()).string()));
        // The size is checked before anything is read, so a file above 256 MiB (268,435,456 bytes)
        // never gets into memory.
        if (!made || !file.open(QIODevice::ReadOnly) || file.size() > kLargestDictionary) {
            return false;
        }
        const QByteArray bytes = file.readAll();
        image.assign(bytes.begin(), bytes.end());
        // An empty file is a failure too, even though the tool reported success.
        return !image.empty();
    };
}

}  // namespace

TavimoApplication::TavimoApplication() {
    // The three kinds of document window; each subsystem gives its template a maker when its
    // window is built into the program.
    m_templates.Register(
        {125, DocKind::TextList, UiText(ids::kTextListDocName), UiText(ids::kTextFilesFilter), {}});
    m_templates.Register({144,
                          DocKind::Report,
                          QStringLiteral("Stats"),
                          QCoreApplication::translate("TavimoApplication", "Stat Files (*.txt)"),
                          {}});
    m_templates.Register({145, DocKind::ScrapPad, UiText(ids::kScrapPadDocName), QString(),
                          ScrapPadMaker(m_state, m_prompter)});
}

CommandLine TavimoApplication::ReadCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "TavimoApplication",
        "Tavimo, the spelling-bee trainer. It works on the installation folder it is started "
        "in."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.addPositionalArgument(
        QStringLiteral("FILE"),
        QCoreApplication::translate("TavimoApplication", "A text file to open as a text list."),
        QStringLiteral("[FILE...]"));
    QCommandLineOption message(
        QStringLiteral("show-message"),
        QCoreApplication::translate("TavimoApplication", "Show TEXT in a message box and end."),
        QStringLiteral("TEXT"));
    message.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(message);
    CommandLine line;
    // parse() only reports what it found, whereas process() would print and end the program
    // itself; this way the caller decides how to show the text and exit.
    if (!parser.parse(arguments)) {
        line.exitCode = 2;
        line.text =
            QStringLiteral("tavimo: %1\nRun \"tavimo --help\" for more.\n").arg(parser.errorText());
        return line;
    }
    // addHelpOption also accepts --help-all, which has to be asked for by name. The checks go from
    // help to version to message to files, and the first match wins: "--version a.txt" prints the
    // version and leaves `files` empty.
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        line.exitCode = 0;
        line.text = parser.helpText();
        return line;
    }
    if (parser.isSet(version)) {
        line.exitCode = 0;
        line.text = QCoreApplication::applicationName() + QLatin1Char(' ') +
                    QCoreApplication::applicationVersion() + QLatin1Char('\n');
        return line;
    }
    if (parser.isSet(message)) {
        line.message = parser.value(message);
        return line;
    }
    line.files = parser.positionalArguments();
    return line;
}

void TavimoApplication::ShowMessage(const QString& text) {
    QMessageBox box(QMessageBox::Warning, UiText(ids::kApplicationTitle), text, QMessageBox::Ok);
    box.exec();
}

TavimoApplication::~TavimoApplication() {
    // qApp is null when the QApplication was destroyed before this object.
    if (m_helpKeys && qApp != nullptr) {
        qApp->removeEventFilter(m_helpKeys.get());
    }
}

bool TavimoApplication::InitInstance(const QStringList& files,
                                     std::function<DictionaryVerdict()> dictionaryAhead) {
    const std::filesystem::path programFolder = ProgramFolder();
    StartupEnvironment env{ReadCurrentDirectory(), programFolder, std::move(dictionaryAhead),
                           DefaultDictionaryFromAdmin(programFolder)};
    // When the folder cannot be read or probed, env.fileSystem keeps its initial value and
    // start-up goes on with that.
    if (env.currentDirectory) {
        if (const auto facts = ProbeFileSystem(*env.currentDirectory)) {
            env.fileSystem = ClassifyFileSystem(*facts);
        }
    }
    const StartupOutcome outcome = RunStartup(m_state, env, m_prompter, m_lock);
    if (!outcome.ok) {
        // No text: the user chose to end rather than open the installation read-only.
        if (!outcome.fatalText.empty()) {
            m_prompter.Inform(outcome.fatalText, outcome.fatalCaption, MessageIcon::Exclamation);
        }
        return false;
    }
    // From here on ExitInstance has a record to save and a lock to release.
    m_started = true;
    m_helpKeys = std::make_unique<HelpKeyFilter>();
    qApp->installEventFilter(m_helpKeys.get());
    InstallAccessibleNaming();
    if (outcome.recordCreated) {
        // Runs before the main window is built, so the language variant is already in the record
        // by then.
        WelcomeDialog welcome(*m_state.GetStartupInfo());
        welcome.exec();
    }
    m_frame = std::make_unique<MainWindow>(m_state, m_prompter, m_templates);
    if (m_state.installationReadOnly()) {
        m_frame->setWindowTitle(UiText(ids::kReadOnlyInstallation)
                                    .replace(QLatin1String("%s"), m_frame->windowTitle()));
    }
    // Message boxes up to this point had no owner; from now on they are modal to the main window,
    // until ExitInstance takes the owner away again.
    m_prompter.setOwner(m_frame.get());
    InstallDocumentCommands(*m_frame, m_state, m_prompter, m_templates, m_clock);
    InstallInsightCommands(*m_frame, m_state, m_prompter, m_templates);
    // Closing the main window ends the program, whatever other top-level windows (help) are
    // still open: they close with it and the event loop ends, so the record is saved at once.
    QObject::connect(m_frame.get(), &PersistentMainWindow::closed, qApp, [frame = m_frame.get()] {
        // topLevelWidgets() returns a list of its own, so closing windows does not disturb the
        // loop. The frame is left out because it is already closing, and closing it again would
        // come back to this handler.
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w != frame && w->isVisible()) {
                w->close();
            }
        }
        QCoreApplication::quit();
    });
    // The files are opened while the frame is still hidden, so it first appears with its documents
    // in place.
    for (const QString& file : files) {
        m_frame->openTextList(file);
    }
    m_frame->ActivateFrame();
    // A new installation's first start goes on to name the first learner.
    if (outcome.recordCreated) {
        m_frame->runNewUserWizard();
    }
    return true;
}

void TavimoApplication::ExitInstance() {
    if (!m_started) {
        return;
    }
    // Cleared first, so a second call returns at once.
    m_started = false;
    // The frame is about to go, and messages from RunExit must not have a closed or destroyed
    // window as their owner.
    m_prompter.setOwner(nullptr);
    if (m_frame && m_frame->isVisible()) {
        // Covers an event loop that ended without the main window being closed; closing it stores
        // its placement.
        m_frame->close();
    }
    // The record is saved while the lock is still held; releasing it earlier would let another
    // instance in during the save.
    RunExit(m_state, m_prompter);
    m_frame.reset();
    m_lock.Release();
}

}  // namespace tavimo
