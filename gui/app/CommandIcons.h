#pragma once

#include <QIcon>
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
// program's drawing; a null icon for a command that has none. Whichever it is, its disabled
// look is a pale, grey and half-transparent rendering, clearly unlike the enabled one.
QIcon CommandIcon(int command);
// `icon` with that disabled look.
QIcon WithDisabledLook(const QIcon& icon);

// The program's own picture (window icon, About box, wizard): the dictionary bee's drawing.
QPixmap ProgramPicture(int size);

}  // namespace tavimo
