#include <QApplication>
#include <QFont>
#include <QIcon>
#include <cstdio>
#include <cstring>
#include <future>
#include <memory>

#include "ProgramLocation.h"
#include "app/CommandIcons.h"
#include "app/IdleReport.h"
#include "app/MainWindow.h"
#include "app/ProgramStyle.h"
#include "app/Recovery.h"
#include "app/TavimoApplication.h"

#ifndef TAVIMO_VERSION
#error "TAVIMO_VERSION is set by the build"
#endif

namespace {

// True when the command line asks only for a text (--help, --version): it is answered without
// a window, so without a display too.
bool AsksForTextOnly(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const char* a = argv[i];
        if (std::strcmp(a, "--") == 0) {
            return false;  // what follows is file names
        }
        for (const char* option : {"-h", "--help", "-?", "--help-all", "-v", "--version"}) {
            if (std::strcmp(a, option) == 0) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    // The dictionary's integrity check reads the whole file: it runs on a worker thread while
    // Qt connects to the display and the window is built, and the start-up takes its verdict
    // when the file is still the one it read.
    std::future<tavimo::DictionaryVerdict> dictionaryAhead;
    if (!AsksForTextOnly(argc, argv)) {
        if (const std::optional<std::filesystem::path> current = tavimo::ReadCurrentDirectory()) {
            dictionaryAhead = std::async(std::launch::async, [folder = *current] {
                return tavimo::CheckDictionaryAhead(folder);
            });
        }
    }
    QCoreApplication::setOrganizationName(QStringLiteral("Norvail"));
    QCoreApplication::setApplicationName(QStringLiteral("Tavimo"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TAVIMO_VERSION));
    const std::unique_ptr<QCoreApplication> qt =
        AsksForTextOnly(argc, argv) ? std::make_unique<QCoreApplication>(argc, argv)
                                    : std::make_unique<QApplication>(argc, argv);
    const tavimo::CommandLine line =
        tavimo::TavimoApplication::ReadCommandLine(QCoreApplication::arguments());
    if (line.exitCode || qobject_cast<QApplication*>(qt.get()) == nullptr) {
        std::fputs(line.text.toLocal8Bit().constData(), line.exitCode == 0 ? stdout : stderr);
        return line.exitCode.value_or(2);
    }
    // The desktop entry and icon that the package installs (resources/desktop).
    QGuiApplication::setDesktopFileName(QStringLiteral(TAVIMO_APP_ID));
    QApplication::setWindowIcon(tavimo::ApplicationIcon(QStringLiteral(TAVIMO_APP_ID)));
    QApplication::setStyle(new tavimo::ProgramStyle);
    // The program's texts are in Latin script, for which a text shaper only adds kerning: laid
    // out without one they read the same, and a start neither runs the shaper nor reads its
    // code and the font's layout tables. Scripts that need shaping are still shaped.
    QFont font = QApplication::font();
    font.setStyleStrategy(QFont::PreferNoShaping);
    QApplication::setFont(font);
    if (line.message) {
        tavimo::TavimoApplication::ShowMessage(*line.message);
        return 0;
    }
    tavimo::TavimoApplication app;
    if (!app.InitInstance(line.files, [&dictionaryAhead] {
            return dictionaryAhead.valid() ? dictionaryAhead.get() : tavimo::DictionaryVerdict{};
        })) {
        return 1;
    }
    std::unique_ptr<tavimo::IdleReport> idle;
    if (qEnvironmentVariableIsSet("TAVIMO_QUIT_WHEN_IDLE") && app.mainFrame() != nullptr) {
        idle = std::make_unique<tavimo::IdleReport>(*app.mainFrame());
    }
    const int code = QApplication::exec();
    app.ExitInstance();
    return code;
}
