// browse: browsing the dictionary in a terminal, through the same engine as the browse dialog.
#include <CLI/CLI.hpp>
#include <istream>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>

#include "AdminCommand.h"
#include "TerminalSession.h"
#include "bee/TranscriptPrompter.h"
#include "browse/BrowseEngine.h"
#include "browse/BrowseTranscriptView.h"
#include "settings/StartupInfoFile.h"
#include "strings/AppStrings.h"
#include "text/CodePage1252.h"

namespace tavimo::admin {
namespace {

// Runs one command line; false for a line that is not a command.
bool RunLine(const std::string& line, BrowseEngine& engine, BrowseTranscriptView& view,
             TerminalSession& session) {
    // Splits the line into its first word and the rest. Just one blank after the command is
    // removed, so "type  cat" with two blanks types " cat" with one.
    std::istringstream in(line);
    std::string command;
    in >> command;
    std::string rest;
    std::getline(in, rest);
    if (!rest.empty() && rest.front() == ' ') {
        rest.erase(0, 1);
    }
    // The whole rest must be one integer: "12" and "12 " fit, "12x" and nothing at all do not. A
    // negative number is accepted here. When the number does not fit, the chain below runs on to
    // its end and the line is reported as unknown.
    const auto number = [&rest](int& value) {
        std::istringstream n(rest);
        return static_cast<bool>(n >> value) && (n >> std::ws).eof();
    };
    int value = 0;
    if (command == "play") {
        engine.Play();
    } else if (command == "fast") {
        engine.Fast();
    } else if (command == "single") {
        engine.Single();
    } else if (command == "stop") {
        // The press on the button comes first, then its command.
        engine.StopClick();
        // Lets work that is already due run between the press and the command.
        session.RunFor(0);
        engine.Stop();
    } else if (command == "bee") {
        engine.Bee();
    } else if (command == "rev") {
        engine.Rev();
    } else if (command == "toggle") {
        engine.Toggle();
    } else if (command == "again") {
        engine.SayAgain();
    } else if (command == "faster") {
        engine.Increase();
    } else if (command == "slower") {
        engine.Decrease();
    } else if (command == "sound") {
        engine.SoundButton();
    } else if (command == "save") {
        engine.SaveToPad();
    } else if (command == "slider" && number(value)) {
        // The view takes the position before the engine hears of the move, as a dragged slider
        // already stands at its new place.
        view.SetSliderPosition(value);
        engine.SliderMoved(value);
    } else if (command == "category" && number(value)) {
        engine.CategoryChosen(value);
    } else if (command == "type") {
        view.Type(Utf8ToCp1252(rest));
    } else if (command == "enter") {
        engine.Ok();
    } else if (command == "wait" && number(value) && value >= 0) {
        session.RunFor(static_cast<std::uint32_t>(value));
        // Returns at once, since the time asked for has already been run.
        return true;
    } else if (command == "close") {
        engine.Off();
    } else {
        return false;
    }
    // Work due now is run after each other accepted command, before the next input line is read.
    session.RunFor(0);
    return true;
}

struct BrowseOptions {
    bool simulated = false;
    std::optional<std::string> from;
    UserOption user;
    void Declare(CLI::App& app) {
        AddSimulatedTime(app, simulated);
        app.add_option("--from", from, "the word to start browsing at")->type_name("WORD");
        user.Declare(app, true);
        app.footer(
            "Standard input: one command per line: play, fast, single, stop, bee, rev, toggle, "
            "again, faster, slower, sound, save, slider P, category N, type TEXT, enter, wait MS, "
            "close. The end of input closes the dialog.");
    }
};

// Loads the record, builds the session and the engine, feeds input lines to RunLine until the
// dialog closes or input ends, then closes the engine and saves the record. Failures before the
// engine exists return without saving.
int Browse(Context& ctx, const BrowseOptions& options) {
    if (!ctx.LoadRecord()) {
        return 1;
    }
    const int user = *options.user.user;
    ctx.state.SetCurrentUser(user);
    // The start word replaces the user's browse position in the record, so it has to be there
    // before the engine opens.
    if (options.from) {
        ctx.state.GetStartupInfo()->SetText(rec::browseWord, user, Utf8ToCp1252(*options.from));
    }

    // The order of these objects matters: the engine is given the view, clock, random source,
    // prompter and player, so it comes after them and is destroyed before them.
    TerminalSession session(ctx, options.simulated);
    if (!session.soundReady()) {
        return 1;
    }
    Clock& clock = session.clock();
    BeeTranscript& transcript = session.transcript();
    TranscriptPrompter prompter(transcript, {}, Answer::Ok);
    BrowseTranscriptView view(transcript, clock);
    SoundPlayer player(PlayerKind::Browse, session.wave(), prompter);
    session.ChooseSoundDevice(player, ctx.state);
    // A given seed makes the random choices repeatable from run to run.
    std::unique_ptr<StdRandom> random =
        ctx.seed ? std::make_unique<StdRandom>(*ctx.seed) : std::make_unique<StdRandom>();
    BrowseEngine engine(ctx.state, view, session.scheduler(), clock, *random, prompter, player);
    // The engine needs the view and the session's scheduler to be built, so the pointers back to
    // it can be set only now, and must be before Open.
    session.SetEngine(&engine);
    view.SetEngine(&engine);

    int status = 0;
    if (engine.Open()) {
        session.RunFor(0);
        // One command per line; the end of input closes the dialog as Off does.
        std::string line;
        // `closed` is tested first, so no further line is consumed once a command has closed the
        // dialog.
        while (!view.closed && std::getline(ctx.in, line)) {
            if (!line.empty() && line.back() == '\r') {
                line.pop_back();
            }
            // Lines that are empty or hold only blanks are skipped without an error.
            if (line.find_first_not_of(' ') == std::string::npos) {
                continue;
            }
            if (!RunLine(line, engine, view, session)) {
                ctx.err << "unknown browse command: " << line << '\n';
                // An unknown line does not end the run: later commands are still carried out, but
                // the exit code stays 2.
                status = 2;
            }
        }
        // After a "close" line the dialog is shut already, so Off is pressed only when the input
        // ended first.
        if (!view.closed) {
            engine.Off();
            session.RunFor(0);
        }
    } else {
        // A dialog that did not open still goes through Close and the save below.
        status = 1;
    }
    // The dialog is destroyed: the category shown at opening comes back, and the main frame
    // saves the record.
    engine.Close();
    // A failed save outranks `status`: the result is then 1, even after an unknown command.
    if (!SaveStartupInfo(ctx.state)) {
        return ctx.Fail(LoadMessageText(ids::kUnableToWriteConfig));
    }
    return status;
}

// Building this object adds the command to the shared list before main runs.
const Registrar kRegistrar{
    Define<BrowseOptions>("", "browse",
                          "browse the dictionary, one command per input line; the browse "
                          "position and the category are kept in the record",
                          Access::Changes, &Browse),
};

}  // namespace
}  // namespace tavimo::admin
