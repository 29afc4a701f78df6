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
    std::vector<DrawRecord> records;  // in the order they came
    std::vector<int> order;           // indexes into `records` in drawing order, by DrawListSort
};

void DrawListClear(DrawList& list);

// A full list drops the record: false.
bool DrawListAdd(DrawList& list, const DrawRecord& record);

// Lowest layer first, and within a layer the record added last first, beneath those added before
// it. The records are put in order only when drawn, so that a frame of n costs n log n.
void DrawListSort(DrawList& list);

constexpr Vec2i DrawScalePosition(Vec2i position, double factor) {
    return {FloatToInt(position.x * factor), FloatToInt(position.y * factor)};
}

// Multiplies every position and scale, for drawing into a larger page.
void DrawListScale(DrawList& list, float factor);

void DrawListDraw(DrawList& list);
void DrawListDrawRecord(const DrawRecord& record);
