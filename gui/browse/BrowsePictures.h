#pragma once

#include <QFont>
#include <QPixmap>
#include <QSize>

namespace tavimo {

// The two pictures of each of the browse dialog's fourteen buttons (browse_ctl ids), drawn at
// `size`: image B (the button at rest, or a latched button in state 2) and image A (pressed, or
// state 1). A symbol on the left, its caption on the right.
QPixmap BrowsePicture(int id, bool imageA, const QSize& size, const QFont& font);

}  // namespace tavimo
