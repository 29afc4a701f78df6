#include <algorithm>

#include "lib/anim/draw_list.h"
#include "lib/gfx/primitives.h"
#include "lib/scene/bg.h"
#include "lib/scene/parallax.h"

namespace {

// How an element repeats along one axis, in page pixels.
struct Tiling {
    int tile = 0;
    int64_t origin = 0;
    int64_t step = 0;
    int64_t lead = 0;   // a copy's cell begins this far before its position
    int64_t reach = 0;  // and its picture ends at most this far after it
    int pageSize = 0;
};

struct TileRun {
    int64_t first = 0;
    int64_t step = 0;
    int64_t count = 0;

    int At(int64_t copy) const { return static_cast<int>(first + copy * step); }
};

// The copies that can show on the page.
TileRun VisibleTiles(const Tiling& tiling) {
    const int64_t step = tiling.step;
    const bool endless = tiling.tile == kBGTileEndless && step > 0;
    const int64_t origin =
        endless ? BGWrapToStep(tiling.origin - tiling.lead, step) + tiling.lead : tiling.origin;
    const int64_t room = tiling.pageSize - (origin - tiling.lead);
    if (room <= 0) return {};
    if (step <= 0) return {origin, 0, 1};

    int64_t end = (room + step - 1) / step;
    if (!endless) end = std::min<int64_t>(end, std::max(tiling.tile, 1));

    // More copies than the page has pixels across would only cover one another.
    const int64_t before = -(origin + tiling.reach) / step;
    const int64_t begin = std::max({before, end - tiling.pageSize - 1, int64_t{0}});
    return {origin + begin * step, step, std::max<int64_t>(end - begin, 0)};
}

// A large picture repeated at every pixel, which is what an animation without a spacing asks for,
// would take many seconds a frame. Past any sensible overlap, only every second copy is drawn, or
// every fourth, and so on.
void ThinOut(TileRun& columns, TileRun& rows, int64_t copyArea, int64_t pageArea) {
    constexpr int64_t kMostOverlap = 1024;
    while (columns.count * rows.count * copyArea > kMostOverlap * pageArea) {
        TileRun& denser = columns.count > rows.count ? columns : rows;
        denser = {denser.first, 2 * denser.step, (denser.count + 1) / 2};
    }
}

// A sprite repeats at its size plus the spacing, an animation at the spacing alone.
void DrawTiled(const BGElem& elem, DrawRecord record, int scale) {
    const Sprite& sprite = SprGet(*record.sprites, record.spriteIndex);
    const Page& page = VBufCurrent();
    const Vec2i offset = record.position;
    const int64_t s = scale;
    const int64_t cell = elem.type == BGElemType::Normal ? s : 0;
    const auto reach = [s](int size, int axis, int flipSign) {
        return s * (1 + (flipSign < 0 ? axis : size - axis));
    };

    TileRun columns = VisibleTiles(
        {.tile = elem.tile.x,
         .origin = s * elem.drawPosition.x + page.width / 2,
         .step = s * elem.tileSpacing.x + cell * sprite.width,
         .lead = cell * sprite.xAxis,
         .reach = offset.x + reach(sprite.width, sprite.xAxis, SprFlipSignX(record.flip)),
         .pageSize = page.width});
    TileRun rows = VisibleTiles(
        {.tile = elem.tile.y,
         .origin = s * elem.drawPosition.y,
         .step = s * elem.tileSpacing.y + cell * sprite.height,
         .lead = cell * sprite.yAxis,
         .reach = offset.y + reach(sprite.height, sprite.yAxis, SprFlipSignY(record.flip)),
         .pageSize = page.height});
    ThinOut(columns, rows,
            std::min<int64_t>(s * sprite.width, page.width) *
                std::min<int64_t>(s * sprite.height, page.height),
            int64_t{page.width} * page.height);
    for (int64_t row = 0; row < rows.count; ++row) {
        for (int64_t column = 0; column < columns.count; ++column) {
            record.position = offset + Vec2i{columns.At(column), rows.At(row)};
            DrawListDrawRecord(record);
        }
    }
}

// The element's picture, as it would be drawn at 0,0.
std::optional<DrawRecord> Picture(const BG& bg, const BGElem& elem) {
    const Vec2f scale = Vec2f{1, 1} * static_cast<float>(bg.scale);
    if (elem.type == BGElemType::Anim) return AnimMakeRecord(elem.anim, scale, FlipFlags::None);
    if (elem.type != BGElemType::Normal) return std::nullopt;
    return DrawRecord{.sprites = bg.sprites,
                      .spriteIndex = elem.spriteIndex,
                      .mode = bg.scale == 1 ? DrawMode::Unscaled : DrawMode::Scaled,
                      .blend = elem.blend,
                      .scale = scale};
}

void DrawContent(const BG& bg, const BGElem& elem) {
    if (elem.type == BGElemType::Parallax) return BGDrawParallax(elem, *bg.sprites, bg.scale);
    auto record = Picture(bg, elem);
    if (!record) return;
    if (elem.tile != Vec2i{}) return DrawTiled(elem, *record, bg.scale);

    const Vec2f position = elem.position * static_cast<float>(bg.scale);
    record->position += {UtilRound(position.x) + VBufCurrent().width / 2, UtilRound(position.y)};
    DrawListDrawRecord(*record);
}

void DrawElem(const BG& bg, const BGElem& elem) {
    if (!elem.enabled || !elem.visible) return;
    if (!elem.window) return DrawContent(bg, elem);

    const Vec2i from = (Vec2i{elem.window->x1, elem.window->y1} - elem.windowOffset) * bg.scale;
    const Vec2i to = (Vec2i{elem.window->x2, elem.window->y2} - elem.windowOffset) * bg.scale;
    const VBufClipRect previous = VBufSaveClip();
    VBufSetClip(from.x, from.y, to.x, to.y);
    DrawContent(bg, elem);
    VBufRestoreClip(previous);
}

}  // namespace

void BGDrawLayer(const BG& bg, int layer) {
    if (layer == 0 && bg.clearColor) VBufClear(*bg.clearColor);
    for (const BGElem& elem : bg.elems) {
        if (elem.layerNo == layer) DrawElem(bg, elem);
    }
}
