/*
 * Draws a player and its shadow from the screen position and scale that were worked out earlier.
 * The picture and the shadow share the same trembling x position and the same scale, so that they
 * stay together.
 */
#include "game/actors/player_draw.h"

#include "game/actors/shadow.h"
#include "game/world/game_vars.h"

namespace {

// A player that has just been hit trembles by a pixel.
float ShakenScreenX(const Player& player) {
    // The time's parity switches the offset between 0 and one pixel in the facing direction.
    const bool trembles = player.moveType == MoveType::BeingHit && player.ghHitShakeTime > 0;
    const int tremble = trembles ? player.time % 2 * player.facing : 0;
    return player.screenX + static_cast<float>(tremble - game->shakeX);
}

}  // namespace

Vec2f PlayerDrawScale(const Player& player) {
    const CharConsts& sizes = player.consts;
    return Vec2f{sizes.xScale * player.drawScaleX, sizes.yScale * player.drawScaleY} *
           player.zScale;
}

void PlayerDraw(const Player& player) {
    // Works on a copy, so the layer and blending set here do not stay on the player. That is why
    // PlayerDrawKeepingLayer stores the layer itself afterwards.
    Anim anim = player.anim;
    anim.layer = DepthLayer(player.sprPriority, player.posZ);
    anim.transOverride = player.transType;
    anim.alphaSrc = player.transAlphaSrc;
    anim.alphaDst = player.transAlphaDest;

    const Vec2i position{FloatToInt(ShakenScreenX(player)),
                         FloatToInt(double{player.screenY} - game->shakeY)};
    const FlipFlags flip = FacingFlip(player.facing);
    if (player.angleDraw) {
        AnimDrawRotated(anim, position, player.drawAngle, PlayerDrawScale(player), flip);
    } else {
        AnimDrawScaled(anim, position, PlayerDrawScale(player), flip);
    }
}

void PlayerDrawKeepingLayer(Player& player) {
    PlayerDraw(player);
    player.anim.layer = DepthLayer(player.sprPriority, player.posZ);
}

void PlayerDrawShadow(const Player& player) {
    // Other blend kinds cast a full shadow, whatever alpha values the player still carries.
    const bool seeThrough = player.transType == TransKind::AddAlpha;
    ShadowDraw({
        .anim = player.anim,
        .screenX = ShakenScreenX(player),
        .y = player.posY + static_cast<float>(player.drawOffsetY),
        .fadeY = player.posY,
        .z = player.posZ,
        .offset = player.consts.shadowOffset,
        .scale = PlayerDrawScale(player),
        .reflectionScaleY = player.consts.yScale * player.zScale,
        .flip = FacingFlip(player.facing),
        .angle = player.angleDraw ? static_cast<float>(-player.facing) * player.drawAngle : 0,
        .alphaSrc = seeThrough ? player.transAlphaSrc : kAlphaFull,
        .alphaDst = seeThrough ? player.transAlphaDest : 0,
    });
}
