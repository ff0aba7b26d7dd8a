// tavimo-admin without its modules beside it: the commands that need sound, printing, the
// download or the answer log say which module is missing and fail; every other command runs as
// before (a bee without its log), since the program itself links none of them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "ModuleLoader.h"
#include "settings/StartupInfoFile.h"
#include "support/DictionaryInstallation.h"
#include "support/RunProgram.h"
#include "support/TempFolder.h"

namespace tavimo {
namespace {

// A copy of tavimo-admin alone in a folder, with TAVIMO_MODULE_DIR naming an empty one, for
// the length of a test.
class LonelyAdmin : public ::testing::Test {
  protected:
    void SetUp() override {
        std::filesystem::create_directories(m_programs.path() / "empty");
        std::filesystem::copy_file(TAVIMO_ADMIN_PATH, m_programs.path() / "tavimo-admin");
        if (const char* dir = std::getenv("TAVIMO_MODULE_DIR")) {
            m_moduleDir = dir;
        }
        setenv("TAVIMO_MODULE_DIR", (m_programs.path() / "empty").c_str(), 1);
        m_inst.Add("APPLE");
        ASSERT_TRUE(SaveStartupInfo(m_inst.state));
    }
    void TearDown() override {
        if (m_moduleDir) {
            setenv("TAVIMO_MODULE_DIR", m_moduleDir->c_str(), 1);
        } else {
            unsetenv("TAVIMO_MODULE_DIR");
        }
    }

    test::ProgramResult Run(std::vector<std::string> args) {
        args.insert(args.begin(), {"--install", m_inst.folder.path().string()});
        return test::RunProgram(m_programs.path() / "tavimo-admin", args);
    }

    test::TempFolder m_programs;
    test::DictionaryInstallation m_inst;
    std::optional<std::string> m_moduleDir;
};

struct Needing {
    const char* name;
    std::vector<std::string> args;
    const char* message;
};

TEST_F(LonelyAdmin, CommandsThatNeedAModuleSayWhichIsMissing) {
    const std::filesystem::path text = m_programs.path() / "list.txt";
    std::ofstream(text) << "APPLE\n";
    const std::string pdf = (m_programs.path() / "out.pdf").string();
    const std::string wav = (m_programs.path() / "out.wav").string();
    const std::string sound =
        "Sound is not available: the program file tavimo-sound.so could not be loaded.";
    const Needing cases[] = {
        {"SoundDevices", {"sound", "devices"}, sound.c_str()},
        {"SpeechToFile", {"sound", "say", "apple", "--wav", wav}, sound.c_str()},
        {"BeeInRealTime", {"bee", "--user", "0"}, sound.c_str()},
        {"PrintText",
         {"print", "text", text.string(), "--pdf", pdf},
         "Printing is not available: the program file tavimo-print.so could not be loaded."},
        {"Download",
         {"download"},
         "Downloading is not available: the program file tavimo-ftp.so could not be loaded."},
        {"TroubleWords",
         {"insight", "trouble", "--user", "0"},
         "The answer log is not available: the program file tavimo-answers.so could not be "
         "loaded."},
    };
    for (const Needing& c : cases) {
        const test::ProgramResult r = Run(c.args);
        EXPECT_EQ(r.exitCode, 1) << c.name;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << c.name << ": " << r.err;
        // The reason names the place the module was looked for.
        EXPECT_NE(r.err.find((m_programs.path() / "").string()), std::string::npos) << c.name;
    }
    EXPECT_FALSE(std::filesystem::exists(pdf));
    EXPECT_FALSE(std::filesystem::exists(wav));
}

TEST_F(LonelyAdmin, CommandsThatNeedNoModuleRun) {
    EXPECT_EQ(Run({"record", "show"}).exitCode, 0);
    const test::ProgramResult find = Run({"dict", "find", "APPLE"});
    EXPECT_EQ(find.exitCode, 0) << find.err;
    EXPECT_EQ(find.out.rfind("APPLE Ok", 0), 0u) << find.out;
    const test::ProgramResult bee = Run({"bee", "--simulate", "--user", "0"});
    EXPECT_EQ(bee.err.find("not available"), std::string::npos) << bee.err;
    // Without the voice the patterns follow spelling alone: the U of GUESS is not called silent.
    const test::ProgramResult diff = Run({"insight", "diff", "GUESS", "GESS"});
    EXPECT_EQ(diff.exitCode, 0) << diff.err;
    EXPECT_EQ(diff.err, "");
    EXPECT_EQ(diff.out,
              "right:  GUESS\nanswer: G-ESS\nmarks:   -\nletters to change: 1\n"
              "Near miss: one letter missing\n");
}

// A use that works on without a module (the voice of the error patterns) loads it quietly: the
// one notice that the module is missing is left to the first call that tells the user.
TEST(ModuleLoader, AQuietFailureLeavesTheNoticeToTheFirstCallThatTells) {
    const ModuleName missing{"tavimo-missing-in-test.so", "tavimo_new_nothing", ids::kModuleSound};
    const LoadedModule quiet = LoadModule(missing, true);
    EXPECT_EQ(quiet.entry, nullptr);
    EXPECT_FALSE(quiet.firstFailure);
    EXPECT_NE(quiet.message.find("tavimo-missing-in-test.so"), std::string::npos) << quiet.message;
    EXPECT_TRUE(LoadModule(missing).firstFailure);
    EXPECT_FALSE(LoadModule(missing).firstFailure);
    EXPECT_FALSE(LoadModule(missing, true).firstFailure);
}

}  // namespace
}  // namespace tavimo
