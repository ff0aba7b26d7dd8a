/*
 * Plain arithmetic for the pad view and its printing: fixed rectangles chosen by screen width,
 * tile and ring counts worked out from them, and sheet numbers for a printout. No state is kept,
 * so the functions can be called in any order.
 */
#include "documents/PadLayout.h"

namespace tavimo {
namespace {

int RoundedTiles(int length, int tile) {
    if (length <= 0) {
        return 0;
    }
    const int whole = length / tile;
    // Doubling the remainder avoids fractions, and exactly half a tile rounds down. The narrow
    // paper is 581 wide: 11 tiles with 9 over, so 11 columns.
    return (length % tile) * 2 > tile ? whole + 1 : whole;
}

}  // namespace

PadLayout ChoosePadLayout(int screenWidth) {
    if (screenWidth > 640) {
        return {{60, 30, 380, 390}, {410, 30, 730, 390}, {380, 30, 410, 60}, {30, 16, 760, 410},
                {43, 66},           {730, 96},           {44, 30},           {730, 60}};
    }
    return {{60, 30, 310, 300}, {340, 30, 590, 300}, {310, 30, 340, 60}, {35, 16, 616, 308},
            {43, 66},           {590, 96},           {44, 30},           {590, 60}};
}

TileCount PaperTiles(const PadRect& paper) {
    return {RoundedTiles(paper.width(), kPaperTileWidth),
            RoundedTiles(paper.height(), kPaperTileHeight)};
}

int RingCount(const PadLayout& layout) {
    return layout.page1.height() / kRingSize;
}

PadFramePlacement PadFrameFor(int screenWidth) {
    const int recorded = screenWidth <= 640 ? 800 : screenWidth;
    if (recorded > 800) {
        return {false, 800, 500};
    }
    return {true, 0, 0};
}

int PadPrintSheets(int lineCount, int linesPerSheet) {
    if (linesPerSheet <= 0 || lineCount < linesPerSheet) {
        return 1;
    }
    // Adding linesPerSheet - 1 rounds up: 41 lines at 20 a sheet give 60 / 20 = 3.
    return (lineCount + linesPerSheet - 1) / linesPerSheet;
}

int PadSheetFirstLine(int sheet, int linesPerSheet) {
    if (sheet < 1 || linesPerSheet <= 0) {
        return 0;
    }
    return (sheet - 1) * linesPerSheet;
}

}  // namespace tavimo
