/*
 * Applies changes of state, life, power, animation, facing and targets to a player, while callers
 * decide when. Damage runs through PlayerTakeDamage into PlayerSetLife, which clamps it and
 * credits a knockout. Power is written through powerRef, so players can share a gauge. Borrowed
 * states and animation sets are plain pointers, cleared when a loan ends, and both the state
 * lookup and the plain animation changes depend on them.
 */
#include "game/actors/services.h"

#include <algorithm>

#include "game/actors/outcome.h"
#include "game/actors/queries.h"
#include "game/world/game_vars.h"
#include "game/world/state_numbers.h"
#include "game/world/warn.h"

namespace {

constexpr int kActionTurnStanding = 5;
constexpr int kActionTurnCrouching = 6;

// A character may give a maximum below 0.
int ClampToGauge(int value, int maximum) { return std::max(0, std::min(value, maximum)); }

// Without a last attacker the loss counts as a suicide, and the win goes to the opposite side.
void CreditKO(const Player& victim) {
    if (victim.lastAttacker) {
        RoundSetKOWinType(victim.side, victim.lastAttacker->side, victim.ghAttr);
    } else {
        RoundSetWinType(OppositeSide(victim.side), WinType::Suicide);
    }
}

void UseOwnAnims(Player& player) { player.anim.set = player.charData->anims.get(); }

}  // namespace

// The new number and the zeroed time are stored before the lookup, so the player is in stateNo
// even when the result is false.
bool PlayerChangeState(Player& player, int stateNo) {
    player.prevStateNo = player.stateNo;
    player.stateNo = stateNo;
    player.time = 0;

    const StateTable& table = player.customStates ? *player.customStates : *player.states;
    if (stateNo == kStateStand || ArrayFind(table.defs, stateNo) != kNoSlot) return true;
    PlayerWarnf(player, "changed to invalid state %i (from state %i)\n", stateNo,
                player.prevStateNo);
    return false;
}

// Passes a loan along: if player 1 is in player 2's states, whoever enters those of player 1 gets
// customStateOwner 2 and player 2's states.
void PlayerEnterStatesOf(Player& player, const Player& owner) {
    player.customStateOwner = owner.customStates ? owner.customStateOwner : owner.playerNo;
    player.customStates = owner.customStates ? owner.customStates : owner.states;
    player.commands = owner.commands;
    player.customAnimSet = owner.customAnimSet ? owner.customAnimSet : owner.anim.set;
}

void PlayerReturnToOwnStates(Player& player) {
    player.customStates = nullptr;
    player.customStateOwner = -1;
    player.commands = &player.charData->commands;
    player.customAnimSet = nullptr;
}

bool PlayerLifeIsLocked(const Player& player) {
    return game->roundState == RoundState::Over && player.alive &&
           game->roundStateTime >= game->roundOverHitTime;
}

void PlayerSetLife(Player& player, int life) {
    if (PlayerLifeIsLocked(player)) return;
    player.life = ClampToGauge(life, player.lifeMax);
    if (player.life > 0) return;

    // With knockouts off, and for helpers that don't fight, life stops at 1. A fighting helper may
    // reach 0 but credits nobody.
    if (game->koDisabled || !PlayerActsAsFighter(player)) {
        player.life = 1;
    } else if (!player.isHelper && game->roundState == RoundState::Fight) {
        CreditKO(player);
    }
}

void PlayerTakeDamage(Player& player, int damage, bool kill, bool absolute) {
    int change = -damage;
    if (!absolute && change < 0) {
        change = FloatToInt(change * double{player.defenceMul} - 0.5);
        // Scaled damage costs at least 1 point, however strong the defence.
        if (change == 0) change = -1;
    }
    const int life = player.life + change;
    PlayerSetLife(player, kill ? life : std::max(life, 1));
}

void PlayerSetPower(Player& player, int power) {
    if (game->roundState >= RoundState::Over) return;
    *player.powerRef = ClampToGauge(power, *player.powerMaxRef);
}

void PlayerAddPower(Player& player, int amount) {
    PlayerSetPower(player, *player.powerRef + amount);
}

// A defence of 200 with factor 1 gives 0.5, which halves damage. A defence of 0 is taken as 1 to
// avoid dividing by it.
void PlayerResetDefence(Player& player, float factor) {
    const int defence = player.consts.defence == 0 ? 1 : player.consts.defence;
    player.defenceMul = static_cast<float>(factor * 100.0 / defence);
}

// Doesn't install customAnimSet, but leaves the playing set alone during a loan. After an Own
// form, later plain changes therefore stay in the player's own set.
void PlayerChangeAnim(Player& player, int action) {
    if (!player.customAnimSet) UseOwnAnims(player);
    player.animInvalid = !AnimStartAction(player.anim, action);
    if (player.animInvalid) PlayerWarnf(player, "Changed to invalid action %i", action);
}

void PlayerChangeAnimOwn(Player& player, int action) {
    UseOwnAnims(player);
    PlayerChangeAnim(player, action);
}

void PlayerChangeAnimElem(Player& player, int action, int element) {
    if (!player.customAnimSet) UseOwnAnims(player);
    // A missing action gets its warning and animInvalid from PlayerChangeAnim; a missing element
    // warns but leaves animInvalid false.
    if (!PlayerAnimExist(player, action)) return PlayerChangeAnim(player, action);

    player.animInvalid = false;
    if (!AnimSetActionElem(player.anim, action, element - 1)) {
        PlayerWarnf(player, "Changed to invalid animelem %i within action %i", element, action);
    }
}

void PlayerChangeAnimElemOwn(Player& player, int action, int element) {
    UseOwnAnims(player);
    PlayerChangeAnimElem(player, action, element);
}

void PlayerTurn(Player& player) {
    player.facing = -player.facing;
    BtnSetFacing(player.buttonQueue, player.facing == -1);
}

void PlayerAutoTurn(Player& player, const Player& opponent) {
    const bool free = player.ctrl || game->roundState >= RoundState::Over;
    // At x 50 with facing 1 and the opponent at 20, the product is 30: behind. Equal positions
    // give 0 and no turn.
    const bool behind = (player.posX - opponent.posX) * static_cast<float>(player.facing) > 0;
    if (!free || !behind || player.assertFlags.Has(PlayerFlag::NoAutoTurn)) return;

    PlayerTurn(player);
    if (player.stateType == StateType::Standing) AnimSetAction(player.anim, kActionTurnStanding);
    if (player.stateType == StateType::Crouching) AnimSetAction(player.anim, kActionTurnCrouching);
}

void PlayerDropTargets(Player& player, const Player* keep) {
    for (const TargetEntry& entry : player.targets) {
        Player& target = *entry.player;
        if (&target == keep) continue;
        if (entry.bindTimePrev != 0 && !target.isHelper) {
            // The loan has to end first, since PlayerChangeState would otherwise look the fall up
            // in the borrowed states.
            PlayerReturnToOwnStates(target);
            CmdClearState(target.cmdState);
            PlayerChangeState(target, kStateFall);
        }
        ArrayRemove(player.targets, ArraySlotOf(player.targets, entry));
    }
}

void PlayerResetTickValues(Player& player) {
    ResetPart<PlayerTickValues>(player);
    if (PlayerActsAsFighter(player)) return;
    player.screenBound = player.moveCameraX = player.moveCameraY = player.playerPush = false;
}

int* PlayerPauseMoveTime(Player& player) {
    if (game->pauseKind == PauseKind::None) return nullptr;
    return game->pauseKind == PauseKind::Pause ? &player.pauseMoveTime : &player.superMoveTime;
}
