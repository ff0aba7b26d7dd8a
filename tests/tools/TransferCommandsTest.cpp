/*
 * Feeds text to the bulk transfer command, from a file or standard input, and checks its report,
 * its exit code and the dictionary afterwards. Each test starts from an AdminTransfer
 * installation, whose category, learner and two known words make the counts predictable. The tests
 * follow how text is cut into words, how its encoding is recognised, how options decide whether a
 * word moves, and which mistakes count as wrong usage.
 */
#include <gtest/gtest.h>

#include "settings/StartupInfoFile.h"
#include "support/DictionaryInstallation.h"
#include "support/RunProgram.h"

namespace tavimo {
namespace {

using test::RunAdmin;

// Learner 2 works in category 5, Birds, while both words start in category 0. ROBIN has recording
// 11 and WREN has none, so the lock on recorded words can act on ROBIN alone.
struct AdminTransfer : test::DictionaryInstallation {
    AdminTransfer() {
        info().SetText(rec::categoryName, 5, "Birds");
        info().SetInt(rec::currentCategory, 2, 5);
        EXPECT_TRUE(SaveStartupInfo(state));
        Add("ROBIN", 0, 11);
        Add("WREN", 0);
    }
};

TEST(AdminTransfer, PrintsTheReportAndRepairsTheSettingsFile) {
    AdminTransfer inst;
    const auto r = RunAdmin(inst.folder.path(), {"dict", "transfer", "--user", "2", "-"},
                            "The cat's caf\xC3\xA9, 2006\nwren\n");
    // Words that could not be transferred are part of the report and do not make the command fail.
    EXPECT_EQ(r.exitCode, 0) << r.err;
    // The apostrophe splits "cat's" into "cat" and "s", and the number 2006 is not counted as a
    // word. That leaves five: two transferred, "s" and the accented word refused, and "wren"
    // already there, so 2 + 2 + 1 = 5.
    EXPECT_EQ(r.out,
              "Report on bulk transfer of words to Birds category\n"
              "Transferred to dictionary ok       = The\n"
              "Transferred to dictionary ok       = cat\n"
              "Failed to transfer word            = s\n"
              "Failed to transfer word            = caf\xC3\xA9\n"
              "Already in dictionary              = wren\n"
              "\n"
              "Bulk tranfer results:-\n"
              "Successfully transferred           = 2\n"
              "Unsuccessful                       = 2\n"
              "Already in the dictionary          = 1\n"
              "Moved word to required category    = 0\n"
              "Unable to move words               = 0\n"
              "Bad word input error               = 0\n"
              "Error occurred transferring        = 0\n"
              "Sound linked to word - not moved!  = 0\n"
              "Word count total                   = 5\n");
    // A new word goes into the current category of the learner named by --user, here 5.
    EXPECT_EQ(inst.Fields("CAT").category(), 5u);
    EXPECT_NE(test::ReadText(inst.folder / "Tvmix.ini").find("Language=Both"), std::string::npos);
}

// A code page 1252 text list (as the text window saves one) and the same text in UTF-8, from
// a file or standard input, give the same report and the same dictionary.
TEST(AdminTransfer, ACodePage1252FileReadsAsTheTextWindowReadsIt) {
    // The cases must agree with each other, not only with fixed text. A lone E9 followed by a
    // blank is not valid UTF-8, which is what sets the two encodings apart.
    struct Case {
        const char* name;
        std::string text;
        bool fromFile;
    };
    const Case cases[] = {
        {"UTF-8 on standard input", "The cat's caf\xC3\xA9 na\xC3\xAFve\r\nwren\r\n", false},
        {"code page 1252 file", "The cat's caf\xE9 na\xEFve\r\nwren\r\n", true},
        {"code page 1252 on standard input", "The cat's caf\xE9 na\xEFve\r\nwren\r\n", false},
    };
    std::string firstReport;
    std::vector<std::uint8_t> firstDictionary;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AdminTransfer inst;
        const auto file = inst.folder / "list.txt";
        test::WriteText(file, c.text);
        const auto r = RunAdmin(
            inst.folder.path(),
            {"dict", "transfer", "--user", "2", c.fromFile ? file.string() : std::string("-")},
            c.fromFile ? std::string() : c.text);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_NE(r.out.find("Failed to transfer word            = caf\xC3\xA9\n"),
                  std::string::npos)
            << r.out;
        // The accented word must be refused whole; a line for "caf" would mean it had been cut at
        // the accented letter.
        EXPECT_EQ(r.out.find("= caf\n"), std::string::npos) << r.out;
        const auto dictionary = test::ReadBytes(inst.progdata("sonddict.dis"));
        // The first case sets the standard and the later ones are compared with it. Each has a new
        // installation, so even the bytes of the dictionary must agree.
        if (firstReport.empty()) {
            firstReport = r.out;
            firstDictionary = dictionary;
        } else {
            EXPECT_EQ(r.out, firstReport);
            EXPECT_EQ(dictionary, firstDictionary);
        }
    }
}

// The two runs share one installation and differ only in --lock. With Yes, ROBIN stays in category
// 0 because of its recording; with No it moves to category 5.
TEST(AdminTransfer, OptionsOverTheSettingsFile) {
    AdminTransfer inst;
    test::WriteText(inst.folder / "text.txt", "robin wren");
    // A word kept where it is because its recording is locked is the lock's result: exit 0.
    auto r = RunAdmin(inst.folder.path(), {"dict", "transfer", "--type", "All", "--lock", "Yes",
                                           "--user", "2", (inst.folder / "text.txt").string()});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_NE(r.out.find("Sound linked to word - not moved!  = 1\n"), std::string::npos) << r.out;
    EXPECT_EQ(inst.Fields("ROBIN").category(), 0u);

    r = RunAdmin(inst.folder.path(), {"dict", "transfer", "--type", "All", "--lock", "No", "--user",
                                      "2", (inst.folder / "text.txt").string()});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("Moved word to required category    = 2\n"), std::string::npos) << r.out;
    EXPECT_EQ(inst.Fields("ROBIN").category(), 5u);
    // Moving a word to another category must not cost it its recording number.
    EXPECT_EQ(inst.Fields("ROBIN").soundNumber(), 11u);
}

// A missing --user and an unknown language are usage errors, exit code 2. Empty input is correct
// usage with nothing to do: exit code 1, and the message goes to standard output.
TEST(AdminTransfer, BadUsageFails) {
    AdminTransfer inst;
    EXPECT_EQ(RunAdmin(inst.folder.path(), {"dict", "transfer", "-"}, "apple").exitCode, 2);
    const auto bad = RunAdmin(inst.folder.path(),
                              {"dict", "transfer", "--language", "Welsh", "--user", "0", "-"});
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_NE(bad.err.find("--language: needs UK|USA|Both"), std::string::npos) << bad.err;
    const auto empty = RunAdmin(inst.folder.path(), {"dict", "transfer", "--user", "0", "-"}, "");
    EXPECT_EQ(empty.exitCode, 1);
    EXPECT_EQ(empty.out, "Unable to find any words to include in the dictionary\n");
}

}  // namespace
}  // namespace tavimo
