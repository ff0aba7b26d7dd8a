/*
 * Runs the scrappad commands and compares the pad files byte for byte with the expected text. In
 * the file names spaduse stands for page 1 and spadusp for page 2, followed by the user number,
 * which is 0 when --user is not given. The files use CR LF line ends while show prints plain line
 * feeds. Words that are added get a leading blank; copied words do not.
 */
#include <gtest/gtest.h>

#include <string>

#include "settings/StartupInfoFile.h"
#include "support/LearnerInstallation.h"
#include "support/ListDictionary.h"
#include "support/RunProgram.h"

namespace tavimo {
namespace {

using test::ReadText;
using test::RunAdmin;
using test::WriteText;

struct AdminPad : test::LearnerInstallation {
    AdminPad() {
        test::FillDictionary(state, {{"CAT"}, {"DOG", 4}});
        EXPECT_TRUE(SaveStartupInfo(state));
    }
};

TEST(AdminScrapPad, AddAppendsToPage1OrMakesAMissingPageAndShowPrintsBoth) {
    AdminPad inst;
    WriteText(inst.progdata("spaduse2.pad"), "notes\r\n");
    auto r = RunAdmin(inst.folder.path(), {"scrappad", "add", "--user", "2", "cat", "Dog"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(ReadText(inst.progdata("spaduse2.pad")), "notes\r\n cat\r\n Dog\r\n");
    // The "-" makes the command take its words from standard input. One line ends in CR LF and the
    // other in LF, and both are stored with CR LF.
    r = RunAdmin(inst.folder.path(), {"scrappad", "add", "--user", "2", "--page", "2", "-"},
                 "xqzt\r\nemu\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(ReadText(inst.progdata("spadusp2.pad")), " xqzt\r\n emu\r\n");

    r = RunAdmin(inst.folder.path(), {"scrappad", "show", "--user", "2"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "[page 1]\nnotes\n cat\n Dog\n[page 2]\n xqzt\n emu\n");
    // When a page is chosen, the "[page N]" headings are left out.
    r = RunAdmin(inst.folder.path(), {"scrappad", "show", "--user", "2", "--page", "2"});
    EXPECT_EQ(r.out, " xqzt\n emu\n");
}

TEST(AdminScrapPad, RefusesBadInputAndReportsMissingPages) {
    AdminPad inst;
    auto r = RunAdmin(inst.folder.path(), {"scrappad", "show", "--user", "4"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("no page"), std::string::npos);
    r = RunAdmin(inst.folder.path(), {"scrappad", "add", "--page", "3", "cat"});
    EXPECT_EQ(r.exitCode, 2);
    // A word of 39 letters passes as a command line but is refused as a word, hence 1 and not 2;
    // no pad file may be created for it.
    r = RunAdmin(inst.folder.path(), {"scrappad", "add", std::string(39, 'a')});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_FALSE(std::filesystem::exists(inst.progdata("spaduse0.pad")));
}

TEST(AdminScrapPad, CopySendsFoundOrMissingPage1WordsToPage2) {
    AdminPad inst;
    // Punctuation is dropped and a repeated word counts once whatever its case. Cat and dog are in
    // the dictionary, the second cat is a repeat and XQZT is unknown, so --found copies 2 words.
    WriteText(inst.progdata("spaduse0.pad"), "Cat, dog! cat XQZT");
    WriteText(inst.progdata("spadusp0.pad"), "old\r\n");
    auto r = RunAdmin(inst.folder.path(), {"scrappad", "copy", "--found"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "copied 2 to page 2\n");
    EXPECT_EQ(ReadText(inst.progdata("spadusp0.pad")), "old\r\nCat\r\ndog\r\n");
    r = RunAdmin(inst.folder.path(), {"scrappad", "copy", "--missing"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(ReadText(inst.progdata("spadusp0.pad")), "old\r\nCat\r\ndog\r\nXQZT\r\n");
    EXPECT_EQ(ReadText(inst.progdata("spaduse0.pad")), "Cat, dog! cat XQZT");
    // One of --found and --missing has to be given.
    EXPECT_EQ(RunAdmin(inst.folder.path(), {"scrappad", "copy"}).exitCode, 2);
}

}  // namespace
}  // namespace tavimo
