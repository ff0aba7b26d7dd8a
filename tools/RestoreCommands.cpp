// restore: puts back the dictionary and the start-up information file from the installation's
// backup copies, keeping the files they replace.
#include <string>
#include <vector>

#include "AdminCommand.h"
#include "app/Recovery.h"
#include "strings/RecoveryStrings.h"
#include "strings/StringTable.h"

namespace tavimo::admin {
namespace {

int Restore(Context& ctx) {
    bool dictionary = ctx.TakeFlag("--dictionary");
    bool record = ctx.TakeFlag("--record");
    if (!ctx.args.empty()) {
        return ctx.Fail("tavimo-admin: restore takes only --dictionary and --record");
    }
    if (!dictionary && !record) {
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
    auto report = [&ctx](const char* what, const RecoveryOutcome& out) {
        if (out.result != RecoveryResult::Done) {
            return ctx.Fail(std::string("tavimo-admin: cannot restore ") + what);
        }
        ctx.out << "restored: " << what;
        if (!out.kept.empty()) {
            ctx.out << " (the replaced file kept as " << out.kept.filename().string() << ')';
        }
        ctx.out << '\n';
        return 0;
    };
    if (dictionary && report("progdata/sonddict.dis", RestoreDictionary(ctx.install)) != 0) {
        return 1;
    }
    if (record && report("progdata/tvminf32.cfg", RestoreRecord(ctx.install)) != 0) {
        return 1;
    }
    return 0;
}

const Registrar kRegistrar{
    {"", "restore",
     "restore [--dictionary] [--record]   put back the backup copies (both without a flag)", true,
     &Restore},
};

}  // namespace
}  // namespace tavimo::admin
