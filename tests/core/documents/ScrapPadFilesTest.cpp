/*
 * Exercises the scrap pad's two page files on a real folder, from building their paths through
 * storing, loading and appending to opening and closing the whole pad. A page file is raw text
 * that ends at its first zero byte, and the load status keeps a page without text apart from one
 * that is too large. OpenScrapPad loads both pages and warns when the pad is incomplete; its
 * result is handed back to CloseScrapPad along with the edited texts. Each test builds its own
 * installation, so files and state flags do not leak from one to the next.
 */
#include "documents/ScrapPadFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/LearnerInstallation.h"
#include "support/ScriptedPrompter.h"

namespace tavimo {
namespace {

using test::ReadText;
using test::WriteText;

const char* const kNoPad = "You have no Scrap Pad \r\n  Save this Scrap Pad to acquire one.";

// The two file names differ in one letter, "spaduse" for page 1 and "spadusp" for page 2, with the
// slot number behind it. The names are spelt out here and not taken from ScrapPadPath, so the path
// test compares against an independent source.
struct PadFiles : test::LearnerInstallation {
    std::filesystem::path Page1(int slot = 3) {
        return progdata("spaduse" + std::to_string(slot) + ".pad");
    }
    std::filesystem::path Page2(int slot = 3) {
        return progdata("spadusp" + std::to_string(slot) + ".pad");
    }
};

TEST(ScrapPadPath, NamesBothPagesPerSlotAndRefusesWhatHasNoFile) {
    PadFiles inst;
    EXPECT_EQ(ScrapPadPath(inst.state, 3, pad_page::kPage1), inst.Page1());
    EXPECT_EQ(ScrapPadPath(inst.state, 3, pad_page::kPage2), inst.Page2());
    // Slot 0 is a valid slot with files of its own, while 10 and -1 below lie outside the range.
    EXPECT_EQ(ScrapPadPath(inst.state, 0, pad_page::kPage2), inst.Page2(0));
    EXPECT_TRUE(ScrapPadPath(inst.state, 10, pad_page::kPage1).empty());
    EXPECT_TRUE(ScrapPadPath(inst.state, -1, pad_page::kPage1).empty());
    EXPECT_TRUE(ScrapPadPath(inst.state, 3, 0).empty());
    EXPECT_TRUE(ScrapPadPath(inst.state, 3, 3).empty());
    // Without an install folder there is no path, and the empty path must surface as a failed
    // store and as NoPage on loading.
    inst.info().SetText(rec::installFolder, 0, "");
    EXPECT_TRUE(ScrapPadPath(inst.state, 3, pad_page::kPage1).empty());
    EXPECT_FALSE(StoreScrapPadPage(inst.state, 3, pad_page::kPage1, "CAT"));
    EXPECT_EQ(LoadScrapPadPage(inst.state, 3, pad_page::kPage1).status, PadLoad::NoPage);
}

TEST(ScrapPadFile, StoredPageIsTheRawTextAndReadsBack) {
    PadFiles inst;
    // The leading blank, the single-byte accented letters, the empty line and the missing final
    // break must all survive, since nothing is trimmed or converted on the way.
    const std::string text = " CAT\r\nsome \xE9t\xE9 words\r\n\r\nlast";
    ASSERT_TRUE(StoreScrapPadPage(inst.state, 3, pad_page::kPage2, text));
    EXPECT_EQ(test::ReadBytes(inst.Page2()),
              std::vector<std::uint8_t>(text.begin(), text.end()));  // no header, no terminator
    EXPECT_FALSE(std::filesystem::exists(inst.Page1()));
    const PadPage page = LoadScrapPadPage(inst.state, 3, pad_page::kPage2);
    EXPECT_EQ(page.status, PadLoad::Loaded);
    EXPECT_EQ(page.text, text);
    // A second store replaces the page whole.
    ASSERT_TRUE(StoreScrapPadPage(inst.state, 3, pad_page::kPage2, "DOG"));
    EXPECT_EQ(ReadText(inst.Page2()), "DOG");
}

TEST(ScrapPadFile, EmptyTextIsNeverWrittenAndKeepsTheOldPage) {
    PadFiles inst;
    WriteText(inst.Page1(), "OLD\r\n");
    // False here means that nothing was written, which protects the old page from being emptied.
    // CloseScrapPad must not take it for a failed store, as a later test shows.
    EXPECT_FALSE(StoreScrapPadPage(inst.state, 3, pad_page::kPage1, ""));
    EXPECT_EQ(ReadText(inst.Page1()), "OLD\r\n");
}

TEST(ScrapPadFile, ReaderTakesTheTextUpToTheFirstZeroAndEmptyCountsAsNoPage) {
    PadFiles inst;
    struct Case {
        std::string bytes;
        PadLoad status;
        std::string text;
    };
    // The explicit lengths are needed because a string built from a bare literal would stop at the
    // embedded zero. A zero in first place leaves no text and counts as NoPage, while a lone line
    // break is text and loads.
    const Case cases[] = {
        {std::string("CAT\r\n\0DOG", 9), PadLoad::Loaded, "CAT\r\n"},
        {std::string("\0DOG", 4), PadLoad::NoPage, ""},
        {"", PadLoad::NoPage, ""},
        {"\r\n", PadLoad::Loaded, "\r\n"},
    };
    for (const Case& c : cases) {
        WriteText(inst.Page1(), c.bytes);
        const PadPage page = LoadScrapPadPage(inst.state, 3, pad_page::kPage1);
        EXPECT_EQ(page.status, c.status) << c.bytes.size();
        EXPECT_EQ(page.text, c.text);
    }
    std::filesystem::remove(inst.Page1());
    EXPECT_EQ(LoadScrapPadPage(inst.state, 3, pad_page::kPage1).status, PadLoad::NoPage);
    // A folder in the file's place cannot be read.
    std::filesystem::create_directory(inst.Page1());
    EXPECT_EQ(LoadScrapPadPage(inst.state, 3, pad_page::kPage1).status, PadLoad::NoPage);
    EXPECT_FALSE(StoreScrapPadPage(inst.state, 3, pad_page::kPage1, "CAT"));
}

TEST(ScrapPadFile, OversizedFileIsNotReadNorReplacedOnClosing) {
    PadFiles inst;
    { std::ofstream create(inst.Page1()); }
    // The grown file holds only zero bytes, which would read as NoPage, so getting TooLarge shows
    // that the size is judged before the content.
    std::filesystem::resize_file(inst.Page1(), kMaxPadFileBytes + 1);
    WriteText(inst.Page2(), "P2");
    const PadPage big = LoadScrapPadPage(inst.state, 3, pad_page::kPage1);
    EXPECT_EQ(big.status, PadLoad::TooLarge);
    EXPECT_TRUE(big.text.empty());
    test::ScriptedPrompter prompter;
    const ScrapPadPages opened = OpenScrapPad(inst.state, 3, prompter);
    EXPECT_FALSE(opened.complete);
    EXPECT_EQ(opened.page2.text, "P2");
    // Page 1 was not shown because of its size, so "typed" must not replace it. Skipping it is not
    // a failure: the result is true and page 2 is stored as usual.
    EXPECT_TRUE(CloseScrapPad(inst.state, 3, opened, "typed", "P2 more", prompter));
    EXPECT_EQ(std::filesystem::file_size(inst.Page1()), kMaxPadFileBytes + 1);
    EXPECT_EQ(ReadText(inst.Page2()), "P2 more");
    // Appending obeys the same limit and leaves the oversized file at its old length.
    EXPECT_FALSE(AppendToScrapPadFile(inst.state, 3, "CAT"));
    EXPECT_EQ(std::filesystem::file_size(inst.Page1()), kMaxPadFileBytes + 1);
    // A file exactly at the limit still loads.
    WriteText(inst.Page1(), std::string(kMaxPadFileBytes, 'A'));
    EXPECT_EQ(LoadScrapPadPage(inst.state, 3, pad_page::kPage1).text.size(), kMaxPadFileBytes);
}

TEST(ScrapPadAppend, AddsABlankTheWordAndALineBreakToAnExistingPage1Only) {
    PadFiles inst;
    EXPECT_EQ(ScrapPadFileLine("CAT"), " CAT\r\n");
    EXPECT_FALSE(AppendToScrapPadFile(inst.state, 3, "CAT"));
    EXPECT_FALSE(std::filesystem::exists(inst.Page1()));  // never created
    WriteText(inst.Page1(), "notes");
    ASSERT_TRUE(AppendToScrapPadFile(inst.state, 3, "CAT"));
    ASSERT_TRUE(AppendToScrapPadFile(inst.state, 3, "DOG"));
    // No line break is put in front of the word, so after "notes" without a line end, CAT lands on
    // the same line with only its blank between them.
    EXPECT_EQ(ReadText(inst.Page1()), "notes CAT\r\n DOG\r\n");
    EXPECT_FALSE(std::filesystem::exists(inst.Page2()));
    // An empty file is appended to as well.
    WriteText(inst.Page1(0), "");
    // Loading treats an empty file as NoPage, but appending only asks that the file exists.
    ASSERT_TRUE(AppendToScrapPadFile(inst.state, 0, "EMU"));
    EXPECT_EQ(ReadText(inst.Page1(0)), " EMU\r\n");
}

TEST(ScrapPadAppend, DropsTheUnseenTailAfterAZeroByteSoTheWordShows) {
    PadFiles inst;
    WriteText(inst.Page1(), std::string("A\r\n\0junk", 8));
    ASSERT_TRUE(AppendToScrapPadFile(inst.state, 3, "CAT"));
    // Added at the very end, the word would sit behind the zero byte, where the reader never gets.
    // Cutting the file at the zero first gives "A", a break and then the new line.
    EXPECT_EQ(ReadText(inst.Page1()), "A\r\n CAT\r\n");
    EXPECT_EQ(LoadScrapPadPage(inst.state, 3, pad_page::kPage1).text, "A\r\n CAT\r\n");
}

TEST(ScrapPadWindow, OpeningWithoutFilesWarnsAndClosingCreatesBoth) {
    PadFiles inst;
    // The user name is stored under the same index as the pad's slot, and the title below is built
    // from it.
    inst.info().SetText(rec::userName, 3, "Ann");
    test::ScriptedPrompter prompter;
    const ScrapPadPages opened = OpenScrapPad(inst.state, 3, prompter);
    EXPECT_FALSE(opened.complete);
    // The title stays empty while a page is missing; it appears on the second opening, when both
    // pages load.
    EXPECT_TRUE(opened.title.empty());
    ASSERT_EQ(prompter.shown.size(), 1u);
    EXPECT_EQ(prompter.shown[0].text, kNoPad);
    EXPECT_EQ(prompter.shown[0].caption, "Warning!");

    // Both flags are set by hand so that the checks after closing can see them being cleared.
    inst.state.ScrapPadOpen = true;
    inst.state.PadListReady = true;
    // NoPage does not hold closing back as TooLarge does: both files are created from the edited
    // texts.
    EXPECT_TRUE(CloseScrapPad(inst.state, 3, opened, "one\r\n", "two", prompter));
    EXPECT_EQ(ReadText(inst.Page1()), "one\r\n");
    EXPECT_EQ(ReadText(inst.Page2()), "two");
    EXPECT_FALSE(inst.state.ScrapPadOpen);
    EXPECT_FALSE(inst.state.PadListReady);
    EXPECT_EQ(prompter.shown.size(), 1u);

    const ScrapPadPages again = OpenScrapPad(inst.state, 3, prompter);
    EXPECT_TRUE(again.complete);
    EXPECT_EQ(again.page1.text, "one\r\n");
    EXPECT_EQ(again.page2.text, "two");
    EXPECT_EQ(again.title, "Ann's   Scrap Pad ");
    EXPECT_EQ(prompter.shown.size(), 1u);
}

TEST(ScrapPadWindow, PageTwoIsShownEvenWithoutPageOneSoItIsNotLostOnClosing) {
    PadFiles inst;
    WriteText(inst.Page2(), "kept words");
    test::ScriptedPrompter prompter;
    const ScrapPadPages opened = OpenScrapPad(inst.state, 3, prompter);
    EXPECT_FALSE(opened.complete);
    EXPECT_EQ(opened.page1.status, PadLoad::NoPage);
    // Page 2 has to reach the window, because closing writes back what the window holds and a page
    // wrongly shown as empty could be typed over.
    EXPECT_EQ(opened.page2.text, "kept words");
    EXPECT_EQ(prompter.shown.size(), 1u);
}

TEST(ScrapPadWindow, EmptiedPageKeepsItsFileAndAFailedStoreWarnsButCloses) {
    PadFiles inst;
    WriteText(inst.Page1(), "first");
    WriteText(inst.Page2(), "second");
    test::ScriptedPrompter prompter;
    const ScrapPadPages opened = OpenScrapPad(inst.state, 3, prompter);
    ASSERT_TRUE(opened.complete);
    // Storing the empty page 1 writes nothing, yet closing reports success and shows no warning.
    EXPECT_TRUE(CloseScrapPad(inst.state, 3, opened, "", "changed", prompter));
    EXPECT_EQ(ReadText(inst.Page1()), "first");
    EXPECT_EQ(ReadText(inst.Page2()), "changed");
    EXPECT_TRUE(prompter.shown.empty());

    // Page 1's file replaced by a folder: storing it fails, page 2 is still stored.
    std::filesystem::remove(inst.Page1());
    std::filesystem::create_directory(inst.Page1());
    inst.state.ScrapPadOpen = true;
    // The result from the first opening is reused, so page 1 still counts as loaded and closing
    // does try to store it. The folder makes that fail, but the failure must stop neither page 2
    // from being stored nor the open flag from being cleared.
    EXPECT_FALSE(CloseScrapPad(inst.state, 3, opened, "new", "changed again", prompter));
    ASSERT_EQ(prompter.shown.size(), 1u);
    // A failed store shows the same text as opening a pad that has no files.
    EXPECT_EQ(prompter.shown[0].text, kNoPad);
    EXPECT_EQ(ReadText(inst.Page2()), "changed again");
    EXPECT_FALSE(inst.state.ScrapPadOpen);
}

}  // namespace
}  // namespace tavimo
