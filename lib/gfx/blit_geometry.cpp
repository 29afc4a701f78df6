/*
 * Works out, without drawing, which page pixels show a sprite and where in the sprite each one
 * reads. For upright sprites a run on one axis is computed unmirrored, trimmed, and flipped last.
 * For a turned sprite, Place checks the numbers, the constructor derives the source step per
 * column, and TraceOutline finds the visible rows and the two side edges. SpanAt then combines
 * these for one page row.
 */
#include "lib/gfx/blit_geometry.h"

#include <algorithm>
#include <cmath>

#include "lib/gfx/sine_table.h"

namespace {

// Far outside any sprite, yet a page's width of such steps does not overflow.
constexpr double kFixedLimit = 0x1p48;

// A rotated sprite centred further out is not drawn, so that rows and columns fit in an int.
constexpr float kFarthestCenter = 0x1p30F;

// Clamping comes before the cast, because converting a double that int64_t cannot hold is
// undefined.
Fixed Truncate(double value) {
    return static_cast<Fixed>(std::clamp(value, -kFixedLimit, kFixedLimit));
}

// The pixels between the first one drawn and the sprite's axis.
int LeadingPixels(const BlitAxis& axis) {
    return axis.mirrored ? axis.size - 1 - axis.origin : axis.origin;
}

// Reads the same run from the far end. With size 8, source 0 and step 65536 become 524287 and
// -65536, which show pixels 7, 6 and so on; without the - 1 the first would be pixel 8, outside
// the sprite.
BlitRun Oriented(BlitRun run, const BlitAxis& axis) {
    if (!axis.mirrored) return run;
    return {run.first, run.count, axis.size * kFixedOne - 1 - run.source, -run.step};
}

bool IsFinite(Vec2f value) { return std::isfinite(value.x) && std::isfinite(value.y); }

}  // namespace

BlitRun PlaceUnscaled(const BlitAxis& axis, int position) {
    const int64_t start = int64_t{position} - LeadingPixels(axis);
    const int64_t first = std::max<int64_t>(start, axis.clipLow);
    const int64_t last = std::min<int64_t>(start + axis.size - 1, axis.clipHigh);
    if (last < first) return {};
    return Oriented({static_cast<int>(first), static_cast<int>(last - first + 1),
                     (first - start) * kFixedOne, kFixedOne},
                    axis);
}

BlitRun PlaceStretched(const BlitAxis& axis, float position, float length) {
    const double start =
        static_cast<float>(position - LeadingPixels(axis) * double{length} / axis.size);
    // A pixel counts when its number lies between start - 0.5 and this end: a start of 10.25 with
    // length 4 covers 10 to 13.
    const double end = start + length - 0.5;
    const bool visible = length > 0 && start <= axis.clipHigh && end > axis.clipLow;
    if (!visible || !std::isfinite(end)) return {};

    const double nearest = std::ceil(start - 0.5);
    const double first = std::max<double>(nearest, axis.clipLow);
    const double last = std::min<double>(std::floor(end), axis.clipHigh);
    if (last < first) return {};

    // The part before the nearest pixel and the clipped part are truncated separately.
    const auto toSource = [&](double pixels) {
        return Truncate(pixels * axis.size * kFixedOne / length);
    };
    BlitRun run{static_cast<int>(first), static_cast<int>(last - first) + 1,
                toSource(nearest - start) + toSource(first - nearest), toSource(1)};
    // Rounding can begin the run just before the sprite. With start 10.25 and size and length 4,
    // source is -16384 at column 10, so the run begins at column 11 with 49152.
    for (; run.count > 0 && run.source < 0; --run.count) {
        ++run.first;
        run.source += run.step;
    }
    // Both trims test the unmirrored run, so they must come before Oriented.
    while (run.count > 0 && run.source + (run.count - 1) * run.step >= axis.size * kFixedOne) {
        --run.count;
    }
    return Oriented(run, axis);
}

// The result keeps a reference to the sprite, which must therefore outlive it.
std::optional<RotatedSprite> RotatedSprite::Place(const Sprite& sprite, const Rotation& rotation,
                                                  const VBufClipRect& clip) {
    const bool usable = std::abs(rotation.position.x) < kFarthestCenter &&
                        std::abs(rotation.position.y) < kFarthestCenter &&
                        IsFinite(rotation.scale) && IsFinite(rotation.scaleAfter) &&
                        rotation.scaleAfter.x > 0 && rotation.scaleAfter.y > 0;
    if (!usable || clip.x2 < clip.x1) return std::nullopt;

    RotatedSprite placed(sprite, rotation, clip);
    if (!placed.TraceOutline()) return std::nullopt;
    return placed;
}

RotatedSprite::RotatedSprite(const Sprite& sprite, const Rotation& rotation,
                             const VBufClipRect& clip)
    : sprite_(sprite),
      rotation_(rotation),
      clip_(clip),
      center_{UtilRound(rotation.position.x), UtilRound(rotation.position.y)},
      sine_(GfxSineTable()[rotation.angle]),
      cosine_(GfxSineTable()[(rotation.angle + kSineQuarterTurn) % kSineFullTurn]),
      wholeScale_{std::trunc(double{rotation.scale.x} * kSineUnit),
                  std::trunc(double{rotation.scale.y} * kSineUnit)} {
    // How far one page column to the right moves in the sprite. If the sine equals kSineUnit and
    // the scales are 1, step_.y is kFixedOne.
    const auto step = [&](double ratio, double scale) {
        return Truncate(std::trunc(ratio * kFixedOne / scale) / rotation.scaleAfter.x);
    };
    step_ = {step(cosine_, wholeScale_.x), step(sine_, wholeScale_.y)};
}

RotatedSprite::Corner RotatedSprite::Project(Vec2i point) const {
    const double across = (point.x - sprite_.xAxis) * double{rotation_.scale.x} / kSineUnit;
    const double down = (point.y - sprite_.yAxis) * double{rotation_.scale.y} / kSineUnit;
    const auto x = static_cast<float>(rotation_.scaleAfter.x * (across * cosine_ + down * sine_));
    const auto y = static_cast<float>(rotation_.scaleAfter.y * (down * cosine_ - across * sine_));
    return {x, std::floor(y + 0.5)};
}

bool RotatedSprite::TraceOutline() {
    // Clockwise from the corner that is on top in the first quadrant.
    const Vec2i far{sprite_.width - 1, sprite_.height - 1};
    const Vec2i points[] = {{far.x, 0}, far, {0, far.y}, {0, 0}};
    const int quadrant = rotation_.angle / kSineQuarterTurn;
    const auto corner = [&](int turns) { return Project(points[(quadrant + turns) % 4]); };
    const Corner top = corner(0), right = corner(1), bottom = corner(2), left = corner(3);
    for (const Corner& each : {top, right, bottom, left}) {
        if (!std::isfinite(each.x + each.row)) return false;
    }

    const auto column = [](const Corner& at) { return std::trunc(at.x * kFixedOne); };
    // With a level top side the slope below would divide by zero. Upright edges through the
    // leftmost and rightmost corners are used instead; they may be too wide, which SpanAt trims.
    if (top.row == left.row || top.row == right.row) {
        left_ = {column(left)};
        right_ = {column(right)};
    } else {
        // Opposite sides of the outline are parallel, so two slopes, in columns per row, serve all
        // four: the left edge goes out by one and comes back by the other.
        const auto slope = [&](const Corner& to) {
            return std::abs(std::trunc((top.x - to.x) * kFixedOne / (top.row - to.row)));
        };
        left_ = {column(top), left.row, -slope(left), slope(right)};
        right_ = {column(top), right.row, slope(right), -slope(left)};
    }

    topRow_ = top.row;
    const double first = std::max<double>(center_.y + top.row, clip_.y1);
    const double last = std::min<double>(center_.y + bottom.row, clip_.y2);
    if (last < first) return false;
    firstRow_ = static_cast<int>(first);
    lastRow_ = static_cast<int>(last);
    return true;
}

// Splits the rows since the top at the edge's corner. With the top at -10 and the corner at -4,
// row 0 counts 6 rows by slopeAbove and 4 by slopeBelow.
inline int64_t RotatedSprite::ColumnAt(const Edge& edge, int row) const {
    const double rows = row - topRow_;
    const double above = std::clamp(edge.cornerRow - topRow_, 0.0, std::max(rows, 0.0));
    return Truncate(edge.start + above * edge.slopeAbove + (rows - above) * edge.slopeBelow) >>
           kFixedBits;
}

inline Vec2<Fixed> RotatedSprite::SourceAt(int column, int row) const {
    const double x = column / double{rotation_.scaleAfter.x};
    const double y = row / double{rotation_.scaleAfter.y};
    return {
        sprite_.xAxis * kFixedOne + Truncate(kFixedOne * (x * cosine_ - y * sine_) / wholeScale_.x),
        sprite_.yAxis * kFixedOne +
            Truncate(kFixedOne * (x * sine_ + y * cosine_) / wholeScale_.y)};
}

bool RotatedSprite::Inside(Vec2<Fixed> source) const {
    return source.x >= 0 && source.y >= 0 && source.x >> kFixedBits < sprite_.width &&
           source.y >> kFixedBits < sprite_.height;
}

RotatedSprite::Span RotatedSprite::SpanAt(int pageRow) const {
    const int row = pageRow - center_.y;
    // Columns are counted before mirroring, so a mirrored sprite needs the clip mirrored too: with
    // the centre at 100, a clip of 0 to 319 becomes -219 to 100.
    const int low = rotation_.mirrored ? center_.x - clip_.x2 : clip_.x1 - center_.x;
    const int high = low + (clip_.x2 - clip_.x1);
    const int64_t from = std::max<int64_t>(ColumnAt(left_, row), low);
    const int64_t to = std::min<int64_t>(ColumnAt(right_, row), high);
    if (to < from) return {};

    // The outline is only close. A sprite is convex, so trimming the two ends is enough.
    int left = static_cast<int>(from);
    int right = static_cast<int>(to);
    Vec2<Fixed> atLeft = SourceAt(left, row);
    // Reached by steps rather than by SourceAt, whose rounding may differ, so that the tested
    // place is the one that stepping along the span arrives at.
    Vec2<Fixed> atRight = atLeft + step_ * (right - left);
    for (; right >= left && !Inside(atRight); --right) atRight = atRight - step_;
    for (; left <= right && !Inside(atLeft); ++left) atLeft += step_;

    if (right < left) return {};
    const int count = right - left + 1;
    // The rightmost column comes first on the page: centre 100 with columns -3 to 5 gives first 95
    // and count 9.
    if (rotation_.mirrored) return {center_.x - right, count, atRight, step_ * -1};
    return {center_.x + left, count, atLeft, step_};
}
