// dict create, find, add, remove, amend, set-status, list, check, rebuild.
#include <fstream>
#include <iterator>
#include <ostream>
#include <system_error>

#include "AdminCommand.h"
#include "app/FileSafety.h"
#include "app/Paths.h"
#include "dictionary/DictionaryCheck.h"
#include "dictionary/DictionaryFile.h"
#include "dictionary/WordOperations.h"
#include "platform/SystemFile.h"
#include "strings/AppStrings.h"
#include "strings/DictionaryStrings.h"
#include "text/CodePage1252.h"

namespace tavimo::admin {
namespace {

// WORD as the scripts see it: upper-cased when valid, else the input as given.
std::string Shown(const std::string& input) {
    std::string word = input;
    return Cp1252ToUtf8(word.size() <= kMaxWordLength && ValidateWord(word) ? word : input);
}

std::filesystem::path DictionaryPathOf(const std::filesystem::path& install) {
    return DocumentedPath(install,
                          {LoadString(ids::kProgdataFolder), LoadString(ids::kDictionaryFileName)});
}

std::optional<DictionaryFile> OpenDictionary(Context& ctx) {
    if (!ctx.LoadRecord()) {
        return std::nullopt;
    }
    auto file = DictionaryFile::Open(ctx.state);
    if (!file) {
        ctx.Fail(LoadMessageText(ids::kUnableToOpenDictionaryFile));
    }
    return file;
}

// The attribute options shared by add and amend; false after printing a bad value.
struct AttributeOptions {
    std::optional<int> category;
    std::optional<int> language;
    std::optional<int> soundOn;
};

bool TakeAttributes(Context& ctx, AttributeOptions& options) {
    bool error = false;
    options.category = ctx.TakeIntOption("--category", 0, 63, error);
    options.language = ctx.TakeIntOption("--language", 1, 3, error);
    options.soundOn = ctx.TakeIntOption("--sound-on", 0, 1, error);
    return !error;
}

void Apply(const AttributeOptions& options, CurrentWord& word) {
    if (options.category) {
        word.setCategory(static_cast<unsigned>(*options.category));
    }
    if (options.language) {
        word.setLanguage(static_cast<unsigned>(*options.language));
    }
    if (options.soundOn) {
        word.setSoundOn(static_cast<unsigned>(*options.soundOn));
    }
}

std::vector<std::string> WordsOrFail(Context& ctx, bool& ok) {
    std::vector<std::string> words = ctx.Words();
    ok = !words.empty();
    if (!ok) {
        ctx.Fail("tavimo-admin: no words given (use - to read them from standard input)");
    }
    return words;
}

void PrintResult(Context& ctx, const std::string& word, DictResult result) {
    ctx.out << Shown(word) << ' ' << DictResultName(result) << '\n';
}

// Applies `change` to every word as one batch, which reaches the file in one journalled commit:
// a kill or a full disk leaves all of the words changed or none. The results are printed once
// the batch is in the file (every one FileError when the commit failed), so an Ok line is true.
template <class Fn>
int ChangeEach(Context& ctx, DictionaryFile& file, const std::vector<std::string>& words,
               Fn change) {
    file.BeginBatch();
    std::vector<DictResult> results;
    results.reserve(words.size());
    for (const std::string& w : words) {
        results.push_back(change(w));
    }
    const bool committed = file.CommitBatch();
    int status = 0;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const DictResult r = committed ? results[i] : DictResult::FileError;
        PrintResult(ctx, words[i], r);
        status |= r == DictResult::FileError;
    }
    return status;
}

int DictCreate(Context& ctx) {
    const std::filesystem::path path = DictionaryPathOf(ctx.install);
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    switch (CreateDictionaryFile(path)) {
        case CreateResult::Created:
            ctx.out << "dictionary created: " << path.string() << '\n';
            return 0;
        case CreateResult::AlreadyExists:
            return ctx.Fail("tavimo-admin: " + path.string() + " exists; it is not replaced");
        case CreateResult::Failed:
            break;
    }
    return ctx.Fail(LoadMessageText(ids::kUnableToOpenDictionaryFile));
}

int DictFind(Context& ctx) {
    bool ok = false;
    const auto words = WordsOrFail(ctx, ok);
    if (!ok) {
        return 1;
    }
    auto file = OpenDictionary(ctx);
    if (!file) {
        return 1;
    }
    int status = 0;
    for (const std::string& w : words) {
        CurrentWord& cw = ctx.state.currentWord();
        const DictResult r = FindWord(*file, cw, w);
        ctx.out << Shown(w) << ' ' << DictResultName(r);
        if (r == DictResult::Ok || r == DictResult::FoundInCategory) {
            ctx.out << ' ' << cw.category() << ' ' << cw.language() << ' ' << cw.soundNumber()
                    << ' ' << cw.soundOn() << ' ' << cw.userMark() << ' ' << cw.kindCode();
            for (int u = 0; u < CurrentWord::kUsers; ++u) {
                ctx.out << ' ' << cw.status(u);
            }
        }
        ctx.out << '\n';
        status |= r == DictResult::FileError;
    }
    return status;
}

int DictAdd(Context& ctx) {
    AttributeOptions options;
    if (!TakeAttributes(ctx, options)) {
        return 1;
    }
    bool ok = false;
    const auto words = WordsOrFail(ctx, ok);
    if (!ok) {
        return 1;
    }
    auto file = OpenDictionary(ctx);
    if (!file) {
        return 1;
    }
    CurrentWord attributes;
    attributes.setCategory(0);
    attributes.setLanguage(kLanguageBoth);
    attributes.setSoundOn(0);
    attributes.setKindCode(1);
    Apply(options, attributes);
    return ChangeEach(ctx, *file, words,
                      [&](const std::string& w) { return InsertWord(*file, attributes, w); });
}

int DictRemove(Context& ctx) {
    bool ok = false;
    const auto words = WordsOrFail(ctx, ok);
    if (!ok) {
        return 1;
    }
    auto file = OpenDictionary(ctx);
    if (!file) {
        return 1;
    }
    return ChangeEach(ctx, *file, words,
                      [&](const std::string& w) { return RemoveWord(*file, w); });
}

// As the editor amends: find the word, keep what the options leave alone, write kindCode 1
// and userMark 1, with the found sound number.
int DictAmend(Context& ctx) {
    AttributeOptions options;
    if (!TakeAttributes(ctx, options)) {
        return 1;
    }
    bool ok = false;
    const auto words = WordsOrFail(ctx, ok);
    if (!ok) {
        return 1;
    }
    auto file = OpenDictionary(ctx);
    if (!file) {
        return 1;
    }
    return ChangeEach(ctx, *file, words, [&](const std::string& w) {
        CurrentWord& cw = ctx.state.currentWord();
        DictResult r = FindWord(*file, cw, w);
        if (r == DictResult::Ok || r == DictResult::FoundInCategory) {
            Apply(options, cw);
            cw.setKindCode(1);
            cw.setUserMark(1);
            r = AmendWord(*file, cw, w, true);
        } else if (r != DictResult::FileError) {
            r = DictResult::NotFound;
        }
        return r;
    });
}

int DictSetStatus(Context& ctx) {
    bool error = false;
    const auto user = ctx.TakeIntOption("--user", 0, 9, error);
    const auto value = ctx.TakeIntOption("--status", 0, 3, error);
    if (error || !user || !value) {
        return error ? 1 : ctx.Fail("tavimo-admin: dict set-status needs --user N --status S");
    }
    bool ok = false;
    const auto words = WordsOrFail(ctx, ok);
    if (!ok) {
        return 1;
    }
    auto file = OpenDictionary(ctx);
    if (!file) {
        return 1;
    }
    return ChangeEach(ctx, *file, words, [&](const std::string& w) {
        CurrentWord& cw = ctx.state.currentWord();
        std::uint32_t at = 0;
        DictResult r = FindWord(*file, cw, w, &at);
        if (r == DictResult::Ok || r == DictResult::FoundInCategory) {
            cw.setStatus(*user, static_cast<unsigned>(*value));
            r = WriteCurrentStatus(*file, cw, at) ? DictResult::Ok : DictResult::FileError;
        }
        return r;
    });
}

int DictList(Context& ctx) {
    bool error = false;
    const auto category = ctx.TakeIntOption("--category", 0, 63, error);
    const auto table = ctx.TakeOption("--table");
    if (error) {
        return 1;
    }
    if (table && *table != "main" && *table != "category") {
        return ctx.Fail("tavimo-admin: --table is main or category");
    }
    auto file = OpenDictionary(ctx);
    if (!file) {
        return 1;
    }
    const auto tables = file->Tables();
    if (!tables) {
        return ctx.Fail(DictResultName(DictResult::FileError));
    }
    std::vector<std::uint32_t> walk;
    if (table) {
        walk.push_back(*table == "main" ? tables->first : tables->second);
    } else if (category) {
        walk.push_back(*category == 0 ? tables->first : tables->second);
    } else {
        walk = {tables->first, tables->second};
    }
    std::string line;
    for (const std::uint32_t t : walk) {
        const DictResult r = file->WalkTable(t, [&](const WalkedRecord& rec) {
            if (!category || rec.head.Category() == static_cast<unsigned>(*category)) {
                const auto letters = dict::LettersOfBucket(rec.bucketOffset);
                line.assign({letters->at(0), letters->at(1)});
                line.append(rec.tail);
                line.push_back('\n');
                ctx.out << line;
            }
            return true;
        });
        if (r != DictResult::Ok) {
            ctx.out.flush();
            return ctx.Fail(DictResultName(r));
        }
    }
    return 0;
}

int DictCheck(Context& ctx) {
    if (!ctx.LoadRecord()) {
        return 1;
    }
    const auto path = DictionaryFile::PathFor(ctx.state);
    // A change a crash left half-done is rolled back first, as by every opening. Only a regular
    // file is read (never a FIFO or a device), and never more than a dictionary can hold.
    std::vector<std::uint8_t> bytes;
    const FileStatus read = path && DictionaryFile::RecoverJournal(*path)
                                ? ReadRegularFile(*path, std::size_t{0xFFFFFFFFu}, bytes)
                                : FileStatus::Failed;
    if (read != FileStatus::Ok) {
        const std::string text = path ? FileStatusText(read, *path) : std::string();
        return ctx.Fail(text.empty() ? LoadMessageText(ids::kUnableToOpenDictionaryFile) : text);
    }
    const DictCheckReport report = CheckDictionary(bytes);
    for (const DictViolation& v : report.violations) {
        ctx.out << v.offset << ": " << ForTerminal(v.text) << '\n';
    }
    if (report.Sound()) {
        const std::vector<std::string> counts{std::to_string(report.mainWords),
                                              std::to_string(report.categoryWords),
                                              std::to_string(report.freeRecords)};
        ctx.out << FormatText(LoadString(ids::kCheckSound), counts) << '\n';
        return 0;
    }
    const std::vector<std::string> count{std::to_string(report.violations.size())};
    ctx.err << FormatText(LoadString(ids::kCheckDamaged), count) << '\n';
    return 1;
}

int DictRebuild(Context& ctx) {
    if (ctx.args.size() != 1) {
        return ctx.Fail("tavimo-admin: dict rebuild needs the new file's name");
    }
    const std::filesystem::path out = std::filesystem::absolute(ctx.args[0]);
    if (!ctx.LoadRecord()) {
        return 1;
    }
    const auto path = DictionaryFile::PathFor(ctx.state);
    auto file = path ? DictionaryFile::OpenPath(*path, true) : std::nullopt;
    if (!file) {
        return ctx.Fail(LoadMessageText(ids::kUnableToOpenDictionaryFile));
    }
    const RebuildReport report = RebuildDictionary(*file, out);
    if (report.result != DictResult::Ok) {
        return ctx.Fail("tavimo-admin: cannot write " + out.string() +
                        " (an existing file is not replaced)");
    }
    ctx.out << "rebuilt: " << report.words << " words, " << report.dropped << " dropped\n";
    return 0;
}

const Registrar kRegistrar{
    {"dict", "create",
     "dict create            make an empty progdata/sonddict.dis (never replaces one)", true,
     &DictCreate},
    {"dict", "find",
     "dict find WORD...|-    WORD RESULT [CATEGORY LANGUAGE SOUND SOUNDON MARK KIND S0..S9]", false,
     &DictFind},
    {"dict", "add", "dict add [--category N] [--language 1|2|3] [--sound-on 0|1] WORD...|-", true,
     &DictAdd},
    {"dict", "remove", "dict remove WORD...|-", true, &DictRemove},
    {"dict", "amend", "dict amend [--category N] [--language L] [--sound-on B] WORD...|-", true,
     &DictAmend},
    {"dict", "set-status", "dict set-status --user N --status S WORD...|-", true, &DictSetStatus},
    {"dict", "list", "dict list [--table main|category] [--category N]   the whole-table walk",
     false, &DictList},
    {"dict", "check", "dict check             the integrity check (exit 1 when damaged)", false,
     &DictCheck},
    {"dict", "rebuild", "dict rebuild OUT       write every reachable word into a new file OUT",
     false, &DictRebuild},
};

}  // namespace
}  // namespace tavimo::admin
