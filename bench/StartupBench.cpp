// How soon the programs start, each a process of its own, timed side by side with a reference
// in the same run, as a user starts them:
// - `tavimo-admin record show` against `sqlite3 :memory: 'select 1'`, launch to exit
//   (target: at most 2 times);
// - the program `tavimo`, from its launch to its main window shown, painted and idle, with the
//   dictionary's integrity check, against a bare Qt Widgets window of the same size (a program
//   linked with Qt Widgets only) plus one plain read of the dictionary file, on the default
//   installation and on one grown with `tavimo-admin dict add -` fed american-english-huge
//   (targets: at most 1.3 times as long, peak resident memory at most 1.2 times); shown beside
//   them, the same bare window with a menu bar, a toolbar, a status bar and a label against the
//   bare one: what drawing the least text costs.
// Each figure is the median of the run-by-run ratios (the two sides run in turn), printed beside
// its target with the libraries each process loads. Exits non-zero when a target is missed.
// Usage: tavimo_startup_bench [RUNS]   (the default installation's folders go under /tmp)
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "dictionary/DictionaryCheck.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

bool g_missed = false;

struct Child {
    double ms = 0;       // to the "idle" line, or to the exit
    double peakMiB = 0;  // the largest resident set
    std::string out;     // standard output
    std::string err;     // standard error
    int status = -1;
};

struct Command {
    std::vector<std::string> args;
    fs::path folder;               // the working folder
    std::vector<std::string> env;  // NAME=VALUE added to this process's environment
    bool untilIdle = false;        // timed to the "idle" line rather than to the exit
};

double Since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

// Runs `c` with its output and errors in pipes and its input from the file `input` (nothing
// when empty), timing it from just before the launch.
Child Run(const Command& c, const fs::path& input = {}) {
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) {
        env.emplace_back(*e);
    }
    for (const std::string& add : c.env) {
        const std::string name = add.substr(0, add.find('=') + 1);
        std::erase_if(env, [&](const std::string& e) { return e.starts_with(name); });
        env.push_back(add);
    }
    std::vector<char*> argv;
    for (const std::string& a : c.args) {
        argv.push_back(const_cast<char*>(a.c_str()));
    }
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (const std::string& e : env) {
        envp.push_back(const_cast<char*>(e.c_str()));
    }
    envp.push_back(nullptr);

    int out[2];
    int err[2];
    if (pipe(out) != 0 || pipe(err) != 0) {
        std::perror("pipe");
        std::exit(1);
    }
    const std::string inputPath = input.empty() ? std::string("/dev/null") : input.string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, inputPath.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_adddup2(&actions, err[1], 2);
    for (int fd : {out[0], out[1], err[0], err[1]}) {
        posix_spawn_file_actions_addclose(&actions, fd);
    }
    posix_spawn_file_actions_addchdir_np(&actions, c.folder.c_str());

    Child child;
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    close(err[1]);
    if (spawned != 0) {
        std::fprintf(stderr, "cannot start %s\n", argv[0]);
        std::exit(1);
    }
    char buffer[65536];
    bool idle = false;
    pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
    while (fds[0].fd >= 0 || fds[1].fd >= 0) {
        if (poll(fds, 2, -1) < 0) {
            break;
        }
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || fds[i].revents == 0) {
                continue;
            }
            const ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
            if (n <= 0) {
                fds[i].fd = -1;
                continue;
            }
            (i == 0 ? child.out : child.err).append(buffer, static_cast<std::size_t>(n));
            if (i == 0 && c.untilIdle && !idle && child.out.find("idle") != std::string::npos) {
                idle = true;
                child.ms = Since(start);
            }
        }
    }
    close(out[0]);
    close(err[0]);
    struct rusage usage {};
    wait4(pid, &child.status, 0, &usage);
    if (!c.untilIdle) {
        child.ms = Since(start);
    }
    child.peakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;
    if (!WIFEXITED(child.status) || (c.untilIdle && !idle)) {
        std::printf("a timed run failed: %s\n%s", c.args.front().c_str(), child.err.c_str());
        g_missed = true;
    }
    return child;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

void Report(const std::string& what, double figure, double target) {
    const bool ok = figure <= target;
    g_missed = g_missed || !ok;
    std::printf("  %-66s %6.2f x   target <= %.2f x   %s\n", what.c_str(), figure, target,
                ok ? "ok" : "MISSED");
}

// The shared objects a run loads (the dynamic loader's own account, LD_DEBUG=files).
std::size_t LibrariesLoaded(Command c) {
    c.env.push_back("LD_DEBUG=files");
    const Child child = Run(c);
    std::set<std::string> files;
    std::size_t at = 0;
    while ((at = child.err.find("file=", at)) != std::string::npos) {
        const std::size_t end = child.err.find_first_of(" \t\n[", at);
        const std::size_t lineEnd = child.err.find('\n', at);
        if (child.err.substr(at, lineEnd - at).find("generating link map") != std::string::npos) {
            files.insert(child.err.substr(at + 5, end - at - 5));
        }
        at = end;
    }
    return files.size();
}

struct Pair {
    double ratio = 0;  // median of the run-by-run time ratios
    double a = 0;      // median milliseconds
    double b = 0;
    double memoryRatio = 0;
    double aMiB = 0;
    double bMiB = 0;
};

// `runs` runs of each after one of each unmeasured, in turn: a, b, a, b, ...
Pair Compare(const Command& a, const Command& b, int runs) {
    Run(a);
    Run(b);
    std::vector<double> ratios, as, bs, memory, aMiB, bMiB;
    for (int i = 0; i < runs; ++i) {
        const Child x = Run(a);
        const Child y = Run(b);
        ratios.push_back(x.ms / y.ms);
        as.push_back(x.ms);
        bs.push_back(y.ms);
        memory.push_back(x.peakMiB / y.peakMiB);
        aMiB.push_back(x.peakMiB);
        bMiB.push_back(y.peakMiB);
    }
    return {Median(ratios), Median(as), Median(bs), Median(memory), Median(aMiB), Median(bMiB)};
}

// The integrity check alone on the file, in this process: the best of a few runs.
double CheckMs(const fs::path& dictionary) {
    std::ifstream file(dictionary, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), {});
    double best = 1e9;
    for (int i = 0; i < 5; ++i) {
        const auto start = std::chrono::steady_clock::now();
        const bool sound = tavimo::CheckDictionary(bytes, 1).Sound();
        best = std::min(best, Since(start));
        if (!sound) {
            std::printf("%s does not pass the check\n", dictionary.c_str());
            g_missed = true;
        }
    }
    return best;
}

void MeasureProgram(const fs::path& install, const fs::path& home, const std::string& name,
                    int runs) {
    const fs::path dictionary = install / "progdata" / "sonddict.dis";
    Command program{{TAVIMO_PROGRAM_PATH},
                    install,
                    {"HOME=" + home.string(), "XDG_CONFIG_HOME=" + (home / ".config").string(),
                     "TAVIMO_QUIT_WHEN_IDLE=1"},
                    true};
    // The bare window takes the size the main window comes up at.
    const Child first = Run(program);
    int width = 1024;
    int height = 700;
    std::sscanf(first.out.c_str() + std::min(first.out.find("idle"), first.out.size()),
                "idle %dx%d", &width, &height);
    Command bare{{TAVIMO_BARE_WINDOW_PATH, dictionary.string(), std::to_string(width),
                  std::to_string(height)},
                 install,
                 program.env,
                 true};
    const Pair p = Compare(program, bare, runs);
    std::printf(
        "%s (%ju bytes, window %dx%d): start-up %.1f ms, bare window + read %.1f ms; peak memory "
        "%.1f MiB, %.1f MiB; the check alone %.2f ms; libraries loaded %zu, %zu\n",
        name.c_str(), static_cast<std::uintmax_t>(fs::file_size(dictionary)), width, height, p.a,
        p.b, p.aMiB, p.bMiB, CheckMs(dictionary), LibrariesLoaded(program), LibrariesLoaded(bare));
    Report("start-up to the idle main window / bare window + read, " + name, p.ratio, 1.3);
    Report("peak resident memory / bare window + read, " + name, p.memoryRatio, 1.2);
    // Shown beside them: what drawing any text at all adds to the reference.
    Command text = bare;
    text.args.push_back("--text");
    const Pair t = Compare(text, bare, runs);
    std::printf(
        "  %-66s %6.2f x   (%.1f against %.1f MiB; start-up %.2f x)\n",
        ("the bare window with a menu bar, a toolbar, a status bar and a label, " + name).c_str(),
        t.memoryRatio, t.aMiB, t.bMiB, t.ratio);
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 11;
    if (std::getenv("QT_QPA_PLATFORM") == nullptr && std::getenv("DISPLAY") == nullptr &&
        std::getenv("WAYLAND_DISPLAY") == nullptr) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    std::printf("platform: %s; %d runs of each side, medians\n",
                std::getenv("QT_QPA_PLATFORM") != nullptr ? std::getenv("QT_QPA_PLATFORM")
                                                          : "the display's",
                runs);
    const fs::path root =
        fs::temp_directory_path() / ("tavimo-startbench-" + std::to_string(getpid()));
    const fs::path install = root / "install";
    const fs::path home = root / "home";
    fs::create_directories(home);
    const std::string admin = TAVIMO_ADMIN_PATH;
    // `someRefused`: exit 1 is taken too, as `dict add` gives it when some of the words were
    // already in the dictionary (the default installation holds many of the huge list's words).
    const auto adminRun = [&](const fs::path& folder, std::vector<std::string> args,
                              const fs::path& input = {}, bool someRefused = false) {
        args.insert(args.begin(), {admin, "--install", folder.string()});
        const Child c = Run({args, root, {}, false}, input);
        const int worst = someRefused ? 1 : 0;
        if (!WIFEXITED(c.status) || WEXITSTATUS(c.status) > worst) {
            std::printf("tavimo-admin %s failed:\n%s", args[3].c_str(), c.err.c_str());
            std::exit(1);
        }
    };
    adminRun(install, {"make-installation"});
    adminRun(install, {"record", "init"});

    // Whole process: a command that only reads the record against SQLite's smallest start.
    {
        const Command show{
            {admin, "--install", install.string(), "record", "show"}, root, {}, false};
        const Command sqlite{{"/usr/bin/sqlite3", ":memory:", "select 1"}, root, {}, false};
        const Pair p = Compare(show, sqlite, std::max(runs, 21));
        std::printf(
            "tavimo-admin record show %.2f ms, sqlite3 :memory: 'select 1' %.2f ms; "
            "libraries loaded %zu, %zu\n",
            p.a, p.b, LibrariesLoaded(show), LibrariesLoaded(sqlite));
        Report("tavimo-admin record show / sqlite3 :memory: 'select 1'", p.ratio, 2.0);
    }

    MeasureProgram(install, home, "default installation", runs);

    const fs::path huge = root / "huge";
    fs::copy(install, huge, fs::copy_options::recursive);
    const fs::path words = "/usr/share/dict/american-english-huge";
    if (!fs::exists(words)) {
        std::printf("%s (package wamerican-huge) is missing\n", words.c_str());
        return 1;
    }
    // Whole process: `dict add -` of the huge list into the default installation against sqlite3
    // importing the same file into an indexed table (one transaction, its durable default), each
    // from the same start in every run: the timed command first copies the installation's
    // dictionary back, or removes the database. The words added are printed, as a user sees them.
    {
        const fs::path grow = root / "grow";
        fs::copy(install, grow, fs::copy_options::recursive);
        const fs::path dictionary = grow / "progdata" / "sonddict.dis";
        const fs::path pristine = root / "pristine.dis";
        fs::copy_file(dictionary, pristine);
        const fs::path database = root / "import.db";
        const Command add{
            {"/bin/sh", "-c",
             "cp \"$1\" \"$2\" && exec \"$3\" --install \"$4\" dict add - < \"$5\"", "sh",
             pristine.string(), dictionary.string(), admin, grow.string(), words.string()},
            root,
            {},
            false};
        const Command import{{"/bin/sh", "-c",
                              "rm -f \"$1\" && exec /usr/bin/sqlite3 \"$1\" 'CREATE TABLE "
                              "words(word TEXT NOT NULL); CREATE INDEX words_word ON words(word);' "
                              "\".import '$2' words\"",
                              "sh", database.string(), words.string()},
                             root,
                             {},
                             false};
        const Pair p = Compare(add, import, runs);
        std::printf(
            "tavimo-admin dict add - (%s) %.1f ms, sqlite3 .import into an indexed table "
            "%.1f ms\n",
            words.filename().c_str(), p.a, p.b);
        Report("tavimo-admin dict add - of the huge list / sqlite3 .import", p.ratio, 1.0);
    }

    adminRun(huge, {"dict", "add", "-"}, words, true);
    MeasureProgram(huge, home, "grown with american-english-huge", runs);

    std::error_code ec;
    fs::remove_all(root, ec);
    return g_missed ? 1 : 0;
}
