/*
 * Runs the print commands of the admin program on a scratch installation and examines the PDF they
 * leave behind with pdfinfo, pdftotext and pdffonts. A test builds its own AdminPrint, puts text
 * files or records where the command reads them, prints, and then compares the sheet count the
 * command reports with the pages and text found in the file. Later runs in a test print to the
 * same out.pdf, so what is checked about one run must be checked before the next.
 */
#include <gtest/gtest.h>

#include <string>

#include "records/HistoryFile.h"
#include "settings/StartupInfoFile.h"
#include "support/LearnerInstallation.h"
#include "support/ListDictionary.h"
#include "support/RunProgram.h"

namespace tavimo {
namespace {

using test::RunAdmin;
using test::RunProgram;
using test::WriteText;

// Like Sheets, gives -1 when the label is not found. Two missing labels would therefore compare
// equal, which is why the tests also hold the sheet count against a number of its own.
int PdfPages(const std::filesystem::path& pdf) {
    const auto r = RunProgram("/usr/bin/pdfinfo", {pdf.string()});
    const auto at = r.out.find("Pages:");
    // Skips the six characters of "Pages:"; std::stoi passes over the blanks that follow, so
    // "Pages:   3" gives 3.
    return at == std::string::npos ? -1 : std::stoi(r.out.substr(at + 6));
}

// The "-" sends the text to standard output instead of a file. It comes as UTF-8, so an E9 byte
// printed from code page 1252 is looked for as C3 A9.
std::string PdfText(const std::filesystem::path& pdf) {
    return RunProgram("/usr/bin/pdftotext", {pdf.string(), "-"}).out;
}

// "sheets printed: N" -> N
int Sheets(const std::string& out) {
    // The label is 16 characters long with its final blank, so the number starts at at + 16.
    const auto at = out.find("sheets printed: ");
    return at == std::string::npos ? -1 : std::stoi(out.substr(at + 16));
}

// The changes to the state must be saved before a command runs, since the admin program reads the
// installation from its files. Learner 3 gets a name with a code page 1252 letter (E9), so that
// the reports show whether it is converted.
struct AdminPrint : test::LearnerInstallation {
    AdminPrint() {
        test::FillDictionary(state, {{"CAT"}, {"DOG"}});
        info().SetText(rec::userName, 3, "Ren\xE9");
        EXPECT_TRUE(SaveStartupInfo(state));
    }
    // Set before the constructor body runs, from the folder of the base, which is complete by
    // then.
    std::filesystem::path pdf = folder.path() / "out.pdf";
};

// 150 numbered lines and one accented word make 151 lines, more than one sheet holds, so the page
// break is tested as well as the text.
TEST(AdminPrint, TextListPrintsItsLinesOnTheSheetsItReports) {
    AdminPrint inst;
    std::string text;
    for (int i = 1; i <= 150; ++i) {
        text += "word" + std::to_string(i) + "\r\n";
    }
    text += "caf\xE9\r\n";
    WriteText(inst.folder.path() / "list.txt", text);
    const auto r = RunAdmin(
        inst.folder.path(),
        {"print", "text", (inst.folder / "list.txt").string(), "--pdf", inst.pdf.string()});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // Only a lower bound: the exact count depends on how many lines fit a sheet. The next check
    // ties the reported count to the real pages.
    EXPECT_GE(Sheets(r.out), 2);
    EXPECT_EQ(PdfPages(inst.pdf), Sheets(r.out));
    const std::string printed = PdfText(inst.pdf);
    // The line end belongs to the search: without it "word1" would also be found in "word10" or
    // "word150".
    EXPECT_NE(printed.find("word1\n"), std::string::npos);
    EXPECT_NE(printed.find("word150\n"), std::string::npos);
    EXPECT_NE(printed.find("caf\xC3\xA9"), std::string::npos);
}

// The reports are run one after another on one installation: one learner's history, the history of
// all ten slots, the dictionary, and then two calls that are refused for their arguments.
TEST(AdminPrint, ReportsPrintTheirBuildersText) {
    AdminPrint inst;
    ASSERT_TRUE(CreateHistory(inst.state, 3, 3, false, inst.clock));
    auto r = RunAdmin(inst.folder.path(),
                      {"print", "report", "history", "--user", "3", "--pdf", inst.pdf.string()});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(Sheets(r.out), 1);
    EXPECT_NE(PdfText(inst.pdf).find("History Report for Ren\xC3\xA9"), std::string::npos);
    EXPECT_NE(PdfText(inst.pdf).find("End Report"), std::string::npos);

    r = RunAdmin(inst.folder.path(),
                 {"print", "report", "history-all", "--pdf", inst.pdf.string()});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(Sheets(r.out), 10);  // each slot's report from a new sheet
    EXPECT_EQ(PdfPages(inst.pdf), 10);

    r = RunAdmin(inst.folder.path(), {"print", "report", "dictionary", "--pdf", inst.pdf.string()});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(PdfText(inst.pdf).find("Main Dictionary total"), std::string::npos);

    // A bad report name is a usage error, exit code 2, and not the 1 of a command that failed at
    // its work. The message lists the names that are accepted.
    r = RunAdmin(inst.folder.path(), {"print", "report", "nonsense", "--pdf", inst.pdf.string()});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find("NAME: needs history|history-all|"), std::string::npos) << r.err;
    r = RunAdmin(inst.folder.path(), {"print", "report", "history"});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find("--pdf is required"), std::string::npos) << r.err;
}

// Reports print in the font their windows show, whatever fixed-pitch font the machine's
// fontconfig gives for "Courier" (here one that makes it a serif font).
TEST(AdminPrint, ReportsPrintInTheWindowsFontWhateverCourierIsOnTheMachine) {
    AdminPrint inst;
    WriteText(inst.folder.path() / "fonts.conf",
              "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n"
              "<fontconfig><include ignore_missing=\"yes\">/etc/fonts/fonts.conf</include>"
              "<match target=\"pattern\"><test name=\"family\"><string>Courier</string></test>"
              "<edit name=\"family\" mode=\"prepend\" binding=\"strong\">"
              "<string>DejaVu Serif</string></edit></match></fontconfig>\n");
    const std::string conf = (inst.folder.path() / "fonts.conf").string();
    // The admin program inherits this environment. The variable is removed straight after the run,
    // before an assertion can leave the test, so that later tests do not print with the altered
    // fonts.
    ASSERT_EQ(setenv("FONTCONFIG_FILE", conf.c_str(), 1), 0);
    const auto r =
        RunAdmin(inst.folder.path(), {"print", "report", "dictionary", "--pdf", inst.pdf.string()});
    unsetenv("FONTCONFIG_FILE");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::string fonts = RunProgram("/usr/bin/pdffonts", {inst.pdf.string()}).out;
    // The blank after the name ends it in the pdffonts table, so a variant such as
    // DejaVuSansMono-Bold does not count as a match.
    EXPECT_NE(fonts.find("DejaVuSansMono "), std::string::npos) << fonts;
    EXPECT_EQ(fonts.find("Serif"), std::string::npos) << fonts;
}

// Page 2 of learner 3 gets 130 lines and page 1 a single one. The differing lengths and words show
// which page was printed.
TEST(AdminPrint, ScrapPadPagePrintsOnTheSheetsItsLinesNeed) {
    AdminPrint inst;
    std::string page;
    for (int i = 1; i <= 130; ++i) {
        page += " w" + std::to_string(i) + "\r\n";
    }
    WriteText(inst.progdata("spadusp3.pad"), page);
    WriteText(inst.progdata("spaduse3.pad"), " one\r\n");
    auto r = RunAdmin(inst.folder.path(), {"print", "scrappad", "--user", "3", "--page", "2",
                                           "--pdf", inst.pdf.string()});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const int sheets = Sheets(r.out);
    EXPECT_GE(sheets, 3);
    EXPECT_EQ(PdfPages(inst.pdf), sheets);
    const std::string printed = PdfText(inst.pdf);
    EXPECT_NE(printed.find("w130"), std::string::npos);
    // "one" stands only on page 1, so finding it here would mean that the wrong page, or both, had
    // been printed.
    EXPECT_EQ(printed.find("one"), std::string::npos);

    // Without --page the first page is printed: one sheet, with the word that was absent before.
    r = RunAdmin(inst.folder.path(),
                 {"print", "scrappad", "--user", "3", "--pdf", inst.pdf.string()});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(Sheets(r.out), 1);
    EXPECT_NE(PdfText(inst.pdf).find("one"), std::string::npos);

    // No pad file was written for learner 4, so the command has to fail and say so instead of
    // printing an empty sheet.
    r = RunAdmin(inst.folder.path(),
                 {"print", "scrappad", "--user", "4", "--pdf", inst.pdf.string()});
    EXPECT_NE(r.exitCode, 0);
    EXPECT_NE(r.err.find("no page"), std::string::npos);
}

}  // namespace
}  // namespace tavimo
