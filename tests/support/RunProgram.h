#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tavimo::test {

struct ProgramResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs `program` with `args` (no shell involved), feeding `input` to its standard input, and
// returns its exit code and what it wrote. It runs in `workingFolder` when one is given.
ProgramResult RunProgram(const std::filesystem::path& program, const std::vector<std::string>& args,
                         const std::string& input = {},
                         const std::filesystem::path& workingFolder = {});

#ifdef TAVIMO_ADMIN_PATH
// tavimo-admin --install DIR ARGS...
inline ProgramResult RunAdmin(const std::filesystem::path& install, std::vector<std::string> args,
                              const std::string& input = {}) {
    args.insert(args.begin(), {"--install", install.string()});
    return RunProgram(TAVIMO_ADMIN_PATH, args, input);
}

// Makes `install` an installation with progdata, a new empty dictionary and a record, each
// made by the tool itself; false when a step failed.
inline bool MakeAdminInstallation(const std::filesystem::path& install) {
    std::filesystem::create_directories(install / "progdata");
    return RunAdmin(install, {"dict", "create"}).exitCode == 0 &&
           RunAdmin(install, {"record", "init"}).exitCode == 0;
}
#endif

}  // namespace tavimo::test
