/*
 * Moves a player by its velocity and its corner push, then lets friction or gravity change the
 * velocity. The player update calls PlayerMove before PlayerApplyPhysics, so a step uses the
 * velocity from before this change. Landing changes the state and is reported to the caller, which
 * then runs the new state in the same tick.
 */
#include "game/fight/physics.h"

#include "game/actors/services.h"
#include "game/world/game_vars.h"
#include "game/world/state_numbers.h"

namespace {

void ApplyCornerPush(Player& player) {
    if (player.cornerPushTime == 0 || game->pauseKind == PauseKind::SuperPause) return;
    player.posX += player.cornerPushVelX;
    player.posY += player.cornerPushVelY;
    player.cornerPushVelX *= player.cornerPushMulX;
    player.cornerPushVelY *= player.cornerPushMulY;

    // The push ends when its time runs out or its X speed falls below the stop value, whichever is
    // first.
    if (std::abs(player.cornerPushVelX) < player.cornerPushStop) player.cornerPushTime = 0;
    CountDown(player.cornerPushTime);
    if (player.cornerPushTime == 0) player.cornerPushVelX = player.cornerPushVelY = 0;
}

void ApplyStandingFriction(float& velocity, float friction) {
    velocity *= friction;
    // Multiplying alone would never reach zero: 1.1 at a friction of 0.8 becomes 0.88 and is
    // stopped here.
    if (std::abs(velocity) < 1) velocity = 0;
}

bool ApplyGravity(Player& player) {
    player.velY += player.consts.yAccel;
    // The ground is at 0 and positive Y is down. Asking for a downward velocity keeps a jump that
    // starts on the ground from landing at once.
    const bool lands = player.stateNo != kStateHopBack && player.velY > 0 && player.posY >= 0;
    if (lands) {
        PlayerChangeState(player, kStateLand);
        player.drawOffsetX = 0;
    }
    return lands;
}

}  // namespace

void PlayerMove(Player& player) {
    if (player.posFreeze > 0) {
        // The freeze holds back velocity only; the corner push below still moves the player.
        --player.posFreeze;
    } else {
        player.posX += player.velX;
        player.posY += player.velY;
        player.posZ += player.velZ;
    }
    ApplyCornerPush(player);
}

bool PlayerApplyPhysics(Player& player) {
    if (player.physics == Physics::Standing) {
        ApplyStandingFriction(player.velX, player.consts.standFriction);
        ApplyStandingFriction(player.velZ, player.consts.standFriction);
    }
    if (player.physics == Physics::Crouching) player.velX *= player.consts.crouchFriction;
    return player.physics == Physics::Air && ApplyGravity(player);
}
