/*
 * Draws a caster's picture a second time, upside down below the floor line, as a reflection and as
 * a shadow. Each works out the row for the mirrored axis and its own blending, then shares
 * DrawMirrored. The reflection comes first, so the shadow lies over it.
 */
#include "game/actors/shadow.h"

#include "game/host/display.h"
#include "game/world/game_vars.h"
#include "lib/gfx/sprite_draw.h"

namespace {

// The caster's picture, upside down, with its axis on the given row of the 320x240 screen.
void DrawMirrored(const ShadowCaster& caster, double row, float squash, Blend blend) {
    const AnimElem& elem = *caster.anim.elem;
    // The element's own flip turns the picture, but its offset is mirrored by the caster's flip
    // alone.
    const FlipFlags flip = SprCombineFlip(caster.flip, elem.flip);
    const float offsetX = static_cast<float>(elem.offset.x * SprFlipSignX(caster.flip));
    const Vec2f position{caster.screenX + offsetX * caster.scale.x, static_cast<float>(row)};
    const Vec2f scale{caster.scale.x * static_cast<float>(SprFlipSignX(flip)),
                      caster.scale.y * static_cast<float>(-SprFlipSignY(flip))};
    const auto zoom = static_cast<float>(DisplayScale());
    SprDrawRotated(*caster.anim.sprites, AnimGetSprite(caster.anim), position * zoom, caster.angle,
                   scale * zoom, {1, squash}, blend);
}

double PictureY(const ShadowCaster& caster) {
    return double{caster.y} + caster.anim.elem->offset.y * SprFlipSignY(caster.flip);
}

double FloorRow(const ShadowCaster& caster) {
    return double{caster.z} + game->stageZOffset - game->shakeY;
}

void DrawReflection(const ShadowCaster& caster, int intensity) {
    // Heights are negative, so subtracting them moves the image down: with the floor at row 220
    // and the picture at -50, scale 1 gives row 270. Lowering the mirror line by one row lowers
    // the image by two, hence the doubled offset.
    const double row = FloorRow(caster) - game->cameraY + 2.0 * caster.offset -
                       PictureY(caster) * caster.reflectionScaleY;
    const int source = intensity * caster.alphaSrc / kAlphaFull;
    const int destination = kAlphaFull - intensity + intensity * caster.alphaDst / kAlphaFull;
    DrawMirrored(caster, row, 1, Blend::AddAlpha(source, destination));
}

// In 256ths.
int ShadowStrength(const ShadowCaster& caster, const StageShadow& stage) {
    // Strength grows linearly from fadeLow to fadeHigh: with a range of -200 to -100, a caster at
    // -150 gets half of `full`. An empty range switches fading off, which also keeps the division
    // below from a zero divisor.
    const int full = kAlphaFull - caster.alphaDst;
    const double low = stage.fadeLow;
    const double high = stage.fadeHigh;
    if (low >= high || caster.fadeY >= high) return full;
    return caster.fadeY > low ? FloatToInt((caster.fadeY - low) * full / (high - low)) : 0;
}

Rgb565 Dimmed(int color, int strength) {
    // Each channel is scaled in its own 5 or 6 bits, rounding down: at half strength, 31 becomes
    // 15.
    const auto dim = [strength](int channel) { return channel * strength / kAlphaFull; };
    return Rgb565FromUnits(dim(color >> 11 & 31), dim(color >> 5 & 63), dim(color & 31));
}

void DrawShadow(const ShadowCaster& caster, const StageShadow& stage) {
    const double scaleY = std::abs(caster.scale.y);
    const double row = FloorRow(caster) - game->cameraYInt + (scaleY + 1) * caster.offset -
                       PictureY(caster) * stage.yScale * scaleY;
    const auto draw = [&](Blend blend) { DrawMirrored(caster, row, stage.yScale, blend); };

    const int strength = ShadowStrength(caster, stage);
    const int intensity = stage.intensity * strength / kAlphaFull;
    const Rgb565 color =
        Dimmed(caster.color == kStageShadowColor ? stage.color : caster.color, strength);
    // With both weights 0, neither picture nor background remains, leaving a solid black shape.
    // Otherwise the colour and the darkening are separate passes, and each is skipped when it
    // would change nothing.
    if (color == kWhite || intensity == kAlphaFull) return draw(Blend::AddAlpha(0, 0));
    if (color != kBlack) draw(Blend::Shadow(color));
    if (intensity > 0) draw(Blend::AddAlpha(0, kAlphaFull - intensity));
}

}  // namespace

void ShadowDraw(const ShadowCaster& caster) {
    // The drawing code dereferences the element without a check, so this test has to come first.
    if (!game->drawShadows || !caster.anim.elem || AnimGetSprite(caster.anim) == kNoSlot) return;
    if (game->stageReflection > 0) DrawReflection(caster, game->stageReflection);
    DrawShadow(caster, game->stageShadow);
}
