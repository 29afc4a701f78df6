/*
 * Drawing helpers shared by several screens. They take positions in 320x240 coordinates and
 * multiply texts, portraits and messages by the display scale. PlayScreenFonts does the same for
 * the system fonts, which it replaces for as long as it lives.
 */
#include "game/screens/drawing.h"

#include "game/actors/explods.h"
#include "game/host/display.h"
#include "game/hud/debug_display.h"
#include "lib/gfx/primitives.h"
#include "lib/gfx/sprite.h"
#include "lib/gfx/sprite_draw.h"

PlayScreenFonts::PlayScreenFonts() {
    // By now plain_ already holds the original fonts, as members are initialized before this body
    // runs.
    if (DisplayScale() == 1) return;
    for (std::shared_ptr<Font>& font : game->systemFonts) font = FontDoubled(*font);
}

PlayScreenFonts::~PlayScreenFonts() {
    // The explods go first, while the fonts they may refer to are still in place.
    ExplodPoolClear(game->sysExplods);
    game->systemFonts = plain_;
}

void ScreenPrint(std::string_view text, const TextStyle& style, Vec2i at) {
    if (style.font < 0 || style.font >= std::ssize(game->systemFonts)) return;
    FontPrintPal(text, game->systemFonts[style.font].get(), at * DisplayScale(), style.align,
                 style.bank);
}

void ScreenDrawPortrait(const SelectCell& cell, GroupItem sprite, const PortraitPlace& place,
                        Vec2i origin) {
    const int index = cell.portraits ? SprFindIndex(*cell.portraits, sprite) : kNoSlot;
    if (index == kNoSlot) return;
    const Vec2i at = (origin + place.pos) * DisplayScale();
    // A facing of -1 makes the horizontal scale negative, which mirrors the picture.
    const Vec2f scale{place.scale.x * static_cast<float>(place.facing), place.scale.y};
    SprDrawScaled(*cell.portraits, index, {static_cast<float>(at.x), static_cast<float>(at.y)},
                  scale * static_cast<float>(DisplayScale()));
}

void ScreenDrawPulse(Vec2i from, Vec2i to, int tick) {
    // A triangle wave over 32 ticks: the level is 16 at tick 0, 47 at tick 16 and 17 at tick 31.
    // The added colour thus moves between (1, 4, 2) and (2, 11, 5).
    const int phase = tick % 32 * 2;
    const int level = 16 + (phase < 32 ? phase : 63 - phase);
    VBufFillAdd(from.x, from.y, to.x, to.y, Rgb565FromUnits(level / 16, level / 4, level / 8));
}

void ScreenDrawMessages() {
    if (!game->debugMode || (game->demoMode && !game->demoDebugInfo)) return;
    ClipDraw(game->messageClipboard, *game->font4x6, Vec2i{10, 50} * DisplayScale());
}
