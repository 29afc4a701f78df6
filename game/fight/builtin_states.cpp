/*
 * Applies the engine's own effects for certain state numbers, on top of what the character's
 * states do. PlayerRunBuiltinState picks the effect, and several happen only while player.time is
 * 0, so it has to run on a state's first tick. ghRecoverTime links the falls: HitGround shortens
 * it and LieDown counts it down until the player gets up.
 */
#include "game/fight/builtin_states.h"

#include "game/actors/services.h"
#include "game/world/player.h"
#include "game/world/state_numbers.h"

namespace {

bool EndGuard(Player& player) {
    if (player.time < AnimGetLength(player.anim)) return false;
    switch (player.stateType) {
        case StateType::Standing: PlayerChangeState(player, kStateStand); break;
        case StateType::Crouching: PlayerChangeState(player, kStateCrouch); break;
        case StateType::Air: PlayerChangeState(player, kStateJumpDown); break;
        case StateType::Lying: break;
    }
    PlayerForgetAttacker(player);
    return true;
}

void CountFall(Player& player) {
    // The factor multiplies with each fall: at 1.5, a defenceMul of 1 becomes 1.5 and then 2.25.
    player.defenceMul *= player.consts.fallDefenceMul;
    ++player.ghFallCount;
}

// Every further fall shortens the time on the ground, until the player can no longer be hit there.
void HitGround(Player& player) {
    if (player.time == 0) {
        // The first fall keeps the full time. Leaving aside what LieDown counts off, 60 becomes
        // 30, 15 and then 7, which is under the limit below. A trip counts as a fall too.
        if (player.ghFallCount > 0) player.ghRecoverTime >>= 1;
        CountFall(player);
    }
    // Tested on each tick in the state, so a time that was already short on arrival counts as
    // well.
    if (player.ghRecoverTime <= 10) {
        player.hitByMask1 = 0;
        player.hitByTime1 = -1;
    }
}

bool LieDown(Player& player) {
    CountDown(player.ghRecoverTime);
    // A dead player stays down, and a living one lies for at least one tick even if the time has
    // already run out.
    if (player.ghRecoverTime > 0 || !player.alive || player.time <= 0) return false;
    // Refilled on the way out, so that the next series of falls starts from the full time.
    player.ghRecoverTime = player.consts.lieDownTime;
    PlayerChangeState(player, kStateGetUp);
    return true;
}

}  // namespace

bool PlayerRunBuiltinState(Player& player) {
    const bool entering = player.time == 0;
    switch (player.stateNo) {
        case kStateJumpStart:
            if (entering) player.airJumpsLeft = player.consts.airJumpNum;
            return false;
        case kStateGuardStart:
        case kStateGuardShakeStand:
        case kStateGuardSlideStand:
        case kStateGuardShakeCrouch:
        case kStateGuardSlideCrouch:
        case kStateGuardShakeAir:
        case kStateGuardSlideAir: player.guardAlert = true; return false;
        case kStateGuardStand:
        case kStateGuardCrouch:
        case kStateGuardAir:
        case kStateGuardEnd:
            player.guardAlert = true;
            PlayerResetDefence(player);
            // The guard states before kStateGuardEnd stop at the first test, so EndGuard never
            // runs for them.
            return player.stateNo == kStateGuardEnd && EndGuard(player);
        case kStateTrip:
            if (entering) CountFall(player);
            return false;
        case kStateHitGround: HitGround(player); return false;
        case kStateLieDown: return LieDown(player);
        // The attacker is forgotten on each tick of getting up, but the defence is reset only on
        // the first.
        case kStateGetUp: PlayerForgetAttacker(player); [[fallthrough]];
        case kStateRecoverGround:
        case kStateRecoverAir:
            if (entering) PlayerResetDefence(player);
            return false;
        default: return false;
    }
}

void PlayerForgetAttacker(Player& player) {
    player.ghChainId = 0;
    player.lastAttacker = nullptr;
    player.ghAttr = 0;
}
