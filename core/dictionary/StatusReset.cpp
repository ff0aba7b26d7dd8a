#include "dictionary/StatusReset.h"

#include <array>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "dictionary/BucketWalk.h"
#include "dictionary/DictionaryFile.h"
#include "strings/AppStrings.h"
#include "strings/CategoryStrings.h"

namespace tavimo {

namespace {

// Sets `user`'s status to `level` in every record of `table` inside the open change; the number
// of records written, or -1 when a write fails or the walk meets a damaged chain.
long ResetIn(DictionaryFile& file, std::uint32_t table, int user, unsigned level) {
    long count = 0;
    bool writeFailed = false;
    const DictResult walk = WalkEveryWord(file, table, [&](const WalkedRecord& r) {
        WordHead head = r.head;
        head.SetStatus(user, level);
        std::array<std::uint8_t, dict::kHeadSize> bytes{};
        head.Encode(bytes.data());
        if (!file.WriteOnce(r.offset, bytes)) {
            writeFailed = true;
            return false;
        }
        ++count;
        return true;
    });
    // A damaged chain is a failure like a failed write: the user is sent to the backup copy
    // instead of being told every word was reset.
    return writeFailed || walk != DictResult::Ok ? -1 : count;
}

// The tables' totals, in the order asked, as one change: all reset, or the file as it was (the
// totals then nothing). Nothing too when the file cannot be opened (message shown).
std::optional<std::vector<long>> ResetTables(AppState& state, Prompter& prompter, int user,
                                             std::initializer_list<ResetTableKind> kinds,
                                             unsigned level) {
    auto file = DictionaryFile::Open(state);
    const auto tables = file ? file->Tables() : std::nullopt;
    if (!file || !tables) {
        prompter.Inform(LoadMessageText(ids::kUnableToOpenDictionaryFilesBang),
                        LoadCaption(ids::kInformationCaption), MessageIcon::Information);
        return std::nullopt;
    }
    if (user < 0 || user > 9 || level > 3) {
        return std::nullopt;
    }
    std::vector<long> totals;
    DictionaryChange change(*file);
    for (const ResetTableKind kind : kinds) {
        const long count = ResetIn(
            *file, kind == ResetTableKind::Main ? tables->first : tables->second, user, level);
        if (count < 0) {
            return std::nullopt;  // the change is undone as it goes
        }
        totals.push_back(count);
    }
    if (!change.Finish(true)) {
        return std::nullopt;
    }
    file->Close();
    return totals;
}

}  // namespace

long ResetTable(AppState& state, Prompter& prompter, int user, ResetTableKind kind,
                unsigned level) {
    const auto totals = ResetTables(state, prompter, user, {kind}, level);
    return totals ? totals->front() : -1;
}

bool ResetUserStatus(AppState& state, Prompter& prompter, int user, unsigned level) {
    if (prompter.Ask(LoadMessageText(ids::kResetQuestion), LoadCaption(ids::kResetQuestionCaption),
                     MessageButtons::YesNo, MessageIcon::Exclamation) != Answer::Yes) {
        return false;
    }
    // Both tables in one change: a reset cut short leaves every word reset or none.
    const auto totals =
        ResetTables(state, prompter, user, {ResetTableKind::Main, ResetTableKind::Category}, level);
    if (!totals) {
        prompter.Inform(LoadMessageText(ids::kResetError), LoadCaption(ids::kInformationCaption),
                        MessageIcon::Information);
        return false;
    }
    prompter.Inform(FormatText(LoadMessageText(ids::kResetTotalsFormat),
                               {{std::to_string((*totals)[0]), std::to_string((*totals)[1])}}),
                    LoadCaption(ids::kResetTotalsCaption), MessageIcon::None);
    return true;
}

}  // namespace tavimo
