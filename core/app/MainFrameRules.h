#pragma once

#include <string>
#include <vector>

#include "app/AppState.h"
#include "platform/Prompter.h"
#include "settings/ListLimits.h"
#include "settings/StartupInfo.h"

// The rules of the main frame that do not need a window: how the dialog bar's boxes are filled,
// what a choice in them changes, how they follow a change of user or of list settings, the
// texts of the status panes, which commands are enabled and whether a text list is available.
namespace tavimo {

// The dialog bar's number boxes hold one row for each value of their limits (ListLimits.h):
// the list-size box "1".."50", the minimum box "3".."12" and the maximum box "3".."37".

// The row each box selects; -1 is no selection.
struct DialogBarSelection {
    int category = -1;
    int user = -1;
    int listSize = -1;
    int minimum = -1;
    int maximum = -1;
};

// Filling, at creation and after the dialogs that can change users, categories or settings.
// A current category of 64 or more (or below 0) is set to 0 in the record first.
DialogBarSelection FillDialogBar(AppState& state);
// Following a change of user or of list properties, without refilling. May store the
// documented replacements (category 0, list size "10").
DialogBarSelection ResyncDialogBar(AppState& state);

// Choices. Each returns the row the box shows afterwards: the chosen one when it was taken,
// else the stored value's row. None of them saves the record.
int ChooseCategory(AppState& state, int row);
int ChooseListSize(AppState& state, int row);
int ChooseMinimum(AppState& state, int row);
int ChooseMaximum(AppState& state, int row);

struct UserChoice {
    // The new current user was taken: re-synchronise the other boxes and the text list.
    bool changed = false;
    int row = -1;  // the row the user box shows
};
// With the scrap pad open the box goes back and the user is told to close it first.
UserChoice ChooseUser(AppState& state, int row, Prompter& prompter);

// Whether the current user has a text list ready for a text-file bee, from the header of the
// user's text word-use file.
struct TextListHeader {
    bool read = false;  // the file opened and its header was read
    int state = 0;      // ListState as read (1, 2, 4, 8; anything else counts as 0)
    int kind = 0;       // ListKind
    int wordCount = 0;
};
struct TextListAvailability {
    int textListState = 0;
    int listSource = 0;  // 5 scrap pad, 6 text window, 0 none
};
TextListAvailability ComputeTextListAvailability(const TextListHeader& header);
// Reads the current user's text word-use file header (into the current-list values) and
// decides from it; the file is closed again.
TextListAvailability ProbeTextList(AppState& state);

// The five status panes (list kind, make-list total, sound, list type, language).
struct StatusPanes {
    std::string listKind, total, sound, listType, language;
};
// `currentTextKind` is the current text-list kind (Part of the current-list values) and
// `textWordCount` the word count of the current text list. `info` may be null (no record).
// `noSoundDevice` says the last search for a sound device found none that works.
StatusPanes ComputeStatusPanes(const StartupInfo* info, int slot, int currentTextKind,
                               int listSource, int textWordCount, bool noSoundDevice = false);
// The panes' texts before their first update.
StatusPanes InitialStatusPanes();

// The Sound On/Off item: its text and its check mark.
struct SoundItem {
    std::string text;
    bool checked = false;
};
SoundItem SoundMenuItem(const StartupInfo& info, int slot);
// Switches the current user's sound and saves the record; tells the user when the save fails.
// Returns the new state (true: on).
bool ToggleUserSound(AppState& state, Prompter& prompter);

// What command enabling depends on.
struct FrameConditions {
    bool scrapPadOpen = false;
    int openTextLists = 0;
    bool documentActive = false;
    int textListState = 0;
    int listSource = 0;
    // The installation is open read-only: every command that would change it is disabled.
    bool installationReadOnly = false;
};
// The enabling rules of the command table for the commands that have one; every other command
// is enabled.
bool CommandEnabled(int command, const FrameConditions& conditions);

// Window placement of the persistent frame, stored in the profile as "%04d %04d %04d %04d".
struct WindowRect {
    int left = 10, top = 10, right = 500, bottom = 400;
    bool operator==(const WindowRect&) const = default;
};
inline constexpr WindowRect kDefaultWindowRect{};
std::string FormatWindowRect(const WindowRect& rect);
// Reads the four numbers at character positions 0, 5, 10 and 15; an empty text gives the
// default rectangle.
WindowRect ParseWindowRect(const std::string& text);

// How the frame is shown at its first activation, from the profile's "icon" and "max".
enum class ShowState { Normal, Maximized, Minimized };
struct Placement {
    ShowState show = ShowState::Normal;
    bool restoreMaximized = false;  // a minimized frame comes back maximized
};
Placement PlacementFromProfile(int icon, int max);
// The "icon" and "max" values stored when the frame is destroyed.
struct PlacementValues {
    int icon = 0;
    int max = 0;
};
PlacementValues PlacementToProfile(ShowState state, bool restoreMaximized);

// Where the frame opens: the stored rectangle (or the default one) made at least `minWidth` x
// `minHeight`, so that the toolbars and status panes show whole, but no larger than the screen
// it is on, and moved in when its size changed so that it stays whole; a rectangle whose
// centre lies on none of `screens` (their available areas, the first the primary) moves onto
// the primary screen, 10 pixels in from its top-left corner. Otherwise it stays as stored.
WindowRect FitWindowRect(WindowRect rect, int minWidth, int minHeight,
                         const std::vector<WindowRect>& screens);

}  // namespace tavimo
