#pragma once

#include <span>
#include <string_view>

// The main frame's commands: their numbers, menu texts and prompts (the status-bar text, and
// after a '\n' the tooltip when it differs).
namespace tavimo {

namespace cmd {
inline constexpr int kNewUserWizard = 32815;
inline constexpr int kNewList = 1055;
inline constexpr int kFileNew = 57600;
inline constexpr int kOpenList = 57601;
inline constexpr int kOpenScrapPad = 1058;
inline constexpr int kSave = 57603;
inline constexpr int kSaveAs = 57604;
inline constexpr int kCloseActive = 1059;
inline constexpr int kFileClose = 57602;
inline constexpr int kUserSetup = 32821;
inline constexpr int kImportWizard = 32798;
inline constexpr int kPrint = 57607;
inline constexpr int kPrintPreview = 57609;
inline constexpr int kPrintSetup = 57606;
inline constexpr int kSend = 57612;
inline constexpr int kDownload = 32783;
inline constexpr int kRecentFile = 57616;
inline constexpr int kExit = 57665;
inline constexpr int kUndo = 57643;
inline constexpr int kCut = 57635;
inline constexpr int kCopy = 57634;
inline constexpr int kPaste = 57637;
inline constexpr int kSelectAll = 57642;
inline constexpr int kClear = 57632;
inline constexpr int kToggleToolbars = 59392;
inline constexpr int kStatusBar = 59393;
inline constexpr int kDictionaryBee = 32775;
inline constexpr int kTextBee = 1063;
inline constexpr int kBrowse = 32774;
inline constexpr int kMakeList = 32777;
inline constexpr int kSoundOnOff = 32816;
inline constexpr int kDictionaryEditor = 32799;
inline constexpr int kCategorySetup = 32797;
inline constexpr int kListProperties = 32771;
inline constexpr int kResetStatus = 32796;
inline constexpr int kRecordingSetup = 32800;
inline constexpr int kBulkTransfer = 32784;
inline constexpr int kBackup = 32819;
inline constexpr int kStatusReport = 32785;
inline constexpr int kDictionaryReport = 32791;
inline constexpr int kAllHistoryReports = 32790;
inline constexpr int kHistoryReport = 32789;
inline constexpr int kGenerateHistory = 32778;
inline constexpr int kLastDictList = 32787;
inline constexpr int kLastDictListAttempts = 32788;
inline constexpr int kLastTextList = 32817;
inline constexpr int kLastTextListAttempts = 32818;
// The learning-insight commands of the Reports menu.
inline constexpr int kTroubleWords = 33200;
inline constexpr int kProgress = 33201;
inline constexpr int kTroubleWordsList = 33202;
inline constexpr int kCascade = 57650;
inline constexpr int kTile = 57651;
inline constexpr int kArrange = 57649;
inline constexpr int kHelpTopics = 57667;
inline constexpr int kHelp = 57670;
inline constexpr int kContextHelp = 57669;
inline constexpr int kDefaultHelp = 57671;
inline constexpr int kAbout = 57664;
}  // namespace cmd

struct CommandRow {
    int id;
    int textId;    // menu text ("&" marks the mnemonic, "\t" the shortcut shown)
    int promptId;  // status-bar prompt; 0 when the command has none
};

// Every command of the menu, in table order.
std::span<const CommandRow> Commands();
// The row of `id`, or null.
const CommandRow* FindCommand(int id);

// The toolbar buttons in order; 0 is a separator.
std::span<const int> LargeToolbarButtons();
std::span<const int> MainToolbarButtons();

}  // namespace tavimo
