/*
 * Draws explods and their shadows. ExplodDraw works out the screen position and zoom once and
 * hands them to the drawing for the explod's kind, while the two pool passes choose which records
 * are drawn.
 */
#include "game/actors/explods.h"
#include "game/actors/shadow.h"
#include "game/host/display.h"
#include "game/world/game_vars.h"
#include "lib/gfx/sprite_draw.h"

namespace {

Vec2f ScreenPosition(const Explod& explod) {
    // Stage positions lose the camera's and screen positions do not: a stage x of 200 with the
    // camera at 150 is drawn at 50, less any shake.
    Vec2i origin;
    if (explod.stageSpace) origin += {game->cameraXInt, game->cameraYInt};
    if (explod.shakes) origin += {game->shakeX, game->shakeY};
    return {explod.x - static_cast<float>(origin.x), explod.y - static_cast<float>(origin.y)};
}

// What goes through a draw list is enlarged with that list.
float Zoom(const Explod& explod) {
    return explod.anim.drawList ? 1 : static_cast<float>(DisplayScale());
}

void DrawAnim(const Explod& explod, Vec2i position, Vec2f scale) {
    // The transparency is set on a copy, so drawing leaves the explod's own animation as it was.
    Anim anim = explod.anim;
    anim.transOverride = explod.transType;
    anim.alphaSrc = explod.alphaSrc;
    anim.alphaDst = explod.alphaDst;
    AnimDrawScaled(anim, position, scale, explod.flip);
}

void DrawSprite(const Explod& explod, Vec2f position, Vec2f scale) {
    // A flip is passed on as the sign of the scale.
    scale.x *= static_cast<float>(SprFlipSignX(explod.flip));
    scale.y *= static_cast<float>(SprFlipSignY(explod.flip));
    SprDrawScaled(*explod.spriteSet, explod.spriteIndex, position, scale);
}

void DrawShadow(const Explod& explod) {
    // The shadow wants a height in stage space, so a screen explod gets the camera's added: at y
    // 180 with an offset of 200 and the camera at -30, fadeY is -20 and y is -50.
    const float fadeY = explod.y - static_cast<float>(game->stageZOffset);
    ShadowDraw({
        .anim = explod.anim,
        .screenX = ScreenPosition(explod).x,
        .y = explod.stageSpace ? fadeY : fadeY + static_cast<float>(game->cameraYInt),
        .fadeY = fadeY,
        .scale = {explod.scaleX, explod.scaleY},
        .flip = explod.flip,
        .color = explod.shadowColor,
    });
}

}  // namespace

void ExplodDraw(const Explod& explod) {
    const float zoom = Zoom(explod);
    const Vec2f position = ScreenPosition(explod) * zoom;
    // Rounded after the zoom, so that 10.5 doubled lands on 21; rounding first could give only
    // even pixels. Sprites keep the fraction.
    const Vec2i pixel{FloatToInt(position.x), FloatToInt(position.y)};
    const Vec2f scale = Vec2f{explod.scaleX, explod.scaleY} * zoom;
    switch (explod.kind) {
        case ExplodKind::Anim: return DrawAnim(explod, pixel, scale);
        case ExplodKind::Sprite: return DrawSprite(explod, position, scale);
        case ExplodKind::Text:
            return FontPrintPal(explod.text, explod.font, pixel, explod.fontAlign, explod.fontBank);
    }
}

void ExplodDrawLayer(const ExplodPool& pool, int layer) {
    for (const Explod& explod : ExplodsInUse(pool)) {
        if (explod.selfDrawn) continue;
        if (layer == kAllExplodLayers || explod.layer == layer) ExplodDraw(explod);
    }
}

void ExplodDrawShadows(const ExplodPool& pool) {
    for (const Explod& explod : ExplodsInUse(pool)) {
        // A colour of zero means no shadow. Self-drawn explods are not passed over here.
        if (explod.shadowColor != 0) DrawShadow(explod);
    }
}
