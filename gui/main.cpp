#include <QApplication>
#include <QFont>
#include <QIcon>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <string>

#include "ProgramLocation.h"
#include "app/CommandIcons.h"
#include "app/IdleReport.h"
#include "app/MainWindow.h"
#include "app/ProgramStyle.h"
#include "app/Recovery.h"
#include "app/TavimoApplication.h"
#include "app/UiText.h"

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

// The options that QGuiApplication and QApplication take off the command line for themselves,
// and whether each is followed by a value.
struct QtOption {
    const char* name;
    bool value;
};
constexpr QtOption kQtOptions[] = {
    {"platform", true},      {"platformpluginpath", true},
    {"platformtheme", true}, {"plugin", true},
    {"qmljsdebugger", true}, {"qwindowgeometry", true},
    {"qwindowicon", true},   {"qwindowtitle", true},
    {"session", true},       {"display", true},
    {"geometry", true},      {"title", true},
    {"icon", true},          {"name", true},
    {"style", true},         {"stylesheet", true},
    {"reverse", false},      {"widgetcount", false},
    {"nograb", false},       {"dograb", false},
    {"sync", false},
};

// The program's own command line: `argv` without the options Qt takes for itself, so that it
// can be read before Qt is started.
QStringList OwnArguments(int argc, char** argv) {
    QStringList out;
    for (int i = 0; i < argc; ++i) {
        const QString a = QString::fromLocal8Bit(argv[i]);
        if (a == QStringLiteral("--")) {
            for (; i < argc; ++i) {
                out << QString::fromLocal8Bit(argv[i]);
            }
            break;
        }
        bool qt = false;
        if (i > 0 && a.startsWith(QLatin1Char('-'))) {
            const QString bare = a.mid(a.startsWith(QStringLiteral("--")) ? 2 : 1);
            const QString name = bare.section(QLatin1Char('='), 0, 0);
            for (const QtOption& option : kQtOptions) {
                if (name == QLatin1String(option.name)) {
                    qt = true;
                    if (option.value && !bare.contains(QLatin1Char('=')) && i + 1 < argc) {
                        ++i;
                    }
                }
            }
        }
        if (!qt) {
            out << a;
        }
    }
    return out;
}

// Prints what the command line answers instead of starting (the help, the version, or a
// mistake followed by the usage line) and returns the exit code. Needs a QCoreApplication.
int Answer(const tavimo::CommandLine& line) {
    QString text = line.text;
    if (line.exitCode != 0) {
        const QString help =
            tavimo::TavimoApplication::ReadCommandLine(
                {QCoreApplication::arguments().constFirst(), QStringLiteral("--help")})
                .text;
        const qsizetype end = text.indexOf(QLatin1Char('\n'));
        text.insert(end < 0 ? text.size() : end + 1, help.section(QLatin1Char('\n'), 0, 0) + '\n');
    }
    if (line.exitCode == 0 && text.startsWith(QStringLiteral("Usage:"))) {
        text += QStringLiteral(
            "\nStarted as tavimo or from the desktop menu, Tavimo runs in the installation folder "
            "named by the environment variable TAVIMO_FOLDER, by default ~/Tavimo, and makes a "
            "new installation there on its first start.\n");
    }
    std::fputs(text.toLocal8Bit().constData(), line.exitCode == 0 ? stdout : stderr);
    return line.exitCode.value_or(2);
}

}  // namespace

int main(int argc, char** argv) {
    // The program is named in its answers as it was called, without the folder it lies in (the
    // launcher bin/tavimo starts it from the program folder).
    std::string name =
        argc > 0 ? std::filesystem::path(argv[0]).filename().string() : std::string();
    if (name.empty()) {
        name = "tavimo";
    }
    char* arg0 = name.data();
    if (argc > 0) {
        argv[0] = arg0;
    }
    QCoreApplication::setOrganizationName(QStringLiteral("Norvail"));
    QCoreApplication::setApplicationName(QStringLiteral("Tavimo"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TAVIMO_VERSION));

    // The whole command line is read before any file is: a mistake, --help and --version are
    // answered without a display and without touching the installation folder.
    // TAVIMO_CHECK_COMMAND_LINE=1 (for the launcher) ends after that, with 0 when the program
    // would start.
    const bool textOnly = AsksForTextOnly(argc, argv);
    std::optional<tavimo::CommandLine> early;
    if (!textOnly) {
        early = tavimo::TavimoApplication::ReadCommandLine(OwnArguments(argc, argv));
    }
    if (textOnly || early->exitCode) {
        const QCoreApplication core(argc, argv);
        return Answer(textOnly
                          ? tavimo::TavimoApplication::ReadCommandLine(QCoreApplication::arguments())
                          : *early);
    }
    if (qEnvironmentVariable("TAVIMO_CHECK_COMMAND_LINE") == QStringLiteral("1")) {
        return 0;
    }

    // The dictionary's integrity check reads the whole file: it runs on a worker thread while
    // Qt connects to the display and the window is built, and the start-up takes its verdict
    // when the file is still the one it read.
    std::future<tavimo::DictionaryVerdict> dictionaryAhead;
    if (!early->message) {
        if (const std::optional<std::filesystem::path> current = tavimo::ReadCurrentDirectory()) {
            dictionaryAhead = std::async(std::launch::async, [folder = *current] {
                return tavimo::CheckDictionaryAhead(folder);
            });
        }
    }
    const QApplication qt(argc, argv);
    tavimo::InstallTranslations();
    // Read again with Qt's own options taken out by Qt: the same as the first reading.
    const tavimo::CommandLine line =
        tavimo::TavimoApplication::ReadCommandLine(QCoreApplication::arguments());
    if (line.exitCode) {
        return Answer(line);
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
