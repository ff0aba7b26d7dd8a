// dict transfer: the bulk transfer of a text's words into the current user's category, printing
// the report window's text.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <ostream>

#include "AdminCommand.h"
#include "app/StartupSequence.h"
#include "maintenance/BulkTransfer.h"
#include "text/CodePage1252.h"

namespace tavimo::admin {
namespace {

// The choice's index among `names`; nothing when it was not given.
std::optional<std::uint16_t> IndexOf(const std::optional<std::string>& choice,
                                     const std::vector<std::string>& names) {
    if (!choice) {
        return std::nullopt;
    }
    return static_cast<std::uint16_t>(std::find(names.begin(), names.end(), *choice) -
                                      names.begin());
}

// The choices in the order of the settings' values.
const std::vector<std::string> kTypes = {"New", "All"};
const std::vector<std::string> kLanguages = {"UK", "USA", "Both"};
const std::vector<std::string> kLocks = {"No", "Yes"};

struct TransferOptions {
    std::optional<std::string> type;
    std::optional<std::string> language;
    std::optional<std::string> lock;
    UserOption user;
    std::string source;
    void Declare(CLI::App& app) {
        AddChoice(app, "--type", type, kTypes, "transfer only new words, or all");
        AddChoice(app, "--language", language, kLanguages, "the words' language");
        AddChoice(app, "--lock", lock, kLocks, "lock the words that have a recording");
        user.Declare(app, true);
        AddInputArgument(app, "FILE", source, "the text");
        app.footer(
            "Options left out are taken from Tvmix.ini, as the bulk transfer dialog has them.");
    }
};

int DictTransfer(Context& ctx, const TransferOptions& options) {
    const auto type = IndexOf(options.type, kTypes);
    const auto language = IndexOf(options.language, kLanguages);
    const auto lock = IndexOf(options.lock, kLocks);
    if (!ctx.LoadRecord()) {
        return 1;
    }
    ctx.UseUser(options.user.user);
    // Read as the text window reads a list, so that both transfer the same words: UTF-8 when
    // the bytes are valid UTF-8, else the program's own code page 1252.
    std::string text;
    if (!ctx.ReadInput(options.source, text)) {
        return ctx.Fail("tavimo-admin: cannot read " + options.source);
    }

    // Without all three options the settings file fills in the rest, repaired to its defaults
    // as the dialog repairs it when a value cannot be understood.
    const SettingsFile settingsFile(SettingsFilePath(ctx.state));
    BulkTransferSettings settings;
    if (!type || !language || !lock) {
        settings = LoadBulkTransferSettingsRepairing(settingsFile);
    }
    settings.transferType = type.value_or(settings.transferType);
    settings.language = language.value_or(settings.language);
    settings.lockSounded = lock.value_or(settings.lockSounded);

    ConsolePrompter prompter(ctx.err, Answer::Yes);
    const BulkTransferOutcome outcome =
        BulkTransfer(ctx.state, prompter, TextFileToCp1252(text), settings);
    ctx.out << ForTerminal(outcome.report);
    if (!outcome.report.empty() && outcome.report.back() != '\n') {
        ctx.out << '\n';
    }
    // Done when every word of the text went into the category or stayed by the transfer's own
    // rules: entries that are no words (too short, not letters) and words kept where they are
    // because their recording is locked are results, not failures.
    const BulkTransferCounts& counts = outcome.counts;
    if (outcome.result != kBulkTransferDone) {
        return ctx.Fail(
            "tavimo-admin: dict transfer: no word was transferred (the report above "
            "says why)");
    }
    if (counts.notMoved != 0 || counts.otherErrors != 0) {
        return ctx.Fail(
            "tavimo-admin: dict transfer: " + std::to_string(counts.notMoved + counts.otherErrors) +
            " words could not be transferred (see the report above)");
    }
    return 0;
}

const Registrar kRegistrar{
    Define<TransferOptions>("dict", "transfer",
                            "the bulk transfer of a text's words into the learner's category",
                            Access::Changes, &DictTransfer),
};

}  // namespace
}  // namespace tavimo::admin
