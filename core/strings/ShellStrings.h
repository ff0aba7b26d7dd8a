/*
 * Gives the shell texts their fixed numbers and declares ShellStrings(), the accessor that hands
 * the matching entries to the shared string table. Code names a text by its constant and gets the
 * words through the Load functions, so the number is the sole link between a caller and its text.
 * A constant without an entry in any table still compiles and shows up at run time as a fallback
 * such as "Unknown". The ids ending in Base have an offset added to them, so numbers after them
 * are in use although no constant names them.
 */
#pragma once

#include <span>

#include "strings/StringTable.h"

// Texts of the main frame, the user dialogs, the list property sheet, the history and Working
// dialogs and the help window.
namespace tavimo::ids {

// Main frame messages and status panes.
inline constexpr int kCloseScrapPadToChangeUser = 50000;
inline constexpr int kInformationNoDot = 50001;  // "Information"
inline constexpr int kNoScrapPadToOpen = 50002;
// LoadString returns this with the %s still in it; the caller passes the result and one argument
// through FormatText to fill it.
inline constexpr int kListSetupTitle = 50003;  // "List Setup for %s"
inline constexpr int kUserSetupTitle = 50004;
inline constexpr int kNewUserWizardTitle = 50005;
// Takes two arguments, filled from left to right: "Bell" and "On" give "Bell: On". With one
// argument the second %s stays visible in the text.
inline constexpr int kSoundItemFormat = 50006;  // "%s: %s"
inline constexpr int kSoundItemOn = 50007;
inline constexpr int kSoundItemOff = 50008;
inline constexpr int kTextListDocName = 50009;
inline constexpr int kTextListUntitled = 50010;
inline constexpr int kTextFilesFilter = 50011;
inline constexpr int kAllFilesFilter = 50012;
inline constexpr int kScrapPadDocName = 50013;

inline constexpr int kPaneScrapPad = 50020;
inline constexpr int kPaneTextFile = 50021;
inline constexpr int kPaneEmptyList = 50022;
// The count reaches FormatText as decimal text, so 12 is passed as the string "12" and gives "Make
// list total = 12".
inline constexpr int kPaneMakeListTotal = 50023;  // "Make list total = %d"
inline constexpr int kPaneMakeListZero = 50024;
inline constexpr int kPaneSoundOn = 50025;
inline constexpr int kPaneSoundOff = 50026;
inline constexpr int kPaneFailuresOnly = 50027;
inline constexpr int kPanePredefined = 50028;
inline constexpr int kPaneOneLetter = 50029;
inline constexpr int kPaneRandom = 50030;
// US comes before UK here, while kLanguageUK and kEnglishUKWide come before their US partners, so
// an offset that picks a language in this pair picks the wrong one in the others.
inline constexpr int kPaneLanguageUS = 50031;
inline constexpr int kPaneLanguageUK = 50032;
inline constexpr int kPaneNoSound = 50033;
inline constexpr int kPaneNoListType = 50034;
inline constexpr int kPaneNoLanguage = 50035;
// Has no marker to fill and is spaced differently from what kPaneMakeListTotal yields for zero,
// "Make list total = 0", so the two differ where the exact text matters.
inline constexpr int kPaneInitialTotal = 50036;  // "Make list total =0"
inline constexpr int kPaneInitialType = 50037;
inline constexpr int kPaneInitialSettings = 50038;
// The next number, 50040, belongs to the dialog bar, so a further pane text cannot simply continue
// this run.
inline constexpr int kPaneReady = 50039;

// Dialog bar.
inline constexpr int kBarCategory = 50040;
inline constexpr int kBarUser = 50041;
inline constexpr int kBarListSize = 50042;
inline constexpr int kBarMin = 50043;
inline constexpr int kBarMax = 50044;
inline constexpr int kBarListSetup = 50045;
inline constexpr int kBarUserAndCategory = 50046;
inline constexpr int kLargeToolbarName = 50047;
inline constexpr int kMainToolbarName = 50048;
inline constexpr int kDialogBarName = 50049;
// Captions under the large toolbar's pictures, in the order of LargeToolbarCaptions().
inline constexpr int kToolCaptionBase = 50060;

// Menus: titles, then each command's menu text at kMenuTextBase + its row in the command table
// and its prompt at kPromptBase + the same row.
inline constexpr int kMenuFile = 50050;
inline constexpr int kMenuEdit = 50051;
inline constexpr int kMenuView = 50052;
inline constexpr int kMenuSpellingBee = 50053;
inline constexpr int kMenuDictionary = 50054;
inline constexpr int kMenuReports = 50055;
inline constexpr int kMenuWindow = 50056;
inline constexpr int kMenuHelp = 50057;
inline constexpr int kMenuRecentFiles = 50058;
// Row 7 of the command table has its menu text at 50107. Rows must stay below 100: row 100 would
// give 50200, which is the prompt of row 0.
inline constexpr int kMenuTextBase = 50100;
// Row 7 has its prompt at 50207, 100 above its menu text. Row 100 would reach 50300, the id of
// kSelectSlotTitle, so this block also allows rows 0 to 99.
inline constexpr int kPromptBase = 50200;

// Users.
inline constexpr int kSelectSlotTitle = 50300;
inline constexpr int kInputNameTitle = 50301;
inline constexpr int kChangeUserTitle = 50302;
inline constexpr int kCategoryPageTitle = 50303;
inline constexpr int kNewUserPageTitle = 50304;
inline constexpr int kStartupUserTitle = 50305;
inline constexpr int kMustSelectSlot = 50306;
inline constexpr int kWizardWelcome = 50307;
inline constexpr int kWizardSelectFreeSlot = 50308;
inline constexpr int kBadUserSelection = 50309;
inline constexpr int kWarningNoBang = 50310;  // "Warning"
inline constexpr int kFreeSlotShown = 50311;  // "Free slot", one blank
inline constexpr int kNameLengthWarning = 50312;
inline constexpr int kUnableToSaveChanges = 50313;
inline constexpr int kWarningUpper = 50314;  // "WARNING!"
inline constexpr int kEnglishUKWide = 50315;
inline constexpr int kEnglishUSAWide = 50316;
inline constexpr int kCategoryWriteFailed = 50317;
// The step from 50317 to 50319 leaves 50318 without a constant in this header, so code must not
// walk this block as an unbroken range.
inline constexpr int kConfirmNewUser = 50319;
inline constexpr int kConfirmed = 50320;
inline constexpr int kLastUserStartsCheck = 50321;
inline constexpr int kWizardNameLabel = 50322;
inline constexpr int kWizardLanguageGroup = 50323;
inline constexpr int kChangeUserLabel = 50324;
inline constexpr int kCategoryLabel = 50325;
inline constexpr int kCurrentNameLabel = 50326;
inline constexpr int kNewNameLabel = 50327;
inline constexpr int kStartupUserLabel = 50328;

// List property sheet.
inline constexpr int kListSetupPageTitle = 50400;
inline constexpr int kDisplayPageTitle = 50401;
inline constexpr int kListOptionsPageTitle = 50402;
inline constexpr int kLearnPageTitle = 50403;
inline constexpr int kPromotionPageTitle = 50404;
inline constexpr int kMinimumLetters = 50405;
inline constexpr int kMaximumLetters = 50406;
inline constexpr int kListSizeLabel = 50407;
inline constexpr int kStartLetterLabel = 50408;
inline constexpr int kPredefinedLabel = 50409;
// The list types run failures, predefined, one letter, random, the same order as the pane ids from
// kPaneFailuresOnly to kPaneRandom. The ids are separate, so a new wording here leaves the status
// panes as they are.
inline constexpr int kTypeFailures = 50410;
inline constexpr int kTypePredefined = 50411;
inline constexpr int kTypeOneLetter = 50412;
inline constexpr int kTypeRandom = 50413;
inline constexpr int kListTypeGroup = 50414;
inline constexpr int kTimingsGroup = 50415;
inline constexpr int kShowTimeLabel = 50416;
inline constexpr int kInputDelayLabel = 50417;
inline constexpr int kAnswerTimeLabel = 50418;
inline constexpr int kPauseTimeLabel = 50419;
inline constexpr int kCaseGroup = 50420;
inline constexpr int kUpperCase = 50421;
inline constexpr int kLowerCase = 50422;
inline constexpr int kBlankIfSound = 50423;
inline constexpr int kModeGroup = 50424;
inline constexpr int kModePractice = 50425;
inline constexpr int kModeManual = 50426;
inline constexpr int kModeAutomatic = 50427;
inline constexpr int kRepeatGroup = 50428;
inline constexpr int kRepeatAll = 50429;
inline constexpr int kRepeatFailures = 50430;
inline constexpr int kLevelGroup = 50431;
inline constexpr int kLevelElementary = 50432;
inline constexpr int kLevelIntermediate = 50433;
inline constexpr int kLevelAdvanced = 50434;
inline constexpr int kLanguageGroup = 50435;
inline constexpr int kLanguageUK = 50436;
inline constexpr int kLanguageUS = 50437;
inline constexpr int kExtraTimeGroup = 50438;
inline constexpr int kExtraTimeLabel = 50439;
inline constexpr int kFlashDurationLabel = 50440;
inline constexpr int kFlashCountLabel = 50441;
inline constexpr int kRippleDurationLabel = 50442;
inline constexpr int kRippleCountLabel = 50443;
inline constexpr int kMilliseconds = 50444;
inline constexpr int kLearnModeGroup = 50445;
inline constexpr int kLearnFlash = 50446;
inline constexpr int kLearnRipple = 50447;
inline constexpr int kLearnMoreTime = 50448;
inline constexpr int kPromotionOnlyAutomatic = 50449;
inline constexpr int kPromotionExplain = 50450;
inline constexpr int kSetLevelGroup = 50451;
inline constexpr int kPromotionLabel = 50452;
inline constexpr int kDemotionLabel = 50453;
inline constexpr int kPercent = 50454;
inline constexpr int kPromotionSoundsCheck = 50455;
inline constexpr int kSeconds = 50456;

// Generate history, Working, About, help.
inline constexpr int kGenerateHistoryTitle = 50600;
inline constexpr int kKeepOldRecords = 50601;
inline constexpr int kRecordsPerFile = 50602;
inline constexpr int kRecordsNote = 50603;
inline constexpr int kGenerateButton = 50604;
inline constexpr int kWorkingTitle = 50610;
inline constexpr int kAboutTitle = 50611;
inline constexpr int kHelpWindowTitle = 50612;
inline constexpr int kHelpButton = 50613;
inline constexpr int kUserNameLabel = 50614;
// The mail failures follow directly at 50616, so a new window text needs another number, such as
// one from the gap between 50604 and 50610.
inline constexpr int kHelpWindowClose = 50615;

// Send: the mail command's failures.
inline constexpr int kUnableToSendMail = 50616;
inline constexpr int kMailNoCommand = 50617;
inline constexpr int kMailNoMailProgram = 50618;
inline constexpr int kMailFileUnreadable = 50619;
inline constexpr int kMailCommandFailed = 50620;
inline constexpr int kMailFileNotWritten = 50621;

}  // namespace tavimo::ids

namespace tavimo {
// StringTable.cpp lists this function in kTables and calls it once, when the merged table is first
// needed. The copied entries still view the original characters, so the texts behind the span must
// last for the whole run, as string literals do.
std::span<const StringEntry> ShellStrings();
}
