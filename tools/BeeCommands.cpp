// bee: the spelling bee in a terminal, through the same engine as the bee window.
#include <functional>
#include <istream>
#include <memory>
#include <ostream>
#include <string>

#include "AdminCommand.h"
#include "SqliteAnswerStore.h"
#include "TerminalSession.h"
#include "bee/BeeEngine.h"
#include "bee/TranscriptPrompter.h"
#include "bee/TranscriptView.h"
#include "settings/StartupInfoFile.h"
#include "strings/AppStrings.h"
#include "text/CodePage1252.h"

namespace tavimo::admin {
namespace {

int Bee(Context& ctx) {
    const bool text = ctx.TakeFlag("--text");
    const bool simulate = ctx.TakeFlag("--simulate");
    const bool repeat = ctx.TakeFlag("--repeat");
    const bool learn = ctx.TakeFlag("--learn");
    bool bad = false;
    const auto user = ctx.TakeIntOption("--user", 0, 9, bad);
    const auto answer = ctx.TakeOption("--answer");
    if (bad || !user || !ctx.args.empty() || (answer && *answer != "yes" && *answer != "no")) {
        return ctx.Fail(
            "usage: tavimo-admin bee [--text] [--simulate] [--repeat] [--learn] [--answer yes|no] "
            "--user N\n  standard input: one answer per line; a line !again says the word again "
            "(F5)");
    }
    if (!ctx.LoadRecord()) {
        return 1;
    }
    ctx.state.SetCurrentUser(*user);

    TerminalSession session(ctx, simulate);
    if (!session.soundReady()) {
        return 1;
    }
    Clock& clock = session.clock();
    BeeTranscript& transcript = session.transcript();
    TranscriptPrompter prompter(transcript, {},
                                answer && *answer == "no" ? Answer::No : Answer::Yes);
    TranscriptView view(transcript, clock);
    SoundPlayer player(PlayerKind::Bee, session.wave(), prompter);
    session.ChooseSoundDevice(player, ctx.state);

    std::unique_ptr<StdRandom> random =
        ctx.seed ? std::make_unique<StdRandom>(*ctx.seed) : std::make_unique<StdRandom>();
    BeeEngine engine(ctx.state, text, view, session.scheduler(), clock, *random, prompter, player);
    // Without a log (it cannot be opened) the bee runs as it would without insight.
    const std::unique_ptr<SqliteAnswerStore> answerLog = OpenAnswerLog(ctx.state);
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
    if (learn) {
        engine.LearnButton();
    }
    if (repeat) {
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
    return 0;
}

const Registrar kRegistrar{
    {"", "bee",
     "bee [--text] [--simulate] [--repeat] [--learn] [--answer yes|no] --user N   a spelling bee, "
     "one answer per input line (a line !again says the word again)",
     true, &Bee},
};

}  // namespace
}  // namespace tavimo::admin
