/*
 * Doubles a font by copying it, doubling its lengths and glyph positions, and giving it a strip
 * with each pixel repeated as a 2x2 block.
 */
#include "lib/gfx/font.h"
#include "lib/gfx/sprite.h"

namespace {

Sprite Doubled(const Sprite& strip) {
    Sprite doubled = strip;
    doubled.width *= 2;
    doubled.height *= 2;
    std::vector<uint8_t> pixels;
    pixels.reserve(size_t{4} * strip.width * strip.height);
    for (int y = 0; y < doubled.height; ++y) {
        // Rows 0 and 1 both read strip row 0, rows 2 and 3 read row 1, and columns likewise.
        for (int x = 0; x < doubled.width; ++x) pixels.push_back(strip.Row(y / 2)[x / 2]);
    }
    doubled.pixels = std::make_shared<const std::vector<uint8_t>>(std::move(pixels));
    return doubled;
}

}  // namespace

std::unique_ptr<Font> FontDoubled(const Font& font) {
    auto doubled = std::make_unique<Font>(font);
    for (int Font::*length : {&Font::offsetX, &Font::offsetY, &Font::cellW, &Font::cellH,
                              &Font::spacingX, &Font::spacingY}) {
        *doubled.*length *= 2;
    }
    --doubled->offsetY;  // a doubled position names the upper of the bottom row's two
    for (Font::Glyph& glyph : doubled->glyphs) glyph = {glyph.x * 2, glyph.width * 2};

    // Until here the copy shares its image with the original, so a new set is built rather than
    // that one changed.
    doubled->image = std::make_shared<SpriteSet>();
    doubled->image->palettes = font.image->palettes;
    SprSetAddSprite(*doubled->image, Doubled(SprGet(*font.image, 0)), {});
    return doubled;
}
