#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>

#include "support/RunProgram.h"
#include "support/TempFolder.h"

namespace tavimo {
namespace {

namespace fs = std::filesystem;
using test::RunAdmin;

// The default installation, with its sample package "Number words", made once for the suite.
class AdminImport : public ::testing::Test {
  protected:
    // Runs once before the first test of the suite. The folder lives until TearDownTestSuite
    // deletes it, and the tests must treat it as read-only because all of them copy from it.
    static void SetUpTestSuite() {
        s_folder = new test::TempFolder();
        const auto made = RunAdmin(s_folder->path(), {"make-installation"});
        ASSERT_EQ(made.exitCode, 0) << made.err;
        ASSERT_EQ(RunAdmin(s_folder->path(), {"record", "init"}).exitCode, 0);
    }
    static void TearDownTestSuite() {
        delete s_folder;
        s_folder = nullptr;
    }
    // A copy of the installation for one test.
    void SetUp() override {
        // The target folder already exists, so the contents are copied into it, not the folder as
        // a whole. Without the recursive option the files in subfolders would be left out.
        fs::copy(s_folder->path(), m_copy.path(), fs::copy_options::recursive);
    }
    const fs::path& install() const { return m_copy.path(); }
    std::string Find(const std::string& word) {
        return RunAdmin(install(), {"dict", "find", word}).out;
    }
    std::string CategoryName(int slot) {
        const auto shown = RunAdmin(install(), {"record", "show"}).out;
        const std::string key = "categoryName[" + std::to_string(slot) + "] = ";
        const auto at = shown.find(key);
        return at == std::string::npos
                   ? ""
                   : shown.substr(at + key.size(), shown.find('\n', at) - at - key.size());
    }

    static test::TempFolder* s_folder;
    test::TempFolder m_copy;
};
test::TempFolder* AdminImport::s_folder = nullptr;

TEST_F(AdminImport, ListShowsPackagesWithTheirCategoryNames) {
    // A package folder without its config file is still listed, with the reason in place of its
    // category name, and the command succeeds.
    fs::create_directories(install() / "importdr" / "Broken");
    const auto r = RunAdmin(install(), {"import", "list"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out,
              "Broken\t(Unable to open the associated additional dictionary config file.)\n"
              "Number words\tNumber words\n");
}

TEST_F(AdminImport, IntoAFreeSlotNamesItAndASecondRunFindsEveryWord) {
    // The slot has to be free at the start, or the new name expected below could have been there
    // already.
    ASSERT_EQ(CategoryName(13), "Free");
    auto r = RunAdmin(install(), {"--seed", "5", "import", "Number words", "--destination", "13"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    // The default dictionary holds the number words already: they are moved into the slot.
    EXPECT_EQ(r.out,
              "Successful   = 0   Already Exists  =  30 \n Unsuccessful  =  0\n"
              "Category 13: Number words\n");
    EXPECT_EQ(CategoryName(13), "Number words");
    const std::string one = Find("ONE");
    // 23 is the length of the expected text with its last space, so the sound number that follows
    // is left out of the comparison.
    EXPECT_EQ(one.substr(0, 23), "ONE FoundInCategory 13 ");
    EXPECT_NE(one.find(" 1 1 1 1"), std::string::npos);  // a sound number, soundOn 1
    // is_empty throws when the folder does not exist, so this needs both the folder and something
    // in it.
    EXPECT_FALSE(fs::is_empty(install() / "waveform" / "Owavefrm"));

    r = RunAdmin(install(), {"import", "Number words", "--destination", "13", "--move", "no",
                             "--overwrite", "no"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "Successful   = 0   Already Exists  =  30 \n Unsuccessful  =  0\n");
}

TEST_F(AdminImport, NewWordsAreCountedSuccessful) {
    ASSERT_EQ(RunAdmin(install(), {"dict", "remove", "FIFTEEN"}).exitCode, 0);
    const auto r =
        RunAdmin(install(), {"import", "Number words", "--destination", "0", "--move", "no"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "Successful   = 1   Already Exists  =  29 \n Unsuccessful  =  0\n");
    EXPECT_EQ(Find("FIFTEEN").substr(0, 13), "FIFTEEN Ok 0 ");
    EXPECT_EQ(CategoryName(0), "Main Dictionary");
}

// A recording that cannot be copied (the letter folder is a link, which is never written
// through) fails the import with its reason: the dictionary and the slot's name stay as they were.
TEST_F(AdminImport, AFailedCopyChangesNothingAndExitsOne) {
    test::TempFolder elsewhere;
    const fs::path letters = install() / "waveform" / "Owavefrm";
    fs::copy(letters, elsewhere.path() / "Owavefrm", fs::copy_options::recursive);
    fs::remove_all(letters);
    fs::create_directory_symlink(elsewhere.path() / "Owavefrm", letters);
    const auto files = [&] {
        return std::distance(fs::directory_iterator(elsewhere.path() / "Owavefrm"),
                             fs::directory_iterator{});
    };
    const auto before = files();
    const std::string one = Find("ONE");
    const auto r = RunAdmin(install(), {"import", "Number words", "--destination", "13"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("tavimo-admin: import failed: Could not copy the recording Owavefrm/"),
              std::string::npos)
        << r.err;
    EXPECT_NE(r.err.find("The import changed nothing."), std::string::npos) << r.err;
    EXPECT_EQ(Find("ONE"), one);
    EXPECT_EQ(CategoryName(13), "Free");
    EXPECT_EQ(files(), before);  // nothing was written through the link
}

// An overwriting import killed after its commit, in an installation whose record was never
// written (a new installation before its first start): the next command puts the staged
// recording in place before it reads anything.
TEST_F(AdminImport, TheNextCommandFinishesAnOverwriteCutShortWithoutARecord) {
    ASSERT_EQ(RunAdmin(install(), {"import", "Number words", "--destination", "13"}).exitCode, 0);
    fs::remove(install() / "progdata" / "tvminf32.cfg");
    std::istringstream fields(Find("ONE"));
    std::string word, result, category, language;
    unsigned sound = 0;
    fields >> word >> result >> category >> language >> sound;
    ASSERT_NE(sound, 0u);
    char name[16];
    std::snprintf(name, sizeof name, "ONEX%04u.wav", sound);
    const fs::path recording = install() / "waveform" / "Owavefrm" / name;
    ASSERT_TRUE(fs::exists(recording));
    fs::path staged = recording;
    staged += ".imp~00000000000000ab";
    test::WriteText(staged, "the package's ONE");
    test::WriteText(install() / "progdata" / "import.pending",
                    "tavimo import\nbefore 9 0000000000000000\ntoken 00000000000000ab\n"
                    "state staged\nOwavefrm/" +
                        std::string(name) + "\nend\n");
    EXPECT_EQ(Find("ONE").substr(0, 4), "ONE ");
    EXPECT_EQ(test::ReadText(recording), "the package's ONE");
    EXPECT_FALSE(fs::exists(staged));
    EXPECT_FALSE(fs::exists(install() / "progdata" / "import.pending"));
}

TEST_F(AdminImport, RefusesBadArguments) {
    // A mistake on the command line is 2, a package that is not there 1.
    const std::vector<std::pair<std::vector<std::string>, int>> bad = {
        {{"import", "Number words"}, 2},
        {{"import", "Number words", "--destination", "64"}, 2},
        {{"import", "Number words", "--destination", "3", "--move", "maybe"}, 2},
        {{"import", "Nothing here", "--destination", "3"}, 1},
        {{"import", "../importdr/Number words", "--destination", "3"}, 1},
    };
    // The last case is a path that would lead back to the real package, yet it is refused like an
    // unknown name: a package is named by its folder, not by a path.
    for (const auto& [args, code] : bad) {
        const auto r = RunAdmin(install(), args);
        EXPECT_EQ(r.exitCode, code) << args.back();
        EXPECT_FALSE(r.err.empty()) << args.back();
    }
}

}  // namespace
}  // namespace tavimo
