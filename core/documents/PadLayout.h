#pragma once

namespace tavimo {

// Pixel rectangles of the pad view, from (left, top) to (right, bottom).
struct PadRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int width() const { return right - left; }
    int height() const { return bottom - top; }
};

struct PadPoint {
    int x = 0;
    int y = 0;
};

// Where the pad view puts its pages and pictures; the wide layout is for screens more than 640
// pixels wide.
struct PadLayout {
    PadRect page1;
    PadRect page2;
    PadRect ringTopCell;
    PadRect paper;
    PadPoint markerPage1;
    PadPoint markerPage2;
    PadPoint tab1;
    PadPoint tab2;
};
PadLayout ChoosePadLayout(int screenWidth);

// Picture sizes of the pad.
inline constexpr int kPaperTileWidth = 52;
inline constexpr int kPaperTileHeight = 48;
inline constexpr int kRingSize = 30;

// Tiles of the paper texture across and down the area: its size divided by the tile's, rounded
// to the nearest whole number (a remainder of more than half a tile adds one).
struct TileCount {
    int columns = 0;
    int rows = 0;
};
TileCount PaperTiles(const PadRect& paper);

// Ring pictures down the ring column: page 1's height / 30.
int RingCount(const PadLayout& layout);

// Where the pad frame opens: on a screen recorded wider than 800 pixels an 800 x 500 window at
// the top-left, otherwise maximised. A recorded width of 640 or less counts as 800.
struct PadFramePlacement {
    bool maximised = true;
    int width = 0;
    int height = 0;
};
PadFramePlacement PadFrameFor(int screenWidth);

// Sheets a printed page needs: one when it has fewer lines than a sheet holds, otherwise the
// line count divided by the lines per sheet, rounded up. One sheet when no line fits.
int PadPrintSheets(int lineCount, int linesPerSheet);
// The first line printed on sheet `sheet` (1 and up).
int PadSheetFirstLine(int sheet, int linesPerSheet);

}  // namespace tavimo
