/*
 * Runs the admin program's list and history commands on a temporary installation and compares
 * their output, exit codes and files. The list tests share a small dictionary whose words differ
 * in variety, level, length and first letters, so each kind of list has a known set of words.
 * Settings are changed in memory and must be saved before the next command, which reads them from
 * the folder. The history test fills a file through the library's own functions, then lets the
 * program shrink it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "records/HistoryFile.h"
#include "settings/StartupInfoFile.h"
#include "support/LearnerInstallation.h"
#include "support/ListDictionary.h"
#include "support/RunProgram.h"

namespace tavimo {
namespace {

using test::RunAdmin;

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

struct AdminLists : test::LearnerInstallation {
    // The words are chosen to tell the filters apart: STAR is Mastered, STOP is UK only, STEM,
    // STIR and SALT are failures, and SALT, CABIN and CAMEL do not begin with ST. All eight have 4
    // or 5 letters, so the length limits set below exclude none of them.
    AdminLists() {
        test::FillDictionary(state, {{"STAB", 0, 3, 1, 2, 7},
                                     {"STAR", 0, 3, 3, 2},
                                     {"STEM", 0, 3, 0, 2},
                                     {"STIR", 0, 2, 0, 2},
                                     {"STOP", 0, 1, 2, 2},
                                     {"SALT", 0, 3, 0, 2},
                                     {"CABIN"},
                                     {"CAMEL"}});
        StartupInfo& r = info();
        r.SetText(rec::minLetters, 2, "4");
        r.SetText(rec::maxLetters, 2, "5");
        r.SetText(rec::listSize, 2, "10");
        r.SetText(rec::predefinedStart, 2, "ST");
        r.SetInt(rec::randomWords, 2, 0);
        r.SetInt(rec::predefined, 2, 1);
        r.SetInt(rec::englishUK, 2, 0);
        EXPECT_TRUE(SaveStartupInfo(state));
    }
    // With both flags false the list is drawn from the failures. The save is part of the change,
    // as the program would otherwise still see the old kind.
    void SetKind(int user, bool random, bool predefined) {
        info().SetInt(rec::randomWords, user, random ? 1 : 0);
        info().SetInt(rec::predefined, user, predefined ? 1 : 0);
        EXPECT_TRUE(SaveStartupInfo(state));
    }
};

TEST(AdminList, MakeDrawsWithTheUsersSettingsAndShowPrintsTheFile) {
    AdminLists inst;
    // A dry run draws the same list and leaves the installation without it.
    auto r = RunAdmin(inst.folder.path(), {"list", "make", "--dry-run", "--user", "2"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    // The predefined list comes out in alphabetical order without a seed, so the dry run and the
    // real run can be held to the same words.
    EXPECT_EQ(r.out.rfind("STAB\nSTEM\nSTIR\ncount=3\ndry run: nothing in ", 0), 0u) << r.out;
    EXPECT_FALSE(std::filesystem::exists(inst.progdata("worduse2.wrd")));
    // USA English, not Mastered: STAR (Mastered) and STOP (UK only) are left out.
    r = RunAdmin(inst.folder.path(), {"list", "make", "--user", "2"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "STAB\nSTEM\nSTIR\ncount=3\n");
    r = RunAdmin(inst.folder.path(), {"list", "show", "--user", "2"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    // The last field of STAB is the 7 from its dictionary row; the other two rows gave no such
    // number and show 0.
    EXPECT_EQ(r.out,
              "state=1 kind=3 count=3 table=20\n"
              "STAB||0|0|0|10|7\n"
              "STEM||0|0|1|10|0\n"
              "STIR||0|0|2|10|0\n");

    inst.SetKind(2, false, false);  // Failures only: STEM, STIR and SALT
    // SALT shows that the ST setting does not limit this kind of list.
    r = RunAdmin(inst.folder.path(), {"--seed", "3", "list", "make", "--user", "2"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    auto lines = Lines(r.out);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines.back(), "count=3");
    // The count line goes before sorting, so that only words are compared. Their order is left
    // open, as it depends on the draw.
    lines.pop_back();
    std::sort(lines.begin(), lines.end());
    EXPECT_EQ(lines, (std::vector<std::string>{"SALT", "STEM", "STIR"}));
}

TEST(AdminList, SeedRepeatsARandomListAndNoListIsAFailure) {
    AdminLists inst;
    inst.SetKind(2, true, false);
    inst.info().SetText(rec::maxLetters, 2, "9");
    ASSERT_TRUE(SaveStartupInfo(inst.state));
    const auto a = RunAdmin(inst.folder.path(), {"--seed", "11", "list", "make", "--user", "2"});
    // The second run finds the list of the first already in place, and must still draw the same
    // one.
    const auto b = RunAdmin(inst.folder.path(), {"--seed", "11", "list", "make", "--user", "2"});
    EXPECT_EQ(a.exitCode, 0) << a.err;
    EXPECT_EQ(a.out, b.out);
    // Every suitable word: not Mastered (STAR), not UK only (STOP).
    auto words = Lines(a.out);
    ASSERT_FALSE(words.empty());
    // The six suitable words are fewer than the list size of 10, so all of them are taken whatever
    // the seed, and only their order is random.
    EXPECT_EQ(words.back(), "count=6");
    words.pop_back();
    std::sort(words.begin(), words.end());
    EXPECT_EQ(words, (std::vector<std::string>{"CABIN", "CAMEL", "SALT", "STAB", "STEM", "STIR"}));

    // No word has 12 letters, so the draw comes up empty. A valid list from the run before is
    // still there, which makes the check on show below meaningful: the old list must not be
    // offered.
    inst.info().SetText(rec::minLetters, 2, "12");
    inst.info().SetText(rec::maxLetters, 2, "12");
    ASSERT_TRUE(SaveStartupInfo(inst.state));
    const auto none = RunAdmin(inst.folder.path(), {"list", "make", "--user", "2"});
    EXPECT_EQ(none.exitCode, 1);
    EXPECT_EQ(none.err, "Unable to generate a list for you to use.\n");
    // The failed list is marked invalid: there is no list to show.
    const auto show = RunAdmin(inst.folder.path(), {"list", "show", "--user", "2"});
    EXPECT_EQ(show.exitCode, 1);
    EXPECT_EQ(show.err, "List not valid. Please make a new one.\n");
}

TEST(AdminList, TextListAndADamagedFile) {
    AdminLists inst;
    const auto file = inst.folder.path() / "words.txt";
    test::WriteText(file, "the cat, THE Cat; dogs\r\nfrog");
    auto r = RunAdmin(inst.folder.path(), {"list", "text", "--user", "2", file.string()});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    // Commas, semicolons and a carriage return all end a word, and the last one needs no newline.
    // Neither DOGS nor FROG is in the dictionary, so a text list is not limited to its words.
    EXPECT_EQ(r.out, "DOGS\nFROG\nresult=1\n");
    // The option picks the text list, which is kept apart from the ordinary list of the same user.
    r = RunAdmin(inst.folder.path(), {"list", "show", "--user", "2", "--text"});
    EXPECT_EQ(Lines(r.out).at(0), "state=8 kind=6 count=2 table=0");

    test::WriteText(file, "an ox");
    r = RunAdmin(inst.folder.path(), {"list", "text", "--user", "2", file.string()});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.out, "result=0\n");
    EXPECT_NE(r.err.find("no text list was made"), std::string::npos) << r.err;

    // A UTF-8 file reads as its code page 1252 twin: the same list.
    test::WriteText(file, "caf\xC3\xA9 dogs frog");
    // The two runs are compared with each other, so this holds whatever becomes of the accented
    // word. The byte E9 followed by a space is not valid UTF-8, which lets a reader tell the two
    // files apart.
    const auto utf8 = RunAdmin(inst.folder.path(), {"list", "text", "--user", "2", file.string()});
    test::WriteText(file, "caf\xE9 dogs frog");
    const auto cp1252 =
        RunAdmin(inst.folder.path(), {"list", "text", "--user", "2", file.string()});
    EXPECT_EQ(utf8.exitCode, cp1252.exitCode) << utf8.err;
    EXPECT_EQ(utf8.out, cp1252.out);

    // An ordinary list is made afresh, so that the damage below is the only thing wrong with it.
    RunAdmin(inst.folder.path(), {"list", "make", "--user", "2"});
    auto bytes = test::ReadBytes(inst.progdata("worduse2.wrd"));
    // Changes a single value at offset 14 + 108 + 104 = 226 and leaves the file's length alone, so
    // show has to refuse the content, not the size.
    test::SetLe32(bytes, 14 + 108 + 104, 14);
    test::WriteBytes(inst.progdata("worduse2.wrd"), bytes);
    r = RunAdmin(inst.folder.path(), {"list", "show", "--user", "2"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err, "List not valid. Please make a new one.\n");
}

TEST(AdminHistory, CreateShowAndKeepTheNewest) {
    test::LearnerInstallation inst;
    ASSERT_TRUE(SaveStartupInfo(inst.state));
    auto r = RunAdmin(inst.folder.path(), {"history", "create", "--user", "1", "--count", "101"});
    EXPECT_EQ(r.exitCode, 1);
    r = RunAdmin(inst.folder.path(), {"history", "create", "--user", "1", "--count", "60"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "Successful history file creation\n");
    // 60 records were asked for and the file has room for 61 blocks of 56 bytes, 3416 in all: one
    // block more than the records.
    EXPECT_EQ(test::ReadBytes(inst.progdata("histuse1.his")).size(), 56u * 61);
    constexpr const char* kHeader =
        "FINISHED|SCORE|LISTLENGTH|MINLEN|MAXLEN|PROGRESS|KIND|LEVEL|AUTOMATIC\n";
    r = RunAdmin(inst.folder.path(), {"history", "show", "--user", "1"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    // The places are reserved but unused, and show prints no rows for them.
    EXPECT_EQ(r.out, kHeader);

    {
        // The inner block closes the file before the program opens it.
        LearnerFile f = OpenHistory(inst.state, 1, LearnerFile::kUpdate);
        for (int n = 1; n <= 45; ++n) {
            HistoryRecord h{1, static_cast<std::uint16_t>(n), 3, 4, 8, 40, 1, 1, {}};
            // n stays below 60, so the second equals n. It also goes into the list length, which
            // lets each record be recognised by two columns.
            inst.clock.now.second = n % 60;
            ASSERT_TRUE(AppendHistoryRecord(f, h, false, inst.clock));
        }
    }
    r = RunAdmin(inst.folder.path(),
                 {"history", "create", "--user", "1", "--count", "20", "--keep"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    r = RunAdmin(inst.folder.path(), {"history", "show", "--user", "1"});
    auto lines = Lines(r.out);
    // A heading and 20 records. Of the 45 written the newest 20 are kept, 45 - 20 + 1 = 26 being
    // the first, and they stay in order from oldest to newest.
    ASSERT_EQ(lines.size(), 21u);
    EXPECT_EQ(lines.front() + '\n', kHeader);
    lines.erase(lines.begin());
    EXPECT_EQ(lines.front(), "Fri Dec 18 15:30:26 2026|3|26|4|8|40|1|1|1");
    EXPECT_EQ(lines.back(), "Fri Dec 18 15:30:45 2026|3|45|4|8|40|1|1|1");
}

}  // namespace
}  // namespace tavimo
