#include "documents/DocumentCommands.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTimer>
#include <memory>

#include "app/AppState.h"
#include "app/CommandTable.h"
#include "app/DocumentTemplates.h"
#include "app/MainWindow.h"
#include "app/Paths.h"
#include "app/UiText.h"
#include "documents/DocumentFrame.h"
#include "documents/TextListRules.h"
#include "documents/TextListView.h"
#include "reports/ReportNumber.h"
#include "reports/ReportView.h"
#include "strings/ReportStrings.h"
#include "strings/ShellStrings.h"

namespace tavimo {
namespace {

// How long after the start, or after a report window opened, the next one is made ahead.
constexpr int kPrepareAfterMs = 250;

struct Counters {
    int newLists = 0;
    int reports = 0;
    QPointer<ReportView> ready;  // the report window made ahead, hidden in the window area
};

// A report view in its frame, hidden in the window area's viewport (where the area puts its
// windows) until it is added to the area.
ReportView* MakeReportWindow(MainWindow& frame, AppState& state, Prompter& prompter, Clock& clock) {
    auto* sub = new DocumentFrame(frame.screenWidth(), frame.mdiArea()->viewport());
    sub->hide();
    auto* view = new ReportView(state, prompter, clock, &frame.printer());
    sub->setWidget(view);
    sub->ensurePolished();
    return view;
}

int OpenReportWindows(const MainWindow& frame) {
    int open = 0;
    for (QMdiSubWindow* sub : frame.mdiArea()->subWindowList()) {
        if (qobject_cast<ReportView*>(sub->widget()) != nullptr) {
            ++open;
        }
    }
    return open;
}

QString PathText(const std::filesystem::path& path) {
    return QString::fromStdString(path.string());
}

}  // namespace

void InstallDocumentCommands(MainWindow& frame, AppState& state, Prompter& prompter,
                             DocumentTemplates& templates, Clock& clock) {
    auto counters = std::make_shared<Counters>();
    MainWindow* framePtr = &frame;

    if (DocumentTemplate* t = templates.Find(DocKind::TextList)) {
        t->create = [framePtr, &state, &prompter, counters](const QString& path,
                                                            QWidget* parent) -> DocumentView* {
            auto* view = new TextListView(state, prompter, &framePtr->printer(), parent);
            if (path.isEmpty()) {
                const auto proposed =
                    ProposedTextListPath(state.DataFolder(), ++counters->newLists);
                view->newList(PathText(proposed), FromCore(NewTextListTitle()));
            } else if (!view->openFile(path)) {
                delete view;
                return nullptr;
            }
            QObject::connect(view, &TextListView::saved, framePtr,
                             [framePtr](const QString& saved) { framePtr->addRecentFile(saved); });
            return view;
        };
    }
    if (DocumentTemplate* t = templates.Find(DocKind::Report)) {
        // Making a sub-window and its editor is most of what opening a report window costs:
        // while the program is idle, the next report window is made ahead (the first a moment
        // after the start, with the report font made ready), and a Reports command takes it.
        const auto prepare = [framePtr, &state, &prompter, &clock, counters] {
            QTimer::singleShot(
                kPrepareAfterMs, framePtr, [framePtr, &state, &prompter, &clock, counters] {
                    if (counters->ready == nullptr) {
                        counters->ready = MakeReportWindow(*framePtr, state, prompter, clock);
                    }
                });
        };
        QTimer::singleShot(kPrepareAfterMs, framePtr,
                           [framePtr] { ReportView::WarmUp(framePtr->mdiArea()->viewport()); });
        prepare();
        t->create = [framePtr, &state, &prompter, &clock, counters, prepare](
                        const QString&, QWidget* parent) -> DocumentView* {
            if (OpenReportWindows(*framePtr) == 0) {
                counters->reports = 0;
            }
            ReportView* view = nullptr;
            if (parent == nullptr && counters->ready != nullptr) {
                view = counters->ready;
                counters->ready = nullptr;
            } else {
                view = new ReportView(state, prompter, clock, &framePtr->printer(), parent);
            }
            prepare();
            // The number continues past the reports saved earlier, which Save would replace.
            const std::string stem = LoadString(ids::kStatsDocName);
            const std::string extension = LoadString(ids::kStatsExtension);
            counters->reports = NextReportNumber(
                counters->reports,
                DocumentedPath(state.DataFolder(), {LoadString(ids::kStatsFolder)}), stem,
                extension);
            const std::string title = stem + std::to_string(counters->reports);
            const auto path = DocumentedPath(state.DataFolder(),
                                             {LoadString(ids::kStatsFolder), title + extension});
            view->doc().Init(FromCore(title), PathText(path));
            view->setWindowTitle(FromCore(title));
            return view;
        };
    }

    // The text list and the scrap pad make the list themselves (their runCommand); with another
    // window active the command only reads the current text list's kind back.
    frame.setHandler(cmd::kMakeList, [framePtr] { framePtr->computeTextList(); });
    const std::pair<int, int> reports[] = {
        {cmd::kLastDictList, report_kind::kLastDictList},
        {cmd::kLastDictListAttempts, report_kind::kLastDictListAttempts},
        {cmd::kLastTextList, report_kind::kLastTextList},
        {cmd::kLastTextListAttempts, report_kind::kLastTextListAttempts},
        {cmd::kDictionaryReport, report_kind::kDictionary},
        {cmd::kStatusReport, report_kind::kStatus},
        {cmd::kHistoryReport, report_kind::kHistory},
    };
    for (const auto& [command, kind] : reports) {
        frame.setHandler(command, [framePtr, &templates, kind = kind] {
            OpenReport(*framePtr, templates, kind);
        });
    }
    frame.setHandler(cmd::kAllHistoryReports, [framePtr, &templates] {
        for (int slot = 0; slot < 10; ++slot) {
            OpenReport(*framePtr, templates, report_kind::kHistoryOfSlot, slot);
        }
    });
}

ReportView* OpenReport(MainWindow& frame, DocumentTemplates& templates, int kind, int slot) {
    DocumentTemplate* t = templates.Find(DocKind::Report);
    if (t == nullptr || !t->create) {
        return nullptr;
    }
    auto* view = dynamic_cast<ReportView*>(t->create(QString(), nullptr));
    if (view == nullptr) {
        return nullptr;
    }
    view->setKind(kind, slot);
    frame.addDocument(view);
    return view;
}

ReportView* OpenReportText(MainWindow& frame, DocumentTemplates& templates,
                           const std::string& text) {
    ReportView* view = OpenReport(frame, templates, report_kind::kGivenText);
    if (view != nullptr) {
        view->showText(text);
    }
    return view;
}

}  // namespace tavimo
