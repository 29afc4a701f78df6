/*
 * Turns a test picture into a sprite set with one sprite and its palette, and a drawn page into
 * rows of text, so that a test can compare what was drawn with a picture in its source.
 */
#pragma once

#include <string>
#include <vector>

#include "lib/gfx/page.h"
#include "lib/gfx/sprite.h"
#include "tests/support/gfx_files.h"

inline SpriteSet OneSprite(const TestPicture& picture, Vec2i axis = {}) {
    SpriteSet set;
    SprSetAddSprite(set,
                    {.width = picture.width,
                     .height = picture.height,
                     .xAxis = axis.x,
                     .yAxis = axis.y,
                     .palIndex = SprSetAddPal(set, Palette(*picture.colors), {}),
                     .pixels = std::make_shared<std::vector<uint8_t>>(picture.pixels)},
                    {});
    return set;
}

using Rows = std::vector<std::string>;

// Black is '.', the test colours 1 to 9 are their digits, and anything else is '#'.
inline Rows Picture(const Page& page) {
    Rows rows(page.height, std::string(page.width, '#'));
    for (int index = 0; index <= 9; ++index) {
        const Rgb565 color = TestColor(index);
        for (int i = 0; i < std::ssize(page.pixels); ++i) {
            // On a page 4 wide, pixel 6 is row 1, column 2. Pixels that match none of the ten
            // colours keep the '#' they began with.
            if (page.pixels[i] == color) rows[i / page.width][i % page.width] = ".123456789"[index];
        }
    }
    return rows;
}
