/*
 * Prints text onto the page line by line. FontPrint picks the colours once, then cuts off one line
 * at a time, finds its left end with AlignedStart and draws its glyphs. Advance moves the pen for
 * both measuring and drawing, so the two agree on where tabs lead.
 */
#include "lib/gfx/font.h"

#include <algorithm>

#include "lib/gfx/page.h"
#include "lib/gfx/sprite_draw.h"

namespace {

constexpr int kCellsPerTab = 4;

// A char may be signed, so codes from 128 up would otherwise index below the array.
const Font::Glyph& GlyphOf(const Font& font, char character) {
    return font.glyphs[static_cast<unsigned char>(character)];
}

// Where the pen is after that character, counting from the start of the line.
int Advance(const Font& font, int pen, char character) {
    if (character == '\r') return pen;
    if (character != '\t') return pen + GlyphOf(font, character).width + font.spacingX;
    // A pen already on a stop moves to the next. With cells 7 wide and spacing 1, a tab takes pen
    // 32 or 40 to 64.
    const int tab = kCellsPerTab * (font.cellW + font.spacingX);
    return (IntDivide(pen, tab) + 1) * tab;
}

int AlignedStart(const Font& font, std::string_view line, int x, int alignment) {
    if (alignment > kAlignCenter) return x;
    int pen = 0;
    for (const char character : line) pen = Advance(font, pen, character);
    // The spacing after the last glyph is no part of the width. A width of 9 at x 100 fills
    // columns 92 to 100 aligned right, 96 to 104 centred.
    const int width = std::max(pen - font.spacingX, 0);
    return alignment == kAlignCenter ? x - width / 2 : x - width + 1;
}

// Of the glyph's cell, only what lies inside the strip is drawn.
void DrawGlyph(const Font& font, Font::Glyph glyph, Vec2i corner, const ColorTable& colors,
               const Blend& blend) {
    const Sprite& strip = SprGet(*font.image, 0);
    // A glyph with x -2 and width 6 keeps 4 columns, drawn 2 further right so that they stay in
    // place.
    const int left = std::max(glyph.x, 0);
    const int64_t width = std::min<int64_t>(int64_t{glyph.x} + glyph.width, strip.width) - left;
    if (width <= 0) return;
    for (int row = 0; row < std::min(font.cellH, strip.height); ++row) {
        SprDrawRow({strip.Row(row) + left, static_cast<size_t>(width)},
                   corner + Vec2i{left - glyph.x, row}, colors, blend);
    }
}

void DrawLine(const Font& font, std::string_view line, Vec2i corner, const ColorTable& colors,
              const Blend& blend) {
    int pen = 0;
    for (const char character : line) {
        if (character != ' ' && character != '\t' && character != '\r') {
            DrawGlyph(font, GlyphOf(font, character), corner + Vec2i{pen, 0}, colors, blend);
        }
        pen = Advance(font, pen, character);
    }
}

std::string_view TakeLine(std::string_view& text) {
    const std::string_view line = text.substr(0, text.find('\n'));
    // The last line may lack its newline; the minimum then stops at the end of the text.
    text.remove_prefix(std::min(line.size() + 1, text.size()));
    return line;
}

}  // namespace

void FontPrint(std::string_view text, const Font* font, Vec2i at, int alignment, Rgb565 color,
               int bank) {
    const int palette = std::max(bank, 0);
    if (!font || palette >= SprPalCount(*font->image)) return;
    const ColorTable& colors = SprPalGetRefreshed(*font->image, palette);
    const Blend blend = bank < 0 ? Blend::Silhouette(PalGlobalMapColor(color)) : Blend::Masked();

    int top = at.y - font->cellH + 1;
    while (!text.empty() && top <= VBufSaveClip().y2) {
        const std::string_view line = TakeLine(text);
        const int left = AlignedStart(*font, line, at.x, alignment);
        DrawLine(*font, line, {left + font->offsetX, top - font->offsetY}, colors, blend);
        top += font->cellH + font->spacingY;
    }
}

// A carriage return counts as a glyph as well, though printing passes over it.
int FontTextWidth(const Font& font, std::string_view text) {
    int widest = 0;
    while (!text.empty()) {
        int width = 0;
        for (const char character : TakeLine(text)) {
            width += font.spacingX + GlyphOf(font, character).width;
        }
        widest = std::max(widest, width);
    }
    return widest > 0 ? widest - font.spacingX : 0;
}
