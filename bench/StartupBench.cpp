// Start-up to an idle main window, with the dictionary's integrity check, against a bare Qt
// Widgets window shown plus one plain read of the same dictionary file, side by side in one run
// (target: at most 1.3 times), on the default installation and on a dictionary of about 280,000
// words. Each start is a process of its own, timed from its launch to its end.
// Prints every figure beside its target and exits non-zero when one is missed.
#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QProcess>
#include <QStandardPaths>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string_view>
#include <vector>

#include "DictionaryImage.h"
#include "InstallationBuilder.h"
#include "WordLists.h"
#include "app/AppState.h"
#include "app/CMainFrame.h"
#include "app/CTvmmfcverApp.h"
#include "app/Recovery.h"
#include "platform/SystemFile.h"
#include "settings/StartupInfoFile.h"

using namespace tavimo;
namespace fs = std::filesystem;

namespace {

bool g_missed = false;

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void Report(const char* what, double figure, double target, const char* unit) {
    const bool ok = figure <= target;
    g_missed = g_missed || !ok;
    std::printf("%-58s %10.2f %-3s  target <= %.2f %s  %s\n", what, figure, unit, target, unit,
                ok ? "ok" : "MISSED");
}

double Ms(const QElapsedTimer& t) {
    return static_cast<double>(t.nsecsElapsed()) / 1e6;
}

// The two sides, each run as a process of its own from this program file, so that each start
// includes what every start pays: loading the program, QApplication, the platform plugin.
// --program: the program's own start in the current folder (the record, the lock, the check,
// the main window shown and painted), then its exit. --bare FILE: a bare window of the same size
// shown and painted, and FILE read once.
int RunChild(int argc, char** argv) {
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    if (std::string_view(argv[1]) == "--bare") {
        QMainWindow window;
        window.resize(1024, 700);
        window.show();
        QCoreApplication::processEvents();
        std::vector<std::uint8_t> bytes;
        return ReadRegularFile(argv[2], std::size_t{0xFFFFFFFFu}, bytes) == FileStatus::Ok ? 0 : 1;
    }
    CTvmmfcverApp program;
    if (!program.InitInstance() || program.mainFrame() == nullptr) {
        return 1;
    }
    QCoreApplication::processEvents();
    program.ExitInstance();
    return 0;
}

// Milliseconds from starting the child to its end; a failed child is a missed figure.
double RunTimed(const fs::path& install, const QStringList& args) {
    QProcess child;
    child.setWorkingDirectory(QString::fromStdString(install.string()));
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer t;
    t.start();
    child.start(QCoreApplication::applicationFilePath(), args);
    if (!child.waitForFinished(60000) || child.exitStatus() != QProcess::NormalExit ||
        child.exitCode() != 0) {
        std::printf("a timed start failed: %s\n", qPrintable(args.join(u' ')));
        g_missed = true;
    }
    return Ms(t);
}

void Measure(const fs::path& install, const char* name) {
    const fs::path dictionary = install / "progdata/sonddict.dis";
    if (!DictionarySound(install)) {
        std::printf("%s: the dictionary does not pass the check\n", name);
        g_missed = true;
        return;
    }
    std::vector<double> program;
    std::vector<double> bare;
    std::vector<double> check;
    const QStringList programArgs{QStringLiteral("--program")};
    const QStringList bareArgs{QStringLiteral("--bare"),
                               QString::fromStdString(dictionary.string())};
    RunTimed(install, programArgs);  // warm: the page cache holds both sides' files
    RunTimed(install, bareArgs);
    for (int run = 0; run < 7; ++run) {
        program.push_back(RunTimed(install, programArgs));
        bare.push_back(RunTimed(install, bareArgs));
        QElapsedTimer t;
        t.start();
        DictionarySound(install);
        check.push_back(Ms(t));
    }
    std::printf(
        "%s (%ju bytes): start-up %.1f ms, bare window + read %.1f ms, the check alone "
        "%.1f ms (medians of 7)\n",
        name, static_cast<std::uintmax_t>(fs::file_size(dictionary)), Median(program), Median(bare),
        Median(check));
    const std::string what = std::string("  start-up / bare window + read, ") + name;
    Report(what.c_str(), Median(program) / Median(bare), 1.3, "x");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 2 && (std::string_view(argv[1]) == "--program" ||
                      (std::string_view(argv[1]) == "--bare" && argc >= 3))) {
        return RunChild(argc, argv);
    }
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    const fs::path root =
        fs::temp_directory_path() / ("tavimo-startbench-" + std::to_string(::getpid()));
    const fs::path install = root / "install";
    std::ostringstream log;
    installation::BuildOptions options;
    if (!installation::BuildInstallation(install, options, log).ok) {
        std::printf("the default installation could not be made\n%s", log.str().c_str());
        return 1;
    }
    {
        // A learner's record, so no first-start dialogs open.
        AppState state;
        state.setCurrentDirectory(install);
        if (!MakeDefaultStartupInfo(state) || WriteStartupInfo(state, true) != 1) {
            std::printf("the record could not be made\n");
            return 1;
        }
    }
    Measure(install, "default installation");

    bench::WordSet huge = bench::MakeWordSet("huge", 0);
    if (huge.words.size() > 280000) {
        huge.words.resize(280000);
    }
    if (huge.words.empty() ||
        !bench::WriteDictionaryImage(install / "progdata/sonddict.dis", huge.words)) {
        std::printf("the 280,000-word dictionary could not be made\n");
        g_missed = true;
    } else {
        const std::string name = "dictionary of " + std::to_string(huge.words.size()) + " words";
        Measure(install, name.c_str());
    }
    std::error_code ec;
    fs::remove_all(root, ec);
    return g_missed ? 1 : 0;
}
