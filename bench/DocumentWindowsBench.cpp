// The document windows measured the way a user meets them, in the program itself started in an
// installation folder on a 1280 x 1024 screen with its main window maximised. Each measurement
// runs in processes of its own, so that the first report window of a run pays what a first
// window pays.
// - The dictionary report window, from its Reports menu command to its text painted, against
//   the core builder alone building the same text in the same process, run back to back as a
//   benchmark of the builder runs it (target: at most 1.5 times; shown beside it, a build run
//   just before each window, which in a process that opens windows is slower). The first window of
//   the run (the program idle for half a second after its start, as when a user reaches for the
//   menu) and later ones (opened 300 ms apart); on the default installation and on a copy whose
//   dictionary `tavimo-admin dict add` grew from the huge American word list to about 280,000
//   words. Shown beside them: a bare Qt sub-window with an editor set to the same text in the same
//   font, painted, which is what any such window costs (its first paint has not met the report's
//   wide line yet, whose scroll bar it paints a moment later; the report window paints it
//   at once); and the same window with an empty editor, the least any sub-window costs.
// - A text list of 100,000 lines opened from a file, and Make list over it: the longest time
//   the event loop does not turn, from the command until the window has been painted and idle
//   for 300 ms (target: at most 200 ms at a time).
// Prints every figure beside its target and exits non-zero when one is missed.
#include "reports/DictionaryReport.h"

#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QTextCursor>
#include <QTimer>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string_view>
#include <vector>

#include "InstallationBuilder.h"
#include "SystemClock.h"
#include "TimesReporter.h"
#include "app/AppState.h"
#include "app/CommandTable.h"
#include "app/MainWindow.h"
#include "app/QtPrompter.h"
#include "app/TavimoApplication.h"
#include "documents/TextListView.h"
#include "reports/ReportView.h"
#include "settings/StartupInfoFile.h"

using namespace tavimo;
using bench::Samples;
using bench::TargetRow;
namespace fs = std::filesystem;

namespace {

constexpr int kChildren = 7;    // processes per measurement
constexpr int kLaterOpens = 7;  // report windows opened after the first, per process
constexpr int kTextLines = 100000;

double Ms(const QElapsedTimer& t) {
    return static_cast<double>(t.nsecsElapsed()) / 1e6;
}

// Runs the event loop for `ms`.
void Idle(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Keeps the processor busy for 30 ms, so that what is measured next does not start on a
// processor that an idle moment has slowed down (as the builder run after an idle event loop
// would, but not the window opened just after it).
void WarmProcessor() {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 30) {
    }
}

// Runs the event loop until `done` holds; false after 30 s.
bool RunUntil(const std::function<bool()>& done) {
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > 30000) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

// Notes a paint of the widget it watches made once `ready` holds. The paint is complete when
// the processEvents call that delivered it returns.
class PaintWatch : public QObject {
  public:
    explicit PaintWatch(std::function<bool()> ready) : m_ready(std::move(ready)) {}
    bool painted = false;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && m_ready()) {
            painted = true;
        }
        return false;
    }

  private:
    std::function<bool()> m_ready;
};

// The longest stretch the event loop does not turn: a 1 ms timer notes each turn.
class Heartbeat {
  public:
    Heartbeat() {
        m_beat.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_beat, &QTimer::timeout, [this] { tick(); });
    }
    void start() {
        m_clock.start();
        m_last = 0;
        m_longest = 0;
        m_beat.start(1);
    }
    double stop() {
        tick();
        m_beat.stop();
        return m_longest;
    }

  private:
    void tick() {
        const double now = Ms(m_clock);
        m_longest = std::max(m_longest, now - m_last);
        m_last = now;
    }
    QTimer m_beat;
    QElapsedTimer m_clock;
    double m_last = 0;
    double m_longest = 0;
};

// The program as a user starts it in the current folder, its main window maximised, idle for
// half a second after its start.
struct RunningProgram {
    RunningProgram() {
        ok = app.InitInstance() && app.mainFrame() != nullptr;
        if (ok) {
            frame().showMaximized();
            Idle(500);
        }
    }
    ~RunningProgram() {
        if (ok) {
            app.ExitInstance();
        }
    }
    MainWindow& frame() { return *app.mainFrame(); }
    void closeWindows() {
        frame().mdiArea()->closeAllSubWindows();
        Idle(300);
    }
    TavimoApplication app;
    bool ok = false;
};

// The Dictionary Report command as the menu runs it, until its window has painted its text:
// milliseconds, or -1 when the window or its text did not come.
double OpenDictionaryReport(MainWindow& frame) {
    WarmProcessor();
    QElapsedTimer t;
    t.start();
    frame.action(cmd::kDictionaryReport)->trigger();
    auto* view = dynamic_cast<ReportView*>(frame.activeDocument());
    if (view == nullptr) {
        return -1;
    }
    PaintWatch watch([view] { return view->built(); });
    view->viewport()->installEventFilter(&watch);
    if (!RunUntil([&] { return watch.painted; }) || view->toPlainText().isEmpty()) {
        return -1;
    }
    const double ms = Ms(t);
    view->viewport()->removeEventFilter(&watch);
    return ms;
}

// A bare sub-window of the same size with an editor in the report windows' font, set to `text`
// and painted: what any window of this kind costs (with no text, what any sub-window costs).
double OpenBareWindow(MainWindow& frame, const QString& text) {
    WarmProcessor();
    QElapsedTimer t;
    t.start();
    auto* sub = new QMdiSubWindow;
    auto* edit = new QPlainTextEdit;
    edit->setFont(ReportView::WindowFont());
    edit->setLineWrapMode(QPlainTextEdit::NoWrap);
    sub->setWidget(edit);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    frame.mdiArea()->addSubWindow(sub);
    sub->setGeometry(0, 0, 800, 500);
    edit->setPlainText(text);
    sub->show();
    PaintWatch watch([] { return true; });
    edit->viewport()->installEventFilter(&watch);
    RunUntil([&] { return watch.painted; });
    const double ms = Ms(t);
    edit->viewport()->removeEventFilter(&watch);
    return ms;
}

double TimeBuilder(AppState& state, Clock& clock, std::string* text = nullptr) {
    WarmProcessor();
    QElapsedTimer t;
    t.start();
    const DictionaryReport report = BuildDictionaryReport(state, clock, false);
    const double ms = Ms(t);
    if (text != nullptr) {
        *text = report.text;
    }
    return report.text.empty() ? -1 : ms;
}

// Child: prints "first W later W B R bare S E steady T" in milliseconds: the first window of the
// run; the medians of the later windows, of a builder run just before each and of their ratios;
// the medians of the bare windows with the report's text and with none; the median of the
// builder run back to back, as a benchmark of the builder alone runs it.
int ReportChild() {
    RunningProgram program;
    if (!program.ok) {
        return 1;
    }
    SystemClock clock;
    AppState& state = program.app.state();
    const double first = OpenDictionaryReport(program.frame());
    program.closeWindows();
    std::string text;
    TimeBuilder(state, clock, &text);
    Samples window;
    Samples builder;
    Samples bare;
    Samples empty;
    for (int i = 0; i < kLaterOpens; ++i) {
        builder.values.push_back(TimeBuilder(state, clock));
        window.values.push_back(OpenDictionaryReport(program.frame()));
        program.closeWindows();
        bare.values.push_back(OpenBareWindow(program.frame(), FromCore(text)));
        program.closeWindows();
        empty.values.push_back(OpenBareWindow(program.frame(), QString()));
        program.closeWindows();
    }
    Samples steady;
    for (int i = 0; i < 15; ++i) {
        steady.values.push_back(TimeBuilder(state, clock));
    }
    if (first < 0 || window.min() < 0 || builder.min() < 0 || steady.min() < 0) {
        return 1;
    }
    std::printf("first %.4f later %.4f %.4f %.4f bare %.4f %.4f steady %.4f\n", first,
                window.median(), builder.median(), bench::Ratios(window, builder).median(),
                bare.median(), empty.median(), steady.median());
    return 0;
}

// Child: opens FILE as a text list and makes the list from its first line, each from its
// command until the window has been idle for 300 ms; prints "open O freeze F make M freeze G"
// (the time until the window was painted or the list made, and the longest stall of each).
int TextListChild(const QString& path) {
    RunningProgram program;
    if (!program.ok) {
        return 1;
    }
    MainWindow& frame = program.frame();
    Heartbeat heartbeat;
    QElapsedTimer t;

    // File > Open List, after its file dialog: the frame opens the chosen file.
    TextListView* view = nullptr;
    PaintWatch watch([&view] { return view != nullptr; });
    bool opened = false;
    heartbeat.start();
    t.start();
    QTimer::singleShot(0, [&] {
        opened = frame.openTextList(path);
        view = dynamic_cast<TextListView*>(frame.activeDocument());
        if (view != nullptr) {
            view->viewport()->installEventFilter(&watch);
        }
    });
    if (!RunUntil([&] { return opened && watch.painted; })) {
        return 1;
    }
    const double open = Ms(t);
    Idle(300);
    const double openFreeze = heartbeat.stop();
    if (view == nullptr || view->document()->blockCount() < kTextLines) {
        return 1;
    }
    view->viewport()->removeEventFilter(&watch);

    // Make list from active text window, with the caret on the first line.
    view->moveCursor(QTextCursor::Start);
    program.app.state().TextListReady = false;
    bool made = false;
    heartbeat.start();
    t.restart();
    QTimer::singleShot(0, [&] {
        frame.action(cmd::kMakeList)->trigger();
        made = true;
    });
    if (!RunUntil([&] { return made && program.app.state().TextListReady; })) {
        return 1;
    }
    const double make = Ms(t);
    Idle(300);
    const double makeFreeze = heartbeat.stop();
    std::printf("open %.4f freeze %.4f make %.4f freeze %.4f\n", open, openFreeze, make,
                makeFreeze);
    return 0;
}

// Runs this program file as a child in `install` and reads the figures it prints after each
// word of `names` (a word followed by one or more figures); empty when the child failed.
std::vector<double> RunChild(const fs::path& install, const QStringList& args,
                             const std::vector<std::pair<std::string, int>>& names) {
    QProcess child;
    child.setWorkingDirectory(QString::fromStdString(install.string()));
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), args);
    if (!child.waitForFinished(120000) || child.exitStatus() != QProcess::NormalExit ||
        child.exitCode() != 0) {
        child.kill();
        child.waitForFinished();
        return {};
    }
    std::istringstream out(child.readAllStandardOutput().toStdString());
    std::vector<double> figures;
    std::string word;
    for (const auto& [name, count] : names) {
        if (!(out >> word) || word != name) {
            return {};
        }
        for (int i = 0; i < count; ++i) {
            double value = 0;
            if (!(out >> value)) {
                return {};
            }
            figures.push_back(value);
        }
    }
    return figures;
}

void MeasureReport(const fs::path& install, const std::string& name, std::vector<TargetRow>& rows) {
    Samples first;
    Samples later;
    Samples besideBuilder;
    Samples besideRatio;
    Samples bare;
    Samples empty;
    Samples steady;
    for (int i = 0; i < kChildren; ++i) {
        const auto f = RunChild(install, {QStringLiteral("--report")},
                                {{"first", 1}, {"later", 3}, {"bare", 2}, {"steady", 1}});
        if (f.empty()) {
            std::printf("a dictionary report child failed (%s)\n", name.c_str());
            continue;
        }
        first.values.push_back(f[0]);
        later.values.push_back(f[1]);
        besideBuilder.values.push_back(f[2]);
        besideRatio.values.push_back(f[3]);
        bare.values.push_back(f[4]);
        empty.values.push_back(f[5]);
        steady.values.push_back(f[6]);
    }
    rows.push_back({"dictionary report, first window: " + name, first, "core builder alone", steady,
                    bench::Ratios(first, steady), 1.5, "x"});
    rows.push_back({"dictionary report, later windows: " + name, later, "core builder alone",
                    steady, bench::Ratios(later, steady), 1.5, "x"});
    rows.push_back({"  the later windows against a build just before", later,
                    "builder, just before", besideBuilder, besideRatio, 0, "x"});
    rows.push_back({"  the later windows against a bare Qt window", later,
                    "bare sub-window, same text", bare, bench::Ratios(later, bare), 0, "x"});
    rows.push_back({"  an empty bare Qt sub-window, the least a window costs", empty,
                    "core builder alone", steady, bench::Ratios(empty, steady), 0, "x"});
}

void MeasureTextList(const fs::path& install, std::vector<TargetRow>& rows) {
    const fs::path path = install / "mydata/beefiles/large.txt";
    {
        std::ofstream out(path, std::ios::binary);
        for (int i = 0; i < kTextLines; ++i) {
            out << "line " << i << " the cat sat on the mat with a dog\r\n";
        }
    }
    Samples open;
    Samples openFreeze;
    Samples make;
    Samples makeFreeze;
    for (int i = 0; i < 3; ++i) {
        const auto f =
            RunChild(install, {QStringLiteral("--textlist"), QString::fromStdString(path.string())},
                     {{"open", 1}, {"freeze", 1}, {"make", 1}, {"freeze", 1}});
        if (f.empty()) {
            std::printf("a text list child failed\n");
            continue;
        }
        open.values.push_back(f[0]);
        openFreeze.values.push_back(f[1]);
        make.values.push_back(f[2]);
        makeFreeze.values.push_back(f[3]);
    }
    rows.push_back(
        {"text list of 100,000 lines: open, longest stall", open, "", {}, openFreeze, 200, "ms"});
    rows.push_back(
        {"  Make list from its first line, longest stall", make, "", {}, makeFreeze, 200, "ms"});
}

// Grows the installation's dictionary with every word of `words` it takes, through
// `tavimo-admin dict add -`.
std::size_t DictionaryWords(const fs::path& install);

bool GrowDictionary(const fs::path& install, const fs::path& words) {
    QProcess admin;
    admin.setStandardInputFile(QString::fromStdString(words.string()));
    admin.setStandardOutputFile(QProcess::nullDevice());
    admin.start(QStringLiteral(TAVIMO_ADMIN_PATH),
                {QStringLiteral("--install"), QString::fromStdString(install.string()),
                 QStringLiteral("dict"), QStringLiteral("add"), QStringLiteral("-")});
    // Exit 1 says that some lines were not added (the list holds words with apostrophes and
    // accents that the dictionary refuses); the rest went in.
    return admin.waitForFinished(300000) && admin.exitStatus() == QProcess::NormalExit &&
           admin.exitCode() <= 1 && DictionaryWords(install) > 200000;
}

// The words of both tables as the dictionary report counts them, read from its text.
std::size_t DictionaryWords(const fs::path& install) {
    QProcess admin;
    admin.start(QStringLiteral(TAVIMO_ADMIN_PATH),
                {QStringLiteral("--install"), QString::fromStdString(install.string()),
                 QStringLiteral("report"), QStringLiteral("dictionary")});
    if (!admin.waitForFinished(60000)) {
        return 0;
    }
    const std::string text = admin.readAllStandardOutput().toStdString();
    std::size_t total = 0;
    for (const char* label : {"Main Dictionary total      =", "Dictionary category total  ="}) {
        const auto at = text.find(label);
        if (at != std::string::npos) {
            total += std::stoul(text.substr(at + std::string_view(label).size()));
        }
    }
    return total;
}

// A 1280 x 1024 screen for the offscreen platform, so that report windows open at their
// 800 x 500 size as on any screen wider than 800 pixels.
void UseLargeScreen(const fs::path& root) {
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && platform != QStringLiteral("offscreen")) {
        return;
    }
    const fs::path config = root / "screen.json";
    std::ofstream(config)
        << R"({"screens": [{"name": "bench", "x": 0, "y": 0, "width": 1280, )"
           R"("height": 1024, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QByteArray(config.c_str()));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 2 && std::string_view(argv[1]) == "--report") {
        QApplication app(argc, argv);
        QStandardPaths::setTestModeEnabled(true);
        return ReportChild();
    }
    if (argc >= 3 && std::string_view(argv[1]) == "--textlist") {
        QApplication app(argc, argv);
        QStandardPaths::setTestModeEnabled(true);
        return TextListChild(QString::fromLocal8Bit(argv[2]));
    }
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    const fs::path root =
        fs::temp_directory_path() / ("tavimo-docbench-" + std::to_string(::getpid()));
    const fs::path install = root / "install";
    std::ostringstream log;
    installation::BuildOptions options;
    if (!installation::BuildInstallation(install, options, log).ok) {
        std::printf("the default installation could not be made\n%s", log.str().c_str());
        return 1;
    }
    {
        // A learner's record, so that no first-start dialog opens.
        AppState state;
        state.setCurrentDirectory(install);
        if (!MakeDefaultStartupInfo(state) || WriteStartupInfo(state, true) != 1) {
            std::printf("the record could not be made\n");
            return 1;
        }
    }
    UseLargeScreen(root);
    std::vector<TargetRow> rows;
    MeasureReport(install, "default (" + std::to_string(DictionaryWords(install)) + " words)",
                  rows);
    MeasureTextList(install, rows);

    const fs::path grown = root / "grown";
    fs::copy(install, grown, fs::copy_options::recursive);
    const fs::path huge = "/usr/share/dict/american-english-huge";
    if (!fs::exists(huge) || !GrowDictionary(grown, huge)) {
        std::printf("the dictionary could not be grown from %s\n", huge.c_str());
        rows.push_back({"dictionary report: grown dictionary", {}, "", {}, {}, 1.5, "x"});
    } else {
        MeasureReport(grown, "grown (" + std::to_string(DictionaryWords(grown)) + " words)", rows);
    }
    double load[3] = {};
    if (getloadavg(load, 3) == 3) {
        std::printf("\nload average %.2f %.2f %.2f on %ld processors\n", load[0], load[1], load[2],
                    sysconf(_SC_NPROCESSORS_ONLN));
    }
    const bool met = bench::PrintTargetTable(rows);
    // TAVIMO_BENCH_KEEP keeps the installations, so that a child can be run alone under a
    // profiler: `cd FOLDER && tavimo_document_windows_bench --report`.
    if (qEnvironmentVariableIsSet("TAVIMO_BENCH_KEEP")) {
        std::printf("installations kept in %s\n", root.c_str());
    } else {
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    return met ? 0 : 1;
}
