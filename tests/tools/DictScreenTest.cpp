#include <gtest/gtest.h>

#include "settings/StartupInfoFile.h"
#include "support/DictionaryInstallation.h"
#include "support/RunProgram.h"

namespace tavimo {
namespace {

using test::RunAdmin;

// A dictionary with words in both tables, one of them with a linked recording, and forms of
// listed words (WHORES, CRAPPY) beside words only spelt like one (PISSTAKE is no form of PISS).
struct ScreenInstallation : test::DictionaryInstallation {
    ScreenInstallation() {
        Add("BANANA");
        Add("WHORE");
        Add("WHORES");
        Add("PISSTAKE");
        Add("CRAP", 25);
        Add("CRAPPY", 25);
        Add("PISS", 23, 1234);  // recorded
        Add("CHURCH", 21);
        EXPECT_TRUE(SaveStartupInfo(state));
    }
    std::filesystem::path list() const { return folder.path() / "screen.txt"; }
};

// Comments, blanks, a CR line end, a repeated word in another case, a two-word entry (no word,
// and not its first word) and entries that are no words.
constexpr const char* kList =
    "# offensive words\n"
    "whore\n"
    "  Piss  \r\n"
    "crap # a comment after the word\n"
    "banana split\n"
    "WHORE\n"
    "s&m\n"
    "xx\n"
    "notindictionary\n";

TEST(AdminDictScreen, ListsTheListedWordsAndTheirFormsInDictionaryOrderAndChangesNothing) {
    ScreenInstallation inst;
    test::WriteText(inst.list(), kList);
    const auto before = test::ReadBytes(inst.dictionaryPath());
    for (const auto& r : {RunAdmin(inst.folder.path(), {"dict", "screen", inst.list().string()}),
                          RunAdmin(inst.folder.path(), {"dict", "screen", "-"}, kList)}) {
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(r.out,
                  "WHORE Ok 0\n"
                  "WHORES Ok 0\n"
                  "CRAP FoundInCategory 25\n"
                  "CRAPPY FoundInCategory 25\n"
                  "PISS FoundInCategory 23\n"
                  "screened 4 listed words and their forms: 5 in the dictionary\n");
    }
    // A keep-list keeps a form out of what is named, and a listed word with all its forms.
    test::WriteText(inst.folder.path() / "keep.txt", "crappy\nWHORE\n");
    const auto kept = RunAdmin(
        inst.folder.path(), {"dict", "screen", "--keep", (inst.folder.path() / "keep.txt").string(),
                             inst.list().string()});
    EXPECT_EQ(kept.out,
              "CRAP FoundInCategory 25\n"
              "PISS FoundInCategory 23\n"
              "screened 4 listed words and their forms: 2 in the dictionary\n");
    EXPECT_EQ(test::ReadBytes(inst.dictionaryPath()), before);
}

// --default screens by the default installation's own lists: forms of their words too, and
// none of the everyday words that only look like such a form.
TEST(AdminDictScreen, DefaultScreenNamesFormsOfLeftOutWordsButNotTheKeptOnes) {
    test::DictionaryInstallation inst;
    for (const char* w : {"CUMS", "ANUSES", "ORGIES", "DAMNING", "HEROIN", "JUNKIES", "BUTTER",
                          "ASSESS", "SCATTER", "COCKED", "PUDDING", "BANANA", "GOD"}) {
        inst.Add(w);
    }
    EXPECT_TRUE(SaveStartupInfo(inst.state));
    const auto r = RunAdmin(inst.folder.path(), {"dict", "screen", "--default"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out,
              "ANUSES Ok 0\n"
              "CUMS Ok 0\n"
              "DAMNING Ok 0\n"
              "HEROIN Ok 0\n"
              "JUNKIES Ok 0\n"
              "ORGIES Ok 0\n"
              "screened with the default installation's lists: 6 in the dictionary\n");
}

TEST(AdminDictScreen, RemoveTakesOutAllButRecordedWordsAndInvalidatesSavedLists) {
    ScreenInstallation inst;
    test::WriteText(inst.list(), kList);
    ASSERT_EQ(RunAdmin(inst.folder.path(), {"list", "make", "--user", "0"}).exitCode, 0);
    ASSERT_EQ(RunAdmin(inst.folder.path(), {"list", "show", "--user", "0"}).out.substr(0, 8),
              "state=1 ");

    // A word kept because a recording is linked: not all was removed, exit 1.
    auto r = RunAdmin(inst.folder.path(), {"dict", "screen", "--remove", inst.list().string()});
    EXPECT_EQ(r.exitCode, 1) << r.err;
    EXPECT_EQ(r.out,
              "WHORE Ok\n"
              "WHORES Ok\n"
              "CRAP Ok\n"
              "CRAPPY Ok\n"
              "PISS SoundLinked\n"
              "screened 4 listed words and their forms: 5 in the dictionary, 4 removed, 1 kept (a "
              "recording is linked)\n");
    r = RunAdmin(inst.folder.path(), {"dict", "find", "WHORE", "WHORES", "CRAPPY", "PISS",
                                      "PISSTAKE", "BANANA", "CHURCH"});
    EXPECT_EQ(r.out,
              "WHORE NotFound\n"
              "WHORES NotFound\n"
              "CRAPPY NotFound\n"
              "PISS FoundInCategory 23 3 1234 1 1 1 1 1 1 1 1 1 1 1 1 1\n"
              "PISSTAKE Ok 0 3 0 0 1 1 1 1 1 1 1 1 1 1 1 1\n"
              "BANANA Ok 0 3 0 0 1 1 1 1 1 1 1 1 1 1 1 1\n"
              "CHURCH FoundInCategory 21 3 0 0 1 1 1 1 1 1 1 1 1 1 1 1\n");
    EXPECT_EQ(RunAdmin(inst.folder.path(), {"dict", "check"}).exitCode, 0);
    EXPECT_EQ(RunAdmin(inst.folder.path(), {"list", "show", "--user", "0"}).out.substr(0, 8),
              "state=0 ");

    // A second run finds only the recorded word, removes nothing and leaves the file alone.
    const auto before = test::ReadBytes(inst.dictionaryPath());
    r = RunAdmin(inst.folder.path(), {"dict", "screen", "--remove", "-"}, kList);
    EXPECT_EQ(r.out,
              "PISS SoundLinked\n"
              "screened 4 listed words and their forms: 1 in the dictionary, 0 removed, 1 kept (a "
              "recording is linked)\n");
    EXPECT_EQ(test::ReadBytes(inst.dictionaryPath()), before);
}

TEST(AdminDictScreen, RefusesAMissingListAndWrongArguments) {
    ScreenInstallation inst;
    const auto before = test::ReadBytes(inst.dictionaryPath());
    auto r = RunAdmin(inst.folder.path(), {"dict", "screen", "--remove", "nothere.txt"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("cannot read nothere.txt"), std::string::npos) << r.err;
    EXPECT_EQ(RunAdmin(inst.folder.path(), {"dict", "screen"}).exitCode, 2);
    EXPECT_EQ(RunAdmin(inst.folder.path(), {"dict", "screen", "a.txt", "b.txt"}).exitCode, 2);
    EXPECT_EQ(RunAdmin(inst.folder.path(), {"dict", "screen", "--default", "a.txt"}).exitCode, 2);
    EXPECT_EQ(
        RunAdmin(inst.folder.path(), {"dict", "screen", "--default", "--keep", "a.txt"}).exitCode,
        2);
    EXPECT_EQ(test::ReadBytes(inst.dictionaryPath()), before);
}

}  // namespace
}  // namespace tavimo
