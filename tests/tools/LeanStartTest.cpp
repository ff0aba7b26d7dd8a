// What the programs load when they start: a command that only reads files, and the program up
// to its idle main window, load none of the sound, printing, download, answer log or chart
// libraries, nor image format plugins for pictures the window does not show (the dynamic
// loader's own account, LD_DEBUG=files). The time it takes is measured in
// bench/StartupBench.cpp.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>

#include "settings/StartupInfoFile.h"
#include "support/DictionaryInstallation.h"
#include "support/RunProgram.h"
#include "support/TempFolder.h"

namespace tavimo {
namespace {

const char* const kLoadedOnlyWhenNeeded[] = {
    "libQt6Multimedia", "libQt6PrintSupport", "libcups",  "libcurl",   "libsndfile",
    "libespeak-ng",     "libQt6Charts",       "libpulse", "libsqlite3"};

// `run` with the environment variables set for it only.
template <class Run>
test::ProgramResult With(std::initializer_list<std::pair<const char*, std::string>> env, Run run) {
    for (const auto& [name, value] : env) {
        setenv(name, value.c_str(), 1);
    }
    const test::ProgramResult result = run();
    for (const auto& [name, value] : env) {
        unsetenv(name);
    }
    return result;
}

std::vector<std::string> LoadedOfThose(const std::string& loaderLog) {
    std::vector<std::string> found;
    for (const char* library : kLoadedOnlyWhenNeeded) {
        if (loaderLog.find(std::string("file=") + library) != std::string::npos) {
            found.push_back(library);
        }
    }
    return found;
}

struct LeanStart : test::DictionaryInstallation {
    LeanStart() {
        Add("APPLE");
        EXPECT_TRUE(SaveStartupInfo(state));
    }
};

TEST(LeanStart, ACommandThatReadsTheRecordLoadsNoneOfTheModulesLibraries) {
    LeanStart inst;
    const test::ProgramResult r = With({{"LD_DEBUG", "files"}}, [&] {
        return test::RunAdmin(inst.folder.path(), {"record", "show"});
    });
    ASSERT_EQ(r.exitCode, 0);
    ASSERT_NE(r.err.find("file=libstdc++"), std::string::npos) << "no loader account";
    EXPECT_EQ(LoadedOfThose(r.err), std::vector<std::string>{});
    EXPECT_EQ(r.err.find("file=libQt6"), std::string::npos);
}

#ifdef TAVIMO_PROGRAM_PATH
TEST(LeanStart, TheProgramsStartToItsIdleWindowLoadsNoneOfTheModulesLibraries) {
    LeanStart inst;
    test::TempFolder home;
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(inst.folder.path());
    const test::ProgramResult r = With({{"LD_DEBUG", "files"},
                                        {"QT_QPA_PLATFORM", "offscreen"},
                                        {"TAVIMO_QUIT_WHEN_IDLE", "1"},
                                        {"HOME", home.path().string()},
                                        {"XDG_CONFIG_HOME", (home.path() / ".config").string()}},
                                       [] { return test::RunProgram(TAVIMO_PROGRAM_PATH, {}); });
    std::filesystem::current_path(before);
    ASSERT_EQ(r.exitCode, 0) << r.err.substr(r.err.size() > 2000 ? r.err.size() - 2000 : 0);
    ASSERT_EQ(r.out.rfind("idle ", 0), 0u) << r.out;
    EXPECT_NE(r.err.find("file=libQt6Widgets"), std::string::npos) << "no loader account";
    EXPECT_EQ(LoadedOfThose(r.err), std::vector<std::string>{});
}
#endif

}  // namespace
}  // namespace tavimo
