// dict create, find, add, remove, amend, set-status, list, check, rebuild.
#include <CLI/CLI.hpp>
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
    // ValidateWord may rewrite its argument, so it runs on a copy and the input stays intact for
    // the rejected case. Either form is then converted from code page 1252 to UTF-8.
    std::string word = input;
    return Cp1252ToUtf8(ValidateWord(word) ? word : input);
}

// Works from the installation folder alone, which lets dict create run without a loaded record.
// The other commands take the path from the state through DictionaryFile::PathFor.
std::filesystem::path DictionaryPathOf(const std::filesystem::path& install) {
    return DocumentedPath(install,
                          {LoadString(ids::kProgdataFolder), LoadString(ids::kDictionaryFileName)});
}

// Tells (on standard error) of a link or a folder at the journal's name, which openings pass by.
void NoteForeignJournal(Context& ctx) {
    // Without a path the text stays empty and nothing is printed. The note is only a warning: it
    // does not stop the command that asked for it.
    const auto path = DictionaryFile::PathFor(ctx.state);
    if (const std::string text = path ? ForeignJournalText(*path) : std::string(); !text.empty()) {
        ctx.err << ForTerminal(text) << '\n';
    }
}

// The record has to be loaded first, since both the journal note and the opening take the
// dictionary's location from ctx.state. Each failure prints its own message here or in LoadRecord,
// so a caller that gets nothing only has to return 1.
std::optional<DictionaryFile> OpenDictionary(Context& ctx) {
    if (!ctx.LoadRecord()) {
        return std::nullopt;
    }
    NoteForeignJournal(ctx);
    auto file = DictionaryFile::Open(ctx.state);
    if (!file) {
        ctx.Fail(LoadMessageText(ids::kUnableToOpenDictionaryFile));
    }
    return file;
}

// The words of a batch command and the dictionary they are looked up in, both ready.
struct Batch {
    // Kept in the order given, repeats included; callers pair these with their results by index.
    std::vector<std::string> words;
    DictionaryFile file;
};

// Nothing (with the failure printed) when there are no words or the dictionary does not open.
std::optional<Batch> OpenBatch(Context& ctx, const WordArguments& args) {
    // The words are collected before the record is loaded or the dictionary opened, so the file is
    // not held open while standard input is still arriving, and an empty list fails without
    // touching it.
    std::vector<std::string> words = ctx.Words(args.words);
    if (words.empty()) {
        ctx.Fail("tavimo-admin: no words given (use - to read them from standard input)");
        return std::nullopt;
    }
    auto file = OpenDictionary(ctx);
    if (!file) {
        return std::nullopt;
    }
    return Batch{std::move(words), std::move(*file)};
}

// Applies `change` to every word as one batch, which reaches the file in one journalled commit:
// a kill or a full disk leaves all of the words changed or none. A word ValidateWord rejects is
// InvalidWord without being tried, as dict find says. The results are printed once the batch
// is in the file (every one FileError when the commit failed), so an Ok line is true. Exit 0
// only when every word was changed.
template <class Fn>
int ChangeEach(Context& ctx, const WordArguments& args, Fn change) {
    // No words, a failed record load or a failed opening has already been reported by OpenBatch,
    // so only the exit code is left to give.
    auto batch = OpenBatch(ctx, args);
    if (!batch) {
        return 1;
    }
    DictionaryFile& file = batch->file;
    // Has to come before the first change: the changes made in the loop belong to this batch and
    // reach the file in CommitBatch.
    file.BeginBatch();
    std::vector<DictResult> results;
    results.reserve(batch->words.size());
    for (const std::string& w : batch->words) {
        // The check gets a copy because it may rewrite the word; `change` receives the word as it
        // was typed. One result is stored for each word, rejected ones too, so results[i] belongs
        // to words[i].
        std::string checked = w;
        results.push_back(ValidateWord(checked) ? change(file, w) : DictResult::InvalidWord);
    }
    const bool committed = file.CommitBatch();
    int status = 0;
    std::size_t notDone = 0;
    for (std::size_t i = 0; i < batch->words.size(); ++i) {
        // A failed commit overrides every stored result, even InvalidWord. For three words with
        // results Ok, InvalidWord, Ok, a good commit gives notDone 1, the message "1 of 3 words
        // were not changed" and exit 1; a failed commit gives three FileError lines and notDone 3.
        const DictResult r = committed ? results[i] : DictResult::FileError;
        ctx.out << Shown(batch->words[i]) << ' ' << DictResultName(r) << '\n';
        status |= r != DictResult::Ok;
        notDone += r != DictResult::Ok;
    }
    if (notDone > 0) {
        // The result after each word says which and why; standard error says that not all
        // was done.
        ctx.err << "tavimo-admin: " << notDone << " of " << batch->words.size()
                << (batch->words.size() == 1 ? " word was" : " words were")
                << " not changed (the result follows each word above)\n";
    }
    return status;
}

// The attribute options shared by add and amend.
struct AttributeOptions {
    // An option that was not given stays empty, which Apply reads as "leave this attribute alone";
    // this is how add keeps its defaults and amend keeps the stored values.
    std::optional<int> category;
    std::optional<int> language;
    std::optional<int> soundOn;
    WordArguments words;
    void Declare(CLI::App& app) {
        AddNumber(app, "--category", category, 0, 63, "the category, 0 to 63");
        AddNumber(app, "--language", language, 1, 3, "1: UK, 2: USA, 3: both");
        AddNumber(app, "--sound-on", soundOn, 0, 1, "the word's sound switch, 0 or 1");
        words.Declare(app);
    }
    // Overwrites only the attributes whose options were given. With --language 2 alone, the
    // category and sound switch of `word` stay as they were. AddNumber has already refused
    // anything outside the ranges, so no negative number reaches the casts to unsigned.
    void Apply(CurrentWord& word) const {
        if (category) {
            word.setCategory(static_cast<unsigned>(*category));
        }
        if (language) {
            word.setLanguage(static_cast<unsigned>(*language));
        }
        if (soundOn) {
            word.setSoundOn(static_cast<unsigned>(*soundOn));
        }
    }
};

int DictCreate(Context& ctx) {
    const std::filesystem::path path = DictionaryPathOf(ctx.install);
    std::error_code ec;
    // This overload reports a file system error through ec instead of throwing. The exit code
    // depends only on what CreateDictionaryFile returns, and a folder that already exists is no
    // error.
    std::filesystem::create_directories(path.parent_path(), ec);
    switch (CreateDictionaryFile(path)) {
        case CreateResult::Created:
            ctx.out << "dictionary created: " << path.string() << '\n';
            return 0;
        case CreateResult::AlreadyExists:
            return ctx.Fail("tavimo-admin: " + path.string() + " exists; it is not replaced");
        // Leaves the switch for the general failure message below.
        case CreateResult::Failed:
            break;
    }
    return ctx.Fail(LoadMessageText(ids::kUnableToOpenDictionaryFile));
}

// Looks every word up and prints what it finds; exit 1 only when the file fails.
int DictFind(Context& ctx, const WordArguments& args) {
    auto batch = OpenBatch(ctx, args);
    if (!batch) {
        return 1;
    }
    int status = 0;
    // FindWords takes the whole list at once; its results are matched to the words by index in the
    // loop below.
    const std::vector<FoundWord> found = FindWords(batch->file, batch->words);
    for (std::size_t i = 0; i < found.size(); ++i) {
        const std::string& w = batch->words[i];
        CurrentWord& cw = ctx.state.currentWord();
        const DictResult r = found[i].result;
        ctx.out << Shown(w) << ' ' << DictResultName(r);
        // Both results mean the word was found, so both carry attributes. For other results the
        // line ends after the result name, and a script must expect the shorter form.
        if (r == DictResult::Ok || r == DictResult::FoundInCategory) {
            // Loads the record head into the state's current word, so that its accessors can
            // decode the fields. The order printed below is the one the command's help text
            // promises.
            SetCurrentWord(cw, found[i].head);
            ctx.out << ' ' << cw.category() << ' ' << cw.language() << ' ' << cw.soundNumber()
                    << ' ' << cw.soundOn() << ' ' << cw.userMark() << ' ' << cw.kindCode();
            // One status for each learner slot, in slot order, whichever user is current.
            for (int u = 0; u < CurrentWord::kUsers; ++u) {
                ctx.out << ' ' << cw.status(u);
            }
        }
        ctx.out << '\n';
        // A word that is not in the dictionary is an answer, not a failure: looking up two words
        // of which one is missing still exits 0.
        status |= r == DictResult::FileError;
    }
    return status;
}

int DictAdd(Context& ctx, const AttributeOptions& options) {
    CurrentWord attributes;
    // The defaults must be set before options.Apply, or they would overwrite what the user asked
    // for. With --category 5 alone, every word is inserted with category 5, both languages, sound
    // off and kind code 1.
    attributes.setCategory(0);
    attributes.setLanguage(kLanguageBoth);
    attributes.setSoundOn(0);
    attributes.setKindCode(1);
    options.Apply(attributes);
    return ChangeEach(ctx, options.words, [&](DictionaryFile& file, const std::string& w) {
        return InsertWord(file, attributes, w);
    });
}

int DictRemove(Context& ctx, const WordArguments& args) {
    return ChangeEach(
        ctx, args, [](DictionaryFile& file, const std::string& w) { return RemoveWord(file, w); });
}

// As the editor amends: find the word, keep what the options leave alone, write kindCode 1
// and userMark 1, with the found sound number.
int DictAmend(Context& ctx, const AttributeOptions& options) {
    return ChangeEach(ctx, options.words, [&](DictionaryFile& file, const std::string& w) {
        // FindWord refills the state's current word for each word in turn, so the attributes kept
        // are those of the word being amended and not of the one before it.
        CurrentWord& cw = ctx.state.currentWord();
        DictResult r = FindWord(file, cw, w);
        // Any other result, such as a file error, skips the change and is printed for that word as
        // it is.
        if (r == DictResult::Ok || r == DictResult::FoundInCategory) {
            options.Apply(cw);
            cw.setKindCode(1);
            cw.setUserMark(1);
            r = AmendWord(file, cw, w, true);
        }
        return r;
    });
}

// Both the user and the status are declared as required, so the command can dereference them
// without a test.
struct SetStatusOptions {
    UserOption user;
    std::optional<int> status;
    WordArguments words;
    void Declare(CLI::App& app) {
        user.Declare(app, true);
        AddNumber(app, "--status", status, 0, 3, "the status, 0 to 3")->required();
        words.Declare(app);
    }
};

int DictSetStatus(Context& ctx, const SetStatusOptions& options) {
    const int user = *options.user.user;
    const auto value = static_cast<unsigned>(*options.status);
    return ChangeEach(ctx, options.words, [&](DictionaryFile& file, const std::string& w) {
        CurrentWord& cw = ctx.state.currentWord();
        // FindWord stores the position of the record here and WriteCurrentStatus writes to that
        // position, so the two calls must stay paired for the same word.
        std::uint32_t at = 0;
        DictResult r = FindWord(file, cw, w, &at);
        if (r == DictResult::Ok || r == DictResult::FoundInCategory) {
            // Sets one learner's slot only; the other slots keep what FindWord loaded, and the
            // category, language and sound switch are left alone.
            cw.setStatus(user, value);
            r = WriteCurrentStatus(file, cw, at) ? DictResult::Ok : DictResult::FileError;
        }
        return r;
    });
}

struct ListOptions {
    // The two options may be combined: the table chooses what is walked, and the category still
    // filters the records met there.
    std::optional<std::string> table;
    std::optional<int> category;
    void Declare(CLI::App& app) {
        AddChoice(app, "--table", table, {"main", "category"}, "walk only this table");
        AddNumber(app, "--category", category, 0, 63, "list only this category's words, 0 to 63");
    }
};

int DictList(Context& ctx, const ListOptions& options) {
    const auto& table = options.table;
    const auto& category = options.category;
    auto file = OpenDictionary(ctx);
    if (!file) {
        return 1;
    }
    const auto tables = file->Tables();
    if (!tables) {
        return ctx.Fail(DictResultName(DictResult::FileError));
    }
    // An explicit --table wins. Otherwise category 0 selects the main table and 1 to 63 the
    // category table, so --category 5 walks only the second. With neither option both are walked,
    // main first.
    std::vector<std::uint32_t> walk;
    if (table) {
        walk.push_back(*table == "main" ? tables->first : tables->second);
    } else if (category) {
        walk.push_back(*category == 0 ? tables->first : tables->second);
    } else {
        walk = {tables->first, tables->second};
    }
    // One buffer serves all records; assign starts it afresh each time.
    std::string line;
    for (const std::uint32_t t : walk) {
        const DictResult r = file->WalkTable(t, [&](const WalkedRecord& rec) {
            if (!category || rec.head.Category() == static_cast<unsigned>(*category)) {
                // A record holds only the tail of its word; the first two letters follow from the
                // bucket it hangs in. A bucket for "AB" and the tail "OUT" give "ABOUT".
                const auto letters = dict::LettersOfBucket(rec.bucketOffset);
                line.assign({letters->at(0), letters->at(1)});
                line.append(rec.tail);
                line.push_back('\n');
                ctx.out << line;
            }
            // Returned for filtered-out records as well as printed ones, so the filter does not
            // cut the walk short.
            return true;
        });
        if (r != DictResult::Ok) {
            // The words already listed are pushed out before the error is printed, which keeps
            // them ahead of it when both streams go to one terminal. The exit code then tells a
            // script that the list is incomplete.
            ctx.out.flush();
            return ctx.Fail(DictResultName(r));
        }
    }
    return 0;
}

// Reads the raw bytes into memory instead of using OpenDictionary, and checks that copy. The
// record is still needed first, because the path comes from the state.
int DictCheck(Context& ctx) {
    if (!ctx.LoadRecord()) {
        return 1;
    }
    NoteForeignJournal(ctx);
    const auto path = DictionaryFile::PathFor(ctx.state);
    // A change a crash left half-done is rolled back first, as by every opening. Only a regular
    // file is read (never a FIFO or a device), and never more than a dictionary can hold.
    std::vector<std::uint8_t> bytes;
    // The order of the && matters: no path means no recovery, and a failed recovery means no read.
    // In both cases the status is Failed.
    const FileStatus read =
        path && DictionaryFile::RecoverJournal(*path)
            ? ReadRegularFileLocked(*path, dict::kMaxFileSize, bytes, DictionaryFile::kLockWaitMs)
            : FileStatus::Failed;
    if (read != FileStatus::Ok) {
        // The specific text for the status is preferred; when there is no path, or no text for
        // that status, the general message is used.
        const std::string text = path ? FileStatusText(read, *path) : std::string();
        return ctx.Fail(text.empty() ? LoadMessageText(ids::kUnableToOpenDictionaryFile) : text);
    }
    const DictCheckReport report = CheckDictionary(bytes);
    // Each violation goes to standard output with its offset, while the closing count goes to
    // standard error, so a script can collect the findings alone.
    for (const DictViolation& v : report.violations) {
        ctx.out << v.offset << ": " << ForTerminal(v.text) << '\n';
    }
    if (report.Sound()) {
        // FormatText receives the values by position, so this order has to match the message: main
        // words, category words, free records.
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

struct RebuildArguments {
    std::string out;
    void Declare(CLI::App& app) {
        app.add_option("OUT", out, "the new file (an existing file is not replaced)")->required();
    }
};

int DictRebuild(Context& ctx, const RebuildArguments& args) {
    // A relative OUT is resolved against the current directory before anything else is done, so
    // the rebuild and the error message use the same full path.
    const std::filesystem::path out = std::filesystem::absolute(args.out);
    if (!ctx.LoadRecord()) {
        return 1;
    }
    const auto path = DictionaryFile::PathFor(ctx.state);
    // Opened by path, without the journal note that OpenDictionary prints. An empty path and a
    // failed opening end in the same message.
    auto file = path ? DictionaryFile::OpenPath(*path, true) : std::nullopt;
    if (!file) {
        return ctx.Fail(LoadMessageText(ids::kUnableToOpenDictionaryFile));
    }
    const RebuildReport report = RebuildDictionary(*file, out);
    // Every failure of the rebuild gets this one message, whatever the result was, with the full
    // path of OUT.
    if (report.result != DictResult::Ok) {
        return ctx.Fail("tavimo-admin: cannot write " + out.string() +
                        " (an existing file is not replaced)");
    }
    // Dropped words are only reported: the exit code is 0 whenever the new file was written, so a
    // caller that cares must read the count.
    ctx.out << "rebuilt: " << report.words << " words, " << report.dropped << " dropped\n";
    return 0;
}

// Constructing this static object registers the commands. The access given with each decides
// whether the installation lock is taken before it runs, so a command that starts changing the
// installation's files must not stay under Reads.
const Registrar kRegistrar{
    Define("dict", "create", "make an empty progdata/sonddict.dis (never replaces one)",
           Access::Changes, &DictCreate),
    Define<WordArguments>("dict", "find",
                          "one line a word: WORD RESULT [CATEGORY LANGUAGE SOUND SOUNDON MARK "
                          "KIND S0..S9]",
                          Access::Reads, &DictFind),
    Define<AttributeOptions>("dict", "add",
                             "add the words (category 0, both languages, sound off unless told)",
                             Access::Changes, &DictAdd),
    Define<WordArguments>("dict", "remove", "remove the words", Access::Changes, &DictRemove),
    Define<AttributeOptions>("dict", "amend",
                             "change the words' category, language or sound switch",
                             Access::Changes, &DictAmend),
    Define<SetStatusOptions>("dict", "set-status", "set the learner's status of the words",
                             Access::Changes, &DictSetStatus),
    Define<ListOptions>("dict", "list", "the whole-table walk, one word a line", Access::Reads,
                        &DictList),
    Define("dict", "check", "the integrity check (exit 1 when damaged)", Access::Reads, &DictCheck),
    Define<RebuildArguments>("dict", "rebuild", "write every reachable word into a new file OUT",
                             Access::Reads, &DictRebuild),
};

}  // namespace
}  // namespace tavimo::admin
