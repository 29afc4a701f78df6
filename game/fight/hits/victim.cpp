/*
 * Applies an attack that has connected, or been guarded, to the player who receives it. Both entry
 * points first record the attack through NoteAttack, then fill the victim's gh fields; life and
 * position do not change here but later, when the victim's own update consumes the stored damage
 * and offsets. A hit picks a reaction, hands over its fall values and, unless it is a reversal,
 * interrupts the victim. A guard skips the reaction and writes a guard shake state directly.
 */
#include "game/fight/hits/victim.h"

#include <algorithm>

#include "game/actors/explods.h"
#include "game/actors/queries.h"
#include "game/actors/services.h"
#include "game/audio/game_sound.h"
#include "game/fight/hits/reaction.h"
#include "game/world/game_vars.h"
#include "game/world/state_numbers.h"
#include "lib/base/fatal.h"
#include "lib/sound/channels.h"

namespace {

// Runs before the reaction is chosen. The velocities and the corner push are zeroed so that
// nothing from an earlier attack survives where later code sets only some of them. The serial is
// kept per attacker, under its playerNo.
void NoteAttack(Player& attacker, Player& victim, const HitDefRun& hit, bool guarded) {
    SndPlayHitSound(attacker, guarded ? hit.guardSound : hit.hitSound, FloatToInt(victim.screenX));
    victim.cornerPushBack = 0;
    victim.lastAttacker = &attacker;
    victim.ghAttr = hit.attr;
    victim.hitSerialBy[attacker.playerNo] = hit.serial;
    victim.ghChainId = hit.id;
    victim.ghGuarded = guarded;
    victim.ghXVel = victim.ghYVel = 0;
}

// Ends whatever the victim was doing. Both hit pause counters are cleared because the shake time
// now does the freezing; CountDownHitPause also keeps the pause at zero while ghHitShakeTime runs.
// Callers that look at the victim's old moveType must do so before this call.
void Interrupt(Player& victim, int shakeTime, bool guarded) {
    PlayerReturnToOwnStates(victim);
    CmdClearState(victim.cmdState);
    victim.guardAlert = guarded;
    victim.moveType = MoveType::BeingHit;
    victim.airJumpsLeft = 0;
    victim.time = 0;
    victim.ctrl = false;
    victim.ghHitShakeTime = shakeTime;
    victim.nextHitPause = victim.hitPauseTime = 0;
}

void GivePower(Player& victim, int amount) {
    if (PlayerActsAsFighter(victim)) PlayerAddPower(victim, amount);
}

HitType SwapHighAndLow(HitType type) {
    if (type == HitType::High) return HitType::Low;
    return type == HitType::Low ? HitType::High : type;
}

// Struck from behind, a body bends the other way.
void MirrorReactionFromBehind(Player& victim, const HitDefRun& hit, int attackerFacing) {
    // The coming facing already includes a turn requested by this hit. With an attacker facing 1
    // and a p2Facing of 0, a victim seen from the front has facing -1; if it has 1, its back is
    // turned and High and Low change places. Animation types beyond Hard are left alone.
    const int expectedFacing = hit.p2Facing == -1 ? attackerFacing : -attackerFacing;
    if (PlayerComingFacing(victim) == expectedFacing || victim.ghAnimType > HitAnimType::Hard)
        return;
    victim.ghGroundType = SwapHighAndLow(victim.ghGroundType);
    victim.ghAirType = SwapHighAndLow(victim.ghAirType);
}

void TakeFallValues(Player& victim, const HitDefRun& hit, bool bounces) {
    victim.ghYAccel = hit.yAccel == kUnsetFloat ? kDefaultHitYAccel : hit.yAccel;
    // A lift without a bounce passes on no fall velocity: X is marked as unset, while Y becomes a
    // plain 0.
    victim.ghFallXVel = bounces ? hit.fallXVel : kUnsetFloat;
    victim.ghFallYVel = bounces ? hit.fallYVel : 0;
    victim.ghFallRecover = hit.fallRecover;
    victim.ghFallRecoverTime = hit.fallRecoverTime;
    victim.ghFallKill = hit.fallKill;
    victim.ghFallEnvShake = hit.fallEnvShake;
    victim.ghFallTime = 0;
    victim.ghFallDamage = hit.fallDamage;
}

struct SnapAxis {
    float distance;  // as it is compared with the limits
    float toOrigin;  // what moves the victim onto the attacker
    int direction;
};

// Gives 0 inside the limits and for unset limits. With the attacker at 100 facing 1, the victim at
// 110 and a least distance of 30, the result is -10 + 30 = 20, which puts the victim at 130.
float SnapOffset(const SnapAxis& axis, int least, int most) {
    float offset = 0;
    if (least != kUnsetDistance && axis.distance < static_cast<float>(least)) {
        offset += axis.toOrigin + static_cast<float>(axis.direction * least);
    }
    if (most != kUnsetDistance && axis.distance > static_cast<float>(most)) {
        offset += axis.toOrigin + static_cast<float>(axis.direction * most);
    }
    return offset;
}

void SnapToDistance(Player& victim, const HitDefRun& hit, const HitOrigin& origin) {
    // Only X is compared as an absolute distance, so its direction has to come from the attacker's
    // facing: a victim at 90, behind that same attacker at 100, gets 10 + 30 = 40 and also ends at
    // 130. Y and Z limits are signed and need no facing.
    const SnapAxis x{std::abs(std::trunc(victim.posX) - origin.x), origin.x - victim.posX,
                     origin.facing};
    const SnapAxis y{victim.posY - origin.y, origin.y - victim.posY, 1};
    const SnapAxis z{victim.posZ - origin.z, origin.z - victim.posZ, 1};
    // Only stored, and added to what is already waiting; TakePendingHit moves the body later.
    victim.ghXOff += SnapOffset(x, hit.minDistX, hit.maxDistX);
    victim.ghYOff += SnapOffset(y, hit.minDistY, hit.maxDistY);
    victim.ghZOff += SnapOffset(z, hit.minDistZ, hit.maxDistZ);
}

void TakeHit(Player& victim, const HitDefRun& hit, const HitOrigin& origin, bool knocksOut) {
    SndStopOwned(SndPlayerOwnerId(victim, 0));
    // A new hit count starts only if the victim has been out of its hit state for more than one
    // tick. The test must come before Interrupt, which sets moveType to BeingHit.
    if (victim.moveType != MoveType::BeingHit && victim.notHitTicks > 1) {
        victim.ghHitCount = 0;
        victim.lifeBarFront = victim.lifeBarRed = victim.life;
    }
    ++victim.ghHitCount;
    Interrupt(victim, hit.p2PauseTime, false);
    // During a pause, a victim whose move time is 0 is left out of the tick. Raising it to the
    // shake length lets the shake play out, and a longer time already granted is kept.
    if (int* moveTime = PlayerPauseMoveTime(victim))
        *moveTime = std::max(*moveTime, hit.p2PauseTime);

    SnapToDistance(victim, hit, origin);
    PlayerDropTargets(victim);
    ExplodRemoveOnGetHit(game->explods, victim);
    // A knockout takes exactly the life that is left, so the later subtraction ends at 0, or at 1
    // while knockouts are disabled.
    victim.ghDamage = knocksOut ? victim.life : HitPendingDamage(victim, hit.damage, hit.kill);
    GivePower(victim, hit.givePower);
}

// A guard needs a victim that stands, crouches or is in the air; another state type ends the
// program.
int GuardShakeState(StateType type) {
    switch (type) {
        case StateType::Standing: return kStateGuardShakeStand;
        case StateType::Crouching: return kStateGuardShakeCrouch;
        case StateType::Air: return kStateGuardShakeAir;
        default: FatalExitf("Guard state error: wrong move type");
    }
}

}  // namespace

bool HitApplyHit(Player& attacker, Player& victim, const HitDefRun& hit, const HitOrigin& origin,
                 const HitVerdict& verdict) {
    NoteAttack(attacker, victim, hit, false);
    // Has to precede HitReact, which is handed the victim with its state type already forced.
    if (verdict.overriddenBy && verdict.overriddenBy->forceAir) victim.stateType = StateType::Air;
    // The product of the facings is 1 when both look the same way and -1 when they face each
    // other, so a p2Facing of 0 never asks for a turn. The turn is only requested here and carried
    // out in the victim's own update.
    if (hit.p2Facing == victim.facing * origin.facing) victim.facingRequest = -victim.facing;

    const HitReaction reaction = HitReact(victim, hit, origin.facing, verdict.knocksOut);
    MirrorReactionFromBehind(victim, hit, origin.facing);
    const bool isReversal = hit.reversalAttr != 0;
    if (reaction == HitReaction::None && !isReversal) return false;

    if (hit.envShake.time != 0) game->envShake = hit.envShake;
    TakeFallValues(victim, hit, reaction != HitReaction::LiftedWithoutBounce);
    if (!isReversal) TakeHit(victim, hit, origin, verdict.knocksOut);
    return true;
}

void HitApplyGuard(Player& attacker, Player& victim, const HitDefRun& hit, int facing) {
    NoteAttack(attacker, victim, hit, true);
    victim.stateNo = GuardShakeState(victim.stateType);
    // Read before Interrupt changes moveType, so the bars catch up with life only when the guard
    // does not follow on from another attack.
    if (victim.moveType != MoveType::BeingHit)
        victim.lifeBarFront = victim.lifeBarRed = victim.life;
    Interrupt(victim, hit.guardP2PauseTime, true);

    // Guard velocities are written from the victim's side: with facing 1, a guardVel of -4 becomes
    // 4, a push in the direction of the attack.
    const auto away = static_cast<float>(-facing);
    if (victim.stateType == StateType::Air) {
        victim.ghXVel = away * hit.airGuardVelX;
        victim.ghYVel = hit.airGuardVelY;
        victim.ghCtrlTime = hit.airGuardCtrlTime;
        victim.cornerPushBack = hit.airGuardCornerPush;
    } else {
        victim.ghHitTime = hit.guardHitTime;
        victim.ghSlideTime = hit.guardSlideTime;
        victim.ghXVel = away * hit.guardVel;
        victim.ghCtrlTime = hit.guardCtrlTime;
        victim.cornerPushBack = hit.guardCornerPush;
    }
    victim.ghDamage = HitPendingDamage(victim, hit.guardDamage, hit.guardKill);
    GivePower(victim, hit.guardGivePower);
}
