/*
 * Sets up three main-window commands that work on the answer log: a trouble-word report, a
 * progress window and a word list made from the trouble words. Each handler first opens the log
 * through OpenLogOrSay and stops if that fails, the user having been told already. The current
 * user is read when a command runs, not when it is installed, so a change of learner is followed.
 */
#include "insight/InsightCommands.h"

#include <QApplication>
#include <QMdiSubWindow>
#include <array>
#include <string>
#include <vector>

#include "ModuleLoader.h"
#include "app/AppState.h"
#include "app/CommandTable.h"
#include "app/MainWindow.h"
#include "app/UiText.h"
#include "documents/DocumentCommands.h"
#include "insight/InsightFiles.h"
#include "insight/ProgressView.h"
#include "insight/TroubleWords.h"
#include "lists/TextList.h"
#include "platform/Prompter.h"
#include "strings/AppStrings.h"
#include "strings/InsightStrings.h"

namespace tavimo {
namespace {

// The installation's answer log, or null after telling the user it cannot be opened (or that
// its module is missing).
std::unique_ptr<AnswerLog> OpenLogOrSay(AppState& state, Prompter& prompter) {
    // A non-empty moduleMessage is shown as it stands; without one the message names the log's
    // path. Either way the caller gets null and needs no message of its own.
    std::string moduleMessage;
    std::unique_ptr<AnswerLog> log = OpenAnswerLog(state, &moduleMessage);
    if (!log && !moduleMessage.empty()) {
        prompter.Inform(moduleMessage, LoadString(ids::kApplicationTitle),
                        MessageIcon::Exclamation);
    } else if (!log) {
        const std::array<std::string, 1> path{AnswerLogPath(state).string()};
        prompter.Inform(FormatText(LoadString(ids::kInsightLogNotOpened), path),
                        LoadCaption(ids::kWarning), MessageIcon::Exclamation);
    }
    return log;
}

}  // namespace

void InstallInsightCommands(MainWindow& frame, AppState& state, Prompter& prompter,
                            DocumentTemplates& templates) {
    MainWindow* framePtr = &frame;
    // The handlers keep a pointer to the frame and references to the state, prompter and
    // templates, so these must live as long as the handlers can be called.
    frame.setHandler(cmd::kTroubleWords, [framePtr, &state, &prompter, &templates] {
        const auto log = OpenLogOrSay(state, prompter);
        if (!log) {
            return;
        }
        const int user = state.GetCurrentUser();
        const auto phonemes = NewLearnerPhonemes(state, user);
        std::vector<std::string> lines;
        if (!TroubleWordsReport(state, *log, user, lines, phonemes.get())) {
            return;
        }
        std::string text;
        for (const std::string& line : lines) {
            text += line + "\r\n";
        }
        OpenReportText(*framePtr, templates, text);
    });
    frame.setHandler(cmd::kProgress, [framePtr, &state, &prompter] {
        // This log is only a test: the temporary is destroyed at the end of the condition, before
        // the view is created and loads its data.
        if (!OpenLogOrSay(state, prompter)) {
            return;
        }
        QApplication::setOverrideCursor(Qt::WaitCursor);
        auto* view = new ProgressView(state, prompter, &framePtr->printer());
        const bool loaded = view->load(state.GetCurrentUser());
        QApplication::restoreOverrideCursor();
        if (!loaded) {
            // The view has not been added to a window yet, so it has to be deleted here.
            delete view;
            return;
        }
        framePtr->addDocument(view)->setWindowTitle(FromCore(
            FormatText(LoadString(ids::kInsightProgressTitle),
                       std::array<std::string, 1>{
                           // Without startup information the title gets an empty name.
                           state.GetStartupInfo() != nullptr
                               ? state.GetStartupInfo()->Text(rec::userName, state.GetCurrentUser())
                               : std::string()})));
    });
    frame.setHandler(cmd::kTroubleWordsList, [framePtr, &state, &prompter] {
        const auto log = OpenLogOrSay(state, prompter);
        if (!log) {
            return;
        }
        const int result = MakeListFromTroubleWords(state, *log);
        if (result == text_list::kEmptyText) {
            prompter.Inform(LoadString(ids::kInsightNoTroubleList),
                            LoadCaption(ids::kInformationCaption), MessageIcon::Information);
        }
        // Runs for every result, not just a written list. Only kEmptyText and kWritten bring a
        // message from this handler; other results end quietly.
        framePtr->computeTextList();
        if (result == text_list::kWritten) {
            // Said, so that the learner knows the list is there and where to use it.
            const std::string count = std::to_string(state.currentList().WordCount(true));
            prompter.Inform(FormatText(LoadString(ids::kInsightTroubleListMade), {&count, 1}),
                            LoadCaption(ids::kInformationCaption), MessageIcon::Information);
        }
    });
}

}  // namespace tavimo
