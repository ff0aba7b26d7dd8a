/*
 * Supplies the texts for importing a dictionary package and for downloading bee files, from wizard
 * captions to the default download settings. Every entry is a plain text without a context, so
 * ShownText returns it unchanged even when a translator is set, and the UTF-8 conversion in
 * StringTable.cpp passes it by. A character outside ASCII would therefore have to be written as
 * its code page 1252 byte. TransferStrings() gives the shared table a view of the constant array,
 * from which it copies the entries on first use.
 */
#include "strings/TransferStrings.h"

namespace tavimo {
namespace {

// The counts are substituted as decimal text, so "%d" stands where the program formats a long.
constexpr StringEntry kEntries[] = {
    {ids::kImportFolder, "\\importdr\\"},
    {ids::kPackageDictionaryName, "sonddict.dis"},
    {ids::kPackageConfigName, "tvminf32.cfg"},
    {ids::kPackageWaveFolder, "waveform\\"},
    {ids::kUnknownCategory, "Unknown Category"},

    {ids::kImportWizardTitle, "Import spelling dictionary wizard"},
    {ids::kImportPage1Caption, "Select spelling dictionary package to import"},
    {ids::kImportPage2Caption, "Select destination dictionary category"},
    {ids::kImportPage3Caption, "Start Import transfer"},
    {ids::kImportPage1Text, "Select which spelling dictionary import package you wish to add."},
    {ids::kImportPage2NameText, "Import Dictionary Category is called:"},
    {ids::kImportPage2ChooseText, "Select a dictionary category you wish to import to:"},
    {ids::kImportPage3Text, "Selected dictionary category you want the words/sounds placed in:"},
    {ids::kImportMoveGroup, "If the word already exists force it into the selected category?"},
    {ids::kImportMoveNo, "No.  Do not move existing word."},
    {ids::kImportMoveYes, "Yes. Move the word into the selected category."},
    {ids::kImportOverwriteGroup, "If a sound already exists overwrite it?"},
    {ids::kImportOverwriteNo, "No.   Keep the existing sound."},
    {ids::kImportOverwriteYes, "Yes.  Overwrite the existing sounds."},
    {ids::kImportStartButton, "&Start Import transfer"},
    {ids::kUnableToCreateADirectory, "Unable to create a Directory"},
    {ids::kInformationNoStop, "Information"},
    {ids::kNoImportDirectorySelected, "No import directory selected"},
    {ids::kUnableToOpenPackageConfig,
     "Unable to open the associated additional dictionary config file."},
    {ids::kNoCategoryNameInPackage,
     "No category name! Must be a faulty import configuaration file"},
    {ids::kPackageCategoryIsFree, "The categroy is free so should be empty!"},
    {ids::kWarningNoStop, "Warning"},
    {ids::kAddingWordsCaption, "Warning! Adding words to your dictionary."},
    {ids::kErrorWritingUserInformation, "Error in writing user information"},

    {ids::kNoSpareIndexNumbers, "No spare index numbers!"},
    {ids::kProblemsClosingDictionary, "Problems closing additional dictionary file!"},
    {ids::kImportCountFormat, "%s %d   %s  %d \r\n %s  %d"},
    {ids::kAlreadyExistsLabel, "Already Exists  ="},

    {ids::kDownloadTitle, "Download spelling bee text files via  norvail ftp site"},
    {ids::kAccessGroup, "Internet access.  "},
    {ids::kAccessConfigured, "Your &registry Internet connections.  Default"},
    {ids::kAccessDirect, "&Connect directly to the net"},
    {ids::kPassiveMode, "  Passive F.T.P. mode."},
    {ids::kDownloadModeGroup, "Download new or overwrite existing:"},
    {ids::kDownloadNewOnly, "Only download new &library files into my folder."},
    {ids::kDownloadAll, "Download &all files and overwrite any existing files."},
    {ids::kDownloadClickText,
     "Click the  Download Spelling Bee library button to start the download"},
    {ids::kProgressLabel, "Progress"},
    {ids::kDownloadedLabel, "Successfully downloaded:"},
    {ids::kNotOverwrittenLabel, "Files not overwritten:"},
    {ids::kDownloadButton, "&Download Spelling Bee library"},
    {ids::kDownloadOkButton, "&Ok"},
    {ids::kDownloadHelpButton, "&Help"},
    {ids::kPleaseEnsureOnLine, "Please ensure you are on line!"},
    {ids::kUnableToGetConnection, "Unable to get a connection"},
    {ids::kConnectedStatus, "Connected to norvail ftp site"},
    {ids::kOpenedFolderStatus, "Opened text file directory"},
    {ids::kRetrievingStatus, "Retrieving text files"},
    {ids::kNoMoreFilesStatus, "No more files to download\r\n"},
    {ids::kFindFirstFileError, "Unable to find first file. Error code = %d"},
    {ids::kFileDownloadedStatus, "%s downloaded"},
    {ids::kFileExistsStatus, "%s exists!"},
    {ids::kClosedConnectionStatus, "Closed connection to ftp site"},
    {ids::kUnableToSetDirectory, "Unable to set directory. Error code = %d"},
    {ids::kUnsafeNameStatus, "%s skipped: not a plain file name"},
    {ids::kFileFailedStatus, "%s could not be downloaded"},
    {ids::kCancelledStatus, "Download cancelled"},
    {ids::kFetchingStatus, "Fetching %s"},
    {ids::kAgentName, "Tavimo"},
    {ids::kConnectionLostStatus, "Connection lost: %s"},
    {ids::kFileTooLargeStatus, "%s skipped: larger than 8 MiB"},
    {ids::kFileTimedOutStatus, "%s skipped: it took longer than its time limit"},
    {ids::kRunTimedOutStatus, "Download stopped: it took longer than its time limit"},

    {ids::kDownloadSection, "Download settings"},
    {ids::kKeyHost, "Host"},
    {ids::kKeyPort, "Port"},
    {ids::kKeyRemoteFolder, "Remote folder"},
    {ids::kKeyFileMask, "File mask"},
    {ids::kKeyUserName, "User name"},
    {ids::kKeyPassword, "Password"},
    {ids::kDefaultHost, "ftp.norvail.example"},
    {ids::kDefaultPort, "21"},
    {ids::kDefaultRemoteFolder, "/textfile/"},
    {ids::kDefaultFileMask, "*.txt"},
    {ids::kDefaultUserName, "anonymous"},
    {ids::kDefaultPassword, "tavimo@norvail.example"},
};

}  // namespace

// Some of these texts depend on exact punctuation. kImportCountFormat takes six arguments in turn:
// A, 3, B, 2, C and 1 give "A 3   B  2 ", a line break and " C  1". kImportFolder has a backslash
// at both ends but kPackageWaveFolder only at its end, so code that joins paths must allow for the
// difference. kNoMoreFilesStatus brings its own line break, unlike kRetrievingStatus. The 8 MiB in
// kFileTooLargeStatus is fixed wording, so a changed limit needs a changed text.
std::span<const StringEntry> TransferStrings() {
    // Defaults for settings are text like everything else here: the port is the string "21" and
    // has to be converted before it serves as a number. The view points at static storage and
    // outlives the call.
    return kEntries;
}

}  // namespace tavimo
