#pragma once

#include <QIcon>
#include <QLabel>
#include <QPixmap>

namespace tavimo {

// Where a command's icon comes from: the name of the desktop theme's icon (a freedesktop name;
// empty where none fits) and the program's own drawing in the resources (":/icons/...").
struct CommandIconSource {
    const char* themeName;
    const char* file;
};
// The source of `command`'s icon, or null for a command that has no icon.
const CommandIconSource* FindCommandIcon(int command);

// The icon of a toolbar or menu command: the theme's icon where the theme has one, else the
// program's drawing with its ink in the application palette's text colour (following a change
// of palette); a null icon for a command that has none. Whichever it is, its disabled look is a
// grey, half-transparent rendering taken toward the palette's disabled text colour, clearly
// unlike the enabled one.
QIcon CommandIcon(int command);
// True when the desktop names an icon theme of its own. Without one Qt falls back to "hicolor",
// which holds application icons only: asking it for an action's icon finds nothing and costs
// the reading of its whole index (several milliseconds of every start), so it is not asked.
bool DesktopIconTheme();
// The program's icon for its windows and the task bar: the desktop theme's icon of the installed
// desktop entry `desktopId` where there is a theme, else the same drawing from the resources.
QIcon ApplicationIcon(const QString& desktopId);
// `icon` with that disabled look.
QIcon WithDisabledLook(const QIcon& icon);

// The program's own picture (window icon, About box, wizard): the dictionary bee's drawing, its
// ink in the application palette's text colour at the time of the call.
QPixmap ProgramPicture(int size);
// A label showing ProgramPicture(size), drawn again when the palette changes.
QLabel* NewProgramPictureLabel(int size, QWidget* parent);

}  // namespace tavimo
