// Bitmap fonts: a strip of glyphs, printed in one colour or through one bank of its palette.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "lib/base/format.h"
#include "lib/gfx/sprite.h"

struct Font {
    struct Glyph {
        int x = 0;  // its first column in the strip
        int width = 0;
    };

    int offsetX = 0;
    int offsetY = 0;
    int cellW = 0;
    int cellH = 0;
    int spacingX = 0;
    int spacingY = 0;
    std::array<Glyph, 256> glyphs{};   // by unsigned character code
    std::shared_ptr<SpriteSet> image;  // sprite 0 is the strip, palette n is bank n
};

// On any thread. A failure gives null and no error text.
std::unique_ptr<Font> FontLoad(std::string_view path);
std::unique_ptr<Font> FontParse(Stream& stream);

// A copy that prints, at doubled positions, what doubling the printed page would show.
std::unique_ptr<Font> FontDoubled(const Font& font);

// Alignments, as content writes them.
constexpr int kAlignLeft = 1;
constexpr int kAlignCenter = 0;
constexpr int kAlignRight = -1;

// In place of a bank: print in the given colour.
constexpr int kNoBank = -1;

// `at.y` is the bottom row of the first line. A null font or a bank it lacks prints nothing.
void FontPrint(std::string_view text, const Font* font, Vec2i at, int alignment, Rgb565 color,
               int bank = kNoBank);

inline void FontPrintPal(std::string_view text, const Font* font, Vec2i at, int alignment,
                         int bank) {
    FontPrint(text, font, at, alignment, kBlack, bank);
}

inline void FontPrintLeft(std::string_view text, const Font* font, Vec2i at, Rgb565 color) {
    FontPrint(text, font, at, kAlignLeft, color);
}

// Formats into a buffer that is kept between calls, so that a drawn frame allocates nothing.
template <class... Values>
void FontPrintf(const Font* font, Vec2i at, int alignment, Rgb565 color, std::string_view format,
                const Values&... values) {
    static std::string text;
    text.clear();
    FormatTo(text, format, values...);
    FontPrint(text, font, at, alignment, color);
}

// Of the widest line. Unlike in printing, a tab counts as a glyph.
int FontTextWidth(const Font& font, std::string_view text);
