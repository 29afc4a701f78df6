// The drawing rules stated plainly, one pixel at a time, for moderate numbers only.
#pragma once

#include <algorithm>
#include <cmath>

#include "lib/gfx/blend.h"
#include "lib/gfx/page.h"
#include "lib/gfx/sine_table.h"
#include "lib/gfx/sprite.h"

// Rotated passes angles of 0 and 180 degrees to Scaled, which passes sprites at their own size to
// Unscaled; other angles go through TurnedRows and TurnedSpan. All of these paths end in Plot,
// which alone applies the clip, transparency and blend and writes the page. The page and the
// sprite are held by reference and must outlive this object.
struct ReferenceBlitter {
    Page& page;
    VBufClipRect clip;
    const Sprite& sprite;
    ColorTable colors;
    Blend blend;

    // Works on one channel, whose largest value is `most`: 31, or 63 for green. `flat` is that
    // channel of the blend's own colour. AddAlpha rounds its two products down separately, so 1
    // over 1 with both alphas at 128 gives 0, not 1.
    int MixChannel(int under, int over, int flat, int most) const {
        switch (blend.kind) {
            case Blend::Kind::Add: return std::min(under + over, most);
            case Blend::Kind::Sub: return std::max(under - over, 0);
            case Blend::Kind::Shadow: return std::max(under - flat, 0);
            case Blend::Kind::Silhouette: return flat;
            case Blend::Kind::AddAlpha:
                return std::min(over * std::clamp(blend.alphaSrc, 0, 256) / 256 +
                                    under * std::clamp(blend.alphaDst, 0, 256) / 256,
                                most);
            default: return over;
        }
    }

    void Plot(int x, int y, int column, int row) const {
        // Both ends of the clip are included. This test comes before the page is touched, since
        // callers pass positions far outside it.
        if (x < clip.x1 || x > clip.x2 || y < clip.y1 || y > clip.y2) return;
        const uint8_t index = sprite.pixels->at(row * sprite.width + column);
        // Index 0 is transparent, except that an opaque blend paints it with its colour.
        if (index == 0 && blend.kind != Blend::Kind::Opaque) return;
        Rgb565& pixel = page.Row(y)[x];
        const auto channel = [&](int shift, int most) {
            return MixChannel(pixel >> shift & most, colors[index] >> shift & most,
                              blend.color >> shift & most, most);
        };
        pixel = Rgb565FromUnits(channel(11, 31), channel(5, 63), channel(0, 31));
    }

    // The axis pixel lands on `at`, and a sign of -1 mirrors around it. With axis 0, `at` 3 and
    // sign -1, columns 0, 1 and 2 land on 3, 2 and 1.
    void Unscaled(Vec2i at, Vec2i sign) const {
        for (int row = 0; row < sprite.height; ++row) {
            for (int column = 0; column < sprite.width; ++column) {
                Plot(at.x + sign.x * (column - sprite.xAxis), at.y + sign.y * (row - sprite.yAxis),
                     column, row);
            }
        }
    }

    // The sprite column (or row) shown at a page column (or row), or -1.
    static int StretchedSample(int pixel, float at, int size, int axis, float scale, int low,
                               int high) {
        const double length = static_cast<float>(size) * std::abs(scale);
        // The page position where the stretched sprite begins. When mirrored, the axis is counted
        // from the opposite end, hence size - 1 - axis.
        const double start =
            static_cast<float>(at - (scale < 0 ? size - 1 - axis : axis) * length / size);
        if (start > high || start + length - 0.5 <= low) return -1;
        // Rounds the start to the nearest pixel, with an exact half going down: 0.5 gives 0 and
        // 0.6 gives 1.
        int first = static_cast<int>(std::floor(start));
        if (start - 0.5 > first) ++first;
        // The place in the sprite, in 1/65536 pixels. It is negative when the first pixel lies
        // before the start, and such pixels stay blank.
        int place = static_cast<int>((first - start) * size / length * 65536);
        // The part before the clip is skipped in one multiplication, not by adding up truncated
        // steps. The sample can therefore depend on where the clip begins, which is why the clip's
        // ends are passed in.
        if (first < low) {
            place += static_cast<int>((low - first) * size / length * 65536);
            first = low;
        }
        // The step is cut to a whole number before it is multiplied, so its error grows with the
        // distance from the first pixel.
        place += (pixel - first) * static_cast<int>(size * 65536 / length);
        if (pixel < first || pixel > std::floor(start + length - 0.5) || place < 0) return -1;
        return scale < 0 ? size - 1 - (place >> 16) : place >> 16;
    }

    void Scaled(Vec2f at, Vec2f scale) const {
        const auto ownSize = [](int size, float factor) {
            // Within a thousandth of a pixel counts as own size: 3 columns at 1.0001 differ by
            // 0.0003.
            return std::abs(size - static_cast<float>(size) * std::abs(factor)) < 0.001;
        };
        if (scale.x == 0 || scale.y == 0) return;
        if (ownSize(sprite.width, scale.x) && ownSize(sprite.height, scale.y) &&
            blend.kind != Blend::Kind::Shadow) {
            // The casts cut towards zero, so 1.9 is placed at 1. Shadow does not come here even at
            // its own size; it takes the sampling loop below.
            return Unscaled({static_cast<int>(at.x), static_cast<int>(at.y)},
                            {scale.x < 0 ? -1 : 1, scale.y < 0 ? -1 : 1});
        }
        for (int y = clip.y1; y <= clip.y2; ++y) {
            const int row =
                StretchedSample(y, at.y, sprite.height, sprite.yAxis, scale.y, clip.y1, clip.y2);
            for (int x = clip.x1; x <= clip.x2 && row >= 0; ++x) {
                const int column =
                    StretchedSample(x, at.x, sprite.width, sprite.xAxis, scale.x, clip.x1, clip.x2);
                if (column >= 0) Plot(x, y, column, row);
            }
        }
    }

    // Everything the row loops need about one rotation. `eighths` must lie in 0 to 2879, as it
    // indexes the sine table, and it must be declared before the sine and cosine that are
    // initialised from it. The cosine is the sine 720 eighths, or 90 degrees, further on.
    struct Turn {
        Vec2i center;
        int side;  // -1 when mirrored
        int eighths;
        Vec2f scale;
        Vec2f after;
        int sine = GfxSineTable()[eighths];
        int cosine = GfxSineTable()[(eighths + 720) % 2880];
    };

    void Rotated(Vec2f at, float angle, Vec2f scale, Vec2f after) const {
        int side = 1;
        // Takes the sign out of a factor and flips `side`, so two mirrorings cancel and the later
        // code sees no negative scale.
        const auto mirrors = [&](float& factor) {
            if (factor >= 0) return false;
            factor = -factor;
            side = -side;
            return true;
        };
        const auto halfTurn = [&] { return angle + 180 >= 360 ? angle + 180 - 360 : angle + 180; };
        // Mirroring before the turn reverses the direction of the angle, so the angle is adjusted
        // as the signs are taken out. A vertical mirror is a horizontal one plus a half turn.
        if (mirrors(scale.x)) angle = 360 - angle;
        if (mirrors(scale.y)) angle = 360 - halfTurn();
        mirrors(after.x);
        if (mirrors(after.y)) angle = halfTurn();
        // Brings a negative angle up by whole turns: -90 becomes 270. An exact -360 becomes 360,
        // which the remainder below turns into 0.
        if (angle < 0) angle += 360 * (std::trunc(-angle / 360) + 1);

        const int eighths = static_cast<int>(angle * 8) % 2880;
        const Vec2f product{static_cast<float>(side) * scale.x * after.x, scale.y * after.y};
        if (product.x == 0 || product.y == 0) return;
        // A half turn is the same as negating both scales, so it needs no rotation.
        if (eighths % 1440 == 0) return Scaled(at, eighths == 0 ? product : product * -1);
        TurnedRows({{UtilRound(at.x), UtilRound(at.y)}, side, eighths, scale, after});
    }

    void TurnedRows(const Turn& turn) const {
        // x keeps its fraction for the sloping edges, while y is already a whole row.
        struct Corner {
            double x;
            int y;
        };
        // Scales a sprite point, turns it, then scales it again by `after`. The turn is
        // anticlockwise on the page: at 90 degrees (p, q) goes to (q, -p).
        const auto land = [&](double p, double q) {
            const double c = turn.cosine / 1024.0, s = turn.sine / 1024.0;
            p *= turn.scale.x;
            q *= turn.scale.y;
            return Corner{static_cast<float>(turn.after.x * (p * c + q * s)),
                          UtilRound(static_cast<float>(turn.after.y * (q * c - p * s)))};
        };
        const int l = -sprite.xAxis, r = sprite.width + l - 1;
        const int t = -sprite.yAxis, b = sprite.height + t - 1;
        // One row of the table for each quarter turn, naming the corner that comes out as top,
        // left, right and bottom. In the first quarter the sprite's upper right corner rises to
        // the top.
        const Corner roles[4][4] = {{land(r, t), land(l, t), land(r, b), land(l, b)},
                                    {land(r, b), land(r, t), land(l, b), land(l, t)},
                                    {land(l, b), land(r, b), land(l, t), land(r, t)},
                                    {land(l, t), land(l, b), land(r, t), land(r, b)}};
        const auto [top, left, right, bottom] = roles[turn.eighths / 720];

        // When two corners share the top row the edges are taken as upright, which also avoids
        // dividing by a height of zero.
        const bool flat = top.y == left.y || top.y == right.y;
        const int s1 = flat ? 0 : std::abs(FloatToInt((top.x - left.x) * 65536 / (top.y - left.y)));
        const int s2 =
            flat ? 0 : std::abs(FloatToInt((right.x - top.x) * 65536 / (top.y - right.y)));
        int leftEdge = FloatToInt((flat ? left.x : top.x) * 65536);
        int rightEdge = FloatToInt((flat ? right.x : top.x) * 65536);
        for (int row = top.y; row <= bottom.y; ++row) {
            TurnedSpan(turn, row, leftEdge >> 16, rightEdge >> 16);
            // Opposite sides are parallel, so the left edge moves out by s1 per row as far as the
            // left corner, then back by s2. The right edge does the reverse.
            leftEdge += row < left.y ? -s1 : s2;
            rightEdge += row < right.y ? s2 : -s1;
        }
    }

    void TurnedSpan(const Turn& turn, int row, int from, int to) const {
        // Starts at the clip, measured in unmirrored columns. The steps below are whole numbers,
        // so another start would add up to other samples.
        from = std::max(from, turn.side > 0 ? clip.x1 - turn.center.x : turn.center.x - clip.x2);
        const int a = FloatToInt(turn.scale.x * 1024), d = FloatToInt(turn.scale.y * 1024);
        const double x = from / double{turn.after.x}, y = row / double{turn.after.y};
        // Undoes the turn to find the sprite place, in 1/65536 pixels. The cosine and `a` both
        // carry a factor of 1024, which cancels.
        int u = sprite.xAxis * 65536 + FloatToInt(65536 * (x * turn.cosine - y * turn.sine) / a);
        int v = sprite.yAxis * 65536 + FloatToInt(65536 * (x * turn.sine + y * turn.cosine) / d);
        const Vec2i step{turn.cosine * 65536 / a, turn.sine * 65536 / d};
        for (int column = from; column <= to; ++column) {
            if (u >= 0 && v >= 0 && u >> 16 < sprite.width && v >> 16 < sprite.height) {
                Plot(turn.center.x + turn.side * column, turn.center.y + row, u >> 16, v >> 16);
            }
            // One column changes x alone, so both steps are divided by after.x.
            u += FloatToInt(step.x / double{turn.after.x});
            v += FloatToInt(step.y / double{turn.after.x});
        }
    }
};
