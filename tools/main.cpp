// tavimo-admin: the command-line front end over core, for scripting, checks and batch work.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "AdminCommand.h"
#include "FileInstanceLock.h"
#include "ProgramLocation.h"
#include "ScratchCopy.h"
#include "app/FileSafety.h"
#include "app/Paths.h"
#include "app/StartupSequence.h"
#include "platform/FileSystemProbe.h"
#include "strings/AppStrings.h"

#ifndef TAVIMO_VERSION
#error "TAVIMO_VERSION is set by the build"
#endif

namespace {

using namespace tavimo::admin;

constexpr std::size_t kHelpWidth = 80;

// `items` joined by blanks into lines of at most `width` characters (a longer item stays whole).
std::string Wrap(const std::vector<std::string>& items, std::size_t width) {
    std::string out;
    std::size_t lineStart = 0;
    for (const std::string& item : items) {
        if (out.size() > lineStart && out.size() - lineStart + 1 + item.size() > width) {
            out += '\n';
            lineStart = out.size();
        } else if (out.size() > lineStart) {
            out += ' ';
        }
        out += item;
    }
    return out;
}

// `text` broken into lines of at most `width` characters at blanks.
std::string Wrap(const std::string& text, std::size_t width) {
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string word; in >> word;) {
        words.push_back(word);
    }
    return Wrap(words, width);
}

// The help of tavimo-admin: texts wrapped to 80 columns, the usage line naming every option of
// the command, and the program's own help listing every command, groups and all.
class AdminFormatter final : public CLI::Formatter {
  public:
    AdminFormatter() {
        label("SUBCOMMAND", "COMMAND");
        label("Usage", "usage");
    }

    std::string make_description(const CLI::App* app) const override {
        const std::string text = app->get_description();
        return text.empty() ? std::string() : Wrap(text, kHelpWidth) + '\n';
    }

    std::string make_footer(const CLI::App* app) const override {
        const std::string text = app->get_footer();
        return text.empty() ? std::string() : Wrap(text, kHelpWidth) + '\n';
    }

    std::string make_option_desc(const CLI::Option* opt) const override {
        return Wrap(opt->get_description(), kHelpWidth - column_width_);
    }

    // A positional's name says what it is; only "..." for a list and REQUIRED follow it.
    std::string make_option_opts(const CLI::Option* opt) const override {
        if (!opt->get_positional()) {
            return CLI::Formatter::make_option_opts(opt);
        }
        std::string text;
        if (opt->get_expected_max() >= CLI::detail::expected_max_vector_size) {
            text += " ...";
        }
        if (opt->get_required()) {
            text += ' ' + get_label("REQUIRED");
        }
        return text;
    }

    std::string make_subcommand(const CLI::App* sub) const override {
        std::ostringstream out;
        CLI::detail::format_help(out, sub->get_name(),
                                 Wrap(sub->get_description(), kHelpWidth - column_width_),
                                 column_width_);
        return out.str();
    }

    std::string make_usage(const CLI::App* app, std::string name) const override {
        std::vector<std::string> items{name};
        for (const CLI::Option* opt : app->get_options()) {
            if (opt->get_positional() || opt == app->get_help_ptr() || opt->get_lnames().empty()) {
                continue;
            }
            std::string text = "--" + opt->get_lnames().front();
            if (opt->get_type_size() != 0 && !opt->get_type_name().empty()) {
                text += ' ' + opt->get_type_name();
            }
            items.push_back(opt->get_required() ? text : '[' + text + ']');
        }
        for (const CLI::Option* opt : app->get_options()) {
            if (opt->get_positional()) {
                items.push_back(make_option_usage(opt));
            }
        }
        if (!app->get_subcommands({}).empty()) {
            const std::string command = get_label("SUBCOMMAND");
            items.push_back(app->get_require_subcommand_min() == 0 ? '[' + command + ']' : command);
        }
        // Continued lines start under the command's name.
        const std::string head = get_label("Usage") + ": ";
        const std::string indent(head.size() + 2, ' ');
        std::string out = head;
        for (const char c : Wrap(items, kHelpWidth - indent.size())) {
            out += c;
            if (c == '\n') {
                out += indent;
            }
        }
        return out + '\n';
    }

    std::string make_subcommands(const CLI::App* app, CLI::AppFormatMode mode) const override {
        if (app->get_parent() != nullptr) {
            return CLI::Formatter::make_subcommands(app, mode);
        }
        std::vector<std::pair<std::string, std::string>> rows;
        for (const Command& c : Commands()) {
            rows.emplace_back(c.group.empty() ? std::string(c.name)
                                              : std::string(c.group) + ' ' + std::string(c.name),
                              std::string(c.help));
        }
        std::sort(rows.begin(), rows.end());
        std::ostringstream out;
        out << "\nCommands:\n";
        for (const auto& [name, help] : rows) {
            CLI::detail::format_help(out, name, Wrap(help, kHelpWidth - column_width_),
                                     column_width_);
        }
        out << "\nThe options of a command: tavimo-admin COMMAND --help\n";
        return out.str();
    }
};

struct Entry {
    const Command* command = nullptr;
    CommandRun run;
    bool dryRun = false;
};

// The command's CLI11 subcommand: a top-level one for a single word, one below its group's
// otherwise. A single-word command and a group of the same name ("import" and "import list")
// share the top-level subcommand: the single word runs when no command of the group follows.
CLI::App* SubcommandFor(CLI::App& root, const Command& c) {
    const std::string top(c.group.empty() ? c.name : c.group);
    CLI::App* parent = nullptr;
    for (CLI::App* sub : root.get_subcommands({})) {
        if (sub->get_name() == top) {
            parent = sub;
        }
    }
    if (parent == nullptr) {
        parent = root.add_subcommand(top);
        parent->require_subcommand(0, 1);
    }
    if (c.group.empty()) {
        parent->description(std::string(c.help));
        return parent;
    }
    CLI::App* sub = parent->add_subcommand(std::string(c.name), std::string(c.help));
    sub->group("Commands");
    return sub;
}

// A group without a single-word command of its name needs one of its commands; its help
// names them.
void FinishGroups(CLI::App& root, const std::map<const CLI::App*, Entry>& entries) {
    for (CLI::App* group : root.get_subcommands({})) {
        const auto commands = group->get_subcommands({});
        if (commands.empty() || entries.count(group) != 0) {
            continue;
        }
        group->require_subcommand(1, 1);
        std::string names;
        for (const CLI::App* c : commands) {
            names += (names.empty() ? "" : ", ") + c->get_name();
        }
        group->description("the " + group->get_name() + " commands: " + names);
    }
}

// The deepest subcommand the command line reached: the one a mistake is explained by.
const CLI::App* Reached(const CLI::App& app) {
    const std::vector<CLI::App*> parsed = app.get_subcommands();
    return parsed.empty() ? &app : Reached(*parsed.front());
}

bool HasCommands(const CLI::App& app) {
    return !app.get_subcommands({}).empty();
}

std::string FullName(const CLI::App* app) {
    std::string name = app->get_name();
    for (const CLI::App* p = app->get_parent(); p != nullptr; p = p->get_parent()) {
        name = p->get_name() + ' ' + name;
    }
    return name;
}

// The command's words after the program's name ("dict find"); empty for the program itself.
std::string CommandWords(const CLI::App& app) {
    const std::string full = FullName(&app);
    const std::size_t blank = full.find(' ');
    return blank == std::string::npos ? std::string() : full.substr(blank + 1);
}

// What was wrong with the command line, in the words of this program where CLI11's would
// puzzle: an unknown option or command is named as such.
std::string Explain(const CLI::ParseError& e, const CLI::App& reached) {
    const std::vector<std::string> extra = reached.remaining();
    const bool extras = dynamic_cast<const CLI::ExtrasError*>(&e) != nullptr;
    const bool noCommand = dynamic_cast<const CLI::RequiredError*>(&e) != nullptr &&
                           HasCommands(reached) && reached.get_subcommands().empty();
    if ((extras || noCommand) && !extra.empty()) {
        const std::string& word = extra.front();
        if (word.size() > 1 && word.front() == '-') {
            return "unknown option " + word;
        }
        if (HasCommands(reached)) {
            const std::string group = CommandWords(reached);
            return "unknown command " + (group.empty() ? word : group + ' ' + word);
        }
        return "unexpected argument " + word;
    }
    if (noCommand) {
        const std::string group = CommandWords(reached);
        return group.empty() ? "a command is needed" : group + " needs a command";
    }
    return e.what();
}

// The folder the command works on: the one --install names, else $TAVIMO_FOLDER, else the
// current folder when it is an installation (it has progdata), else ~/Tavimo, the folder the
// launcher starts the program in. Absolute and without a trailing separator ("." and "DIR/"
// name the folder itself), as the record stores it.
std::filesystem::path InstallationFolder(const std::string& given) {
    std::error_code ec;
    std::filesystem::path folder;
    const char* env = std::getenv("TAVIMO_FOLDER");
    const char* home = std::getenv("HOME");
    const std::filesystem::path current = std::filesystem::current_path(ec);
    if (!given.empty()) {
        folder = std::filesystem::absolute(given, ec);
    } else if (env != nullptr && *env != '\0') {
        folder = std::filesystem::absolute(env, ec);
    } else if (!current.empty() &&
               std::filesystem::is_directory(
                   tavimo::DocumentedPath(current,
                                          {tavimo::LoadString(tavimo::ids::kProgdataFolder)}),
                   ec)) {
        folder = current;
    } else if (home != nullptr && *home != '\0') {
        folder = std::filesystem::path(home) / "Tavimo";
    } else {
        folder = current;
    }
    folder = folder.lexically_normal();
    if (!folder.has_filename() && folder.has_relative_path()) {
        folder = folder.parent_path();
    }
    return folder;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace tavimo;

    CLI::App root(
        "Works on a Tavimo installation without a window: for scripts, checks and "
        "batch work. Exit code 0: done; 1: not all of it could be done (the message "
        "on standard error); 2: a mistake on the command line, nothing done.",
        "tavimo-admin");
    const auto formatter = std::make_shared<AdminFormatter>();
    root.formatter(formatter);
    root.set_version_flag("--version", "tavimo-admin " TAVIMO_VERSION,
                          "print the version and exit");
    root.require_subcommand(1);
    root.footer(
        "The installation folder is the one --install names, else the one in the environment "
        "variable TAVIMO_FOLDER, else the current folder when it holds a Tavimo installation, "
        "else ~/Tavimo, the folder the tavimo launcher starts the program in.");
    std::string installText;
    root.add_option("--install", installText,
                    "the installation folder (default: $TAVIMO_FOLDER, else the current folder "
                    "when it is an installation, else ~/Tavimo)")
        ->type_name("DIR")
        ->check(NotEmpty("a folder"));
    std::optional<std::uint32_t> seed;
    root.add_option("--seed", seed, "the seed of the random draws, 0 to 4294967295")
        ->type_name("S")
        ->check(NumberIn(0, 4294967295LL));

    std::map<const CLI::App*, Entry> entries;
    for (const Command& c : Commands()) {
        CLI::App* sub = SubcommandFor(root, c);
        Entry& entry = entries[sub];
        entry.command = &c;
        entry.run = c.declare(*sub);
        if (c.access == Access::ChangesOrDryRun) {
            sub->add_flag("--dry-run", entry.dryRun,
                          "work on a scratch copy of the installation's files and change "
                          "nothing in the installation");
        }
    }
    FinishGroups(root, entries);

    try {
        root.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        if (e.get_exit_code() == static_cast<int>(CLI::ExitCodes::Success)) {
            return root.exit(e);  // --help or --version, printed on standard output
        }
        const CLI::App* reached = Reached(root);
        std::cerr << "tavimo-admin: " << Explain(e, *reached) << '\n'
                  << formatter->make_usage(reached, FullName(reached)) << "Run \""
                  << FullName(reached) << " --help\" for more.\n";
        return kExitUsage;
    }

    const CLI::App* chosen = Reached(root);
    const auto found = entries.find(chosen);
    if (found == entries.end()) {
        return kExitUsage;  // not reached: every group requires one of its commands
    }
    const Entry& entry = found->second;
    const std::filesystem::path install = InstallationFolder(installText);

    admin::Context ctx{install, seed, std::cin, std::cout, std::cerr, {}};
    ctx.state.setCurrentDirectory(install);
    ctx.state.setProgramFolder(install);
    ctx.state.setProgramFileFolder(ProgramFolder());
    // Nothing below the installation is reached through a link.
    AddInstallationFolder(install);
    // Every command works below the folder the record stores; one it cannot store exactly
    // would send the writes elsewhere.
    if (!FolderFitsRecord(install)) {
        return ctx.Fail(FolderNotStorableText(install));
    }
    FileInstanceLock lock;
    const bool changes = entry.command->access == Access::Changes ||
                         (entry.command->access == Access::ChangesOrDryRun && !entry.dryRun);
    if (changes) {
        // Where the file system keeps no locks for other machines, nothing may change: another
        // machine's copy could be writing at the same moment without either knowing.
        if (const auto facts = ProbeFileSystem(install)) {
            if (const FileSystemVerdict verdict = ClassifyFileSystem(*facts); !verdict.keepsLocks) {
                return ctx.Fail(FileSystemRefusalText(install, verdict));
            }
        }
    }
    if (entry.command->access == Access::Changes ||
        entry.command->access == Access::ChangesOrDryRun) {
        // Fails closed: whatever keeps the lock from being taken keeps the command from writing.
        const LockResult locked = lock.Acquire(install);
        if (locked != LockResult::Acquired) {
            return ctx.Fail(LockRefusalText(locked, install, lock.Holder()));
        }
        // What the command writes into the settings file keeps the content of the one beside
        // the program that it has read so far.
        if (!entry.dryRun) {
            AdoptSettingsFile(ctx.state);
        }
    }
    std::string error;
    const std::optional<admin::ScratchCopy> scratch =
        entry.dryRun ? admin::ScratchCopy::Make(install, error) : std::nullopt;
    if (entry.dryRun) {
        if (!scratch) {
            return ctx.Fail("tavimo-admin: no dry run: " + error);
        }
        ctx.install = scratch->folder();
        AddInstallationFolder(ctx.install);
    }
    int code = entry.run(ctx);
    // A linked folder that stopped a read or a write is named, and the command did not do
    // all it was asked.
    for (const std::filesystem::path& link : TakeRefusedFolderLinks()) {
        code = ctx.Fail(FolderLinkText(link));
    }
    if (scratch) {
        ctx.out << "dry run: nothing in " << install.string()
                << " was changed; the command worked on a copy of its files in "
                << scratch->folder().string() << ", now removed\n";
    }
    return code;
}
