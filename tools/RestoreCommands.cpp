// restore: puts back the dictionary and the start-up information file from the installation's
// backup copies, keeping the files they replace.
#include <CLI/CLI.hpp>
#include <string>
#include <vector>

#include "AdminCommand.h"
#include "app/Recovery.h"
#include "strings/RecoveryStrings.h"
#include "strings/StringTable.h"

namespace tavimo::admin {
namespace {

// Puts back the dictionary, the start-up record or both from the backup folder. Restore first
// settles which files are wanted, then checks each wanted copy, and only then replaces files, the
// dictionary before the record. Both outcomes go through one lambda that prints the result and
// gives the exit code.
struct RestoreFlags {
    bool dictionary = false;
    bool record = false;
    void Declare(CLI::App& app) {
        app.add_flag("--dictionary", dictionary, "put back backup/sondback.dis");
        app.add_flag("--record", record, "put back backup/tvminfbk.cfg");
        app.footer("Without a flag both are put back.");
    }
};

int Restore(Context& ctx, const RestoreFlags& flags) {
    bool dictionary = flags.dictionary;
    bool record = flags.record;
    if (!dictionary && !record) {
        // No flag means both files, while giving both flags comes to the same thing.
        dictionary = record = true;
    }
    // Nothing is replaced unless every copy asked for is sound.
    if (dictionary && !DictionaryBackupSound(ctx.install)) {
        const std::string path = (ctx.install / "backup/sondback.dis").string();
        return ctx.Fail(FormatText(LoadMessageText(ids::kNoSoundDictionaryBackup),
                                   std::vector<std::string>{path}));
    }
    if (record && !RecordBackupSound(ctx.install)) {
        const std::string path = (ctx.install / "backup/tvminfbk.cfg").string();
        return ctx.Fail(
            FormatText(LoadMessageText(ids::kNoSoundRecordBackup), std::vector<std::string>{path}));
    }
    // Both branches must return int, as the lambda's return type is deduced from them. A nonzero
    // value means the failure has been reported.
    auto report = [&ctx](const char* what, const RecoveryOutcome& out) {
        if (out.result != RecoveryResult::Done) {
            return ctx.Fail(std::string("tavimo-admin: cannot restore ") + what);
        }
        ctx.out << "restored: " << what;
        // The kept name is empty when there was no replaced file to report, and the remark is then
        // left out.
        if (!out.kept.empty()) {
            ctx.out << " (the replaced file kept as " << out.kept.filename().string() << ')';
        }
        ctx.out << '\n';
        return 0;
    };
    // A failure here stops the command before the record is touched. If the record fails
    // afterwards, the dictionary stays restored and the exit code is 1.
    if (dictionary && report("progdata/sonddict.dis", RestoreDictionary(ctx.install)) != 0) {
        return 1;
    }
    if (record && report("progdata/tvminf32.cfg", RestoreRecord(ctx.install)) != 0) {
        return 1;
    }
    return 0;
}

const Registrar kRegistrar{
    Define<RestoreFlags>("", "restore",
                         "put back the backup copies, keeping the files they replace",
                         Access::Changes, &Restore),
};

}  // namespace
}  // namespace tavimo::admin
