// list make, list text, list show: the bee's dictionary list, a text list, and a list file.
#include <CLI/CLI.hpp>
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

// Makes a learner's dictionary list or text list and prints what a list file holds. Each handler
// loads the record and then applies the user, whose number selects the list. The dictionary list
// is drawn with a random source that starts from the context's seed when there is one, so a draw
// can be repeated. The text list goes from file bytes through conversion to code page 1252 into
// MakeTextList, and ShowMadeTextList reports the result. Showing a list reads its header first and
// then its chain of words.
StdRandom MakeRandom(const Context& ctx) {
    return ctx.seed ? StdRandom(*ctx.seed) : StdRandom();
}

int ListMake(Context& ctx, const UserOption& options) {
    if (!ctx.LoadRecord()) {
        return 1;
    }
    const int user = ctx.UseUser(options.user);
    StdRandom random = MakeRandom(ctx);
    // Built after UseUser, since the request is made from the state for that learner. It is a
    // named variable because GenerateBeeList is handed the request itself, next to the random
    // source.
    ListRequest request = BeeListRequest(ctx.state, user);
    const int count = GenerateBeeList(ctx.state, random, request, false, nullptr, nullptr);
    // A count of 0 is the failure case: no words are printed and the command ends with the
    // program's message.
    if (count == 0) {
        return ctx.Fail(LoadMessageText(ids::kUnableToGenerateList));
    }
    // The words come before the count line. When they cannot be printed, the command fails without
    // giving a count.
    if (!ctx.PrintListWords(user, false)) {
        return ctx.Fail(LoadMessageText(ids::kListNotValid));
    }
    ctx.out << "count=" << count << '\n';
    return 0;
}

struct TextOptions {
    UserOption user;
    std::string file;
    void Declare(CLI::App& app) {
        user.Declare(app);
        app.add_option("FILE", file, "the text the words are taken from")->required();
    }
};

int ListText(Context& ctx, const TextOptions& options) {
    if (!ctx.LoadRecord()) {
        return 1;
    }
    const int user = ctx.UseUser(options.user.user);
    // A regular file of at most 8 MiB: never a FIFO or device, never more than that in memory.
    TextWindowContent window;
    const FileStatus read = ReadRegularFile(options.file, kMaxTextListBytes, window.text);
    if (read != FileStatus::Ok) {
        const std::string text = FileStatusText(read, options.file);
        // Some statuses have no text of their own; the general message stands in, so the user is
        // not left with an empty error.
        return ctx.Fail(text.empty() ? "tavimo-admin: cannot read " + options.file : text);
    }
    // Read as dict transfer reads its text: UTF-8 when it is valid UTF-8, else code page 1252.
    window.text = TextFileToCp1252(window.text);
    // The window's text must already be in code page 1252 at this point. The result code goes
    // straight to ShowMadeTextList, whose return value is the exit code.
    return ctx.ShowMadeTextList(
        user, MakeTextList(ctx.state, window, list_kind::kTextFile, list_state::kNewTextList));
}

struct ShowOptions {
    UserOption user;
    bool text = false;
    void Declare(CLI::App& app) {
        user.Declare(app);
        app.add_flag("--text", text, "the text list instead of the dictionary list");
    }
};

int ListShow(Context& ctx, const ShowOptions& options) {
    if (!ctx.LoadRecord()) {
        return 1;
    }
    const int user = ctx.UseUser(options.user.user);
    // The --text flag picks which of the learner's two lists is opened, and the rest of the
    // handler is the same for both.
    LearnerFile file = OpenWordUse(ctx.state, user, LearnerFile::kRead, options.text);
    WordUseHeader header;
    // The header is read only if the file opened; either failure gives the same message.
    if (!file || !ReadWordUseHeaderFields(file, header)) {
        return ctx.Fail(LoadMessageText(ids::kListNotValid));
    }
    // Printed before the chain is read, so a list with a good header and a broken chain shows this
    // line and then the error.
    ctx.out << "state=" << header.state << " kind=" << header.listKind
            << " count=" << header.wordCount << " table=" << header.tableOffset << '\n';
    std::vector<WordUseRecord> records;
    // The whole chain is read before the first row goes out, so a broken chain does not leave part
    // of the words on the screen.
    if (!ReadListChain(file, records)) {
        return ctx.Fail(LoadMessageText(ids::kListNotValid));
    }
    for (const WordUseRecord& r : records) {
        // The int conversions make the result and the repeats print as numbers; a stream would
        // write a field of a character type as a character.
        ctx.out << ForTerminal(r.word) << '|' << ForTerminal(r.answer) << '|' << int{r.result}
                << '|' << int{r.repeats} << '|' << r.position << '|' << r.requested << '|'
                << r.soundNumber << '\n';
    }
    return 0;
}

// The three commands differ in access: make may change files or run dry, text changes files, and
// show only reads. A handler that starts to write needs its access kind changed here too.
const Registrar kRegistrar{
    Define<UserOption>("list", "make",
                       "draw the learner's dictionary list as the bee's Start does (it replaces "
                       "the learner's last list)",
                       Access::ChangesOrDryRun, &ListMake),
    Define<TextOptions>("list", "text",
                        "make the learner's text list from FILE (it replaces the text list)",
                        Access::Changes, &ListText),
    Define<ShowOptions>("list", "show",
                        "the list file's header, then "
                        "WORD|ANSWER|RESULT|REPEATS|POSITION|REQUESTED|SOUNDNUMBER a line",
                        Access::Reads, &ListShow),
};

}  // namespace
}  // namespace tavimo::admin
