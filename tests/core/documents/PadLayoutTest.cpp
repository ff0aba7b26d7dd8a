/*
 * Checks the pure calculations behind the pad window: where pages, rings and tabs sit for a given
 * screen width, how many background tiles cover the paper, how the frame opens, and how printed
 * lines split into sheets. Each test passes plain numbers in and compares numbers out, so no
 * window is created. RingCount and PaperTiles work on the result of ChoosePadLayout.
 */
#include "documents/PadLayout.h"

#include <gtest/gtest.h>

namespace tavimo {
namespace {

TEST(PadLayout, WideAndNarrowScreensPlaceThePagesAndTheirPictures) {
    // 641 already gets the wide layout while 640, tested below, still gets the narrow one.
    const PadLayout wide = ChoosePadLayout(641);
    EXPECT_EQ(wide.page2.left, 410);
    EXPECT_EQ(wide.page2.right, 730);
    EXPECT_EQ(wide.markerPage2.x, 730);
    EXPECT_EQ(RingCount(wide), 12);  // 360 / 30
    const PadLayout narrow = ChoosePadLayout(640);
    EXPECT_EQ(narrow.page1.right, 310);
    EXPECT_EQ(narrow.ringTopCell.left, 310);
    EXPECT_EQ(narrow.tab2.x, 590);
    EXPECT_EQ(RingCount(narrow), 9);  // 270 / 30
}

TEST(PadLayout, PaperTilesRoundToTheNearestWholeTile) {
    // Wide paper 730 x 394: 14 r 2 columns, 8 r 10 rows; narrow 581 x 292: 11 r 9, 6 r 4.
    const TileCount wide = PaperTiles(ChoosePadLayout(1024).paper);
    EXPECT_EQ(wide.columns, 14);
    EXPECT_EQ(wide.rows, 8);
    const TileCount narrow = PaperTiles(ChoosePadLayout(600).paper);
    EXPECT_EQ(narrow.columns, 11);
    EXPECT_EQ(narrow.rows, 6);
    // Remainders of more than half a tile add one; exactly half does not.
    EXPECT_EQ(PaperTiles({0, 0, 52 + 27, 48 + 24}).columns, 2);
    // A tile is 52 by 48: 78 leaves exactly 26 and stays at one column, 73 leaves 25, over half of
    // 48, and gives two rows.
    EXPECT_EQ(PaperTiles({0, 0, 52 + 26, 48 + 25}).columns, 1);
    EXPECT_EQ(PaperTiles({0, 0, 52 + 26, 48 + 25}).rows, 2);
    EXPECT_EQ(PaperTiles({0, 0, 0, 0}).rows, 0);
}

TEST(PadLayout, FrameOpensSmallOnlyOnScreensWiderThan800) {
    const PadFramePlacement wide = PadFrameFor(1024);
    EXPECT_FALSE(wide.maximised);
    EXPECT_EQ(wide.width, 800);
    EXPECT_EQ(wide.height, 500);
    EXPECT_TRUE(PadFrameFor(800).maximised);
    EXPECT_TRUE(PadFrameFor(640).maximised);  // counted as 800
    EXPECT_FALSE(PadFrameFor(801).maximised);
}

TEST(PadPrinting, SheetsAndTheirFirstLines) {
    EXPECT_EQ(PadPrintSheets(130, 60), 3);
    EXPECT_EQ(PadPrintSheets(59, 60), 1);
    EXPECT_EQ(PadPrintSheets(60, 60), 1);
    EXPECT_EQ(PadPrintSheets(61, 60), 2);
    // No lines, or zero lines per sheet, still yields one sheet.
    EXPECT_EQ(PadPrintSheets(0, 60), 1);
    EXPECT_EQ(PadPrintSheets(130, 0), 1);
    EXPECT_EQ(PadSheetFirstLine(1, 60), 0);
    // Sheets count from 1 and lines from 0, so sheet 3 starts at (3 - 1) * 60.
    EXPECT_EQ(PadSheetFirstLine(3, 60), 120);
}

}  // namespace
}  // namespace tavimo
