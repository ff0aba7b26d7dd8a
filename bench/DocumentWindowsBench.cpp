// The document windows measured the way a user meets them:
// - the dictionary report window, from its Reports command to its text shown, against the core
//   builder alone building the same text in the same run (target: at most 1.5 times), on the
//   default installation and on its dictionary grown to about 280,000 words;
// - a text list of 100,000 lines opened from a file, and Make list over it: the longest time
//   the program does not answer (target: at most 200 ms at a time).
// Prints every figure beside its target and exits non-zero when one is missed.
#include "dictionary/DictionaryFile.h"
#include "dictionary/WordOperations.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStandardPaths>
#include <QTextCursor>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "InstallationBuilder.h"
#include "SystemClock.h"
#include "WordLists.h"
#include "app/AppState.h"
#include "app/CMainFrame.h"
#include "app/CommandTable.h"
#include "app/DocumentTemplates.h"
#include "app/Paths.h"
#include "app/QtPrompter.h"
#include "documents/CTvmmfcverView.h"
#include "documents/DocumentCommands.h"
#include "reports/DictionaryReport.h"
#include "reports/statswnd.h"
#include "settings/StartupInfoFile.h"
#include "strings/ShellStrings.h"

using namespace tavimo;
namespace fs = std::filesystem;

namespace {

class SilentPrompter final : public Prompter {
  public:
    void Inform(std::string_view, std::string_view, MessageIcon) override {}
    Answer Ask(std::string_view, std::string_view, MessageButtons, MessageIcon) override {
        return Answer::Yes;
    }
};

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The longest stretch without the event loop turning, while `work` runs: a 1 ms timer notes
// each turn.
double LongestFreeze(const std::function<void()>& work) {
    QElapsedTimer clock;
    clock.start();
    double last = 0;
    double longest = 0;
    QTimer beat;
    QObject::connect(&beat, &QTimer::timeout, [&] {
        const double now = static_cast<double>(clock.nsecsElapsed()) / 1e6;
        longest = std::max(longest, now - last);
        last = now;
    });
    beat.start(1);
    QCoreApplication::processEvents();
    last = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    work();
    const double end = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    longest = std::max(longest, end - last);
    return longest;
}

// The record of a new installation (the defaults its first start writes), with its folders.
void LoadState(AppState& state, const fs::path& install) {
    state.setCurrentDirectory(install);
    state.setProgramFolder(install);
    if (ReadStartupInfo(state, install) != 1) {
        MakeDefaultStartupInfo(state);
    }
    StartupInfo* info = state.GetStartupInfo();
    info->SetText(rec::installFolder, 0, RecordTextFromPath(install));
    info->SetText(rec::dataFolder, 0, RecordTextFromPath(install));
}

struct Program {
    explicit Program(const fs::path& install) {
        LoadState(state, install);
        templates.Register({125,
                            DocKind::TextList,
                            QStringLiteral("Text List"),
                            QStringLiteral("Text Files (*.txt)"),
                            {}});
        templates.Register({144,
                            DocKind::Report,
                            QStringLiteral("Stats"),
                            QStringLiteral("Stat Files (*.txt)"),
                            {}});
        frame = std::make_unique<CMainFrame>(state, prompter, templates);
        InstallDocumentCommands(*frame, state, prompter, templates, clock);
        frame->resize(1024, 700);
        frame->show();
        QCoreApplication::processEvents();
    }
    AppState state;
    SilentPrompter prompter;
    DocumentTemplates templates;
    SystemClock clock;
    std::unique_ptr<CMainFrame> frame;
};

bool g_missed = false;

void Report(const char* what, double figure, double target, const char* unit) {
    const bool ok = figure <= target;
    g_missed = g_missed || !ok;
    std::printf("%-58s %10.2f %-3s  target <= %.2f %s  %s\n", what, figure, unit, target, unit,
                ok ? "ok" : "MISSED");
}

void DictionaryReportWindow(const fs::path& install, const char* name) {
    Program program(install);
    std::vector<double> core;
    std::vector<double> window;
    for (int run = 0; run < 5; ++run) {
        QElapsedTimer t;
        t.start();
        const DictionaryReport report = BuildDictionaryReport(program.state, program.clock, false);
        core.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
        if (report.text.empty()) {
            std::printf("the dictionary report is empty\n");
            g_missed = true;
            return;
        }

        t.restart();
        program.frame->runCommand(cmd::kDictionaryReport);
        auto* view = dynamic_cast<statswnd*>(program.frame->activeDocument());
        while (view != nullptr && !view->built()) {
            QCoreApplication::processEvents();
        }
        QCoreApplication::processEvents();  // the text painted
        window.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
        program.frame->mdiArea()->closeAllSubWindows();
        QCoreApplication::processEvents();
    }
    // The same window with nothing to build (kind 9): what opening any report window costs.
    std::vector<double> empty;
    for (int run = 0; run < 5; ++run) {
        QElapsedTimer t;
        t.start();
        statswnd* view = OpenReport(*program.frame, program.templates, 9);
        while (view != nullptr && !view->built()) {
            QCoreApplication::processEvents();
        }
        QCoreApplication::processEvents();
        empty.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
        program.frame->mdiArea()->closeAllSubWindows();
        QCoreApplication::processEvents();
    }
    std::printf(
        "dictionary report, %s: core builder %.1f ms, window %.1f ms, an empty report "
        "window %.1f ms (medians of 5)\n",
        name, Median(core), Median(window), Median(empty));
    const std::string what = std::string("  window / core builder, ") + name;
    Report(what.c_str(), Median(window) / Median(core), 1.5, "x");
}

void GrowDictionary(const fs::path& install, std::size_t target) {
    AppState state;
    LoadState(state, install);
    auto file = DictionaryFile::Open(state);
    if (!file) {
        std::printf("cannot open the dictionary to grow it\n");
        g_missed = true;
        return;
    }
    const auto words = bench::LoadValidWords("/usr/share/dict/american-english-huge");
    CurrentWord word;
    word.setLanguage(3);
    word.setKindCode(1);
    // The words already there: both tables counted as the report counts them.
    DictStats stats;
    const auto header = file->ReadHeader();
    if (!header || !CountTable(*file, header->mainTable, false, stats) ||
        !CountTable(*file, header->categoryTable, true, stats)) {
        std::printf("cannot count the dictionary\n");
        g_missed = true;
        return;
    }
    std::size_t total =
        stats.counts[DictStats::kMainTotal] + stats.counts[DictStats::kCategoryTotal];
    std::size_t added = 0;
    file->BeginBatch();
    for (const std::string& w : words) {
        if (total >= target) {
            break;
        }
        if (InsertWord(*file, word, w) == DictResult::Ok) {
            ++added;
            ++total;
        }
    }
    if (!file->CommitBatch()) {
        std::printf("the grown dictionary was not written\n");
        g_missed = true;
    }
    std::printf("dictionary grown by %zu words to %zu\n", added, total);
}

void LargeTextList(const fs::path& install) {
    Program program(install);
    const fs::path path = install / "mydata/beefiles/large.txt";
    {
        std::ofstream out(path, std::ios::binary);
        for (int i = 0; i < 100000; ++i) {
            out << "line " << i << " the cat sat on the mat with a dog\r\n";
        }
    }
    const double open =
        LongestFreeze([&] { program.frame->openTextList(QString::fromStdString(path.string())); });
    auto* view = dynamic_cast<CTvmmfcverView*>(program.frame->activeDocument());
    if (view == nullptr || view->document()->blockCount() < 100000) {
        std::printf("the large list did not open\n");
        g_missed = true;
        return;
    }
    Report("text list of 100,000 lines: open, longest freeze", open, 200, "ms");
    view->moveCursor(QTextCursor::Start);
    const double make = LongestFreeze([&] { program.frame->runCommand(cmd::kMakeList); });
    Report("  Make list from its first line, longest freeze", make, 200, "ms");
    program.frame->mdiArea()->closeAllSubWindows();
}

}  // namespace

int main(int argc, char** argv) {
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
    DictionaryReportWindow(install, "default installation");
    LargeTextList(install);
    GrowDictionary(install, 280000);
    DictionaryReportWindow(install, "dictionary of ~280,000 words");
    std::error_code ec;
    fs::remove_all(root, ec);
    return g_missed ? 1 : 0;
}
