// record init, record show, backup.
#include <ostream>

#include "AdminCommand.h"
#include "app/Backup.h"
#include "app/FileErrors.h"
#include "dictionary/Categories.h"
#include "settings/StartupInfoFile.h"
#include "strings/AppStrings.h"
#include "strings/FileSafetyStrings.h"
#include "text/CodePage1252.h"
#include "transfer/ImportTransfer.h"

namespace tavimo::admin {
namespace {

// Writes a record only when the check finds no file. An existing record is left as it is and
// counts as success, so a script can run this twice; on any other check result the command fails
// without writing.
int RecordInit(Context& ctx) {
    ctx.state.setCurrentDirectory(ctx.install);
    const int check = CheckStartupInfoFile(ctx.install);
    if (check == file_error::kNone) {
        ctx.out << "record exists: " << StartupInfoPath(ctx.install).string() << '\n';
        return 0;
    }
    if (check != file_error::kFileNotFound) {
        return ctx.Fail(RecordFileErrorText(check, ctx.install));
    }
    ConsolePrompter prompter(ctx.err, Answer::Ok);
    if (!CreateStartupInfoFile(ctx.state, prompter)) {
        return ctx.Fail(LoadMessageText(ids::kUnableToWriteConfig));
    }
    ctx.out << "record created: " << StartupInfoPath(ctx.install).string() << '\n';
    return 0;
}

// Text and Number fields are both read as code page 1252 text and turned into UTF-8; both integer
// types print in decimal. The index must lie below the field's count.
std::string FieldValue(const StartupInfo& info, const Field& f, int index) {
    switch (f.type) {
        case FieldType::Text:
        case FieldType::Number:
            return Cp1252ToUtf8(info.Text(f, index));
        case FieldType::Int16:
        case FieldType::Int32:
            return std::to_string(info.Int(f, index));
    }
    return {};
}

int RecordShow(Context& ctx) {
    // Comes before the check and the read, so that both see the import finished.
    FinishImport(ctx.install);  // an overwriting import a crash cut short
    // The record as stored: the folders are not rewritten to this run's folder.
    const int check = CheckStartupInfoFile(ctx.install);
    if (check != file_error::kNone) {
        return ctx.Fail(RecordFileErrorText(check, ctx.install));
    }
    const int read = ReadStartupInfo(ctx.state, ctx.install);
    if (read == kRecordShort) {
        // Shown all the same: the fields are printed as they were read, after the warning.
        ctx.err << ForTerminal(ShortRecordText(ctx.state, ctx.install)) << '\n';
    } else if (read != 1) {
        return ctx.Fail(LoadMessageText(ids::kErrorReadingStartup));
    } else {
        // Runs only after a full read, not on a short record, and before the record is fetched for
        // printing.
        FinishCategoryChange(ctx.state, ctx.install);  // a category change a crash cut short
    }
    const StartupInfo& info = *ctx.state.GetStartupInfo();
    for (const Field& f : rec::kAllFields) {
        for (int i = 0; i < f.count; ++i) {
            ctx.out << f.name;
            // A field with count 1 prints as "name = value"; one with count 3 prints three lines,
            // name[0] to name[2].
            if (f.count > 1) {
                ctx.out << '[' << i << ']';
            }
            ctx.out << " = " << FieldValue(info, f, i) << '\n';
        }
    }
    // A short record gives exit code 1 although its fields were printed, so a script can tell.
    return read == kRecordShort ? 1 : 0;
}

// Without a loaded record nothing is copied, and a backup result other than Done gives exit code
// 1.
int Backup(Context& ctx) {
    if (!ctx.LoadRecord()) {
        return 1;
    }
    ConsolePrompter prompter(ctx.out, Answer::Yes);
    return BackupDictionary(ctx.state, prompter, false) == BackupResult::Done ? 0 : 1;
}

// The empty group makes backup a top-level command; Access::Changes makes main take the
// installation's lock first.
const Registrar kRegistrar{
    Define("record", "init", "make progdata/tvminf32.cfg with the defaults when it is missing",
           Access::Changes, &RecordInit),
    Define("record", "show", "print every lasting field of the record", Access::Reads, &RecordShow),
    Define("", "backup",
           "copy the dictionary and the record into backup/ (replacing the copies there)",
           Access::Changes, &Backup),
};

}  // namespace
}  // namespace tavimo::admin
