// Collects a frame's sprites, so that they stack by layer and not by the order they came in.
#pragma once

#include <cstddef>
#include <vector>

#include "lib/base/numeric.h"
#include "lib/gfx/blend.h"

struct Palette;
struct SpriteSet;

enum class DrawMode { Unscaled, Scaled, Rotated };

struct DrawRecord {
    int layer = 0;  // lower is further back
    SpriteSet* sprites = nullptr;
    int spriteIndex = 0;
    const Palette* palette = nullptr;  // when set, replaces the sprite's own
    Vec2i position;
    DrawMode mode = DrawMode::Unscaled;
    Blend blend;
    Vec2f scale{1, 1};  // before `flip` gives it its signs
    float angle = 0;    // degrees
    FlipFlags flip = FlipFlags::None;
};

struct DrawList {
    DrawList() = default;
    explicit DrawList(int recordCapacity);

    size_t capacity = 0;
    std::vector<DrawRecord> records;  // in drawing order
};

void DrawListClear(DrawList& list);

// Within a layer a record goes beneath those added before it. A full list drops it: false.
bool DrawListAdd(DrawList& list, const DrawRecord& record);

constexpr Vec2i DrawScalePosition(Vec2i position, double factor) {
    return {FloatToInt(position.x * factor), FloatToInt(position.y * factor)};
}

// Multiplies every position and scale, for drawing into a larger page.
void DrawListScale(DrawList& list, float factor);

void DrawListDraw(const DrawList& list);
void DrawListDrawRecord(const DrawRecord& record);
