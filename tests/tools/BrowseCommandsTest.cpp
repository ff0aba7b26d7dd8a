/*
 * Drives the tool's browse command as a separate process, feeding it one command per line on
 * standard input. AdminBrowse puts the dictionary and the learner's settings on disk, Texts picks
 * the lines of one kind from the timed output, and Saved reads back what the run stored. The tests
 * check both the transcript and the files, since a run can show the right word and still store the
 * wrong one.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "documents/ScrapPadFiles.h"
#include "settings/StartupInfoFile.h"
#include "support/DictionaryInstallation.h"
#include "support/RunProgram.h"

namespace tavimo {
namespace {

using test::RunAdmin;

// Learner 1 browses words of 4 to 8 letters; category 2 holds two country names.
struct AdminBrowse : test::DictionaryInstallation {
    AdminBrowse() {
        StartupInfo& r = info();
        r.SetText(rec::userName, 1, "Cy");
        r.SetNumber(rec::minLetters, 1, 4);
        r.SetNumber(rec::maxLetters, 1, 8);
        r.SetNumber(rec::showTime, 1, 2);
        r.SetNumber(rec::inputDelay, 1, 1);
        // In seconds: the bee test below expects this 5 to come out as an answer box of 5000 ms.
        r.SetNumber(rec::answerTime, 1, 5);
        r.SetNumber(rec::pauseTime, 1, 1);
        r.SetInt(rec::userSoundOn, 1, 0);
        r.SetInt(rec::englishUK, 1, 1);
        r.SetInt(rec::currentCategory, 1, 0);
        r.SetText(rec::categoryName, 2, "Countries");
        // The tool runs in its own process and reads the record from disk, so the settings have to
        // be saved before RunAdmin.
        EXPECT_TRUE(SaveStartupInfo(state));
        for (const char* w : {"APPLE", "BREAD", "CHAIR", "HOUSE", "TABLE"}) {
            Add(w);
        }
        Add("FRANCE", 2);
        Add("SPAIN", 2);
    }
    // The texts of the lines of `kind`, in order.
    static std::vector<std::string> Texts(const std::string& out, const std::string& kind) {
        std::vector<std::string> texts;
        std::istringstream in(out);
        for (std::string line; std::getline(in, line);) {
            const auto a = line.find(' ');
            // The space after kind is part of the match, so "box" does not match a longer kind.
            // For "580 box TABLE", a is 3 and the text starts at 3 + 3 + 2 = 8, giving TABLE.
            if (a != std::string::npos && line.compare(a + 1, kind.size() + 1, kind + " ") == 0) {
                texts.push_back(line.substr(a + kind.size() + 2));
            }
        }
        return texts;
    }
    StartupInfo Saved() {
        // A fresh AppState is loaded because the tool's changes are in the file, while the rig's
        // own state still holds what the constructor set.
        AppState loaded;
        loaded.setCurrentDirectory(folder.path());
        EXPECT_EQ(ReadStartupInfo(loaded, folder.path()), 1);
        return *loaded.GetStartupInfo();
    }
};

TEST(AdminBrowseCommand, StepsAndShowsWordsAndStoresTheLastOnClose) {
    AdminBrowse inst;
    const auto r = RunAdmin(inst.folder.path(), {"browse", "--simulate", "--user", "1"},
                            "single\nsingle\nplay\nwait 1200\nstop\nslider 470\nclose\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto boxes = AdminBrowse::Texts(r.out, "box");
    // AARDVARK is not in the dictionary: the first word after it.
    const std::vector<std::string> expected = {"AARDVARK", "APPLE", "BREAD", "CHAIR",
                                               "HOUSE",    "TABLE", "TABLE"};
    // Guards the ranges below, which take six boxes. The seventh entry of expected is not
    // compared; the last box is checked on its own further down.
    ASSERT_GE(boxes.size(), 6u);
    EXPECT_EQ(std::vector<std::string>(boxes.begin(), boxes.begin() + 6),
              std::vector<std::string>(expected.begin(), expected.begin() + 6));
    // Play at speed 8 shows a word at once and the next 580 ms later.
    EXPECT_NE(r.out.find("0 box HOUSE\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("580 box TABLE\n"), std::string::npos) << r.out;
    EXPECT_EQ(AdminBrowse::Texts(r.out, "pattern"), (std::vector<std::string>{"1", "5"}));
    EXPECT_EQ(AdminBrowse::Texts(r.out, "strip"), (std::vector<std::string>{"green", "black"}));
    EXPECT_EQ(boxes.back(), "TABLE");  // bucket SC (470) and later hold TABLE first
    EXPECT_EQ(AdminBrowse::Texts(r.out, "close"), std::vector<std::string>{"ok"});
    EXPECT_EQ(inst.Saved().Text(rec::browseWord, 1), "TABLE");
}

TEST(AdminBrowseCommand, CategoryAppliesWhileOpenAndSaveAppendsToThePage) {
    AdminBrowse inst;
    std::ofstream(inst.progdata("spaduse1.pad"), std::ios::binary) << "WORDS\r\n";
    const auto r =
        RunAdmin(inst.folder.path(), {"browse", "--simulate", "--user", "1", "--from", "spain"},
                 "category 2\nsave\ncategory 9\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find(" display Word added to your Scrap Pad\n"), std::string::npos) << r.out;
    // SPAIN is no Main Dictionary word: the dialog opens at TABLE, the first after it, and the
    // category's first word from there on (wrapping) is FRANCE.
    EXPECT_EQ(LoadScrapPadPage(inst.state, 1, 1).text, "WORDS\r\n FRANCE\r\n");
    // The end of input closes as Off does: the word is stored and the category restored.
    const StartupInfo saved = inst.Saved();
    // The rig puts no word in category 9, so FRANCE from category 2 is still the word to store.
    EXPECT_EQ(saved.Text(rec::browseWord, 1), "FRANCE");
    // The last command chose category 9, yet the record must hold the 0 it had before the run.
    EXPECT_EQ(saved.Int(rec::currentCategory, 1), 0);
}

TEST(AdminBrowseCommand, BeeTestAnswersFromTheBox) {
    AdminBrowse inst;
    const auto r =
        RunAdmin(inst.folder.path(), {"browse", "--simulate", "--user", "1", "--from", "CHAIR"},
                 "bee\nsingle\nwait 3300\ntype chair\nenter\nwait 300\nstop\nclose\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto displays = AdminBrowse::Texts(r.out, "display");
    const std::vector<std::string> test = {"Please spell    CHAIR", "Now memorise", "Now spell it",
                                           "You have spelt it correctly",
                                           "Press Single step to test yourself on this word"};
    // The five lines must follow directly one after the other, so a stray display line between
    // them fails the test; what comes before and after is free.
    const auto at = std::search(displays.begin(), displays.end(), test.begin(), test.end());
    EXPECT_NE(at, displays.end()) << r.out;
    EXPECT_NE(r.out.find(" answerbox open 5000\n"), std::string::npos);
    // CHAIR was the word under test, so HOUSE in the box shows that browsing moved on to the next
    // one.
    EXPECT_NE(r.out.find(" box HOUSE\n"), std::string::npos);
}

TEST(AdminBrowseCommand, RefusesAMissingUserAndReportsUnknownCommands) {
    AdminBrowse inst;
    const auto usage = RunAdmin(inst.folder.path(), {"browse", "--simulate"});
    EXPECT_EQ(usage.exitCode, 2);
    EXPECT_NE(usage.err.find("usage"), std::string::npos);
    const auto unknown =
        RunAdmin(inst.folder.path(), {"browse", "--simulate", "--user", "1"}, "jump\n");
    EXPECT_NE(unknown.exitCode, 0);
    EXPECT_NE(unknown.err.find("unknown browse command: jump"), std::string::npos);
}

}  // namespace
}  // namespace tavimo
