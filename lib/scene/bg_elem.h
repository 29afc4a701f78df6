// One element of a background: a sprite, an animation or a floor, and how it moves.
#pragma once

#include <cstdint>
#include <optional>

#include "lib/anim/anim.h"
#include "lib/base/numeric.h"
#include "lib/gfx/blend.h"
#include "lib/gfx/page.h"

// Hidden and Dummy draw nothing, but others can be linked to them.
enum class BGElemType { Normal, Parallax, Hidden, Anim, Dummy };

// As a tile count. 0 draws one copy.
constexpr int kBGTileEndless = 1;

// Moves a position by whole steps to 0 or just before it, where an endless run of copies begins.
constexpr int64_t BGWrapToStep(int64_t position, int64_t step) {
    position %= step;
    return position > 0 ? position - step : position;
}

struct BGSine {
    float amplitude = 0;
    float period = 0;  // ticks; 0 for no motion
    float time = 0;
};

// A floor or ceiling in perspective: each row of the sprite scrolls at its own rate.
struct BGParallax {
    int topWidth = 0;
    int bottomWidth = 0;
    bool rowWidthGiven = false;  // the rows are stretched to their widths, not only shifted
    int yScaleStart = 0;
    float yScaleDelta = 0;
    int yStep = 0;  // sprite rows per 1000 page rows, at the present camera height
};

struct BGElem {
    BGElemType type = BGElemType::Dummy;
    int id = 0;
    int layerNo = 0;

    int spriteIndex = kNoSlot;
    Blend blend;
    bool mask = false;
    int actionNo = 0;
    Anim anim;
    BGParallax parallax;
    Vec2i tile;
    Vec2i tileSpacing;
    std::optional<VBufClipRect> window;
    Vec2f windowDelta;

    // x counts from the middle of the page, y from its top.
    Vec2i start;
    Vec2f delta;  // movement per pixel of camera movement: the file's value, negated
    Vec2f velocity;
    bool positionLink = false;  // follows the last element before it that is not linked
    BGSine sinX;
    BGSine sinY;

    // What controllers set.
    bool enabled = true;
    bool visible = true;
    Vec2f ctrlOffset;
    Vec2f ctrlVelocity;

    // As of the last BGSetCamera.
    Vec2f position;
    Vec2i drawPosition;  // rounded
    Vec2i windowOffset;
};
