/*
 * Numbers the texts of the import and download features and declares the accessor for their
 * entries. The ids stand in runs with gaps between them: package layout from 49000, wizard from
 * 49010, transfer from 49050, download from 49100 and settings from 49150. Callers pass a constant
 * to the Find or Load functions, and a text with a % marker then goes through FormatText. A number
 * must stay unique across all subsystems, since a lookup returns a single entry per id.
 */
#pragma once

#include <span>

#include "strings/StringTable.h"

// Texts of the import wizard, the import transfer and the download of bee files.
namespace tavimo::ids {

// Import package layout.
inline constexpr int kImportFolder = 49000;  // "\importdr\"
inline constexpr int kPackageDictionaryName = 49001;
inline constexpr int kPackageConfigName = 49002;
inline constexpr int kPackageWaveFolder = 49003;
inline constexpr int kUnknownCategory = 49004;  // stored as the category name: a format

// Import wizard.
inline constexpr int kImportWizardTitle = 49010;
inline constexpr int kImportPage1Caption = 49011;
inline constexpr int kImportPage2Caption = 49012;
inline constexpr int kImportPage3Caption = 49013;
inline constexpr int kImportPage1Text = 49014;
inline constexpr int kImportPage2NameText = 49015;
inline constexpr int kImportPage2ChooseText = 49016;
inline constexpr int kImportPage3Text = 49017;
inline constexpr int kImportMoveGroup = 49018;
// No comes before Yes, here and in the overwrite pair, so an answer lies 1 above its group's id
// for No and 2 above it for Yes.
inline constexpr int kImportMoveNo = 49019;
inline constexpr int kImportMoveYes = 49020;
inline constexpr int kImportOverwriteGroup = 49021;
inline constexpr int kImportOverwriteNo = 49022;
inline constexpr int kImportOverwriteYes = 49023;
inline constexpr int kImportStartButton = 49024;
inline constexpr int kUnableToCreateADirectory = 49025;
inline constexpr int kInformationNoStop = 49026;  // "Information"
inline constexpr int kNoImportDirectorySelected = 49027;
inline constexpr int kUnableToOpenPackageConfig = 49028;
inline constexpr int kNoCategoryNameInPackage = 49029;
inline constexpr int kPackageCategoryIsFree = 49030;
inline constexpr int kWarningNoStop = 49031;  // "Warning"
inline constexpr int kAddingWordsCaption = 49032;
inline constexpr int kErrorWritingUserInformation = 49033;

// Import transfer.
inline constexpr int kNoSpareIndexNumbers = 49050;
inline constexpr int kProblemsClosingDictionary = 49051;
// Needs six arguments, a text and a number by turns; with fewer, the remaining markers appear in
// the result as they are.
inline constexpr int kImportCountFormat = 49052;
inline constexpr int kAlreadyExistsLabel = 49053;

// Download of bee files.
inline constexpr int kDownloadTitle = 49100;
inline constexpr int kAccessGroup = 49101;
inline constexpr int kAccessConfigured = 49102;
inline constexpr int kAccessDirect = 49103;
inline constexpr int kPassiveMode = 49104;
inline constexpr int kDownloadModeGroup = 49105;
inline constexpr int kDownloadNewOnly = 49106;
inline constexpr int kDownloadAll = 49107;
inline constexpr int kDownloadClickText = 49108;
inline constexpr int kProgressLabel = 49109;
inline constexpr int kDownloadedLabel = 49110;
inline constexpr int kNotOverwrittenLabel = 49111;
inline constexpr int kDownloadButton = 49112;
inline constexpr int kDownloadOkButton = 49113;
inline constexpr int kDownloadHelpButton = 49114;
inline constexpr int kPleaseEnsureOnLine = 49115;
inline constexpr int kUnableToGetConnection = 49116;
inline constexpr int kConnectedStatus = 49117;
inline constexpr int kOpenedFolderStatus = 49118;
inline constexpr int kRetrievingStatus = 49119;
inline constexpr int kNoMoreFilesStatus = 49120;
// The code goes in as decimal text: "12" gives "Error code = 12". The same holds for
// kUnableToSetDirectory.
inline constexpr int kFindFirstFileError = 49121;
inline constexpr int kFileDownloadedStatus = 49122;
inline constexpr int kFileExistsStatus = 49123;
inline constexpr int kClosedConnectionStatus = 49124;
inline constexpr int kUnableToSetDirectory = 49125;
inline constexpr int kUnsafeNameStatus = 49126;
inline constexpr int kFileFailedStatus = 49127;
inline constexpr int kCancelledStatus = 49128;
inline constexpr int kFetchingStatus = 49129;
// Holds a bare name although it sits among the status lines, so the numbers around it must not be
// treated as one run of status texts.
inline constexpr int kAgentName = 49130;
inline constexpr int kConnectionLostStatus = 49131;
inline constexpr int kFileTooLargeStatus = 49132;
inline constexpr int kFileTimedOutStatus = 49133;
inline constexpr int kRunTimedOutStatus = 49134;

// Tvmix.ini section "Download settings" and its keys.
inline constexpr int kDownloadSection = 49150;
// A settings file contains these key names, so changing one of the texts leaves values saved under
// the old name unread.
inline constexpr int kKeyHost = 49151;
inline constexpr int kKeyPort = 49152;
inline constexpr int kKeyRemoteFolder = 49153;
inline constexpr int kKeyFileMask = 49154;
inline constexpr int kKeyUserName = 49155;
inline constexpr int kKeyPassword = 49156;
// The defaults follow the order of the keys, each nine above its key: kKeyPort 49152 pairs with
// kDefaultPort 49161. A further key at 49157 would pair with 49166.
inline constexpr int kDefaultHost = 49160;
inline constexpr int kDefaultPort = 49161;
inline constexpr int kDefaultRemoteFolder = 49162;
inline constexpr int kDefaultFileMask = 49163;
inline constexpr int kDefaultUserName = 49164;
inline constexpr int kDefaultPassword = 49165;

}  // namespace tavimo::ids

namespace tavimo {
// The ids above can be found because kTables in StringTable.cpp lists this function; an id defined
// here also needs its entry in the array behind it.
std::span<const StringEntry> TransferStrings();
}
