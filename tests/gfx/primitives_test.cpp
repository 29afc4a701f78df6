/*
 * Draws rectangles and fills on small pages and compares the pixels. The clip is state that
 * belongs to the drawing module, so a test selects its page first and sets the clip after that.
 * Corners may come in either order, and both ends are included.
 */
#include "lib/gfx/primitives.h"

#include <gtest/gtest.h>

#include <climits>

#include "tests/gfx/fixtures.h"

namespace {

TEST(Primitives, ClipIsSortedAndCutToThePage) {
    Page page(320, 240);
    VBufSelect(page);
    VBufSetClip(300, 200, 10, 20);
    EXPECT_EQ(VBufSaveClip(), (VBufClipRect{10, 20, 300, 200}));
    VBufSetClip(-5, -5, 400, 300);
    EXPECT_EQ(VBufSaveClip(), (VBufClipRect{0, 0, 319, 239}));

    // A clip wholly beside the page must become empty; pulled back to the last column, it would
    // let the clear paint there.
    VBufSetClip(400, 0, 500, 100);
    VBufClear(kWhite);
    EXPECT_EQ(page.pixels, Page(320, 240).pixels);
}

TEST(Primitives, ShapesStopAtTheClip) {
    Page page(7, 5);
    VBufSelect(page);
    VBufSetClip(1, 0, 6, 3);
    VBufClear(TestColor(1));
    // The rectangle's left side lies at column -3 and is cut off, not moved to the clip's edge, so
    // column 1 keeps colour 1 in the middle row.
    VBufRect(5, 2, -3, 0, TestColor(2));
    VBufFill(INT_MAX, 3, 4, 3, TestColor(3));
    VBufFill(2, INT_MIN, 2, INT_MAX, TestColor(4));
    VBufFill(0, 0, 0, 0, TestColor(5));
    VBufFill(6, 0, 6, 0, TestColor(5));
    EXPECT_EQ(Picture(page), (Rows{".242225", ".141121", ".242221", ".141333", "......."}));
}

TEST(Primitives, BlendsWorkPerChannel) {
    // Half-add halves what is on the page: 29 / 2 + 8 = 22. The outlines blend their corners
    // twice, as two sides meet there: green 33 + 10 + 10 = 53 at a corner, 43 along a side.
    const struct {
        void (*draw)(int, int, int, int, Rgb565);
        Rgb565 corner;
        Rgb565 side;
    } kCases[] = {
        {VBufFillAdd, Rgb565FromUnits(31, 43, 11), Rgb565FromUnits(31, 43, 11)},
        {VBufFillAddHalf, Rgb565FromUnits(22, 26, 9), Rgb565FromUnits(22, 26, 9)},
        {VBufRectAdd, Rgb565FromUnits(31, 53, 19), Rgb565FromUnits(31, 43, 11)},
        {VBufRectSub, Rgb565FromUnits(13, 13, 0), Rgb565FromUnits(21, 23, 0)},
    };
    for (const auto& each : kCases) {
        Page page(3, 3);
        VBufSelect(page);
        VBufClear(Rgb565FromUnits(29, 33, 3));
        each.draw(0, 0, 2, 2, Rgb565FromUnits(8, 10, 8));
        EXPECT_EQ(page.pixels[0], each.corner);
        EXPECT_EQ(page.pixels[1], each.side);
    }
}

}  // namespace
