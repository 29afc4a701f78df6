/*
 * Keeps players inside the stage and the screen, turns stage positions into screen positions, and
 * gives the origins from which new objects are placed. The camera joins the steps: screen limits
 * and positions are derived from it, so it has to be up to date before they are worked out. A
 * bound player goes through the whole chain at once, from its target's position to its own place
 * on the screen.
 */
#include "game/actors/placement.h"

#include "game/actors/camera.h"
#include "game/actors/queries.h"
#include "game/world/game_vars.h"

namespace {

bool IsUnbounded(const Player& player) {
    return game->rulesGameType == GameType::Melee && !player.alive;
}

// The upper bound wins where a stage has them the wrong way round.
void KeepWithin(float& value, int low, int high) {
    if (value < static_cast<float>(low)) value = static_cast<float>(low);
    if (value > static_cast<float>(high)) value = static_cast<float>(high);
}

// Whole numbers are compared, so a shift that leaves them unchanged does not count as a move.
std::array<int, 8> ScreenPosInputs(const Player& player) {
    return {FloatToInt(player.posX), FloatToInt(player.posY), FloatToInt(player.posZ),
            game->cameraXInt,        game->cameraYInt,        game->stageZOffset,
            player.drawOffsetX,      player.drawOffsetY};
}

}  // namespace

void PlayerUpdateScreenLimits(Player& player) {
    // A helper has no scale until the end of its first update.
    const double scale = player.zScale == 0 ? 1 : player.zScale;
    // Dividing by the scale widens the limits for a player drawn smaller. With a screen centre of
    // 160, a left bound of 15 and the camera at 0, scale 1 gives -145 + 160 = 15, and scale 0.5
    // gives -290 + 160 = -130.
    const auto limitAt = [scale](int fromCentre) {
        return FloatToInt(fromCentre / scale + game->cameraXInt + kScreenCentreX);
    };
    player.screenLeftX = limitAt(game->stageScreenBound.left - kScreenCentreX);
    player.screenRightX = limitAt(kScreenCentreX - game->stageScreenBound.right);
}

int PlayerPostureMargin(const Player& player) {
    if (player.stateType == StateType::Lying) return 2;
    return player.stateType == StateType::Air ? 1 : 0;
}

int PlayerEdgeMargin(const Player& player, Toward direction) {
    return PlayerGetWidth(player, direction, WidthKind::Edge) + PlayerPostureMargin(player);
}

void PlayerClampToScreen(Player& player) {
    if (IsUnbounded(player)) return;
    PlayerUpdateScreenLimits(player);
    KeepWithin(player.posX, player.screenLeftX + PlayerEdgeMargin(player, Toward::Left),
               player.screenRightX - PlayerEdgeMargin(player, Toward::Right));
}

void PlayerClampToStage(Player& player) {
    if (IsUnbounded(player)) return;
    const auto& bounds = game->stagePlayerBounds;
    KeepWithin(player.posX, bounds.left, bounds.right);
    KeepWithin(player.posZ, bounds.top, bounds.bottom);
}

void PlayerUpdateScreenPos(Player& player) {
    const bool moved = ScreenPosInputs(player) != player.screenCache;
    if (moved) {
        // The added 1 keeps the range above zero on a stage whose top and bottom depth are equal.
        const int depthRange = game->stageScaleZ.bottom - game->stageScaleZ.top + 1;
        player.zScale = StageScaleAtDepth(player.posZ, depthRange);
    }
    // Must follow the new scale, which the limits divide by. It runs even without a move, since a
    // changed width or posture shifts the limits too.
    if (player.screenBound) PlayerClampToScreen(player);
    if (!moved) return;

    const double x = double{player.posX} + player.drawOffsetX;
    const double y = double{player.posY} + player.drawOffsetY;
    player.screenX =
        static_cast<float>((x - game->cameraX - kScreenCentreX) * player.zScale + kScreenCentreX);
    player.screenY =
        static_cast<float>(y * player.zScale - game->cameraY + game->stageZOffset + player.posZ);
    // Taken again after the clamp, so that the corrected position is what the next call compares
    // with.
    player.screenCache = ScreenPosInputs(player);
}

float StageScaleAtDepth(float z, int range) {
    const auto& scale = game->stageScale;
    if (range == 0) return scale.top;
    // From a top depth of 0 with a range of 60, z = 30 lies halfway: scales 0.5 and 1 give 0.75.
    const double share = (double{z} - game->stageScaleZ.top) / range;
    return static_cast<float>(scale.top + share * (scale.bottom - scale.top));
}

void PlayerUpdateBindTo(Player& player) {
    if (player.bindTime == 0) return;
    if (!player.bindTarget) FatalExitf("tfacing NULL in PlayerUpdateBindTo");
    const Player& target = *player.bindTarget;

    if (player.bindFacing != 0) player.facing = target.facing * player.bindFacing;
    player.posX = target.posX + static_cast<float>(target.facing) * player.bindOffsetX;
    player.posY = target.posY + player.bindOffsetY;
    player.posZ = target.posZ + player.bindOffsetZ;
    // A negative bind time is never counted down, so such a binding lasts until something else
    // ends it.
    if (player.bindTime > 0) --player.bindTime;

    PlayerClampToStage(player);
    // The target may have carried this player far enough to move the camera, which the screen
    // position below reads.
    CameraUpdate();
    PlayerUpdateScreenPos(player);
}

bool PosTypeIsLeftEdge(PosType type, int facing) {
    return type == PosType::Left || type == (facing == 1 ? PosType::Back : PosType::Front);
}

PosOrigin PosTypeOrigin(PosType type, const Player& player, const Player* p2) {
    if (type == PosType::P1 || type == PosType::P2) {
        // Without a p2, the player itself serves as the base.
        const Player& base = type == PosType::P2 && p2 ? *p2 : player;
        return {{FloatToInt(base.posX), FloatToInt(base.posY)}, base.facing};
    }
    const int x = game->cameraXInt + (PosTypeIsLeftEdge(type, player.facing) ? 0 : kScreenWidth);
    const bool followsFacing = type == PosType::Front || type == PosType::Back;
    return {{x, 0}, followsFacing ? player.facing : 1};
}
