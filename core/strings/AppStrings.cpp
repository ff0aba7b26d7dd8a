/*
 * Holds the application shell's texts as pairs of id and text, and hands out the whole table
 * through AppStrings. Besides messages and captions it carries the names of files, folders, a
 * settings section and a key, so not every entry is wording that can be changed freely. The table
 * is constant data built at compile time; nothing here formats, translates or looks up a text.
 */
#include "strings/AppStrings.h"

namespace tavimo {
namespace {

// The entries are not in id order: kApplicationTitle (57344) stands before kProgdataFolder
// (40000), so a search must not assume sorting. Some ids are a base plus an index: file error 5 is
// 40105 and category 14 is 40214. Both groups have gaps; categories 13, 16, 19, 20 and 31 to 63
// have no entry, so a caller must expect an id without a text. Some folder names carry a backslash
// at both ends, while "oldwave" and "newwave" have none, so paths are joined differently for them.
constexpr StringEntry kEntries[] = {
    {ids::kWarning, "Warning!"},
    {ids::kWrongCurrentDirectory, "Your Current Directory is not the correct one."},
    {ids::kUnableToWriteConfig, "Unable to write configuration file to disk."},
    {ids::kErrorReadingStartup, "Error in reading your start up files - must exit."},
    {ids::kErrorWritingUserInfo, "Error in writing user Information."},
    {ids::kOutOfMemory, "Out of Memory!"},
    {ids::kSectionStartup, "Startup"},
    {ids::kKeyFirstTime, "First time"},
    {ids::kSettingsFileName, "Tvmix.ini"},
    {ids::kOldwaveFolder, "oldwave"},
    {ids::kNewwaveFolder, "newwave"},
    {ids::kMydataFolder, "\\mydata\\"},
    {ids::kApplicationTitle, "Tavimo"},

    {ids::kProgdataFolder, "\\progdata\\"},
    {ids::kRecordFileName, "tvminf32.cfg"},
    {ids::kDictionaryFileName, "sonddict.dis"},
    {ids::kWaveformFolder, "\\waveform\\"},
    {ids::kBackupFolder, "\\backup\\"},
    {ids::kDictionaryBackupName, "sondback.dis"},
    {ids::kRecordBackupName, "tvminfbk.cfg"},
    {ids::kValueNo, "No"},
    {ids::kInformationCaption, "Information."},
    {ids::kUnableToCreateDirectory, "Unable to create a Directory"},
    {ids::kMajorProblemsDefaults, "Major problems! Unable to create default values!"},
    {ids::kWarningCaps, "WARNING!!"},
    {ids::kAlreadyRunning,
     "Tavimo is already running from this folder. \r\n Please use the window that is open, "
     "or close it and try again."},
    {ids::kFreeSlot, "Free  slot"},
    {ids::kDefaultBrowseWord, "AARDVARK"},
    {ids::kSpareFolderDefault, "C:"},
    {ids::kFallbackFolder, "C:\\TVMFILES"},
    {ids::kAboutText, "Tavimo v3.1"},
    {ids::kWelcomeTitle, "Welcome to Tavimo"},
    {ids::kWelcomeText,
     "Before you start using Tavimo it needs to know which language variation you want it to "
     "use:"},

    {ids::kBackupQuestion,
     "Please click the YES button to backup your dictionary and start up files"},
    {ids::kBackupCaption, "Backup Dictionary."},
    {ids::kBackupFailedCaption, "Backup Failed"},
    {ids::kBackupDictionaryFailed, "Unable to backup all your files!"},
    {ids::kBackupRecordFailed, "Unable to backup yopur configuration file tvminf32"},
    {ids::kBackupSuccessful, "Backup Successful. Files copied to the backup folder"},

    {ids::kFileErrorBase + 2, "An important file was not found \r\n Please check your files."},
    {ids::kFileErrorBase + 3, "The Path was not found.  \r\n Please check your Directory."},
    {ids::kFileErrorBase + 4, "There are two many open files!"},
    {ids::kFileErrorBase + 5, "Access has been denied - check read/write access."},
    {ids::kFileErrorBase + 8, "Out of Memory!"},
    {ids::kFileErrorBase + 10, "Bad environment."},
    {ids::kFileErrorBase + 11, "Bad Format"},
    {ids::kFileErrorBase + 12, "Invalid  access."},
    {ids::kFileErrorBase + 16, "Bad Current Directory."},
    {ids::kFileErrorBase + 19, "Write protect error."},
    {ids::kFileErrorBase + 26, "Not an MS DOS disk!"},
    {ids::kFileErrorBase + 29, "Write fault"},
    {ids::kFileErrorBase + 30, "Read fault"},
    {ids::kFileErrorOther, "Unable to find files. \r\n Please ensure all files are in directory."},

    {ids::kCategoryNameBase + 0, "Main Dictionary"},
    {ids::kCategoryNameBase + 1, "Music"},
    {ids::kCategoryNameBase + 2, "Science"},
    {ids::kCategoryNameBase + 3, "Sound Example"},
    {ids::kCategoryNameBase + 4, "More sounds"},
    {ids::kCategoryNameBase + 5, "Chemistry"},
    {ids::kCategoryNameBase + 6, "Zoology"},
    {ids::kCategoryNameBase + 7, "Hard small words"},
    {ids::kCategoryNameBase + 8, "Medical"},
    {ids::kCategoryNameBase + 9, "Countries"},
    {ids::kCategoryNameBase + 10, "Uncommon words"},
    {ids::kCategoryNameBase + 11, "Cooking"},
    {ids::kCategoryNameBase + 12, "Office"},
    {ids::kCategoryNameBase + 14, "U.S basics"},
    {ids::kCategoryNameBase + 15, "Computers"},
    {ids::kCategoryNameBase + 17, "Astronomy"},
    {ids::kCategoryNameBase + 18, "Telecommunications"},
    {ids::kCategoryNameBase + 21, "5 year old"},
    {ids::kCategoryNameBase + 22, "6 year old"},
    {ids::kCategoryNameBase + 23, "7 year old - with sound"},
    {ids::kCategoryNameBase + 24, "7 year old - harder"},
    {ids::kCategoryNameBase + 25, "8 year old"},
    {ids::kCategoryNameBase + 26, "9 year old"},
    {ids::kCategoryNameBase + 27, "10 year old"},
    {ids::kCategoryNameBase + 28, "11 year old - easier"},
    {ids::kCategoryNameBase + 29, "11 year old - harder"},
    {ids::kCategoryNameBase + 30, "12 year old"},
    {ids::kFreeCategory, "Free"},
};

}  // namespace

// The span refers to the table itself, which lives as long as the program, so it may be kept and
// nothing has to be freed. Its length follows the table, so a new entry needs no count changed.
std::span<const StringEntry> AppStrings() {
    return kEntries;
}

}  // namespace tavimo
