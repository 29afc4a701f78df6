/*
 * Runs one player's whole tick: hit pause and overrides, negative states, the current state,
 * pending hits, movement and physics, then clocks and the targets it holds. A change of state made
 * by the engine sends the player through state and movement again within the tick, so values that
 * must act once are emptied as they are used. A hit pause stops the player after its states have
 * run; stored hits, movement and clocks then wait. lastUpdateFrame is stamped at the end and tells
 * other code that this player is done for the frame.
 */
#include "game/fight/player_update.h"

#include <algorithm>

#include "game/actors/camera.h"
#include "game/actors/placement.h"
#include "game/actors/queries.h"
#include "game/actors/services.h"
#include "game/fight/builtin_states.h"
#include "game/fight/knockout.h"
#include "game/fight/physics.h"
#include "game/script/state_runner.h"
#include "game/world/game_vars.h"
#include "game/world/state_numbers.h"
#include "lib/base/fatal.h"
#include "lib/input/keyboard.h"

namespace {

constexpr int kMostLoops = 2500;

// Of one player in one tick. The state loop runs inside the loop of the engine's own changes, and
// their two bounds multiplied would take minutes to reach.
constexpr int kMostStateRuns = 10 * kMostLoops;

[[noreturn]] void ExitStuck(const Player& player) {
    FatalExitf(
        "State machine stuck in loop (stopped after %i loops): %i for %s\n"
        "Check your states for infinite ChangeState loops.",
        kMostLoops, player.stateNo, player.charData->name);
}

// Repeats the step while it reports a change of state. Holding Esc breaks out of a character that
// would loop for ever.
template <class Step>
void RepeatWhileStateChanges(const Player& player, Step step) {
    for (int loops = 0; step(); ++loops) {
        if (loops > kMostLoops) ExitStuck(player);
        if (kbHeld[kKeyEsc]) return;
    }
}

void CountDownHitPause(Player& player) {
    // The shake of a hit overrides a hit pause. A pause set during the last tick moves into
    // hitPauseTime here, so it begins with this update.
    if (player.ghHitShakeTime > 0) player.hitPauseTime = player.nextHitPause = 0;
    if (player.nextHitPause > 0) player.hitPauseTime = std::exchange(player.nextHitPause, 0);
    CountDown(player.hitPauseTime);
}

void CountDownHitOverrides(Player& player) {
    for (HitOverride& slot : player.hitOverrides) {
        // A time of -1 never runs out.
        if (slot.active && slot.time != -1 && --slot.time <= 0) slot.active = false;
    }
}

// bindTimePrev is the bind time from before the last countdown, so the final bound tick still
// counts as held. A holder that has not run this frame does not count; its own CarryBoundTargets
// sets boundBy again when it does.
bool IsHolding(Player& holder, const Player& held) {
    if (!holder.enabled || holder.lastUpdateFrame != game->frameCount) return false;
    const TargetEntry* entry = PlayerTargetFind(holder.targets, held);
    return entry && entry->bindTimePrev != 0;
}

// Goes from -3 to -1. States -3 and -2 need a player that acts as a fighter, while -1 needs only
// enabled input. Just -2 is asked to run in a custom state.
void RunNegativeStates(Player& player) {
    if (PlayerActsAsFighter(player)) {
        StateRunNegative(player, -3, InCustomState::Skip);
        StateRunNegative(player, -2, InCustomState::Run);
    }
    if (!player.inputDisabled) StateRunNegative(player, -1, InCustomState::Skip);
}

void TakePendingHit(Player& player) {
    // Offsets and damage are taken and zeroed in one step, because a second pass in the same tick
    // would otherwise apply them twice.
    player.posX += std::exchange(player.ghXOff, 0.0F);
    player.posY += std::exchange(player.ghYOff, 0.0F);
    player.posZ += std::exchange(player.ghZOff, 0.0F);
    player.ghHitShakeTime = std::max(player.ghHitShakeTime - 1, 0);

    const int damage = std::exchange(player.ghDamage, 0);
    if (damage == 0 || PlayerLifeIsLocked(player)) return;
    // A life of 30 with 50 damage gives -20, raised to 0, or to 1 when knockouts are disabled.
    // Negative damage heals, but not beyond lifeMax.
    player.life =
        std::max(std::min(player.life - damage, player.lifeMax), game->koDisabled ? 1 : 0);
}

// Runs on passes in which the player is neither being hit nor in hit pause, so the next hit starts
// from clean values. Resetting ghRecoverTime also undoes what mashing took off.
void ForgetLastHit(Player& player) {
    PlayerForgetAttacker(player);
    player.ghDamage = 0;
    player.ghFall = 0;
    player.ghFallCount = 0;
    player.ghHitShakeTime = 0;
    player.ghFallEnvShake.time = 0;
    player.ghFallKill = true;
    player.ghRecoverTime = player.consts.lieDownTime;
    PlayerResetDefence(player);
}

// True when the engine changed the state itself. The new state then gets all of this in the same
// tick, movement included.
bool RunStateAndMove(Player& player, int& stateRuns) {
    RepeatWhileStateChanges(player, [&] {
        // Counted over the repeated passes of the tick, unlike the loop count of a single
        // RepeatWhileStateChanges.
        if (++stateRuns > kMostStateRuns) ExitStuck(player);
        return StateRun(player);
    });
    if (player.hitPauseTime > 0) return false;

    if (player.moveType == MoveType::BeingHit) {
        TakePendingHit(player);
    } else {
        ForgetLastHit(player);
    }
    // Turns come after the states and before movement, and the request is dropped even if the
    // player already faces that way.
    if (player.facingRequest != 0 && player.facingRequest != player.facing) PlayerTurn(player);
    player.facingRequest = 0;
    if (player.assertFlags.Has(PlayerFlag::Invisible)) player.visible = false;

    if (PlayerRunBuiltinState(player)) return true;
    PlayerMove(player);
    return PlayerApplyPhysics(player);
}

void CountDownHitBy(int& mask, int& time) {
    // Tested before the countdown, so the mask still holds on the tick in which the time reaches 0
    // and opens up on the next.
    if (time == 0) mask = kAttrAll;
    CountDown(time);
}

void RefillForTraining(Player& player) {
    if (PlayerGetDeadTime(player) >= 90) {
        player.stateNo = kStateGetUp;
        player.time = -1;  // this tick's count makes it 0
        player.life = player.lifeMax;
        player.alive = true;
    }
    // The larger value wins, so power or life already above its maximum is not cut.
    if (player.idleTicks > 30) *player.powerRef = std::max(*player.powerRef, *player.powerMaxRef);
    if (player.idleTicks > 60) player.life = std::max(player.life, player.lifeMax);
}

void AdvanceClocks(Player& player) {
    const bool beingHit = player.moveType == MoveType::BeingHit;
    ++player.time;
    if (player.moveContact != MoveContact::None) ++player.moveContactTime;
    // The hit time waits for the shake to end and comes to rest at -1.
    if (player.ghHitTime >= 0 && player.ghHitShakeTime == 0) --player.ghHitTime;
    if (player.ghFall && beingHit) ++player.ghFallTime;
    player.notHitTicks = beingHit ? 0 : player.notHitTicks + 1;

    if (int* moveTime = PlayerPauseMoveTime(player)) {
        CountDown(*moveTime);
    } else if (beingHit) {
        // Without a pause in force, a player being hit loses move time left over for a later one.
        player.pauseMoveTime = player.superMoveTime = 0;
    }
}

void FinishUnpausedTick(Player& player) {
    PlayerUpdateKnockout(player);
    CountDownHitBy(player.hitByMask1, player.hitByTime1);
    CountDownHitBy(player.hitByMask2, player.hitByTime2);
    player.idleTicks = player.moveType == MoveType::Idle ? player.idleTicks + 1 : 0;
    if (game->gameMode == GameMode::Training) RefillForTraining(player);
    // Must follow the training refill, whose time of -1 relies on the increment made here.
    AdvanceClocks(player);
    player.drawOffsetX += player.facing * player.consts.drawOffsetX;
    player.drawOffsetY += player.consts.drawOffsetY;
}

void CarryBoundTargets(Player& player) {
    for (TargetEntry& entry : player.targets) {
        // Saved even for a target that is skipped below, and before the countdown, because
        // IsHolding reads it.
        entry.bindTimePrev = entry.bindTime;
        Player& target = *entry.player;
        if (target.moveType != MoveType::BeingHit || entry.bindTime == 0) continue;

        // A player at 200 facing -1 with an offset of 30 holds the target at 170.
        target.posX = player.posX + static_cast<float>(player.facing * entry.bindOffsetX);
        target.posY = player.posY + static_cast<float>(entry.bindOffsetY);
        target.posZ = player.posZ + static_cast<float>(entry.bindOffsetZ);
        target.velX = player.velX;
        target.velY = player.velY;
        target.velZ = player.velZ;
        // Waiting snap offsets would pull the target out of the hold on its next update.
        target.ghXOff = target.ghYOff = target.ghZOff = 0;
        target.boundBy = &player;
        // Keeps the copied velocity from moving the target on top of the position set here. Once
        // released, the target carries on with that velocity.
        target.posFreeze = std::max(target.posFreeze, 1);
        CountDown(entry.bindTime);
    }
}

}  // namespace

void PlayerUpdate(Player& player) {
    CountDownHitPause(player);
    CountDownHitOverrides(player);
    // Checked before the states run, so they do not see a holder that has let go.
    if (player.boundBy && !IsHolding(*player.boundBy, player)) player.boundBy = nullptr;
    if (player.hitPauseTime == 0) PlayerResetTickValues(player);

    RunNegativeStates(player);
    int stateRuns = 0;
    RepeatWhileStateChanges(player, [&] { return RunStateAndMove(player, stateRuns); });
    if (player.hitPauseTime <= 0) FinishUnpausedTick(player);

    PlayerClampToStage(player);
    // The screen position depends on the camera, so the camera first takes in this player's new
    // place.
    CameraUpdate();
    PlayerUpdateScreenPos(player);
    ++player.projContactTime;
    CarryBoundTargets(player);
    player.lastUpdateFrame = game->frameCount;
}
