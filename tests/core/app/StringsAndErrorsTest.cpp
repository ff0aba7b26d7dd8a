/*
 * Pins the exact texts and numbers that the string table and the file error functions hand to
 * their callers. The string tests load texts by id, with the fallbacks for unknown ids, and fill
 * in placeholders. The error tests cover two steps that fit together: an errno becomes a program
 * code, and a code becomes a message.
 */
#include <gtest/gtest.h>

#include <cerrno>

#include "app/FileErrors.h"
#include "strings/StringTable.h"

namespace tavimo {
namespace {

TEST(StringTable, IdsAreUniqueAcrossEverySubsystem) {
    const auto entries = AllStringEntries();
    ASSERT_FALSE(entries.empty());
    // Only neighbours are compared, so a repeated id shows up when its two entries stand side by
    // side.
    for (std::size_t i = 1; i < entries.size(); ++i) {
        EXPECT_NE(entries[i - 1].id, entries[i].id) << "id " << entries[i].id << " twice";
    }
}

TEST(StringTable, MissingIdsFallBackAsThePrograms) {
    EXPECT_EQ(LoadString(39999), "Unknown");
    EXPECT_EQ(LoadMessageText(39999), "Unknown error display 39999");
    EXPECT_EQ(LoadCaption(39999), "Warning  39999");
    EXPECT_EQ(LoadMessageText(911), "Error in reading your start up files - must exit.");
    EXPECT_EQ(LoadCaption(900), "Warning!");
}

TEST(StringTable, FormatSubstitutesInOrder) {
    const std::string args[] = {"12", "CAT"};
    EXPECT_EQ(FormatText("%d words, first %s, 100%%", args), "12 words, first CAT, 100%");
    // With two arguments for three places, the last %s stays in the text unchanged.
    EXPECT_EQ(FormatText("%s and %s and %s", args), "12 and CAT and %s");
}

TEST(FileErrors, EachCodeHasItsMessage) {
    struct Case {
        int code;
        const char* text;
    };
    // 31 shares its text with the fallback: 1234 and -1 have no message of their own and get the
    // same one.
    const Case cases[] = {
        {2, "An important file was not found \r\n Please check your files."},
        {3, "The Path was not found.  \r\n Please check your Directory."},
        {4, "There are two many open files!"},
        {5, "Access has been denied - check read/write access."},
        {8, "Out of Memory!"},
        {19, "Write protect error."},
        {29, "Write fault"},
        {30, "Read fault"},
        {31, "Unable to find files. \r\n Please ensure all files are in directory."},
        {1234, "Unable to find files. \r\n Please ensure all files are in directory."},
        {-1, "Unable to find files. \r\n Please ensure all files are in directory."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FileErrorText(c.code), c.text) << c.code;
    }
    EXPECT_EQ(FileErrorCaption(), "Warning!");
}

TEST(FileErrors, SystemErrorsMapToTheProgramsNumbers) {
    struct Case {
        int err;
        bool writing;
        int code;
    };
    // EIO needs the writing flag to be told apart: 29 when writing, 30 when reading.
    const Case cases[] = {
        {ENOENT, false, 2}, {ENOTDIR, false, 3}, {EMFILE, false, 4}, {EACCES, false, 5},
        {EPERM, true, 5},   {ENOMEM, false, 8},  {EROFS, true, 19},  {EIO, true, 29},
        {EIO, false, 30},   {ENOSPC, true, 29},  {EXDEV, false, 31},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FileErrorFromErrno(c.err, c.writing), c.code) << c.err;
    }
}

}  // namespace
}  // namespace tavimo
