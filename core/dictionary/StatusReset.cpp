/*
 * Sets one learner's status to a single level throughout the dictionary. ResetUserStatus asks for
 * confirmation, then runs ResetTable on the main table and after it on the category table.
 * ResetTable opens the dictionary anew, walks the records and rewrites each head inside one
 * change. Each table is a change of its own, so a failure in the second does not take back the
 * first.
 */
#include "dictionary/StatusReset.h"

#include <array>
#include <string>

#include "dictionary/BucketWalk.h"
#include "dictionary/DictionaryFile.h"
#include "strings/AppStrings.h"
#include "strings/CategoryStrings.h"

namespace tavimo {

long ResetTable(AppState& state, Prompter& prompter, int user, ResetTableKind kind,
                unsigned level) {
    auto file = DictionaryFile::Open(state);
    // Tables are read only from an opened file; either failure leads to the same message.
    const auto tables = file ? file->Tables() : std::nullopt;
    if (!file || !tables) {
        prompter.Inform(LoadMessageText(ids::kUnableToOpenDictionaryFilesBang),
                        LoadCaption(ids::kInformationCaption), MessageIcon::Information);
        return -1;
    }
    // These limits fail without a message. A status has two bits, hence levels 0 to 3.
    if (user < 0 || user > 9 || level > 3) {
        return -1;
    }
    const std::uint32_t table = kind == ResetTableKind::Main ? tables->first : tables->second;
    long count = 0;
    bool writeFailed = false;
    // The whole table is one change: reset for every word, or for none.
    DictionaryChange change(*file);
    const DictResult walk = WalkEveryWord(*file, table, [&](const WalkedRecord& r) {
        WordHead head = r.head;
        head.SetStatus(user, level);
        std::array<std::uint8_t, dict::kHeadSize> bytes{};
        head.Encode(bytes.data());
        if (!file->WriteOnce(r.offset, bytes)) {
            // Returning false stops the walk, and the flag carries the reason out of the lambda.
            writeFailed = true;
            return false;
        }
        ++count;
        return true;
    });
    // A damaged chain is a failure like a failed write: the user is sent to the backup copy
    // instead of being told every word was reset.
    if (writeFailed || walk != DictResult::Ok || !change.Finish(true)) {
        // Finish is called only after a full walk without a failed write; otherwise `change` goes
        // out of scope without it.
        return -1;
    }
    file->Close();
    return count;
}

bool ResetUserStatus(AppState& state, Prompter& prompter, int user, unsigned level) {
    if (prompter.Ask(LoadMessageText(ids::kResetQuestion), LoadCaption(ids::kResetQuestionCaption),
                     MessageButtons::YesNo, MessageIcon::Exclamation) != Answer::Yes) {
        return false;
    }
    const long main = ResetTable(state, prompter, user, ResetTableKind::Main, level);
    // After a failure in the main table the category table is not touched.
    const long category =
        main < 0 ? -1 : ResetTable(state, prompter, user, ResetTableKind::Category, level);
    if (main < 0 || category < 0) {
        prompter.Inform(LoadMessageText(ids::kResetError), LoadCaption(ids::kInformationCaption),
                        MessageIcon::Information);
        return false;
    }
    prompter.Inform(FormatText(LoadMessageText(ids::kResetTotalsFormat),
                               {{std::to_string(main), std::to_string(category)}}),
                    LoadCaption(ids::kResetTotalsCaption), MessageIcon::None);
    return true;
}

}  // namespace tavimo
