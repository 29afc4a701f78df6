/*
 * Draws a perspective floor row by row. For each page row inside the clip, BGDrawParallax picks a
 * sprite row, PlaceRow works out where it lies and how wide it is, and DrawRow stretches it into a
 * line buffer with Resample and draws it. Positions are in pixels of an ordinary page until
 * DrawRow multiplies them by the scale.
 */
#include "lib/scene/parallax.h"

#include <algorithm>
#include <array>

#include "lib/gfx/sprite_draw.h"

namespace {

// Sprite rows are stepped through in thousandths.
constexpr int64_t kRowUnit = 1000;

// Where a sprite row lies on a page of ordinary size.
struct RowSpan {
    int64_t left = 0;
    int width = 0;
};

// With given widths the row's width runs evenly from top to bottom: widths 100 and 300 over 101
// rows make row 50 200 wide. With x = 10 and middle = 160 its left edge is (10 - 50) * 200 / 100 +
// 160 = 80, so the scroll grows with the width. Otherwise the width stays the sprite's and only x
// is scaled, reaching the full bottom ratio at the last row. topWidth must be above 0.
RowSpan PlaceRow(const BGParallax& parallax, const Sprite& sprite, int row, double x, int middle) {
    const double top = parallax.topWidth;
    if (parallax.rowWidthGiven) {
        const double growth = parallax.bottomWidth - top;
        // A sprite of one row would otherwise divide by zero.
        const int width = FloatToInt(top + growth * row / std::max(sprite.height - 1, 1));
        return {FloatToInt((x - parallax.topWidth / 2) * width / top + middle), width};
    }
    // The ratio's single precision decides rows that land on a whole column.
    const double bottomRatio = static_cast<float>(parallax.bottomWidth / top);
    const double rate = (bottomRatio - 1) * (row + 1) / sprite.height + 1;
    return {FloatToInt(x * rate + (middle - sprite.xAxis)), sprite.width};
}

// Fills `out` with the sprite row stretched to `width` and repeated, from its pixel `skipped` on.
void Resample(std::span<uint8_t> out, std::span<const uint8_t> source, int width, int64_t skipped) {
    // Steps through the source in whole pixels plus a remainder counted in parts of `width`, which
    // avoids a division per pixel. Four source pixels stretched to 6 give 0,0,1,2,2,3 and then
    // start over. `width` must be above 0.
    const int64_t size = std::ssize(source);
    const int64_t wholeStep = size / width;
    const int64_t partStep = size % width;
    const int64_t start = skipped % width * size;
    int64_t whole = start / width;
    int64_t part = start % width;
    for (uint8_t& index : out) {
        index = source[whole];
        part += partStep;
        const bool carry = part >= width;
        part -= carry ? width : 0;
        whole += wholeStep + carry;
        // A copy ends exactly at `size` with no remainder left, so returning to 0 keeps the next
        // copy in step.
        if (whole >= size) whole = 0;
    }
}

// Lays the row out for a page of ordinary size, then draws each pixel `scale` times as large.
void DrawRow(const BGElem& elem, std::span<const uint8_t> source, const ColorTable& colors,
             RowSpan span, int y, int scale) {
    const VBufClipRect clip = VBufSaveClip();
    // Moves the first copy to 0 or just left of it, so that copies cover the row from the page's
    // left edge.
    if (elem.tile.x) span.left = BGWrapToStep(span.left, span.width);
    const int64_t from = std::max<int64_t>(span.left, clip.x1 / scale);
    int64_t to = clip.x2 / scale;
    if (!elem.tile.x) to = std::min(to, span.left + span.width - 1);
    if (to < from) return;

    std::array<uint8_t, kMaxPageWidth> buffer;
    const std::span line = std::span(buffer).first((to - from + 1) * scale);
    Resample(line.first(to - from + 1), source, span.width, from - span.left);
    if (scale > 1) {
        // Goes from right to left because the line is widened in place: at a scale of 2, line[5]
        // takes line[2] before line[2] is overwritten.
        for (int x = static_cast<int>(line.size()) - 1; x > 0; --x) line[x] = line[x / scale];
    }
    for (int copy = 0; copy < scale; ++copy) {
        SprDrawRow(line, {static_cast<int>(from) * scale, y * scale + copy}, colors,
                   elem.mask ? Blend::Masked() : Blend::Opaque());
    }
}

// Brings a tiled position to 0 or at most one topWidth before it: with a topWidth of 320, 700
// becomes -260.
double ScrollX(const BGElem& elem) {
    if (!elem.tile.x) return elem.position.x;
    const double x = std::fmod(double{elem.position.x}, elem.parallax.topWidth);
    return x > 0 ? x - elem.parallax.topWidth : x;
}

}  // namespace

void BGDrawParallax(const BGElem& elem, const SpriteSet& sprites, int scale) {
    const BGParallax& parallax = elem.parallax;
    const Sprite& sprite = SprGet(sprites, elem.spriteIndex);
    if (sprite.bits != 8 || sprite.palIndex == kNoSlot || sprite.width <= 0) return;
    // Both values are divisors further down.
    if (parallax.yStep <= 0 || parallax.topWidth <= 0) return;

    const ColorTable& colors = SprPalGetRefreshed(sprites, sprite.palIndex);
    const VBufClipRect clip = VBufSaveClip();
    const int middle = VBufCurrent().width / scale / 2;
    const double x = ScrollX(elem);
    // yAxis counts sprite rows and is converted to page rows: at a yStep of 500, an axis of 10
    // lifts the top by 20.
    const int64_t top =
        UtilRound(elem.position.y - static_cast<float>(sprite.yAxis * kRowUnit / parallax.yStep));
    for (int64_t y = std::max<int64_t>(top, clip.y1 / scale); y <= clip.y2 / scale; ++y) {
        // The added half unit rounds to the nearest row: at a yStep of 500, page rows 0 to 3 show
        // sprite rows 0, 1, 1 and 2.
        const int64_t sourceRow = (kRowUnit / 2 + (y - top) * parallax.yStep) / kRowUnit;
        if (sourceRow >= sprite.height) break;
        const int row = static_cast<int>(sourceRow);
        const RowSpan span = PlaceRow(parallax, sprite, row, x, middle);
        // Resample divides by the width. Other rows may still be wide enough to draw, so the loop
        // goes on.
        if (span.width <= 0) continue;
        DrawRow(elem, {sprite.Row(row), static_cast<size_t>(sprite.width)}, colors, span,
                static_cast<int>(y), scale);
    }
}
