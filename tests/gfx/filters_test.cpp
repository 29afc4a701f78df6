/*
 * Runs each filter on a page of a few pixels and compares the page of twice the size with the
 * expected one, written out row by row.
 */
#include "lib/gfx/filters.h"

#include <gtest/gtest.h>

namespace {

using Pixels = std::vector<Rgb565>;

Pixels Filtered(void (*filter)(const Page&, Page&), int width, const Pixels& pixels) {
    Page source(width, static_cast<int>(pixels.size()) / width);
    source.pixels = pixels;
    Page target(2 * source.width, 2 * source.height);
    // Pixels that a filter does not write keep this 9, as the odd rows of the scanline filter
    // show.
    target.pixels.assign(target.pixels.size(), 9);
    filter(source, target);
    return target.pixels;
}

// clang-format off
TEST(Filters, DoublePixelsWithOrWithoutTheOddRows) {
    EXPECT_EQ(Filtered(GfxFilterPixelDouble, 2, {1, 2, 3, 4}), (Pixels{
        1, 1, 2, 2,
        1, 1, 2, 2,
        3, 3, 4, 4,
        3, 3, 4, 4}));
    EXPECT_EQ(Filtered(GfxFilterScanline, 2, {1, 2, 3, 4}), (Pixels{
        1, 1, 2, 2,
        9, 9, 9, 9,
        3, 3, 4, 4,
        9, 9, 9, 9}));
}

TEST(Filters, EdgeFillsACornerWhoseTwoNeighboursAgree) {
    EXPECT_EQ(Filtered(GfxFilterEdge, 3, {1, 0, 2,
                                          0, 1, 0}), (Pixels{
        1, 1, 0, 0, 2, 2,
        1, 0, 1, 0, 0, 2,
        0, 1, 0, 0, 0, 0,
        0, 0, 1, 1, 0, 0}));
}

TEST(Filters, BlendTakesHalfOfThePixelAndAQuarterOfEachNeighbour) {
    // The second pixel of the second row is 16 / 2 + 8 / 4 + 4 / 4 = 11.
    EXPECT_EQ(Filtered(GfxFilterBlend, 2, {16, 8, 4, 0}), (Pixels{
        16, 12, 12, 8,
        10, 11,  8, 4,
        10,  6,  3, 4,
         4,  2,  2, 0}));
    // Each share is rounded down before the sum, so white darkens: red gives 15 + 15 = 30 at the
    // corner and 15 + 7 + 7 = 29 inside.
    const Pixels white = Filtered(GfxFilterBlend, 2, Pixels(4, kWhite));
    EXPECT_EQ(white[0], Rgb565FromUnits(30, 62, 30));
    EXPECT_EQ(white[5], Rgb565FromUnits(29, 61, 29));
}
// clang-format on

}  // namespace
