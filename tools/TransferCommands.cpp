// dict transfer: the bulk transfer of a text's words into the current user's category, printing
// the report window's text.
#include <algorithm>
#include <fstream>
#include <iterator>
#include <ostream>

#include "AdminCommand.h"
#include "app/StartupSequence.h"
#include "maintenance/BulkTransfer.h"
#include "text/CodePage1252.h"

namespace tavimo::admin {
namespace {

// The value's index in `names`; false (with the failure printed) for any other value.
bool TakeChoice(Context& ctx, std::string_view option,
                std::initializer_list<std::string_view> names,
                std::optional<std::uint16_t>& value) {
    // An absent option succeeds and leaves `value` empty, which lets the caller tell "not given"
    // from "not valid".
    const auto text = ctx.TakeOption(option);
    if (!text) {
        return true;
    }
    // The position in the list is the stored setting, so the order of the names in the calls
    // matters: with UK, USA, Both, the text "Both" gives 2. The comparison is case-sensitive.
    std::uint16_t index = 0;
    for (std::string_view name : names) {
        if (*text == name) {
            value = index;
            return true;
        }
        ++index;
    }
    std::string allowed;
    for (std::string_view name : names) {
        if (!allowed.empty()) {
            allowed += '|';
        }
        allowed += name;
    }
    ctx.err << "tavimo-admin: " << option << " needs " << allowed << '\n';
    return false;
}

// Takes the options off first, then the user, and treats what remains as the file name. The record
// must be loaded before the user is chosen and the settings are read.
int DictTransfer(Context& ctx) {
    std::optional<std::uint16_t> type;
    std::optional<std::uint16_t> language;
    std::optional<std::uint16_t> lock;
    if (!TakeChoice(ctx, "--type", {"New", "All"}, type) ||
        !TakeChoice(ctx, "--language", {"UK", "USA", "Both"}, language) ||
        !TakeChoice(ctx, "--lock", {"No", "Yes"}, lock)) {
        return 1;
    }
    // Looked for before TakeUserOption runs, so that a transfer into whichever user happens to be
    // current is refused.
    const bool userGiven = std::find(ctx.args.begin(), ctx.args.end(), "--user") != ctx.args.end();
    if (!userGiven) {
        return ctx.Fail("tavimo-admin: dict transfer needs --user N");
    }
    if (!ctx.LoadRecord() || !ctx.TakeUserOption()) {
        return 1;
    }
    // Counted after the options are taken, so a leftover word or a second file stops the command
    // here.
    if (ctx.args.size() != 1) {
        return ctx.Fail("tavimo-admin: dict transfer needs one text file, or - for standard input");
    }
    std::string text;
    if (ctx.args[0] == "-") {
        text.assign(std::istreambuf_iterator<char>(ctx.in), std::istreambuf_iterator<char>());
    } else {
        // Binary mode keeps the bytes as they are until the conversion from UTF-8 below.
        std::ifstream file(ctx.args[0], std::ios::binary);
        if (!file) {
            return ctx.Fail("tavimo-admin: cannot read " + ctx.args[0]);
        }
        text.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }

    // Without all three options the settings file fills in the rest, repaired to its defaults
    // as the dialog repairs it when a value cannot be understood.
    const SettingsFile settingsFile(SettingsFilePath(ctx.state));
    BulkTransferSettings settings;
    if (!type || !language || !lock) {
        settings = LoadBulkTransferSettingsRepairing(settingsFile);
    }
    // A value from the command line wins over the one from the settings file.
    settings.transferType = type.value_or(settings.transferType);
    settings.language = language.value_or(settings.language);
    settings.lockSounded = lock.value_or(settings.lockSounded);

    // Questions are answered with yes and printed to the error stream, which keeps the report
    // alone on the standard output.
    ConsolePrompter prompter(ctx.err, Answer::Yes);
    const BulkTransferOutcome outcome =
        BulkTransfer(ctx.state, prompter, Utf8ToCp1252(text), settings);
    ctx.out << ForTerminal(outcome.report);
    // Ends an unfinished last line; an empty report gets no blank line.
    if (!outcome.report.empty() && outcome.report.back() != '\n') {
        ctx.out << '\n';
    }
    return outcome.result == kBulkTransferDone ? 0 : 1;
}

const Registrar kRegistrar{
    {"dict", "transfer",
     "dict transfer [--type New|All] [--language UK|USA|Both] [--lock Yes|No] --user N FILE|-",
     true, &DictTransfer},
};

}  // namespace
}  // namespace tavimo::admin
