/*
 * Works out what the main frame shows and allows from the application state and the startup
 * record, without touching a window. The current user's number is the slot into the record's
 * per-user fields. FillDialogBar and ResyncDialogBar turn stored values into box rows; the Choose
 * functions for category, size and lengths turn a row back into a value in the record in memory.
 * Of the functions here only ToggleUserSound calls SaveStartupInfo. ProbeTextList reduces a
 * word-use header to a state and a source, which CommandEnabled tests for the text bee. The rest
 * converts the frame's placement to and from its profile form.
 */
#include "app/MainFrameRules.h"

#include <algorithm>
#include <cstdio>

#include "app/CommandTable.h"
#include "records/WordUseFile.h"
#include "settings/StartupInfoFile.h"
#include "strings/AppStrings.h"
#include "strings/GuidanceStrings.h"
#include "strings/ShellStrings.h"

namespace tavimo {
namespace {

bool InRange(int value, int lo, int hi) {
    return value >= lo && value <= hi;
}

// A stored number, with the reader's own value for 0.
int StoredOr(const StartupInfo& info, const Field& field, int slot, int fallback) {
    // 0 counts as not set. The fallback is only handed back, so the record still holds 0
    // afterwards.
    const int value = info.Number(field, slot);
    return value == 0 ? fallback : value;
}

int RowIn(int row, int rows) {
    return InRange(row, 0, rows - 1) ? row : -1;
}

// The row of a number box that shows `value`, or -1 when it shows no such value.
int RowOf(int value, const ListLimit& limit) {
    // Undoes the "row + lo" of the Choose functions: with limits 3 to 12, value 5 is row 2 and
    // value 13 is -1.
    return limit.Holds(value) ? value - limit.lo : -1;
}

// Repairs while it reads: a category out of range becomes 0 in the record too, so whoever reads
// the slot next gets a valid index. This is why filling the boxes needs a record it can write to.
int CategoryOf(StartupInfo& info, int slot) {
    int category = info.Int(rec::currentCategory, slot);
    if (!InRange(category, 0, rec::kCategories - 1)) {
        category = 0;
        info.SetInt(rec::currentCategory, slot, 0);
    }
    return category;
}

}  // namespace

DialogBarSelection FillDialogBar(AppState& state) {
    DialogBarSelection sel;
    sel.user = state.GetCurrentUser();
    StartupInfo* info = state.GetStartupInfo();
    // Without a record only the user box gets a row; the others keep their -1.
    if (info == nullptr) {
        return sel;
    }
    const int slot = state.GetCurrentUser();
    sel.category = CategoryOf(*info, slot);
    // A stored 0 is shown as 10, which is row 9 with limits from 1. A size outside the limits
    // gives -1, no selection, and is not replaced here.
    sel.listSize = RowOf(StoredOr(*info, rec::listSize, slot, 10), kListSizeLimit);
    const int minimum = StoredOr(*info, rec::minLetters, slot, 3);
    // The replacement is a value, and lo comes off afterwards: a stored 20 is shown as 5, row 2,
    // while a stored 0 is shown as 3, row 0. The record keeps what it held.
    sel.minimum = (kMinLettersLimit.Holds(minimum) ? minimum : 5) - kMinLettersLimit.lo;
    const int maximum = StoredOr(*info, rec::maxLetters, slot, 9);
    sel.maximum = (kMaxLettersLimit.Holds(maximum) ? maximum : 9) - kMaxLettersLimit.lo;
    return sel;
}

DialogBarSelection ResyncDialogBar(AppState& state) {
    DialogBarSelection sel;
    sel.user = state.GetCurrentUser();
    StartupInfo* info = state.GetStartupInfo();
    if (info == nullptr) {
        return sel;
    }
    const int slot = state.GetCurrentUser();
    sel.category = CategoryOf(*info, slot);
    // Read without StoredOr, so a stored 0 passes the range check below and gives row -1, no
    // selection, where FillDialogBar shows 10.
    const int size = info->Number(rec::listSize, slot);
    if (InRange(size, 0, kListSizeLimit.hi)) {
        sel.listSize = size - kListSizeLimit.lo;
    } else {
        // A size below 0 or above the limit is replaced in the record as well; row 9 stands for
        // the 10 written here.
        info->SetNumber(rec::listSize, slot, 10);
        sel.listSize = 9;
    }
    const int minimum = StoredOr(*info, rec::minLetters, slot, 3);
    // The last number is a row here, not a value: row 0 is 3 letters, and row 2 of the maximum box
    // is 5, the same as its fallback for a stored 0.
    sel.minimum = kMinLettersLimit.Holds(minimum) ? minimum - kMinLettersLimit.lo : 0;
    const int maximum = StoredOr(*info, rec::maxLetters, slot, 5);
    sel.maximum = kMaxLettersLimit.Holds(maximum) ? maximum - kMaxLettersLimit.lo : 2;
    return sel;
}

int ChooseCategory(AppState& state, int row) {
    StartupInfo* info = state.GetStartupInfo();
    if (info == nullptr) {
        return -1;
    }
    const int slot = state.GetCurrentUser();
    // The range check must come first, because the row is then used as the index of a category
    // name. A category still bearing the free-category text cannot be chosen.
    if (InRange(row, 0, rec::kCategories - 1) &&
        info->Text(rec::categoryName, row) != LoadString(ids::kFreeCategory)) {
        info->SetInt(rec::currentCategory, slot, row);
        return row;
    }
    // The stored category may itself be out of range; RowIn then gives -1 and, unlike CategoryOf,
    // leaves the record alone.
    return RowIn(info->Int(rec::currentCategory, slot), rec::kCategories);
}

int ChooseListSize(AppState& state, int row) {
    StartupInfo* info = state.GetStartupInfo();
    if (info == nullptr) {
        return -1;
    }
    const int slot = state.GetCurrentUser();
    if (InRange(row, 0, kListSizeLimit.Count() - 1)) {
        info->SetNumber(rec::listSize, slot, row + kListSizeLimit.lo);
        return row;
    }
    return RowOf(StoredOr(*info, rec::listSize, slot, 10), kListSizeLimit);
}

int ChooseMinimum(AppState& state, int row) {
    StartupInfo* info = state.GetStartupInfo();
    if (info == nullptr) {
        return -1;
    }
    const int slot = state.GetCurrentUser();
    const int value = row + kMinLettersLimit.lo;
    // The minimum may equal the maximum but not pass it: with a stored maximum of 6, row 3 (6
    // letters) is taken and row 4 (7 letters) is refused. A maximum of 0 counts as 10.
    if (kMinLettersLimit.Holds(value) && value <= StoredOr(*info, rec::maxLetters, slot, 10)) {
        info->SetNumber(rec::minLetters, slot, value);
        return row;
    }
    // Nothing was written, so this puts the box back on the value still in force.
    return RowOf(StoredOr(*info, rec::minLetters, slot, 3), kMinLettersLimit);
}

int ChooseMaximum(AppState& state, int row) {
    StartupInfo* info = state.GetStartupInfo();
    if (info == nullptr) {
        return -1;
    }
    const int slot = state.GetCurrentUser();
    const int value = row + kMaxLettersLimit.lo;
    // The mirror of ChooseMinimum, which together keep minimum <= maximum: with a stored minimum
    // of 5, row 1 (4 letters) is refused and row 2 (5 letters) is taken.
    if (kMaxLettersLimit.Holds(value) && value >= StoredOr(*info, rec::minLetters, slot, 3)) {
        info->SetNumber(rec::maxLetters, slot, value);
        return row;
    }
    return RowOf(StoredOr(*info, rec::maxLetters, slot, 10), kMaxLettersLimit);
}

UserChoice ChooseUser(AppState& state, int row, Prompter& prompter) {
    UserChoice out;
    if (state.ScrapPadOpen) {
        out.row = state.GetCurrentUser();
        prompter.Inform(LoadMessageText(ids::kCloseScrapPadToChangeUser),
                        LoadCaption(ids::kInformationNoDot), MessageIcon::Information);
        return out;
    }
    // A row outside the user list means user 0, and user 0 is also the way out when the chosen
    // user cannot be set.
    if (!state.SetCurrentUser(InRange(row, 0, rec::kUsers - 1) ? row : 0)) {
        state.SetCurrentUser(0);
    }
    out.changed = true;
    // Read back from the state rather than copied from the row, since either fallback may have
    // made another user current. "changed" is set even when the same user was chosen again.
    out.row = state.GetCurrentUser();
    return out;
}

TextListAvailability ComputeTextListAvailability(const TextListHeader& header) {
    TextListAvailability out;
    if (!header.read) {
        return out;
    }
    const int s = header.state;
    // The state is compared with single values, not tested bit by bit: 3 is no known state and
    // becomes 0.
    out.textListState = (s == 1 || s == 2 || s == 4 || s == 8) ? s : 0;
    // State 2 accepts either kind, state 4 only kind 5 and state 8 only kind 6. State 4 with kind
    // 6 keeps its state but has source 0, and CommandEnabled then leaves the text bee disabled.
    if (out.textListState == 2 && (header.kind == 5 || header.kind == 6)) {
        out.listSource = header.kind;
    } else if (out.textListState == 4 && header.kind == 5) {
        out.listSource = 5;
    } else if (out.textListState == 8 && header.kind == 6) {
        out.listSource = 6;
    }
    return out;
}

TextListAvailability ProbeTextList(AppState& state) {
    TextListHeader header;
    if (state.GetStartupInfo() == nullptr) {
        return {};
    }
    LearnerFile file = OpenWordUse(state, state.GetCurrentUser(), LearnerFile::kRead, true);
    // The header must be read before the kind and word count are fetched, as both come from the
    // current-list values it fills. If opening or reading fails, "read" stays false and the result
    // is all zeros.
    if (file && ReadWordUseHeader(state, file, true)) {
        header.read = true;
        header.state = ReadListState(file);
        header.kind = state.currentList().ListKind(true);
        header.wordCount = state.currentList().WordCount(true);
    }
    return ComputeTextListAvailability(header);
}

StatusPanes ComputeStatusPanes(const StartupInfo* info, int slot, int currentTextKind,
                               int listSource, int textWordCount, bool noSoundDevice) {
    StatusPanes panes;
    panes.listKind = LoadString(currentTextKind == 5   ? ids::kPaneScrapPad
                                : currentTextKind == 6 ? ids::kPaneTextFile
                                                       : ids::kPaneEmptyList);
    if (info == nullptr) {
        panes.total = LoadString(ids::kPaneMakeListZero);
        panes.sound = LoadString(ids::kPaneNoSound);
        panes.listType = LoadString(ids::kPaneNoListType);
        panes.language = LoadString(ids::kPaneNoLanguage);
        // Overrides the kind chosen above: without a record the pane shows an empty list whatever
        // the current text kind is.
        panes.listKind = LoadString(ids::kPaneEmptyList);
        return panes;
    }
    // The total depends on the list source, not on the text kind, so the first pane can name a
    // text file while the total still shows zero.
    if (listSource == 5 || listSource == 6) {
        const std::string count = std::to_string(textWordCount);
        panes.total = FormatText(LoadString(ids::kPaneMakeListTotal), {&count, 1});
    } else {
        panes.total = LoadString(ids::kPaneMakeListZero);
    }
    const bool soundOn = info->Int(rec::userSoundOn, slot) == 1;
    panes.sound = LoadString(!soundOn        ? ids::kPaneSoundOff
                             : noSoundDevice ? ids::kPaneSoundOnNoDevice
                                             : ids::kPaneSoundOn);
    // The flags are tested in order of precedence: failures only wins over predefined, and
    // predefined over one letter. Random is what remains when none of them is 1.
    int type = ids::kPaneRandom;
    if (info->Int(rec::failuresOnly, slot) == 1) {
        type = ids::kPaneFailuresOnly;
    } else if (info->Int(rec::predefined, slot) == 1) {
        type = ids::kPanePredefined;
    } else if (info->Int(rec::oneLetter, slot) == 1) {
        type = ids::kPaneOneLetter;
    }
    panes.listType = LoadString(type);
    panes.language = LoadString(info->Int(rec::englishUS, slot) == 1 ? ids::kPaneLanguageUS
                                                                     : ids::kPaneLanguageUK);
    return panes;
}

StatusPanes InitialStatusPanes() {
    // Filled by position, so the order must follow the members of StatusPanes: list kind, total,
    // sound, list type, language.
    return {LoadString(ids::kPaneEmptyList), LoadString(ids::kPaneInitialTotal),
            LoadString(ids::kPaneNoSound), LoadString(ids::kPaneInitialType),
            LoadString(ids::kPaneInitialSettings)};
}

SoundItem SoundMenuItem(const StartupInfo& info, int slot) {
    SoundItem item;
    item.checked = info.Int(rec::userSoundOn, slot) == 1;
    const std::string args[] = {info.Text(rec::userName, slot),
                                LoadString(item.checked ? ids::kSoundItemOn : ids::kSoundItemOff)};
    item.text = FormatText(LoadString(ids::kSoundItemFormat), args);
    return item;
}

bool ToggleUserSound(AppState& state, Prompter& prompter) {
    StartupInfo* info = state.GetStartupInfo();
    if (info == nullptr) {
        return false;
    }
    const int slot = state.GetCurrentUser();
    // Only 1 counts as on, as in SoundMenuItem and the sound pane, so any other stored value is
    // switched to 1.
    const bool on = info->Int(rec::userSoundOn, slot) != 1;
    info->SetInt(rec::userSoundOn, slot, on ? 1 : 0);
    // A failed save does not undo the switch: the record in memory keeps the new setting, and the
    // new state is still returned.
    if (!SaveStartupInfo(state)) {
        prompter.Inform(LoadMessageText(ids::kErrorWritingUserInfo), LoadCaption(ids::kWarning),
                        MessageIcon::Exclamation);
    }
    return on;
}

namespace {

// The commands that change the installation: learners, the dictionary, recordings, lists and
// histories, the record's settings, backups.
constexpr int kChangingCommands[] = {
    cmd::kNewUserWizard,   cmd::kUserSetup,        cmd::kImportWizard,  cmd::kDownload,
    cmd::kDictionaryBee,   cmd::kTextBee,          cmd::kMakeList,      cmd::kOpenScrapPad,
    cmd::kSoundOnOff,      cmd::kDictionaryEditor, cmd::kCategorySetup, cmd::kListProperties,
    cmd::kResetStatus,     cmd::kRecordingSetup,   cmd::kBulkTransfer,  cmd::kBackup,
    cmd::kGenerateHistory,
};

}  // namespace

bool CommandEnabled(int command, const FrameConditions& c) {
    // Tested before the switch so that read-only wins over every rule below: Make List stays
    // disabled even with the scrap pad open. A new command that changes the installation must be
    // added to kChangingCommands.
    if (c.installationReadOnly &&
        std::find(std::begin(kChangingCommands), std::end(kChangingCommands), command) !=
            std::end(kChangingCommands)) {
        return false;
    }
    switch (command) {
        case cmd::kNewUserWizard:
        case cmd::kOpenScrapPad:
            return !c.scrapPadOpen;
        case cmd::kCloseActive:
        case cmd::kFileClose:
        case cmd::kSend:
            return c.documentActive;
        case cmd::kTextBee:
            return c.textListState != 0 && (c.listSource == 5 || c.listSource == 6);
        case cmd::kMakeList:
            return c.scrapPadOpen || c.openTextLists > 0;
        default:
            return true;
    }
}

std::string FormatWindowRect(const WindowRect& r) {
    char text[64];
    // ParseWindowRect finds the numbers by position, so each must take exactly four characters,
    // which holds from -999 to 9999. The default rectangle gives "0010 0010 0500 0400".
    std::snprintf(text, sizeof text, "%04d %04d %04d %04d", r.left, r.top, r.right, r.bottom);
    return text;
}

WindowRect ParseWindowRect(const std::string& text) {
    if (text.empty()) {
        return kDefaultWindowRect;
    }
    auto at = [&](std::size_t pos) {
        // The length check keeps substr from throwing on a short text; numbers that are missing
        // become 0.
        return pos < text.size() ? TextToNumber(std::string_view(text).substr(pos)) : 0;
    };
    return WindowRect{at(0), at(5), at(10), at(15)};
}

WindowRect FitWindowRect(WindowRect rect, int minWidth, int minHeight,
                         const std::vector<WindowRect>& screens) {
    if (screens.empty()) {
        return rect;
    }
    const int cx = rect.left + (rect.right - rect.left) / 2;
    const int cy = rect.top + (rect.bottom - rect.top) / 2;
    const WindowRect* screen = nullptr;
    for (const WindowRect& s : screens) {
        // Right and bottom edges are exclusive, so a centre on the border of two adjoining screens
        // belongs to one of them: x = 1920 is on the screen that starts there.
        if (cx >= s.left && cx < s.right && cy >= s.top && cy < s.bottom) {
            screen = &s;
            break;
        }
    }
    if (screen == nullptr) {
        screen = &screens.front();
        const int width = rect.right - rect.left;
        const int height = rect.bottom - rect.top;
        // Only the position changes; the size is kept and still goes through the limits below.
        rect = {screen->left + 10, screen->top + 10, screen->left + 10 + width,
                screen->top + 10 + height};
    }
    const int screenWidth = screen->right - screen->left;
    const int screenHeight = screen->bottom - screen->top;
    const int oldWidth = rect.right - rect.left;
    const int oldHeight = rect.bottom - rect.top;
    // The screen limit is applied last and so wins over the minimum: a minimum of 800 on a screen
    // 640 wide gives 640.
    const int width = std::min(std::max(oldWidth, minWidth), screenWidth);
    const int height = std::min(std::max(oldHeight, minHeight), screenHeight);
    // A size that already fits returns before the clamping, so a window the user left partly off
    // the screen stays there.
    if (width == oldWidth && height == oldHeight) {
        return rect;
    }
    // A window made larger (or smaller, to fit) is moved in as far as it needs to stay whole.
    const int left = std::clamp(rect.left, screen->left, screen->right - width);
    // The clamp needs its lower bound not above its upper one, which the screen limit on the
    // height ensures. With a screen from 0 to 1080 and a height of 600, top ends between 0 and
    // 480.
    const int top = std::clamp(rect.top, screen->top, screen->bottom - height);
    return {left, top, left + width, top + height};
}

Placement PlacementFromProfile(int icon, int max) {
    // "icon" is tested first: with both values set the frame opens minimized, and "max" only says
    // how it comes back.
    if (icon != 0) {
        return {ShowState::Minimized, max != 0};
    }
    return {max != 0 ? ShowState::Maximized : ShowState::Normal, false};
}

PlacementValues PlacementToProfile(ShowState state, bool restoreMaximized) {
    switch (state) {
        case ShowState::Maximized:
            return {0, 1};
        case ShowState::Minimized:
            // Keeps the maximized state behind a minimized frame, so that PlacementFromProfile can
            // restore it. For the other states restoreMaximized is ignored.
            return {1, restoreMaximized ? 1 : 0};
        case ShowState::Normal:
            break;
    }
    return {0, 0};
}

}  // namespace tavimo
