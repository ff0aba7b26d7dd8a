// insight trouble|progress|diff|make-list: the answer log's insight, as the insight windows show
// it.
#include <CLI/CLI.hpp>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>

#include "AdminCommand.h"
#include "ModuleLoader.h"
#include "insight/ErrorPatterns.h"
#include "insight/InsightFiles.h"
#include "insight/LetterAlignment.h"
#include "insight/ProgressData.h"
#include "insight/TroubleWords.h"
#include "lists/TextList.h"
#include "records/WordUseFile.h"
#include "settings/LearnerSettings.h"
#include "strings/BeeStrings.h"
#include "strings/InsightStrings.h"
#include "text/CodePage1252.h"

namespace tavimo::admin {
namespace {

// Prints what the answer log tells about a learner, makes a text list from the trouble words, and
// compares two spellings. The commands that use the log share one path: Prepare loads the record
// and applies the user, OpenLog yields the log or null, and the handler then queries it. Prepare
// has to come first because the log's path and the learner's data are taken from the loaded state.
// The comparison takes its words from the command line and needs neither record nor log. Report
// text leaves through Line.
std::string Format(int id, std::initializer_list<std::string> args) {
    const std::vector<std::string> list(args);
    return FormatText(LoadString(id), list);
}

// Applies ForTerminal to the whole line, so callers pass their text unconverted and must not
// convert it beforehand.
void Line(Context& ctx, const std::string& text) {
    ctx.out << ForTerminal(text) << '\n';
}

// The record loaded and --user applied.
std::optional<int> Prepare(Context& ctx, const UserOption& options) {
    // An empty result means that the record did not load, and the callers answer it with exit code
    // 1. The optional keeps that case apart from every user number, 0 included.
    if (!ctx.LoadRecord()) {
        return std::nullopt;
    }
    return ctx.UseUser(options.user);
}

// The installation's answer log; an installation that never kept one reads as an empty log.
// Null, after saying why, when the log or its module cannot be opened.
std::unique_ptr<AnswerLog> OpenLog(Context& ctx) {
    const std::filesystem::path path = AnswerLogPath(ctx.state);
    // The module is made before the path is looked at, so a module that cannot be loaded is
    // reported even where no log has been kept yet.
    ModuleObject<AnswerLog> made = NewAnswerLog();
    if (!made.object) {
        ctx.Fail(made.message);
        return nullptr;
    }
    std::unique_ptr<AnswerLog> store = std::move(made.object);
    std::error_code ec;
    // The error_code form keeps exists from throwing. An empty path skips this branch and is
    // reported as a failure below.
    if (!path.empty() && !std::filesystem::exists(path, ec)) {
        // SQLite's name for a database held in memory: the reports get an empty log to query, and
        // no log file is created on disk by asking for one.
        const std::filesystem::path empty = ":memory:";
        store->Open(empty);
        return store;
    }
    // The empty path is tested first, so Open is never called with it here.
    if (path.empty() || !store->Open(path)) {
        ctx.Fail(Format(ids::kInsightLogNotOpened, {store->error()}));
        return nullptr;
    }
    return store;
}

// Gives an empty name when there is no startup information, so the progress title can still be
// formed.
std::string UserName(Context& ctx, int user) {
    const StartupInfo* info = ctx.state.GetStartupInfo();
    return info != nullptr ? info->Text(rec::userName, user) : std::string();
}

// The report is gathered in full before its first line is printed, so a failing query prints only
// the error.
int Trouble(Context& ctx, const UserOption& options) {
    const auto user = Prepare(ctx, options);
    if (!user) {
        return 1;
    }
    const auto log = OpenLog(ctx);
    std::vector<std::string> lines;
    // OpenLog has already printed the reason, so the exit code is all that is left to give.
    if (!log) {
        return 1;
    }
    // The handler owns the phonemes and lends a plain pointer, so this variable has to outlive the
    // report call.
    const auto phonemes = NewLearnerPhonemes(ctx.state, *user);
    if (!TroubleWordsReport(ctx.state, *log, *user, lines, phonemes.get())) {
        return ctx.Fail(Format(ids::kInsightLogNotOpened, {log->error()}));
    }
    for (const std::string& line : lines) {
        Line(ctx, line);
    }
    return 0;
}

int MakeList(Context& ctx, const UserOption& options) {
    const auto user = Prepare(ctx, options);
    if (!user) {
        return 1;
    }
    const auto log = OpenLog(ctx);
    if (!log) {
        return 1;
    }
    // The call takes no user number and relies on Prepare having applied --user to the state. A
    // result of kEmptyText gets the insight message about having no trouble words; each other
    // result goes to ShowMadeTextList.
    const int result = MakeListFromTroubleWords(ctx.state, *log);
    if (result == text_list::kEmptyText) {
        return ctx.Fail(LoadMessageText(ids::kInsightNoTroubleList));
    }
    return ctx.ShowMadeTextList(*user, result);
}

struct ProgressOptions {
    UserOption user;
    bool csv = false;
    void Declare(CLI::App& app) {
        user.Declare(app);
        app.add_flag("--csv", csv, "the chart's figures as CSV lines");
    }
};

int Progress(Context& ctx, const ProgressOptions& options) {
    const bool csv = options.csv;
    const auto user = Prepare(ctx, options.user);
    if (!user) {
        return 1;
    }
    const auto log = OpenLog(ctx);
    if (!log) {
        return 1;
    }
    ProgressData data;
    const auto phonemes = NewLearnerPhonemes(ctx.state, *user);
    if (!LoadProgress(*log, *user, TroubleWordBees(ctx.state, *user), data, phonemes.get())) {
        return ctx.Fail(Format(ids::kInsightLogNotOpened, {log->error()}));
    }
    // Returns before the title and the sections are printed, so the output holds nothing but the
    // CSV lines.
    if (csv) {
        for (const std::string& line : ProgressCsv(data)) {
            Line(ctx, line);
        }
        return 0;
    }
    Line(ctx, Format(ids::kInsightProgressTitle, {UserName(ctx, *user)}));
    // Indexed by the logged level, 0 to 2. A level outside that range, such as -1 or 7, takes the
    // last entry instead of reading beyond the array.
    constexpr int kLevels[] = {ids::kBeeElementary, ids::kBeeIntermediate, ids::kBeeAdvanced};
    for (const ProgressPoint& p : data.points) {
        const LoggedPass& pass = p.pass;
        // A pass with score 8 of 10 words, lengths 3 to 6 and 42 mastered reads "WHEN  8/10  LEVEL
        // 3-6  42", with two spaces between the groups.
        std::string line =
            pass.when + "  " + std::to_string(pass.score) + "/" + std::to_string(pass.words) +
            "  " + LoadString(kLevels[pass.level >= 0 && pass.level <= 2 ? pass.level : 2]) + " " +
            std::to_string(pass.minLetters) + "-" + std::to_string(pass.maxLetters) + "  " +
            std::to_string(p.mastered);
        // The three marks are independent of each other, so a line can end in "  repeat
        // practice".
        if (pass.pass != 0) {
            line += "  repeat";
        }
        if (pass.practice) {
            line += "  practice";
        }
        if (pass.textBee) {
            line += "  text";
        }
        Line(ctx, line);
    }
    Line(ctx, LoadString(ids::kInsightMostMissedTitle));
    for (const MissCount& m : data.mostMissed) {
        Line(ctx, "  " + ToLower1252(m.word) + " " + std::to_string(m.misses));
    }
    Line(ctx, LoadString(ids::kInsightPatternsTitle));
    for (const std::string& line : PatternLines(data.patterns)) {
        Line(ctx, "  " + line);
    }
    return 0;
}

// The two voice flags exclude each other. Only --us is read later on; --uk states the default
// openly.
struct DiffArguments {
    std::string right;
    std::string answer;
    bool uk = false;
    bool us = false;
    void Declare(CLI::App& app) {
        app.add_option("RIGHT", right, "the word as it is spelt")->required();
        app.add_option("ANSWER", answer, "the answer")->required();
        CLI::Option* ukFlag = app.add_flag(
            "--uk", uk, "silent letters as the UK English voice says the word (the default)");
        app.add_flag("--us", us, "silent letters as the US English voice says the word")
            ->excludes(ukFlag);
    }
};

int Diff(Context& ctx, const DiffArguments& args) {
    // Both words become upper case in code page 1252, so case does not count: "Cat" and "cAT" are
    // equal. The code page has one byte for each letter, so an accented letter takes a single
    // place in the alignment, where UTF-8 would need two or more bytes.
    const std::string right = ToUpper1252(Utf8ToCp1252(args.right));
    const std::string answer = ToUpper1252(Utf8ToCp1252(args.answer));
    // Equal words end here with exit code 0, so the alignment and the pattern search below see at
    // least one difference.
    if (right == answer) {
        Line(ctx, LoadString(ids::kInsightDiffSpeltRight));
        return 0;
    }
    // The rows and the number of edits come from this one alignment, so the marks and the count
    // describe the same comparison.
    const LetterAlignment alignment = AlignLetters(right, answer);
    const AlignmentRows rows = AlignmentText(alignment);
    Line(ctx, Format(ids::kInsightDiffRight, {rows.right}));
    Line(ctx, Format(ids::kInsightDiffAnswer, {rows.answer}));
    Line(ctx, Format(ids::kInsightDiffMarks, {rows.marks}));
    Line(ctx, Format(ids::kInsightDiffEdits, {std::to_string(alignment.edits)}));
    const std::string note = NearMissNote(right, answer);
    if (!note.empty()) {
        Line(ctx, note);
    }
    std::string patterns;
    // The argument is true for the UK voice, which is therefore used when neither flag is given.
    const auto phonemes = NewModulePhonemes(!args.us);
    for (ErrorPattern p : FindErrorPatterns(right, answer, phonemes.get())) {
        // Collects the names into one comma-separated line; with no pattern found the text stays
        // empty and the line is left out.
        patterns += (patterns.empty() ? "" : ", ") + ErrorPatternName(p);
    }
    if (!patterns.empty()) {
        Line(ctx, Format(ids::kInsightDiffPatterns, {patterns}));
    }
    return 0;
}

const Registrar kRegistrar{
    Define<UserOption>("insight", "trouble", "the words the learner missed most in the last bees",
                       Access::Reads, &Trouble),
    Define<ProgressOptions>("insight", "progress", "every bee of the learner from the answer log",
                            Access::Reads, &Progress),
    Define<DiffArguments>("insight", "diff", "the answer marked letter by letter against RIGHT",
                          Access::Reads, &Diff),
    Define<UserOption>("insight", "make-list",
                       "the learner's text list made from the trouble words (replaces the "
                       "learner's text list)",
                       Access::Changes, &MakeList),
};

}  // namespace
}  // namespace tavimo::admin
