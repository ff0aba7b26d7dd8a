// tavimo-admin: the command-line front end over core, for scripting, checks and batch work.
#include <charconv>
#include <iostream>
#include <string>
#include <vector>

#include "AdminCommand.h"
#include "FileInstanceLock.h"
#include "app/FileSafety.h"
#include "strings/AppStrings.h"
#include "text/FixedText.h"

namespace {

void PrintUsage(std::ostream& out) {
    out << "usage: tavimo-admin [--install DIR] [--seed S] COMMAND [ARGS...]\n"
           "DIR is the installation folder (default: the current directory).\n\ncommands:\n";
    for (const auto& c : tavimo::admin::Commands()) {
        out << "  " << c.usage << '\n';
    }
}

}  // namespace

int main(int argc, char** argv) {
    using namespace tavimo;
    std::vector<std::string> args(argv + 1, argv + argc);
    std::filesystem::path install = std::filesystem::current_path();
    std::optional<std::uint32_t> seed;

    while (!args.empty() && args[0].starts_with("--")) {
        if (args[0] == "--help" || args[0] == "-h") {
            PrintUsage(std::cout);
            return 0;
        }
        if (args.size() < 2) {
            PrintUsage(std::cerr);
            return 1;
        }
        if (args[0] == "--install") {
            install = std::filesystem::absolute(args[1]).lexically_normal();
        } else if (args[0] == "--seed") {
            // A number 0 to 4294967295, nothing else (no sign, no trailing text).
            std::uint32_t value = 0;
            const char* first = args[1].data();
            const char* last = first + args[1].size();
            const auto [end, error] = std::from_chars(first, last, value);
            if (args[1].empty() || error != std::errc() || end != last) {
                std::cerr << "tavimo-admin: --seed needs a number from 0 to 4294967295\n";
                return 1;
            }
            seed = value;
        } else {
            PrintUsage(std::cerr);
            return 1;
        }
        args.erase(args.begin(), args.begin() + 2);
    }
    if (args.empty()) {
        PrintUsage(std::cerr);
        return 1;
    }

    const admin::Command* found = nullptr;
    std::size_t used = 0;
    for (const auto& c : admin::Commands()) {
        if (c.group.empty() && args[0] == c.name) {
            found = &c;
            used = 1;
        } else if (!c.group.empty() && args.size() >= 2 && args[0] == c.group &&
                   args[1] == c.name) {
            found = &c;
            used = 2;
        }
        if (found != nullptr) {
            break;
        }
    }
    if (found == nullptr) {
        std::cerr << "tavimo-admin: unknown command\n";
        PrintUsage(std::cerr);
        return 1;
    }

    admin::Context ctx{install,   {args.begin() + static_cast<std::ptrdiff_t>(used), args.end()},
                       seed,      std::cin,
                       std::cout, std::cerr,
                       {}};
    // Every command works below the folder the record stores; one it cannot store exactly
    // would send the writes elsewhere.
    if (!FolderFitsRecord(install)) {
        return ctx.Fail(FolderNotStorableText(install));
    }
    FileInstanceLock lock;
    if (found->changesFiles) {
        // Fails closed: whatever keeps the lock from being taken keeps the command from writing.
        const LockResult locked = lock.Acquire(install);
        if (locked != LockResult::Acquired) {
            return ctx.Fail(LockRefusalText(locked, install));
        }
    }
    return found->run(ctx);
}
