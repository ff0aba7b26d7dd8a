/*
 * Gives numbers to the texts of the dictionary maintenance windows and declares the function that
 * hands out their table. Code names a text by its id, and the StringEntry table behind
 * MaintenanceStrings() ties ids to wording, so a text can be reworded without touching its users.
 * The ids run in blocks, one for each window, with unused numbers between the blocks, so a new
 * text can take a number beside its relatives. The constants are inline, so many source files can
 * include this header and still share one definition of each.
 */
#pragma once

#include <span>

#include "strings/StringTable.h"

// Texts of the dictionary maintenance windows: the dictionary editor, the category setup and
// status reset dialogs, and the bulk transfer with its settings and report. Ids 43000-43499.
namespace tavimo::ids {

// Dictionary editor (dialog 128).
inline constexpr int kEditorTitle = 43000;
inline constexpr int kEditorStartWord = 43001;       // "AARDVARK"
inline constexpr int kSetCategoryStartWord = 43002;  // "AAA"
inline constexpr int kWordStatusPrefix = 43003;      // "Word status: "
inline constexpr int kContainsNoWords = 43004;
inline constexpr int kCannotSelectUnnamedCategory = 43005;
inline constexpr int kCategoryCreatedFormat = 43006;
inline constexpr int kEditorSetCategory = 43010;
inline constexpr int kEditorAddWord = 43011;
inline constexpr int kEditorSearch = 43012;
inline constexpr int kEditorEraseWord = 43013;
inline constexpr int kEditorAmendStatus = 43014;
// Off has the lower number here, so adding a 0 or 1 "is on" flag to kEditorSoundOff gives
// kEditorSoundOn for 1. The status pane ids in ShellStrings.h run the other way round, so the same
// sum does not work there.
inline constexpr int kEditorSoundOff = 43015;
inline constexpr int kEditorSoundOn = 43016;
inline constexpr int kEditorPlayLinked = 43017;
inline constexpr int kEditorOpenSoundFile = 43018;
inline constexpr int kEditorPlaySelected = 43019;
inline constexpr int kEditorLinkSound = 43020;
inline constexpr int kEditorUnlinkSound = 43021;
inline constexpr int kEditorUnlinkDelete = 43022;
inline constexpr int kEditorStartRecording = 43023;
inline constexpr int kEditorRecordSetup = 43024;
inline constexpr int kEditorSetPlayback = 43025;
inline constexpr int kEditorDone = 43026;
inline constexpr int kEditorHelp = 43027;
inline constexpr int kEditorWordLabel = 43030;
inline constexpr int kEditorCategoryLabel = 43031;
inline constexpr int kEditorUserLabel = 43032;
inline constexpr int kEditorLanguageGroup = 43033;
inline constexpr int kEditorSoundGroup = 43034;
inline constexpr int kEditorWaveformLabel = 43035;
inline constexpr int kEditorSoundFilesGroup = 43036;
inline constexpr int kEditorWordListLabel = 43037;
// This id and the next belong to the editor's number block although their prefix differs. A search
// for kEditor alone does not show that 43038 and 43039 are taken.
inline constexpr int kPictureStartRecording = 43038;
inline constexpr int kPictureStopRecording = 43039;
inline constexpr int kEditorHelpTopic = 43040;

// Category setup (dialog 126).
inline constexpr int kSetupDestination = 43100;
inline constexpr int kSetupNew = 43101;
inline constexpr int kSetupRename = 43102;
inline constexpr int kSetupCombine = 43103;
inline constexpr int kSetupMove = 43104;
inline constexpr int kSetupDelete = 43105;
inline constexpr int kSetupHelp = 43106;
inline constexpr int kSetupFromLabel = 43107;
inline constexpr int kSetupToLabel = 43108;
inline constexpr int kSetupEditHint = 43109;
inline constexpr int kSetupImportantHint = 43110;

// Word status reset (dialog 139).
inline constexpr int kResetForLabel = 43150;
inline constexpr int kResetLevelGroup = 43151;
inline constexpr int kResetDefaultLevelCaption = 43152;
inline constexpr int kResetSuccessLevelCaption = 43153;
inline constexpr int kResetButton = 43154;
inline constexpr int kResetHelp = 43155;

// Bulk transfer (dialog 138), its settings and its report.
inline constexpr int kBulkTitle = 43200;
inline constexpr int kBulkOk = 43201;
inline constexpr int kBulkOnlyNew = 43202;
inline constexpr int kBulkMoveExisting = 43203;
inline constexpr int kBulkLockSounded = 43204;
inline constexpr int kBulkUk = 43205;
inline constexpr int kBulkUsa = 43206;
inline constexpr int kBulkBoth = 43207;
inline constexpr int kBulkCategorySelected = 43208;
inline constexpr int kBulkHelp = 43209;
inline constexpr int kBulkTypeGroup = 43210;
inline constexpr int kBulkLanguageGroup = 43211;

// The words of the settings section, its keys and its values have ids of their own, apart from the
// dialog's captions. For example, kBulkUk (43205) and kBulkValueUk (43226) are two texts, so
// rewording the caption leaves the settings value alone.
inline constexpr int kBulkSection = 43220;  // "Bulk Editor settings"
inline constexpr int kBulkKeyType = 43221;
inline constexpr int kBulkKeyLanguage = 43222;
inline constexpr int kBulkKeyLock = 43223;
inline constexpr int kBulkValueNew = 43224;
inline constexpr int kBulkValueAll = 43225;
inline constexpr int kBulkValueUk = 43226;
inline constexpr int kBulkValueUsa = 43227;
inline constexpr int kBulkValueBoth = 43228;
inline constexpr int kBulkValueYes = 43229;
inline constexpr int kBulkValueNo = 43230;

inline constexpr int kBulkNoWords = 43240;
inline constexpr int kBulkCloseFailed = 43241;
inline constexpr int kBulkReportHeading = 43242;
inline constexpr int kBulkLineTransferred = 43243;
inline constexpr int kBulkLineAlreadyPresent = 43244;
inline constexpr int kBulkLineFailed = 43245;
inline constexpr int kBulkLineSoundConnected = 43246;
inline constexpr int kBulkLineMoved = 43247;
inline constexpr int kBulkLineMovedFrom = 43248;
inline constexpr int kBulkLineNotMoved = 43249;
inline constexpr int kBulkLineBadInput = 43250;
inline constexpr int kBulkSummaryHeading = 43260;
// The summary ids do not follow the order of the report line ids, so no fixed offset leads from
// one set to the other. kBulkLineTransferred + 18 is 43261, the matching summary id, but
// kBulkLineAlreadyPresent + 18 is 43262, which is kBulkSummaryFailed.
inline constexpr int kBulkSummaryTransferred = 43261;
inline constexpr int kBulkSummaryFailed = 43262;
inline constexpr int kBulkSummaryAlreadyPresent = 43263;
inline constexpr int kBulkSummaryMoved = 43264;
inline constexpr int kBulkSummaryNotMoved = 43265;
inline constexpr int kBulkSummaryBadInput = 43266;
inline constexpr int kBulkSummaryOtherErrors = 43267;
inline constexpr int kBulkSummarySoundLinked = 43268;
inline constexpr int kBulkSummaryTotal = 43269;

}  // namespace tavimo::ids

namespace tavimo {
// The span only points at the entries and does not own them, so the table behind it must outlive
// each use of the result. Callers can read the entries but not change them.
std::span<const StringEntry> MaintenanceStrings();
}
