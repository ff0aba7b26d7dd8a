/*
 * Gives the windows, pages and controls compile-time numbers, one namespace for each window or
 * sheet, and turns a number into the object name its widget carries. The code that builds a widget
 * and the code that looks for it meet through equal strings from Name, so both must use the same
 * constant. A number need not be unique across the program: 1258 stands in both welcome and
 * new_user_wizard, so a search has to start from the right window. The general OK and Help numbers
 * come first, because later groups take some of them by alias.
 */
#pragma once

#include <QString>

#include "browse/BrowseView.h"

// The documented numbers of the program's windows and controls. Each widget carries its number
// as its object name (Name), so that the windows and the tests that find their controls share
// one list. The browse dialog's numbers are core's (browse_ctl), as its engine names them too.
namespace tavimo::ctl {

// A widget's object name: its number as decimal text.
inline QString Name(int id) {
    // QString::number takes no notice of the locale, so 57670 gives "57670" even where thousands
    // are grouped. A name typed by hand with a leading zero or a separator would not match.
    return QString::number(id);
}

// The dialogs' OK and Help buttons (the framework's ids) and the Help button that opens the
// page of its dialog (the framework's help command).
inline constexpr int kOk = 1;
// 9 and 57670 are two different names for two kinds of Help button: bee::kHelp takes this one and
// editor::kHelp takes the one below. Other groups, such as category_setup, have a Help number of
// their own.
inline constexpr int kHelpButton = 9;
inline constexpr int kHelp = 57670;

namespace frame {
inline constexpr int kMainToolBar = 124;
inline constexpr int kLargeToolBar = 231;
inline constexpr int kDialogBar = 777;
inline constexpr int kCategory = 1090;
inline constexpr int kUser = 1091;
// 1250 is also bee::kPercent. The bee dialog is given the frame when it is made, so a search by
// this name that goes through the children of both windows could find either widget; search from
// the bar or the dialog that is meant.
inline constexpr int kListSize = 1250;
inline constexpr int kMinimum = 1251;
inline constexpr int kMaximum = 1252;
}  // namespace frame

namespace about {
// kDialog numbers a window as a whole, and each namespace may have its own. The sheets and wizards
// have page numbers instead.
inline constexpr int kDialog = 100;
}

namespace welcome {
inline constexpr int kDialog = 237;
inline constexpr int kUk = 1258;
inline constexpr int kUs = 1259;
// Inside this namespace plain kHelp means 1274 and hides the outer 57670.
inline constexpr int kHelp = 1274;
}  // namespace welcome

// The spelling bee window (dialog 140).
namespace bee {
inline constexpr int kDialog = 140;
inline constexpr int kStart = 1024;
inline constexpr int kStop = 1025;
inline constexpr int kRepeat = 1026;
inline constexpr int kSound = 1028;
inline constexpr int kFailures = 1030;
inline constexpr int kChange = 1031;
inline constexpr int kLearn = 1032;
inline constexpr int kAnswer = 1033;
inline constexpr int kDisplay = 1034;
inline constexpr int kLearnName = 1035;
inline constexpr int kLevelProgress = 1036;
inline constexpr int kLevelName = 1037;
inline constexpr int kScore = 1040;
inline constexpr int kListSizeLabel = 1041;
inline constexpr int kLight = 1043;
inline constexpr int kBlank = 1048;
inline constexpr int kSelectAudio = 1232;
// Inside bee, plain kOk is this 1238 and not the general 1, which the group keeps as kDefault.
inline constexpr int kOk = 1238;
inline constexpr int kEnter = 1239;
inline constexpr int kSlider = 1240;
inline constexpr int kCategory = 1241;
inline constexpr int kListSize = 1242;
inline constexpr int kMinimum = 1243;
inline constexpr int kMaximum = 1244;
// A caption's number cannot be worked out from its field's: list size, minimum and maximum lie 3
// below their captions (1242 and 1245), but category lies 7 below (1241 and 1248).
inline constexpr int kListSizeCaption = 1245;
inline constexpr int kMinimumCaption = 1246;
inline constexpr int kMaximumCaption = 1247;
inline constexpr int kCategoryCaption = 1248;
inline constexpr int kLevelSetAt = 1249;
inline constexpr int kPercent = 1250;
// The ctl:: is needed: plain kOk would pick the 1238 above, and kDefault would then name another
// widget. With it the value is 1.
inline constexpr int kDefault = ctl::kOk;
inline constexpr int kHelp = ctl::kHelpButton;
// "Say it again" (F5), beside Enter; not a control of the classic dialog.
inline constexpr int kSayAgain = 1290;
}  // namespace bee

namespace browse = ::tavimo::browse_ctl;

// The dictionary editor (dialog 128).
namespace editor {
inline constexpr int kDialog = 128;
// Tied to the general number, so a change to ctl::kOk moves this and bee::kDefault together.
inline constexpr int kDone = ctl::kOk;
inline constexpr int kSoundOff = 1184;
inline constexpr int kSoundOn = 1185;
inline constexpr int kLanguageUk = 1187;
inline constexpr int kLanguageUsa = 1188;
inline constexpr int kLanguageBoth = 1189;
inline constexpr int kUser = 1190;
inline constexpr int kWordList = 1191;
inline constexpr int kStatus = 1192;
inline constexpr int kMessage = 1193;
inline constexpr int kWord = 1194;
inline constexpr int kCategory = 1195;
inline constexpr int kWave = 1196;
inline constexpr int kPlayLinked = 1197;
inline constexpr int kLink = 1200;
inline constexpr int kAdd = 1201;
inline constexpr int kSearch = 1202;
inline constexpr int kAmend = 1203;
inline constexpr int kErase = 1204;
inline constexpr int kRecord = 1205;
inline constexpr int kUnlink = 1206;
inline constexpr int kUnlinkDelete = 1207;
inline constexpr int kOpenFile = 1208;
inline constexpr int kPlaySelected = 1209;
inline constexpr int kSetCategory = 1210;
inline constexpr int kSoundStatus = 1211;
inline constexpr int kMarker = 1223;
inline constexpr int kRecordSetup = 1225;
inline constexpr int kSetPlayback = 1227;
// Without ctl:: the initializer would refer to the kHelp being declared here, whose name is
// already in scope, and not to the outer 57670.
inline constexpr int kHelp = ctl::kHelp;
}  // namespace editor

namespace category_setup {
inline constexpr int kDialog = 126;
inline constexpr int kFrom = 1162;
inline constexpr int kTo = 1163;
inline constexpr int kNew = 1164;
inline constexpr int kRename = 1165;
inline constexpr int kCombine = 1166;
inline constexpr int kMove = 1167;
inline constexpr int kDelete = 1168;
inline constexpr int kHelp = 1169;
}  // namespace category_setup

namespace input_category {
inline constexpr int kDialog = 112;
inline constexpr int kName = 1160;
}  // namespace input_category

namespace reset_status {
inline constexpr int kDialog = 139;
inline constexpr int kUser = 1152;
inline constexpr int kReset = 1153;
inline constexpr int kDefault = 1154;
inline constexpr int kSuccessful = 1155;
}  // namespace reset_status

namespace bulk_transfer {
inline constexpr int kDialog = 138;
inline constexpr int kOnlyNew = 1081;
inline constexpr int kMoveExisting = 1082;
inline constexpr int kLockSounded = 1083;
inline constexpr int kUk = 1085;
inline constexpr int kUsa = 1086;
inline constexpr int kBoth = 1087;
inline constexpr int kCategory = 1088;
}  // namespace bulk_transfer

namespace generate_history {
inline constexpr int kDialog = 141;
inline constexpr int kCount = 1050;
inline constexpr int kGenerate = 1051;
inline constexpr int kUser = 1266;
inline constexpr int kKeepOld = 1267;
}  // namespace generate_history

namespace working {
inline constexpr int kDialog = 115;
inline constexpr int kText = 1235;
}  // namespace working

namespace new_user_wizard {
// Pages and controls share one range here: 101 and 190 are pages, while 178 and 180 between them
// are not. Only the constant's name tells them apart.
inline constexpr int kSlotPage = 101;
inline constexpr int kPicture = 135;
inline constexpr int kSlots = 178;
inline constexpr int kName = 180;
inline constexpr int kNamePage = 190;
inline constexpr int kUk = 1258;
inline constexpr int kUs = 1259;
}  // namespace new_user_wizard

// The pages of the User setup sheet.
namespace user_setup {
inline constexpr int kNewUserPage = 129;
inline constexpr int kCurrentName = 1137;
inline constexpr int kNewName = 1138;
inline constexpr int kRename = 1139;
inline constexpr int kStartupPage = 130;
inline constexpr int kStartupUser = 1140;
// The same number as bee::kLevelSetAt, in another window.
inline constexpr int kLastUser = 1249;
inline constexpr int kChangeUserPage = 131;
inline constexpr int kUsers = 1141;
inline constexpr int kCategoryPage = 132;
inline constexpr int kCategories = 1142;
}  // namespace user_setup

// The pages of the list property sheet.
namespace list_setup {
inline constexpr int kDisplayPage = 105;
inline constexpr int kShowTime = 1104;
inline constexpr int kInputDelay = 1105;
inline constexpr int kAnswerTime = 1106;
inline constexpr int kPauseTime = 1107;
inline constexpr int kUpperCase = 1112;
inline constexpr int kLowerCase = 1113;
inline constexpr int kBlankIfSound = 1265;

inline constexpr int kPromotionPage = 106;
inline constexpr int kPromotion = 1156;
inline constexpr int kDemotion = 1157;
inline constexpr int kPromotionSounds = 1270;

inline constexpr int kOptionsPage = 107;
// The numbers of this page have gaps: none of its constants is 2123, 2126 or 2130, and 2111 is
// followed by 2122. Name the constants one by one; a loop from the first to the last would pass
// through numbers without a control.
inline constexpr int kPractice = 2110;
inline constexpr int kManual = 2111;
inline constexpr int kAutomatic = 2122;
inline constexpr int kRepeatAll = 2124;
inline constexpr int kRepeatFailures = 2125;
inline constexpr int kElementary = 2127;
inline constexpr int kIntermediate = 2128;
inline constexpr int kAdvanced = 2129;
inline constexpr int kLanguageUk = 2131;
inline constexpr int kLanguageUs = 2132;

inline constexpr int kListPage = 109;
// The order differs from the other groups with these three values: here it is minimum, maximum,
// size (1092 to 1094), while frame and bee put the list size first. An offset that works in one
// group picks the wrong field in another.
inline constexpr int kMinimum = 1092;
inline constexpr int kMaximum = 1093;
inline constexpr int kSize = 1094;
inline constexpr int kStartLetter = 1095;
inline constexpr int kPredefinedStart = 1096;
inline constexpr int kFailuresOnly = 1097;
inline constexpr int kPredefined = 1098;
inline constexpr int kOneLetter = 1099;
inline constexpr int kRandom = 1100;

inline constexpr int kLearnPage = 110;
inline constexpr int kFlash = 1124;
inline constexpr int kRipple = 1125;
inline constexpr int kMoreTime = 1126;
inline constexpr int kExtraTime = 1127;
inline constexpr int kFlashDuration = 1129;
inline constexpr int kFlashCount = 1132;
inline constexpr int kRippleDuration = 1133;
inline constexpr int kRippleCount = 1135;
}  // namespace list_setup

namespace playback_device {
inline constexpr int kDialog = 114;
inline constexpr int kDevices = 1228;
inline constexpr int kQuality = 1229;
inline constexpr int kVolume = 1230;
inline constexpr int kSync = 1231;
// Not the same control as record_setup::kMono, which is 1217.
inline constexpr int kMono = 1233;
}  // namespace playback_device

namespace record_setup {
inline constexpr int kDialog = 113;
// The figure in the constant's name is not its value: kRate22050 is 1214. Code that needs the
// figure has to map each constant to it.
inline constexpr int kRate11025 = 1213;
inline constexpr int kRate22050 = 1214;
inline constexpr int kRate44100 = 1215;
inline constexpr int kMono = 1217;
inline constexpr int kStereo = 1218;
inline constexpr int kBits8 = 1220;
inline constexpr int kBits16 = 1221;
}  // namespace record_setup

namespace download {
inline constexpr int kDialog = 137;
inline constexpr int kDownload = 1067;
inline constexpr int kNewOnly = 1071;
inline constexpr int kAll = 1072;
inline constexpr int kStatus = 1073;
inline constexpr int kDownloaded = 1074;
inline constexpr int kNotOverwritten = 1075;
inline constexpr int kPassive = 1076;
inline constexpr int kConfigured = 1078;
inline constexpr int kDirect = 1079;
}  // namespace download

namespace import_wizard {
inline constexpr int kPackagePage = 239;
inline constexpr int kPackages = 1275;
inline constexpr int kDestinationPage = 240;
inline constexpr int kDestinations = 1276;
inline constexpr int kPackageCategory = 1277;
inline constexpr int kTransferPage = 241;
// In both pairs here "No" has the lower number and "Yes" the next one, 1278 and 1279, then 1280
// and 1281.
inline constexpr int kMoveNo = 1278;
inline constexpr int kMoveYes = 1279;
inline constexpr int kOverwriteNo = 1280;
inline constexpr int kOverwriteYes = 1281;
// One letter away from kDestinations, which is 1276; both are plain ints, so a mix-up still
// compiles.
inline constexpr int kDestination = 1282;
inline constexpr int kStart = 1283;
}  // namespace import_wizard

// The two pages of the scrap pad.
namespace scrap_pad {
// The two pages are consecutive, so a page index counted from 0 maps to kPage1 plus the index.
inline constexpr int kPage1 = 181;
inline constexpr int kPage2 = 182;
}  // namespace scrap_pad

}  // namespace tavimo::ctl
