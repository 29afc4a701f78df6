// Draws a sprite of a set on the current page, with its axis at the given position. The index must
// be one that the set holds; 24-bit sprites are skipped. Any position, scale or angle is safe.
#pragma once

#include <cstdint>
#include <span>

#include "lib/base/numeric.h"
#include "lib/gfx/blend.h"
#include "lib/gfx/sprite.h"

void SprDraw(const SpriteSet& set, int index, Vec2i position, FlipFlags flip = FlipFlags::None,
             Blend blend = {});

// A negative scale mirrors. At the sprite's own size this is SprDraw at the truncated position,
// except for a shadow.
void SprDrawScaled(const SpriteSet& set, int index, Vec2f position, Vec2f scale, Blend blend = {});

// Scales, turns counter-clockwise by `angle` degrees, then scales the result along the page's axes.
void SprDrawRotated(const SpriteSet& set, int index, Vec2f position, float angle, Vec2f scale,
                    Vec2f scaleAfter = {1, 1}, Blend blend = {});

// One row of palette indices, the first of them at `start`.
void SprDrawRow(std::span<const uint8_t> indices, Vec2i start, const ColorTable& colors,
                Blend blend = {});
