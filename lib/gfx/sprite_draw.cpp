#include "lib/gfx/sprite_draw.h"

#include <array>
#include <cmath>

#include "lib/gfx/blit_geometry.h"
#include "lib/gfx/index_source.h"
#include "lib/gfx/row_painter.h"
#include "lib/gfx/sine_table.h"

namespace {

// A stretched size this close to the sprite's own counts as unscaled.
constexpr double kSameSize = 0.001;

template <int direction, class Paint>
void BlitUnscaled(const Sprite& sprite, BlitRun columns, BlitRun rows, Paint paint) {
    Page& page = VBufCurrent();
    Rgb565* const out = page.Row(rows.first) + columns.first;
    const uint8_t* const in = sprite.Row(rows.At(0));
    const ptrdiff_t outPitch = page.width;
    const ptrdiff_t inPitch = sprite.width * (rows.step >> kFixedBits);
    for (ptrdiff_t i = 0; i < rows.count; ++i) {
        paint({out + i * outPitch, columns.count},
              UnscaledSource<direction>{in + i * inPitch, columns.At(0)});
    }
}

template <class Paint>
void BlitStretched(const Sprite& sprite, BlitRun columns, BlitRun rows, Paint paint) {
    Page& page = VBufCurrent();
    std::array<uint16_t, kMaxPageWidth> shown;
    for (int i = 0; i < columns.count; ++i) shown[i] = static_cast<uint16_t>(columns.At(i));
    for (int i = 0, height = 0; i < rows.count; i += height) {
        height = 1;
        while (i + height < rows.count && rows.At(i + height) == rows.At(i)) ++height;
        paint({page.Row(rows.first + i) + columns.first, columns.count, height, page.width},
              StretchedSource{sprite.Row(rows.At(i)), shown.data()});
    }
}

template <class Paint>
void BlitRotated(const Sprite& sprite, const RotatedSprite& placed, Paint paint) {
    Page& page = VBufCurrent();
    const uint8_t* const pixels = sprite.Row(0);

    // A span takes a chain of divisions. Worked out in batches, those of several rows overlap.
    constexpr int kBatch = 32;
    std::array<RotatedSprite::Span, kBatch> spans;
    for (int top = placed.FirstRow(); top <= placed.LastRow(); top += kBatch) {
        const int count = std::min(kBatch, placed.LastRow() - top + 1);
        for (int i = 0; i < count; ++i) spans[i] = placed.SpanAt(top + i);
        for (int i = 0; i < count; ++i) {
            paint({page.Row(top + i) + spans[i].first, spans[i].count},
                  RotatedSource(pixels, sprite.width, spans[i]));
        }
    }
}

// Calls `blit` with the painter for that sprite, if it is one that can be drawn.
template <class Blit>
void WithSpritePainter(const SpriteSet& set, const Sprite& sprite, const Blend& blend, Blit blit) {
    if (sprite.bits != 8) return;
    const Palette& palette = set.overridePal ? *set.overridePal : SprPalGet(set, sprite.palIndex);
    WithPainter(blend, PalRefresh(palette), blit);
}

void DrawUpright(const SpriteSet& set, const Sprite& sprite, BlitRun columns, BlitRun rows,
                 const Blend& blend) {
    if (columns.count == 0 || rows.count == 0) return;
    WithSpritePainter(set, sprite, blend, [&](auto paint) {
        if (std::abs(columns.step) != kFixedOne || std::abs(rows.step) != kFixedOne) {
            BlitStretched(sprite, columns, rows, paint);
        } else if (columns.step > 0) {
            BlitUnscaled<1>(sprite, columns, rows, paint);
        } else {
            BlitUnscaled<-1>(sprite, columns, rows, paint);
        }
    });
}

Vec2<BlitAxis> AxesOf(const Sprite& sprite, FlipFlags flip) {
    const VBufClipRect clip = VBufSaveClip();
    return {{sprite.width, sprite.xAxis, SprFlipSignX(flip) < 0, clip.x1, clip.x2},
            {sprite.height, sprite.yAxis, SprFlipSignY(flip) < 0, clip.y1, clip.y2}};
}

float HalfTurnOn(float degrees) {
    const float turned = degrees + 180;
    return turned >= 360 ? turned - 360 : turned;
}

int SineIndex(float degrees) {
    if (degrees < 0) {
        degrees = static_cast<float>(degrees + 360 * (std::trunc(-degrees / 360.0) + 1));
    }
    const double steps = std::trunc(double{degrees} * kSineStepsPerDegree);
    return static_cast<int>(std::fmod(std::abs(steps), kSineFullTurn));
}

// Turns the signs of the scales into one mirroring and a change of angle.
Rotation Normalize(Vec2f position, float degrees, Vec2f scale, Vec2f scaleAfter) {
    if (scale.x < 0) degrees = 360 - degrees;
    if (scale.y < 0) degrees = 360 - HalfTurnOn(degrees);
    if (scaleAfter.y < 0) degrees = HalfTurnOn(degrees);
    const int negatives = (scale.x < 0) + (scale.y < 0) + (scaleAfter.x < 0) + (scaleAfter.y < 0);
    return {.position = position,
            .angle = SineIndex(degrees),
            .scale = {std::abs(scale.x), std::abs(scale.y)},
            .scaleAfter = {std::abs(scaleAfter.x), std::abs(scaleAfter.y)},
            .mirrored = negatives % 2 == 1};
}

}  // namespace

void SprDraw(const SpriteSet& set, int index, Vec2i position, FlipFlags flip, Blend blend) {
    const Sprite& sprite = SprGet(set, index);
    const auto [across, down] = AxesOf(sprite, flip);
    DrawUpright(set, sprite, PlaceUnscaled(across, position.x), PlaceUnscaled(down, position.y),
                blend);
}

void SprDrawScaled(const SpriteSet& set, int index, Vec2f position, Vec2f scale, Blend blend) {
    const Sprite& sprite = SprGet(set, index);
    const FlipFlags flip = SprMakeFlip(scale.x < 0, scale.y < 0);
    const float width = static_cast<float>(sprite.width) * std::abs(scale.x);
    const float height = static_cast<float>(sprite.height) * std::abs(scale.y);
    if (std::abs(sprite.width - double{width}) < kSameSize &&
        std::abs(sprite.height - double{height}) < kSameSize && blend.kind != Blend::Kind::Shadow) {
        SprDraw(set, index, {FloatToInt(position.x), FloatToInt(position.y)}, flip, blend);
        return;
    }
    const auto [across, down] = AxesOf(sprite, flip);
    DrawUpright(set, sprite, PlaceStretched(across, position.x, width),
                PlaceStretched(down, position.y, height), blend);
}

void SprDrawRotated(const SpriteSet& set, int index, Vec2f position, float angle, Vec2f scale,
                    Vec2f scaleAfter, Blend blend) {
    const Sprite& sprite = SprGet(set, index);
    if (!std::isfinite(angle)) return;
    const Rotation rotation = Normalize(position, angle, scale, scaleAfter);
    if (rotation.scale.x * kSineUnit < 1 || rotation.scale.y * kSineUnit < 1) return;

    if (rotation.angle % (kSineFullTurn / 2) == 0) {
        Vec2f product{rotation.scale.x * rotation.scaleAfter.x,
                      rotation.scale.y * rotation.scaleAfter.y};
        if (rotation.mirrored) product.x = -product.x;
        SprDrawScaled(set, index, position, rotation.angle == 0 ? product : product * -1, blend);
    } else if (const auto placed = RotatedSprite::Place(sprite, rotation, VBufSaveClip())) {
        WithSpritePainter(set, sprite, blend,
                          [&](auto paint) { BlitRotated(sprite, *placed, paint); });
    }
}

void SprDrawRow(std::span<const uint8_t> indices, Vec2i start, const ColorTable& colors,
                Blend blend) {
    const VBufClipRect clip = VBufSaveClip();
    const BlitAxis across{static_cast<int>(indices.size()), 0, false, clip.x1, clip.x2};
    const BlitRun columns = PlaceUnscaled(across, start.x);
    if (columns.count == 0 || start.y < clip.y1 || start.y > clip.y2) return;
    WithPainter(blend, colors, [&](auto paint) {
        paint({VBufCurrent().Row(start.y) + columns.first, columns.count},
              UnscaledSource<1>{indices.data(), columns.At(0)});
    });
}
