// list make, list text, list show: the bee's dictionary list, a text list, and a list file.
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "AdminCommand.h"
#include "app/FileSafety.h"
#include "lists/ListGeneration.h"
#include "lists/TextList.h"
#include "platform/SystemFile.h"
#include "records/WordUseFile.h"
#include "strings/RecordsStrings.h"
#include "text/CodePage1252.h"

namespace tavimo::admin {
namespace {

StdRandom MakeRandom(const Context& ctx) {
    return ctx.seed ? StdRandom(*ctx.seed) : StdRandom();
}

int ListMake(Context& ctx) {
    if (!ctx.LoadRecord()) {
        return 1;
    }
    const auto user = ctx.TakeUserOption();
    if (!user) {
        return 1;
    }
    StdRandom random = MakeRandom(ctx);
    ListRequest request = BeeListRequest(ctx.state, *user);
    const int count = GenerateBeeList(ctx.state, random, request, false, nullptr, nullptr);
    if (count == 0) {
        return ctx.Fail(LoadMessageText(ids::kUnableToGenerateList));
    }
    LearnerFile file = OpenWordUse(ctx.state, *user, LearnerFile::kRead, false);
    std::vector<WordUseRecord> records;
    if (!file || !ReadListChain(file, records)) {
        return ctx.Fail(LoadMessageText(ids::kListNotValid));
    }
    for (const WordUseRecord& r : records) {
        ctx.out << ForTerminal(r.word) << '\n';
    }
    ctx.out << "count=" << count << '\n';
    return 0;
}

int ListText(Context& ctx) {
    if (!ctx.LoadRecord()) {
        return 1;
    }
    const auto user = ctx.TakeUserOption();
    if (!user) {
        return 1;
    }
    if (ctx.args.size() != 1) {
        return ctx.Fail("tavimo-admin: list text needs one FILE");
    }
    // A regular file of at most 8 MiB: never a FIFO or device, never more than that in memory.
    TextWindowContent window;
    const FileStatus read = ReadRegularFile(ctx.args[0], kMaxTextListBytes, window.text);
    if (read != FileStatus::Ok) {
        const std::string text = FileStatusText(read, ctx.args[0]);
        return ctx.Fail(text.empty() ? "tavimo-admin: cannot read " + ctx.args[0] : text);
    }
    const int result =
        MakeTextList(ctx.state, window, list_kind::kTextFile, list_state::kNewTextList);
    if (result == text_list::kWritten) {
        LearnerFile file = OpenWordUse(ctx.state, *user, LearnerFile::kRead, true);
        std::vector<WordUseRecord> records;
        if (file && ReadListChain(file, records)) {
            for (const WordUseRecord& r : records) {
                ctx.out << ForTerminal(r.word) << '\n';
            }
        }
    }
    ctx.out << "result=" << result << '\n';
    return result == text_list::kWritten ? 0 : 1;
}

int ListShow(Context& ctx) {
    if (!ctx.LoadRecord()) {
        return 1;
    }
    const bool text = ctx.TakeFlag("--text");
    const auto user = ctx.TakeUserOption();
    if (!user) {
        return 1;
    }
    LearnerFile file = OpenWordUse(ctx.state, *user, LearnerFile::kRead, text);
    WordUseHeader header;
    if (!file || !ReadWordUseHeaderFields(file, header)) {
        return ctx.Fail(LoadMessageText(ids::kListNotValid));
    }
    ctx.out << "state=" << header.state << " kind=" << header.listKind
            << " count=" << header.wordCount << " table=" << header.tableOffset << '\n';
    std::vector<WordUseRecord> records;
    if (!ReadListChain(file, records)) {
        return ctx.Fail(LoadMessageText(ids::kListNotValid));
    }
    for (const WordUseRecord& r : records) {
        ctx.out << ForTerminal(r.word) << '|' << ForTerminal(r.answer) << '|' << int{r.result}
                << '|' << int{r.repeats} << '|' << r.position << '|' << r.requested << '|'
                << r.soundNumber << '\n';
    }
    return 0;
}

const Registrar kRegistrar{
    {"list", "make",
     "list make [--user N]   draw the user's dictionary list as the bee's Start does", true,
     &ListMake},
    {"list", "text", "list text [--user N] FILE   make the user's text list from FILE", true,
     &ListText},
    {"list", "show",
     "list show [--user N] [--text]   header, then WORD|ANSWER|RESULT|REPEATS|POSITION|"
     "REQUESTED|SOUNDNUMBER",
     false, &ListShow},
};

}  // namespace
}  // namespace tavimo::admin
