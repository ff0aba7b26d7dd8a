/*
 * Holds the menu and toolbar layout as constant arrays and hands out views of them, so the
 * returned spans and pointers stay valid for the whole run. A caller goes from a command number
 * through a linear search to its row, and from there to the string numbers of its menu text and
 * prompt. The texts themselves are kept in the string tables.
 */
#include "app/CommandTable.h"

#include "strings/ShellStrings.h"

namespace tavimo {
namespace {

// Both string numbers come from the same offset: row 7 with a prompt gives kMenuTextBase + 7 and
// kPromptBase + 7, while row 9 without one gives prompt 0.
constexpr CommandRow Row(int id, int row, bool prompt) {
    return CommandRow{id, ids::kMenuTextBase + row, prompt ? ids::kPromptBase + row : 0};
}

// The second value ties an entry to its strings, whatever its place in the array. Changing it
// would pair the command with another command's text.
constexpr CommandRow kRows[] = {
    Row(cmd::kNewUserWizard, 0, true),
    Row(cmd::kNewList, 1, false),
    Row(cmd::kOpenList, 2, false),
    Row(cmd::kOpenScrapPad, 3, false),
    Row(cmd::kSave, 4, false),
    Row(cmd::kSaveAs, 5, false),
    Row(cmd::kCloseActive, 6, false),
    Row(cmd::kUserSetup, 7, true),
    Row(cmd::kImportWizard, 8, true),
    Row(cmd::kPrint, 9, false),
    Row(cmd::kPrintPreview, 10, false),
    Row(cmd::kPrintSetup, 11, false),
    Row(cmd::kSend, 12, false),
    Row(cmd::kDownload, 13, true),
    Row(cmd::kExit, 14, false),
    Row(cmd::kUndo, 15, false),
    Row(cmd::kCut, 16, false),
    Row(cmd::kCopy, 17, false),
    Row(cmd::kPaste, 18, false),
    Row(cmd::kSelectAll, 19, false),
    Row(cmd::kClear, 20, false),
    Row(cmd::kToggleToolbars, 21, true),
    Row(cmd::kStatusBar, 22, false),
    Row(cmd::kDictionaryBee, 23, true),
    Row(cmd::kTextBee, 24, false),
    Row(cmd::kBrowse, 25, true),
    Row(cmd::kMakeList, 26, true),
    Row(cmd::kSoundOnOff, 27, true),
    Row(cmd::kDictionaryEditor, 28, true),
    Row(cmd::kCategorySetup, 29, true),
    Row(cmd::kListProperties, 30, true),
    Row(cmd::kResetStatus, 31, true),
    Row(cmd::kRecordingSetup, 32, true),
    Row(cmd::kBulkTransfer, 33, true),
    Row(cmd::kBackup, 34, true),
    Row(cmd::kStatusReport, 35, true),
    Row(cmd::kDictionaryReport, 36, true),
    Row(cmd::kAllHistoryReports, 37, true),
    Row(cmd::kHistoryReport, 38, true),
    Row(cmd::kGenerateHistory, 39, true),
    Row(cmd::kLastDictList, 40, true),
    Row(cmd::kLastDictListAttempts, 41, true),
    Row(cmd::kLastTextList, 42, true),
    Row(cmd::kLastTextListAttempts, 43, true),
    Row(cmd::kCascade, 44, false),
    Row(cmd::kTile, 45, false),
    Row(cmd::kArrange, 46, false),
    Row(cmd::kHelpTopics, 47, false),
    Row(cmd::kAbout, 48, false),
    Row(cmd::kContextHelp, 49, true),
    Row(cmd::kTroubleWords, 50, true),
    Row(cmd::kProgress, 51, true),
    Row(cmd::kTroubleWordsList, 52, true),
};

// Each number other than 0 also has a row in kRows, so FindCommand can supply a button's strings.
constexpr int kLarge[] = {
    cmd::kDictionaryBee, cmd::kBrowse,   cmd::kDictionaryEditor, 0,
    cmd::kTextBee,       cmd::kMakeList, cmd::kOpenScrapPad,     cmd::kNewList,
    cmd::kOpenList,      cmd::kSave,     cmd::kCloseActive,      0,
    cmd::kHistoryReport};

constexpr int kMain[] = {cmd::kLastDictList,
                         cmd::kLastDictListAttempts,
                         cmd::kPrint,
                         0,
                         cmd::kUndo,
                         cmd::kCut,
                         cmd::kCopy,
                         cmd::kPaste,
                         0,
                         cmd::kBulkTransfer,
                         cmd::kDownload,
                         0,
                         cmd::kLastTextList,
                         cmd::kLastTextListAttempts,
                         0,
                         cmd::kHelpTopics,
                         cmd::kContextHelp};

}  // namespace

std::span<const CommandRow> Commands() {
    return kRows;
}

// Some numbers in cmd, such as kFileNew, kFileClose and kRecentFile, have no row and give null
// here, as does the separator 0, so the result must be tested before use.
const CommandRow* FindCommand(int id) {
    for (const CommandRow& row : kRows) {
        if (row.id == id) {
            return &row;
        }
    }
    return nullptr;
}

std::span<const int> LargeToolbarButtons() {
    return kLarge;
}
std::span<const int> MainToolbarButtons() {
    return kMain;
}

}  // namespace tavimo
