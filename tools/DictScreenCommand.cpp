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
// word once in the order of the list. False when the file cannot be read.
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

// Lists: WORD Ok|FoundInCategory CATEGORY for each listed word the dictionary holds.
// With --remove: WORD Ok for each one removed, WORD SoundLinked for one that keeps its place
// because a recording is linked to it (as dict remove refuses). The removals collect in one
// write-back batch that reaches the file at the end.
struct ScreenOptions {
    bool remove = false;
    std::string list;
    void Declare(CLI::App& app) {
        app.add_flag("--remove", remove,
                     "remove the words found (a word with a linked recording stays)");
        AddInputArgument(app, "FILE", list, "the word list, one word a line");
    }
};

int DictScreen(Context& ctx, const ScreenOptions& options) {
    const bool remove = options.remove;
    std::vector<std::string> words;
    if (!ReadScreenList(ctx, options.list, words)) {
        return ctx.Fail("tavimo-admin: cannot read " + options.list);
    }
    if (!ctx.LoadRecord()) {
        return 1;
    }
    auto file = DictionaryFile::Open(ctx.state);
    if (!file) {
        return ctx.Fail(LoadMessageText(ids::kUnableToOpenDictionaryFile));
    }

    std::vector<Screened> found;
    if (remove) {
        file->BeginBatch();
    }
    for (const std::string& w : words) {
        CurrentWord& cw = ctx.state.currentWord();
        DictResult r = FindWord(*file, cw, w);
        if (r == DictResult::NotFound) {
            continue;
        }
        const unsigned category = cw.category();
        if (remove && r != DictResult::FileError) {
            r = RemoveWord(*file, w);
        }
        found.push_back({w, r, category});
        if (r == DictResult::FileError) {
            break;  // a damaged or unwritable file: nothing after it is trusted
        }
    }
    if (remove && !file->CommitBatch()) {
        for (Screened& s : found) {
            s.result = DictResult::FileError;
        }
    }
    file->Close();

    int removed = 0;
    int refused = 0;
    bool failed = false;
    for (const Screened& s : found) {
        ctx.out << s.word << ' ' << DictResultName(s.result);
        if (!remove && s.result != DictResult::FileError) {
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
    ctx.out << "screened " << words.size() << " listed words: " << found.size()
            << " in the dictionary";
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
