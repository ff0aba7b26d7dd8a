#pragma once

#include <QIcon>
#include <QPixmap>

namespace tavimo {

// The toolbar pictures, drawn by the program: a symbol for each command, sharp at any size.
QIcon CommandIcon(int command);
// The program's own picture (window icon, About box, wizard): a bee over the letters "ABC".
QPixmap ProgramPicture(int size);

}  // namespace tavimo
