/*
 * Turns the held buttons into one intent per call and starts the matching state.
 * PlayerStartBuiltinMove reads a movement first, lets a guard replace it when an attack is close
 * enough, and then hands the intent to Act, or to Relax when there is none. Act runs only for a
 * player with control, while guardAlert is updated on each call regardless.
 */
#include "game/fight/builtin_moves.h"

#include "game/actors/queries.h"
#include "game/actors/services.h"
#include "game/world/slots.h"
#include "game/world/state_numbers.h"

namespace {

enum class Intent { None, Walk, Crouch, Jump, AirJump, Guard };

// Only the air jump needs a fresh press of up; on the ground the held buttons decide. Up wins over
// down, and down over walking.
Intent MovementIntent(const Player& player, int event) {
    const auto& held = player.buttonQueue.held;
    if (player.stateType == StateType::Air && event == kBtnUp) return Intent::AirJump;
    // A crouching player gets no movement here. Relax lets them rise once down is released.
    if (player.stateType != StateType::Standing) return Intent::None;
    if (held[kBtnUp]) return Intent::Jump;
    if (held[kBtnDown]) return Intent::Crouch;
    return held[kBtnForward] != held[kBtnBack] ? Intent::Walk : Intent::None;
}

bool GuardIsForbidden(const Player& player) {
    switch (player.stateType) {
        case StateType::Standing: return player.assertFlags.Has(PlayerFlag::NoStandGuard);
        case StateType::Crouching: return player.assertFlags.Has(PlayerFlag::NoCrouchGuard);
        case StateType::Air: return player.assertFlags.Has(PlayerFlag::NoAirGuard);
        default: return false;
    }
}

bool TriesToGuard(const Player& player) {
    const auto& held = player.buttonQueue.held;
    // Holding up rules out the guard, so a backward jump is not replaced by one.
    if (game->rulesGameType != GameType::Versus || !held[kBtnBack] || held[kBtnUp]) return false;
    const int state = player.stateNo;
    // Landing and guard slides count even without control. That can raise guardAlert, but Act
    // still waits for control before it starts a guard.
    const bool free = player.moveType == MoveType::Idle && (player.ctrl || state == kStateLand);
    const bool sliding = state == kStateGuardSlideStand || state == kStateGuardSlideCrouch ||
                         state == kStateGuardSlideAir;
    return (free || sliding) && !GuardIsForbidden(player);
}

bool AnOpponentAttacks(const Player& player) {
    for (const Player& other : EnabledPlayers()) {
        if (PlayerIsOpponent(player, other) && PlayerHasAttackOut(other)) return true;
    }
    return false;
}

// A run slides on into the crouch or the guard.
void Halt(Player& player) {
    if (player.stateNo != kStateRun) player.velX = 0;
    player.velZ = 0;
}

void StartGuard(Player& player) {
    const int state = player.stateNo;
    // Back stays held for many ticks, so a guard already under way must not be sent back to its
    // start. The range test relies on the order of the guard state numbers.
    const bool guarding = state == kStateGuardStart || state == kStateGuardEnd ||
                          (state >= kStateGuardStand && state <= kStateGuardAir);
    if (player.moveType != MoveType::Idle || guarding) return;
    if (player.stateType != StateType::Air) Halt(player);
    PlayerChangeState(player, kStateGuardStart);
}

void Act(Player& player, Intent intent) {
    switch (intent) {
        case Intent::Walk:
            // The direction stays held while walking, so the state is entered only from another
            // one.
            if (player.assertFlags.Has(PlayerFlag::NoWalk) || player.stateNo == kStateWalk) break;
            PlayerChangeState(player, kStateWalk);
            break;
        case Intent::Crouch:
            Halt(player);
            if (player.stateNo == kStateCrouchStart || player.stateNo == kStateCrouch) break;
            PlayerChangeState(player, kStateCrouchStart);
            break;
        case Intent::Jump:
            if (game->roundState != RoundState::Over) PlayerChangeState(player, kStateJumpStart);
            break;
        case Intent::AirJump:
            // PlayerRunBuiltinState refills airJumpsLeft when a jump starts.
            if (player.airJumpsLeft <= 0) break;
            // Height is negative posY. With airJumpHeight at 35, a posY of -36 allows the jump and
            // -35 does not.
            if (-player.posY <= static_cast<float>(player.consts.airJumpHeight)) break;
            PlayerChangeState(player, kStateAirJumpStart);
            --player.airJumpsLeft;
            break;
        case Intent::Guard: StartGuard(player); break;
        case Intent::None: break;
    }
}

void Relax(Player& player) {
    // Walking ends here even without control, whereas rising from a crouch needs it.
    if (player.stateNo == kStateWalk) PlayerChangeState(player, kStateStand);
    // With builtinInputOff set, a held down button counts as released, so the player stands up.
    const bool staysDown = player.buttonQueue.held[kBtnDown] && !player.builtinInputOff;
    if (player.stateType == StateType::Crouching && player.ctrl && !staysDown) {
        PlayerChangeState(player, kStateCrouchEnd);
    }
}

}  // namespace

void PlayerStartBuiltinMove(Player& player, int event) {
    Intent intent = MovementIntent(player, event);
    // The alert is raised at any distance, but the guard itself starts only within guard distance.
    player.guardAlert = TriesToGuard(player) && AnOpponentAttacks(player);
    if (player.guardAlert && PlayerInGuardDist(player)) intent = Intent::Guard;

    const auto& held = player.buttonQueue.held;
    // Forward and back together cancel whatever was chosen, including a jump, crouch or guard.
    if ((held[kBtnForward] && held[kBtnBack]) || player.builtinInputOff) intent = Intent::None;
    // The command state is emptied on each call while the flag is set, not just when it is first
    // set.
    if (player.builtinInputOff) CmdClearState(player.cmdState);

    if (intent == Intent::None) {
        Relax(player);
    } else if (player.ctrl) {
        Act(player, intent);
    }
}
