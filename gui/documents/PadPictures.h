#pragma once

#include <QPixmap>

namespace tavimo {

// The pictures of the scrap pad notebook, drawn with QPainter at their documented sizes.
struct PadPictures {
    QPixmap paper;   // 52 x 48 paper texture, tiles without seams
    QPixmap ring;    // 30 x 30 ring of the binding, across the gap between the pages
    QPixmap tab1;    // 20 x 36 grey tab with "1", standing out left of page 1
    QPixmap tab2;    // 20 x 36 grey tab with "2", standing out right of page 2
    QPixmap marker;  // 16 x 40 active-page marker: a bee, a tick and a small pad
};

PadPictures DrawPadPictures();

}  // namespace tavimo
