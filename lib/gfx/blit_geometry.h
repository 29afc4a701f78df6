// The geometry half of a blitter: which page pixels a sprite covers, and which of its own pixels
// each of them shows. Whatever numbers go in, the answers lie inside the clip and the sprite.
#pragma once

#include <cstdint>
#include <optional>

#include "lib/base/numeric.h"
#include "lib/gfx/page.h"
#include "lib/gfx/sprite.h"

// A place in a sprite, in 65536ths of a pixel.
using Fixed = int64_t;
constexpr int kFixedBits = 16;
constexpr Fixed kFixedOne = Fixed{1} << kFixedBits;

// One axis of an upright sprite, and the clip's bounds on that axis.
struct BlitAxis {
    int size;
    int origin;  // the sprite's axis
    bool mirrored;
    int clipLow;
    int clipHigh;
};

// The page columns or rows that it covers. Number first + i shows the place source + i * step.
struct BlitRun {
    int first = 0;
    int count = 0;
    Fixed source = 0;
    Fixed step = 0;

    int At(int i) const { return static_cast<int>((source + i * step) >> kFixedBits); }
};

BlitRun PlaceUnscaled(const BlitAxis& axis, int position);
BlitRun PlaceStretched(const BlitAxis& axis, float position, float length);

struct Rotation {
    Vec2f position;
    int angle;    // an index into the sine table, below a full turn
    Vec2f scale;  // neither of the scales is negative
    Vec2f scaleAfter;
    bool mirrored;  // about the position's column, after everything else
};

// A sprite turned by other than 0 or 180 degrees, row by row.
class RotatedSprite {
public:
    // Page column first + i shows the place source + i * step.
    struct Span {
        int first = 0;
        int count = 0;
        Vec2<Fixed> source;
        Vec2<Fixed> step;
    };

    // Nothing when no row is visible.
    static std::optional<RotatedSprite> Place(const Sprite& sprite, const Rotation& rotation,
                                              const VBufClipRect& clip);

    int FirstRow() const { return firstRow_; }
    int LastRow() const { return lastRow_; }
    Span SpanAt(int pageRow) const;

private:
    // Relative to the centre; the row is whole.
    struct Corner {
        double x;
        double row;
    };

    // A side of the outline, in Fixed columns: it moves by one slope a row down to its corner, and
    // by another from there on. Doubles hold these whole numbers, as they cannot overflow.
    struct Edge {
        double start = 0;
        double cornerRow = 0;
        double slopeAbove = 0;
        double slopeBelow = 0;
    };

    RotatedSprite(const Sprite& sprite, const Rotation& rotation, const VBufClipRect& clip);

    Corner Project(Vec2i point) const;
    bool TraceOutline();
    int64_t ColumnAt(const Edge& edge, int row) const;
    Vec2<Fixed> SourceAt(int column, int row) const;
    bool Inside(Vec2<Fixed> source) const;

    const Sprite& sprite_;
    Rotation rotation_;
    VBufClipRect clip_;
    Vec2i center_;
    int sine_;
    int cosine_;
    Vec2<double> wholeScale_;  // the first scale in whole 1024ths
    Vec2<Fixed> step_;
    Edge left_;
    Edge right_;
    double topRow_ = 0;
    int firstRow_ = 0;
    int lastRow_ = 0;
};
