/*
 * Checks the texts people read and the numbers behind them: loading strings by id, filling
 * templates, translating shown texts, and turning system errors into program codes and those codes
 * into messages. The two halves of the error path are tested apart, errno to code and code to
 * text. The translator is set through a free function and stays in force afterwards, so the test
 * that sets one must also take it away.
 */
#include <gtest/gtest.h>

#include <cerrno>

#include "app/FileErrors.h"
#include "app/SettingsFile.h"
#include "settings/LearnerSettings.h"
#include "settings/StartupInfoLayout.h"
#include "sound/RecordingSettings.h"
#include "strings/AppStrings.h"
#include "strings/StringTable.h"
#include "support/LearnerInstallation.h"

namespace tavimo {
namespace {

// Only neighbours are compared, so a repeated id is caught when its two entries stand side by
// side; the check leans on AllStringEntries() returning them in id order.
TEST(StringTable, IdsAreUniqueAcrossEverySubsystem) {
    const auto entries = AllStringEntries();
    ASSERT_FALSE(entries.empty());
    for (std::size_t i = 1; i < entries.size(); ++i) {
        EXPECT_NE(entries[i - 1].id, entries[i].id) << "id " << entries[i].id << " twice";
    }
}

TEST(StringTable, MissingIdsFallBackAsThePrograms) {
    // Each loader has its own fallback for an absent id: a fixed word, or a text ending in the id.
    // Ids 911 and 900 exist and so give their table texts.
    EXPECT_EQ(LoadString(39999), "Unknown");
    EXPECT_EQ(LoadMessageText(39999), "Unknown error display 39999");
    EXPECT_EQ(LoadCaption(39999), "Warning  39999");
    EXPECT_EQ(LoadMessageText(911), "Error in reading your start up files - must exit.");
    EXPECT_EQ(LoadCaption(900), "Warning!");
}

// A translator that names the context of every text it is given.
std::string Bracketing(std::string_view context, std::string_view source) {
    return "<" + std::string(context) + ">" + std::string(source);
}

// What a learner's installation holds after core made and wrote it: the record's default
// texts, a learner's settings file and the recording section of the settings file.
std::string WrittenFormats() {
    test::LearnerInstallation inst;
    const StartupInfo& info = inst.info();
    std::string out = info.Text(rec::userName, 0) + "|" + info.Text(rec::browseWord, 0) + "|" +
                      info.Text(rec::spareFolder, 0);
    for (int n = 0; n < rec::kCategories; ++n) {
        out += "|" + info.Text(rec::categoryName, n);
    }
    const auto data = inst.folder.path();
    EXPECT_TRUE(WriteLearnerOptions(data, 0, LearnerOptions{}));
    const SettingsFile settings(data / "Tvmix.ini");
    EXPECT_TRUE(WriteRecordingSettings(settings, RecordingSettings{}));
    return out + "|" + test::ReadText(LearnerSettingsPath(data, 0)) + "|" +
           test::ReadText(settings.path());
}

// With a translator set, what people read comes through it under its table's context, from
// the template before values are put in; file, folder, section, key and value names and the
// texts core stores stay as they are, and so do the fallbacks of missing ids.
TEST(StringTable, ATranslatorChangesShownTextsButNeverFormats) {
    // Taken before the translator is set, as the baseline for the same call at the end of the
    // test.
    const std::string untranslated = WrittenFormats();
    SetTextTranslator(&Bracketing);
    // The destructor clears the translator however the test is left, so tests that run later in
    // the same process get plain texts.
    struct Restore {
        ~Restore() { SetTextTranslator(nullptr); }
    } restore;
    EXPECT_EQ(LoadCaption(900), "<App>Warning!");
    EXPECT_EQ(LoadMessageText(911), "<App>Error in reading your start up files - must exit.");
    EXPECT_EQ(FileErrorText(3), "<App>The Path was not found.  \r\n Please check your Directory.");
    // FindString gives the table's source text, the same entry that LoadCaption has just returned
    // translated.
    EXPECT_EQ(std::string(*FindString(900)), "Warning!");
    EXPECT_EQ(LoadString(39999), "Unknown");
    EXPECT_EQ(LoadCaption(39999), "Warning  39999");
    for (const int format : {ids::kSettingsFileName, ids::kProgdataFolder, ids::kSectionStartup,
                             ids::kKeyFirstTime, ids::kFreeCategory, ids::kFreeSlot}) {
        EXPECT_EQ(LoadString(format), std::string(*FindString(format))) << format;
    }
    EXPECT_EQ(WrittenFormats(), untranslated);
}

TEST(StringTable, FormatSubstitutesInOrder) {
    const std::string args[] = {"12", "CAT"};
    // Arguments are strings even for %d and are used up from left to right; %% becomes one percent
    // sign and takes none. A placeholder left without an argument stays in the text, as the third
    // %s below does.
    EXPECT_EQ(FormatText("%d words, first %s, 100%%", args), "12 words, first CAT, 100%");
    EXPECT_EQ(FormatText("%s and %s and %s", args), "12 and CAT and %s");
}

TEST(FileErrors, EachCodeHasItsMessage) {
    struct Case {
        int code;
        const char* text;
    };
    // Code 31 carries the general message, and codes without an entry, such as 1234 and -1, get
    // the same text.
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
    // The writing flag decides between the two codes of EIO: 29 when writing, 30 when reading.
    // EXDEV ends at 31, the code with the general message.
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
