// dict screen: the dictionary's words that appear in a given word list (such as the exclusion
// lists in installation/data), listed or removed.
#include <CLI/CLI.hpp>
#include <ostream>
#include <set>

#include "AdminCommand.h"
#include "WordSources.h"
#include "dictionary/DictionaryFile.h"
#include "dictionary/WordOperations.h"
#include "records/WordUseFile.h"
#include "strings/AppStrings.h"
#include "strings/DictionaryStrings.h"

namespace tavimo::admin {
namespace {

// The list's words: one entry per line, '#' lines and entries that are not words skipped, each
// word once. False when the file cannot be read.
bool ReadScreenList(Context& ctx, const std::string& source, std::vector<std::string>& words) {
    std::string text;
    if (!ctx.ReadInput(source, text)) {
        return false;
    }
    std::set<std::string> seen;
    for (std::string& w : installation::ParseWordList(text)) {
        if (seen.insert(w).second) {
            words.push_back(std::move(w));
        }
    }
    return true;
}

struct Screened {
    std::string word;
    DictResult result;
    unsigned category = 0;
};

// Lists: WORD Ok|FoundInCategory CATEGORY for each word of the dictionary that the list names,
// as itself or as one of its forms (CUMS for CUM, ANUSES for ANUS: the matcher of the default
// installation's screen), in the dictionary's order; a word of the --keep list is never named.
// --default screens with the default installation's own lists and keep-list instead.
// With --remove: WORD Ok for each one removed, WORD SoundLinked for one that keeps its place
// because a recording is linked to it (as dict remove refuses). The removals collect in one
// write-back batch that reaches the file at the end.
struct ScreenOptions {
    bool remove = false;
    bool builtIn = false;
    std::string list;
    std::string keep;
    void Declare(CLI::App& app) {
        app.add_flag("--remove", remove,
                     "remove the words found (a word with a linked recording stays)");
        auto* builtInFlag =
            app.add_flag("--default", builtIn,
                         "screen by the default installation's exclusion lists and keep-list");
        app.add_option("FILE", list, "the word list, one word a line, or - for standard input")
            ->excludes(builtInFlag);
        // The words to screen by: a list, or the default installation's own (exactly one).
        app.callback([this] {
            if (builtIn == !list.empty()) {
                throw CLI::RequiredError("a word list FILE or --default");
            }
        });
        app.add_option("--keep", keep, "a list of words (one a line) never to name")
            ->type_name("LIST")
            ->excludes(builtInFlag);
    }
};

int DictScreen(Context& ctx, const ScreenOptions& options) {
    const bool remove = options.remove;
    installation::WordMatcher listed;
    std::size_t entries = 0;
    std::optional<installation::WordScreen> builtIn;
    const installation::WordMatcher* matcher = &listed;
    if (options.builtIn) {
        builtIn = installation::LoadBuiltInWordScreen();
        if (!builtIn) {
            return ctx.Fail("tavimo-admin: the word sources built into the program are missing");
        }
        matcher = &builtIn->everywhere;
    } else {
        std::vector<std::string> words;
        std::vector<std::string> kept;
        if (!ReadScreenList(ctx, options.list, words)) {
            return ctx.Fail("tavimo-admin: cannot read " + options.list);
        }
        if (!options.keep.empty() && !ReadScreenList(ctx, options.keep, kept)) {
            return ctx.Fail("tavimo-admin: cannot read " + options.keep);
        }
        for (const std::string& w : kept) {
            listed.Keep(w);
        }
        for (const std::string& w : words) {
            listed.Add(w, 0);
        }
        entries = words.size();
    }
    if (!ctx.LoadRecord()) {
        return 1;
    }
    auto file = DictionaryFile::Open(ctx.state);
    if (!file) {
        return ctx.Fail(LoadMessageText(ids::kUnableToOpenDictionaryFile));
    }

    // The dictionary's words that the matcher names, found by one walk of each table.
    std::vector<Screened> found;
    const auto tables = file->Tables();
    bool walked = tables.has_value();
    for (const std::uint32_t table :
         tables ? std::vector{tables->first, tables->second} : std::vector<std::uint32_t>{}) {
        std::string word;
        walked &= file->WalkTable(table, [&](const WalkedRecord& rec) {
            const auto letters = dict::LettersOfBucket(rec.bucketOffset);
            word.assign({letters->at(0), letters->at(1)});
            word.append(rec.tail);
            if (matcher->Matches(word)) {
                const unsigned category = rec.head.Category();
                found.push_back(
                    {word, category == 0 ? DictResult::Ok : DictResult::FoundInCategory, category});
            }
            return true;
        }) == DictResult::Ok;
    }
    if (!walked) {
        file->Close();
        return ctx.Fail(DictResultName(DictResult::FileError));
    }
    if (remove) {
        file->BeginBatch();
        for (Screened& s : found) {
            s.result = RemoveWord(*file, s.word);
            if (s.result == DictResult::FileError) {
                break;  // a damaged or unwritable file: nothing after it is trusted
            }
        }
        if (!file->CommitBatch()) {
            for (Screened& s : found) {
                s.result = DictResult::FileError;
            }
        }
    }
    file->Close();

    int removed = 0;
    int refused = 0;
    bool failed = false;
    for (const Screened& s : found) {
        ctx.out << s.word << ' ' << DictResultName(s.result);
        if (!remove) {
            ctx.out << ' ' << s.category;
        }
        ctx.out << '\n';
        removed += s.result == DictResult::Ok && remove;
        refused += s.result == DictResult::SoundLinked;
        failed |= s.result == DictResult::FileError;
    }
    if (removed > 0) {
        // Saved dictionary lists hold record offsets that may now point at freed records.
        InvalidateAllLists(ctx.state, false);
    }
    if (options.builtIn) {
        ctx.out << "screened with the default installation's lists: ";
    } else {
        ctx.out << "screened " << entries << " listed words and their forms: ";
    }
    ctx.out << found.size() << " in the dictionary";
    if (remove) {
        ctx.out << ", " << removed << " removed, " << refused << " kept (a recording is linked)";
    }
    ctx.out << '\n';
    if (failed) {
        return ctx.Fail(DictResultName(DictResult::FileError));
    }
    return refused > 0 ? 1 : 0;  // not every word found could be removed
}

const Registrar kRegistrar{
    Define<ScreenOptions>("dict", "screen",
                          "the dictionary's words that a list names (one a line), listed or "
                          "with --remove removed",
                          Access::Changes, &DictScreen),
};

}  // namespace
}  // namespace tavimo::admin
