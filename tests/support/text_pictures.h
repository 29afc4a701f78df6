// Sprites and pages written as rows of digits. Digit n is palette index n, whose colour is the
// 16-bit value n; '.' is 0.
#pragma once

#include <string>
#include <vector>

#include "lib/gfx/page.h"
#include "lib/gfx/sprite.h"

using DigitRows = std::vector<std::string>;

inline PalColors DigitColors() {
    PalColors colors{};
    for (int digit = 0; digit <= 9; ++digit) colors[digit].blue = static_cast<uint8_t>(digit << 3);
    return colors;
}

// Picture i becomes sprite 0,i.
inline SpriteSet DigitSprites(const std::vector<DigitRows>& pictures) {
    SpriteSet set;
    const int palette = SprSetAddPal(set, Palette(DigitColors()), {});
    for (const DigitRows& rows : pictures) {
        auto pixels = std::make_shared<std::vector<uint8_t>>();
        for (const std::string& row : rows) {
            for (const char digit : row) pixels->push_back(digit == '.' ? 0 : digit - '0');
        }
        const Sprite sprite{.width = static_cast<int>(rows[0].size()),
                            .height = static_cast<int>(rows.size()),
                            .palIndex = palette,
                            .pixels = pixels};
        SprSetAddSprite(set, sprite, {0, SprCount(set)});
    }
    return set;
}

// Any other colour shows as '#'.
inline DigitRows PageDigits(const Page& page) {
    DigitRows rows(page.height);
    for (int y = 0; y < page.height; ++y) {
        for (int x = 0; x < page.width; ++x) {
            rows[y] += ".123456789#"[std::min<int>(page.Row(y)[x], 10)];
        }
    }
    return rows;
}
