// bee: the spelling bee in a terminal, through the same engine as the bee window.
#include <CLI/CLI.hpp>
#include <functional>
#include <istream>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "AdminCommand.h"
#include "ModuleLoader.h"
#include "TerminalSession.h"
#include "bee/BeeEngine.h"
#include "bee/TranscriptPrompter.h"
#include "bee/TranscriptView.h"
#include "settings/StartupInfoFile.h"
#include "strings/AppStrings.h"
#include "strings/RecordsStrings.h"
#include "text/CodePage1252.h"

namespace tavimo::admin {
namespace {

// Passes every message on, and keeps the ones that say the bee could not do its work: no list
// could be made, or the results did not reach the dictionary.
class FailureWatch final : public Prompter {
  public:
    explicit FailureWatch(Prompter& inner) : m_inner(inner) {}
    void Inform(std::string_view text, std::string_view caption, MessageIcon icon) override {
        if (text == LoadMessageText(ids::kUnableToGenerateList) ||
            text == LoadMessageText(ids::kFailedToUpdateDictionary)) {
            failures.emplace_back(text);
        }
        m_inner.Inform(text, caption, icon);
    }
    Answer Ask(std::string_view text, std::string_view caption, MessageButtons buttons,
               MessageIcon icon) override {
        return m_inner.Ask(text, caption, buttons, icon);
    }
    std::vector<std::string> failures;

  private:
    Prompter& m_inner;
};

struct BeeOptions {
    bool text = false;
    bool simulated = false;
    bool repeat = false;
    bool learn = false;
    std::optional<std::string> answer;
    UserOption user;
    void Declare(CLI::App& app) {
        app.add_flag("--text", text, "a bee of the learner's text list");
        AddSimulatedTime(app, simulated);
        app.add_flag("--repeat", repeat, "repeat the last list (Repeat) instead of Start");
        app.add_flag("--learn", learn, "press Learn first");
        AddChoice(app, "--answer", answer, {"yes", "no"},
                  "the answer to the bee's Yes/No questions (default: yes)");
        user.Declare(app, true);
        app.footer(
            "Standard input: one answer per line; a line !again says the word again (F5); the "
            "end of input presses Stop.");
    }
};

int Bee(Context& ctx, const BeeOptions& options) {
    if (!ctx.LoadRecord()) {
        return 1;
    }
    ctx.state.SetCurrentUser(*options.user.user);

    TerminalSession session(ctx, options.simulated);
    if (!session.soundReady()) {
        return 1;
    }
    Clock& clock = session.clock();
    BeeTranscript& transcript = session.transcript();
    TranscriptPrompter transcriptPrompter(transcript, {},
                                          options.answer == "no" ? Answer::No : Answer::Yes);
    FailureWatch prompter(transcriptPrompter);
    TranscriptView view(transcript, clock);
    SoundPlayer player(PlayerKind::Bee, session.wave(), prompter);
    session.ChooseSoundDevice(player, ctx.state);

    std::unique_ptr<StdRandom> random =
        ctx.seed ? std::make_unique<StdRandom>(*ctx.seed) : std::make_unique<StdRandom>();
    BeeEngine engine(ctx.state, options.text, view, session.scheduler(), clock, *random, prompter,
                     player);
    // Without a log (it cannot be opened, or its module is missing) the bee runs as it would
    // without insight.
    const std::unique_ptr<AnswerLog> answerLog = OpenAnswerLog(ctx.state);
    engine.SetAnswerStore(answerLog.get());
    session.SetEngine(&engine);
    view.SetEngine(&engine);

    // One line of standard input for each answer; the end of input presses Stop. A line
    // "!again" presses "say it again" (F5) and the next line is read as the answer.
    std::function<void()> typeLine;
    typeLine = [&] {
        std::string line;
        if (!std::getline(ctx.in, line)) {
            transcript.Line("label", "end of input: Stop");
            engine.StopClick();
            engine.Stop();
            return;
        }
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (line == "!again") {
            engine.SayAgain();
            session.Later(typeLine);
            return;
        }
        // A time-up report from the first late key already acts as Enter.
        if (!view.Type(Utf8ToCp1252(line))) {
            view.PressEnter();
        }
    };
    view.onAnswerBoxOpen = [&](int) { session.Later(typeLine); };

    engine.Open();
    const auto run = [&] { session.Run(); };
    run();
    transcript.Restart();
    if (options.learn) {
        engine.LearnButton();
    }
    if (options.repeat) {
        engine.Repeat();
    } else {
        engine.Start();
    }
    run();
    // Closing the window: the category in force at opening comes back and the record is saved,
    // as the main frame does after the bee window.
    engine.Close();
    if (!SaveStartupInfo(ctx.state)) {
        return ctx.Fail(LoadMessageText(ids::kUnableToWriteConfig));
    }
    // The transcript shows the message where it came; standard error says why the exit is 1.
    int code = 0;
    for (const std::string& failure : prompter.failures) {
        code = ctx.Fail("tavimo-admin: bee: " + failure);
    }
    return code;
}

const Registrar kRegistrar{
    Define<BeeOptions>("", "bee",
                       "a spelling bee in the terminal, one answer per input line; its results "
                       "are kept as the bee window keeps them",
                       Access::ChangesOrDryRun, &Bee),
};

}  // namespace
}  // namespace tavimo::admin
