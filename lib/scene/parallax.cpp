#include "lib/scene/parallax.h"

#include <algorithm>

#include "lib/gfx/sprite.h"

namespace {

// Sprite rows are stepped through in thousandths.
constexpr int64_t kRowUnit = 1000;

// Where a sprite row lies on the page.
struct RowSpan {
    int64_t left = 0;
    int width = 0;
};

RowSpan PlaceRow(const BGParallax& parallax, const Sprite& sprite, int row, double x) {
    const int middle = VBufCurrent().width / 2;
    const double top = parallax.topWidth;
    if (parallax.rowWidthGiven) {
        const double growth = parallax.bottomWidth - top;
        const int width = FloatToInt(top + growth * row / std::max(sprite.height - 1, 1));
        return {FloatToInt((x - parallax.topWidth / 2) * width / top + middle), width};
    }
    // The ratio's single precision decides rows that land on a whole column.
    const double bottomRatio = static_cast<float>(parallax.bottomWidth / top);
    const double rate = (bottomRatio - 1) * (row + 1) / sprite.height + 1;
    return {FloatToInt(x * rate + (middle - sprite.xAxis)), sprite.width};
}

// Stretches the sprite row to the span's width, nearest pixel first, and writes what lies between
// the columns `from` and `to`, both included.
void WriteRow(Rgb565* out, int64_t from, int64_t to, std::span<const uint8_t> source, RowSpan span,
              const ColorTable& colors, bool mask) {
    const int64_t size = std::ssize(source);
    const int64_t wholeStep = size / span.width;
    const int64_t partStep = size % span.width;
    const int64_t start = (from - span.left) % span.width * size;
    int64_t whole = start / span.width;
    int64_t part = start % span.width;
    for (int64_t x = from; x <= to; ++x) {
        const uint8_t index = source[whole];
        if (index != 0 || !mask) out[x] = colors[index];
        part += partStep;
        const bool carry = part >= span.width;
        part -= carry ? span.width : 0;
        whole += wholeStep + carry;
        if (whole >= size) whole = 0;
    }
}

double ScrollX(const BGElem& elem) {
    if (!elem.tile.x) return elem.position.x;
    const double x = std::fmod(double{elem.position.x}, elem.parallax.topWidth);
    return x > 0 ? x - elem.parallax.topWidth : x;
}

}  // namespace

void BGDrawParallax(const BGElem& elem, const SpriteSet& sprites) {
    const BGParallax& parallax = elem.parallax;
    const Sprite& sprite = SprGet(sprites, elem.spriteIndex);
    if (sprite.bits != 8 || sprite.palIndex == kNoSlot || sprite.width <= 0) return;
    if (parallax.yStep <= 0 || parallax.topWidth <= 0) return;

    const ColorTable& colors = SprPalGetRefreshed(sprites, sprite.palIndex);
    const VBufClipRect clip = VBufSaveClip();
    const double x = ScrollX(elem);
    const int64_t top =
        UtilRound(elem.position.y - static_cast<float>(sprite.yAxis * kRowUnit / parallax.yStep));
    for (int64_t y = std::max<int64_t>(top, clip.y1); y <= clip.y2; ++y) {
        const int64_t sourceRow = (kRowUnit / 2 + (y - top) * parallax.yStep) / kRowUnit;
        if (sourceRow >= sprite.height) break;
        const int row = static_cast<int>(sourceRow);
        RowSpan span = PlaceRow(parallax, sprite, row, x);
        if (span.width <= 0) continue;

        if (elem.tile.x) span.left = BGWrapToStep(span.left, span.width);
        const int64_t right = elem.tile.x ? clip.x2 : span.left + span.width - 1;
        WriteRow(VBufCurrent().Row(static_cast<int>(y)), std::max<int64_t>(span.left, clip.x1),
                 std::min<int64_t>(right, clip.x2),
                 {sprite.Row(row), static_cast<size_t>(sprite.width)}, span, colors, elem.mask);
    }
}
