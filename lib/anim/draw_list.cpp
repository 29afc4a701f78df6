/*
 * Gathers sprite records for a frame and draws them through a sorted list of indexes. Sorting
 * rewrites only `order`; the records stay in the order they were added, which is what settles
 * ties. DrawListDraw sorts on each call, so records may be added or scaled up to that point.
 * Scaling changes the records themselves, so a second call multiplies again.
 */
#include "lib/anim/draw_list.h"

#include <algorithm>
#include <numeric>

#include "lib/gfx/sprite_draw.h"

namespace {

// The capacity comes from the configuration file. Beyond this a list grows only as it is filled.
constexpr size_t kMostReserved = 16384;

void DrawSprite(const DrawRecord& record) {
    const SpriteSet& set = *record.sprites;
    const Vec2f position{static_cast<float>(record.position.x),
                         static_cast<float>(record.position.y)};
    // The scaled and rotated calls take no flip, so it goes in as the sign of the scale. The
    // unscaled call gets the flip itself.
    const Vec2f scale{record.scale.x * static_cast<float>(SprFlipSignX(record.flip)),
                      record.scale.y * static_cast<float>(SprFlipSignY(record.flip))};
    switch (record.mode) {
        case DrawMode::Unscaled:
            SprDraw(set, record.spriteIndex, record.position, record.flip, record.blend);
            break;
        case DrawMode::Scaled:
            SprDrawScaled(set, record.spriteIndex, position, scale, record.blend);
            break;
        case DrawMode::Rotated:
            SprDrawRotated(set, record.spriteIndex, position, record.angle, scale, {1, 1},
                           record.blend);
            break;
    }
}

}  // namespace

// A negative capacity becomes 0, which refuses every record; converted to size_t as it is, it
// would be huge.
DrawList::DrawList(int recordCapacity) : capacity(std::max(recordCapacity, 0)) {
    records.reserve(std::min(capacity, kMostReserved));
    order.reserve(records.capacity());
}

void DrawListClear(DrawList& list) {
    list.records.clear();
    list.order.clear();
}

bool DrawListAdd(DrawList& list, const DrawRecord& record) {
    if (list.records.size() >= list.capacity) return false;
    list.records.push_back(record);
    return true;
}

void DrawListSort(DrawList& list) {
    list.order.resize(list.records.size());
    std::iota(list.order.begin(), list.order.end(), 0);
    std::ranges::sort(list.order, [&records = list.records](int first, int second) {
        const int firstLayer = records[first].layer;
        const int secondLayer = records[second].layer;
        // Layers 1, 0, 1 give the order 1, 2, 0. Indexes never tie, so the unstable sort still has
        // one possible result.
        return firstLayer != secondLayer ? firstLayer < secondLayer : first > second;
    });
}

void DrawListScale(DrawList& list, float factor) {
    for (DrawRecord& record : list.records) {
        record.position = DrawScalePosition(record.position, factor);
        record.scale = record.scale * factor;
        // The unscaled call ignores the scale, so the record must change mode for the factor to
        // show.
        if (record.mode == DrawMode::Unscaled) record.mode = DrawMode::Scaled;
    }
}

void DrawListDraw(DrawList& list) {
    DrawListSort(list);
    for (const int index : list.order) DrawListDrawRecord(list.records[index]);
}

void DrawListDrawRecord(const DrawRecord& record) {
    // The override belongs to the sprite set, which other records may share. Without restoring it,
    // their sprites would take on this record's palette.
    const Palette* const previous = record.sprites->overridePal;
    if (record.palette) record.sprites->overridePal = record.palette;
    DrawSprite(record);
    record.sprites->overridePal = previous;
}
