/*
 * Runs the admin program as a separate process and checks its command line through exit code,
 * standard output, standard error and the files left on disk. The cases cover the help texts, the
 * refusal of bad arguments, the stored form of the install folder and the choice of folder when
 * several could apply. Each test that needs an installation builds it in a temporary folder of its
 * own, so the tests share no files. Where the folder itself is in question, the record is read
 * back through "record show" rather than from its bytes.
 */
#include <gtest/gtest.h>

#include <array>

#include "support/DictionaryInstallation.h"
#include "support/RunProgram.h"
#include "support/TempFolder.h"

namespace tavimo {
namespace {

using test::RunAdmin;
using test::RunProgram;

bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST(AdminCommandLine, HelpListsEveryCommandAndEachCommandItsOptions) {
    auto r = RunProgram(TAVIMO_ADMIN_PATH, {"--help"});
    EXPECT_EQ(r.exitCode, 0);
    // The leading newline and two spaces tie a command name to the start of an indented line, so
    // the same word inside a description does not count.
    for (const char* part : {"--install DIR", "--seed S", "--version", "\n  bee ", "\n  dict find ",
                             "\n  import list ", "\n  import ", "\n  report last-text-attempts ",
                             "\n  make-installation "}) {
        EXPECT_TRUE(Has(r.out, part)) << part << '\n' << r.out;
    }

    r = RunProgram(TAVIMO_ADMIN_PATH, {"dict", "add", "--help"});
    EXPECT_EQ(r.exitCode, 0);
    // The line break and the nine spaces before WORD belong to the expected text, so this also
    // fixes where the usage line wraps.
    EXPECT_TRUE(Has(r.out,
                    "usage: tavimo-admin dict add [--category N] [--language N] "
                    "[--sound-on N]\n         WORD...\n"))
        << r.out;
    r = RunProgram(TAVIMO_ADMIN_PATH, {"bee", "--help"});
    for (const char* part : {"--simulated-time,--simulate", "--dry-run", "--user N REQUIRED",
                             "--answer yes|no", "!again"}) {
        EXPECT_TRUE(Has(r.out, part)) << part << '\n' << r.out;
    }
    r = RunProgram(TAVIMO_ADMIN_PATH, {"dict", "--help"});
    EXPECT_TRUE(Has(r.out, "\n  set-status ")) << r.out;

    r = RunProgram(TAVIMO_ADMIN_PATH, {"--version"});
    EXPECT_EQ(r.exitCode, 0);
    // TAVIMO_VERSION has to be a string literal, since it is joined to its neighbours at compile
    // time. The whole output is compared, so an extra line fails.
    EXPECT_EQ(r.out, "tavimo-admin " TAVIMO_VERSION "\n");
}

// Every mistake on the command line ends the program with exit code 2 and what was wrong,
// before any file is touched.
TEST(AdminCommandLine, MistakesAreRefusedWithExitTwoAndNothingChanges) {
    test::DictionaryInstallation inst;
    inst.Add("CAT");
    // Taken after Add, so CAT belongs to the expected state. No file is left out of the
    // comparison: a refused command that only created a lock file under progdata would already
    // fail the test.
    const auto before = test::TreeContents(inst.folder.path());
    // Each case pairs the arguments with the start of the expected message. The numbers sit just
    // outside their ranges: 64 where 63 is the last category, 10 where 9 is the last user, and
    // 4294967296, one more than 32 bits hold. "--install" counts as unknown after "dict find"
    // because it is accepted only ahead of the command.
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
        {{"dict", "find", "--usr", "3", "COLOUR"}, "unknown option --usr"},
        {{"dict", "find", "CAT", "--install", "x"}, "unknown option --install"},
        {{"--seed", "abc", "list", "make"}, "--seed: needs a number from 0 to 4294967295"},
        {{"--seed", "4294967296", "list", "make"}, "--seed: needs a number from 0 to"},
        {{"--seed", "-1", "list", "make"}, "--seed: needs a number from 0 to"},
        {{"dict", "add", "--category", "64", "DOG"}, "--category: needs a number from 0 to 63"},
        {{"dict", "add", "--category", "1x", "DOG"}, "--category: needs a number from 0 to 63"},
        {{"dict", "add", "--category"}, "--category"},
        {{"dict", "add"}, "WORD is required"},
        {{"list", "make", "--user", "10"}, "--user: needs a number from 0 to 9"},
        {{"dict", "list", "--table", "both"}, "--table: needs main|category"},
        {{"dict", "frob"}, "unknown command dict frob"},
        {{"frob"}, "unknown command frob"},
        {{"dict"}, "dict needs a command"},
        {{}, "a command is needed"},
        {{"bee", "--simulated-time"}, "--user is required"},
        {{"record", "show", "extra"}, "unexpected argument extra"},
    };
    for (const auto& [args, message] : cases) {
        // RunAdmin puts --install and the folder in front, so even the empty case passes a folder
        // and lacks only the command.
        const auto r = RunAdmin(inst.folder.path(), args);
        // back() on an empty vector is undefined, hence the separate label for the case without
        // arguments.
        const std::string shown = args.empty() ? "(none)" : args.back();
        EXPECT_EQ(r.exitCode, 2) << shown;
        EXPECT_TRUE(Has(r.err, "tavimo-admin: " + message)) << shown << '\n' << r.err;
        EXPECT_TRUE(Has(r.err, "usage: tavimo-admin")) << shown << '\n' << r.err;
        EXPECT_EQ(r.out, "") << shown;
    }
    EXPECT_EQ(test::TreeContents(inst.folder.path()), before);

    // The largest seed is a seed; "-" is a word list, not an option.
    EXPECT_EQ(
        RunAdmin(inst.folder.path(), {"--seed", "4294967295", "dict", "find", "-"}, "cat\n").out,
        "CAT Ok 0 3 0 0 1 1 1 1 1 1 1 1 1 1 1 1\n");
}

// "." and "DIR/" name the folder itself: the record stores it without a trailing separator,
// as it stores the folder named without one.
TEST(AdminCommandLine, InstallFolderIsStoredWithoutATrailingSeparator) {
    test::TempFolder dir;
    test::MakeInstallationFolders(dir.path(), true);
    const std::string folder = dir.path().string();
    // Reads one field of the record by its "name = value" line. The search for the line's end
    // starts at at + 1 to step over the newline that opens the key. In "x\nab = cd\n" the key is
    // found at 1 and is 6 long, the next newline is at 9, and 9 - 1 - 6 gives the 2 characters
    // "cd".
    const auto field = [&](const char* name) {
        const auto show = RunProgram(TAVIMO_ADMIN_PATH, {"--install", folder, "record", "show"});
        const std::string key = std::string("\n") + name + " = ";
        const auto at = show.out.find(key);
        return at == std::string::npos
                   ? std::string("(missing)")
                   : show.out.substr(at + key.size(),
                                     show.out.find('\n', at + 1) - at - key.size());
    };
    // "." and "./" mean the folder only when the program runs inside it, so those two cases set
    // the working folder; the absolute path needs none.
    for (const auto& [install, workingFolder] :
         {std::pair<std::string, std::string>{folder + "/", ""}, {".", folder}, {"./", folder}}) {
        // Without this the later rounds would find the record of the round before, and the fields
        // would not show what this spelling of the folder stores.
        std::filesystem::remove(dir / "progdata/tvminf32.cfg");
        const auto r = RunProgram(TAVIMO_ADMIN_PATH, {"--install", install, "record", "init"}, "",
                                  workingFolder);
        ASSERT_EQ(r.exitCode, 0) << install << r.err;
        EXPECT_EQ(r.out, "record created: " + folder + "/progdata/tvminf32.cfg\n") << install;
        EXPECT_EQ(field("installFolder"), folder) << install;
        EXPECT_EQ(field("dataFolder"), folder) << install;
        // Unlike the two fields above, waveFolder does keep its trailing separator.
        EXPECT_EQ(field("waveFolder"), folder + "/waveform/") << install;
    }
}

// The folder a command works on: --install DIR, else TAVIMO_FOLDER, else the current folder
// when it is an installation, else ~/Tavimo. A missing one is named in the message.
TEST(AdminCommandLine, FolderComesFromInstallThenTavimoFolderThenAnInstallationHereThenHome) {
    test::TempFolder dir;
    // Each candidate gets its own record, whose installFolder later tells which of them the
    // program chose.
    for (const char* name : {"named", "env", "here", "home/Tavimo"}) {
        test::MakeInstallationFolders(dir / name, true);
        ASSERT_EQ(RunAdmin(dir / name, {"record", "init"}).exitCode, 0) << name;
    }
    std::filesystem::create_directories(dir / "plain");
    // Points the home fallback into the temporary folder, so the real home of whoever runs the
    // test plays no part.
    const std::string home = "HOME=" + (dir / "home").string();
    const std::string env = "TAVIMO_FOLDER=" + (dir / "env").string();
    // {environment, working folder, --install, the folder worked on}
    const std::vector<std::array<std::string, 4>> cases = {
        {env, "here", (dir / "named").string(), "named"},
        {env, "here", "", "env"},
        {"TAVIMO_FOLDER=", "here", "", "here"},
        {"TAVIMO_FOLDER=", "plain", "", "home/Tavimo"},
        {"TAVIMO_FOLDER=" + (dir / "missing").string(), "here", "", "missing"},
    };
    for (const auto& [variable, working, install, expected] : cases) {
        // env sets the NAME=VALUE arguments for the program that follows them. An empty
        // TAVIMO_FOLDER also hides a value inherited from the caller, and the cases expect it to
        // count as not set.
        std::vector<std::string> args{home, variable, TAVIMO_ADMIN_PATH};
        if (!install.empty()) {
            args.insert(args.end(), {"--install", install});
        }
        args.insert(args.end(), {"record", "show"});
        const auto r = RunProgram("/usr/bin/env", args, "", dir / working);
        const std::string shown = variable + " in " + working + " --install " + install;
        // A folder named by TAVIMO_FOLDER but absent is an error: the program must not fall back
        // to "here", although that is a usable installation. The exit code is 1, as the command
        // line itself is well formed.
        if (expected == "missing") {
            EXPECT_EQ(r.exitCode, 1) << shown;
            EXPECT_TRUE(Has(r.err, "The Path was not found.")) << r.err;
            EXPECT_TRUE(Has(r.err, "the folder " + (dir / "missing").string() + " is not there"))
                << r.err;
            continue;
        }
        EXPECT_EQ(r.exitCode, 0) << shown << '\n' << r.err;
        EXPECT_TRUE(Has(r.out, "\ninstallFolder = " + (dir / expected).string() + "\n"))
            << shown << '\n'
            << r.out;
    }

    // A folder that is not an installation is named too.
    const auto r = RunAdmin(dir / "plain", {"record", "show"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(Has(r.err, (dir / "plain").string() + " holds no Tavimo installation")) << r.err;
}

}  // namespace
}  // namespace tavimo
