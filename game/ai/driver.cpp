/*
 * Runs one tick of a computer-controlled player and turns its decisions into button events.
 * AIUpdate settles contradicting directions, then either hands on one scheduled button or works
 * out aiThreat and lets the training dummy or Play act. Play alternates AIThink with the step for
 * the present aiState until neither reports a change. Commands asked for on the way gather in
 * aiCommands, which AIForceCommands has to read before the next AIUpdate clears it.
 */
#include "game/ai/driver.h"

#include "game/actors/projectiles.h"
#include "game/actors/queries.h"
#include "game/ai/approach.h"
#include "game/ai/counters.h"
#include "game/ai/dummy.h"
#include "game/ai/hands.h"
#include "game/ai/random_play.h"
#include "game/ai/think.h"
#include "game/world/slots.h"

namespace {

// Down beats up; of forward and back, back stays only while guardAlert is set.
void UntangleDirections(Player& player) {
    if (AIHolds(player, kBtnForward) && AIHolds(player, kBtnBack)) {
        AIRelease(player, {player.guardAlert ? kBtnForward : kBtnBack});
    }
    if (AIHolds(player, kBtnDown)) AIRelease(player, {kBtnUp});
}

// The player's own attacks and its partner's count as well.
bool IsThreatened(const Player& player) {
    for (const Player& other : EnabledPlayers()) {
        const bool attacks = other.moveType == MoveType::Attack || ProjCount(other.projectiles) > 0;
        if (attacks && PlayerInGuardDistOf(player, other)) return true;
    }
    return false;
}

// Buttons left from random play are dropped in the entry tick, while aiStateTicks is still 0.
// Directions left by a move or a guard go on later ticks, and not under a threat, so a held back
// keeps guarding.
void Rest(Player& player) {
    const AIState previous = player.aiPrevState;
    if (player.aiStateTicks == 0) {
        if (previous == AIState::RandomPlay) AIReleaseAll(player);
    } else if (!player.aiThreat && (previous == AIState::UseMove || previous == AIState::Defend)) {
        AIReleaseDirs(player);
    }
}

void Defend(Player& player) {
    if (!player.aiThreat || !PlayerIsFree(player)) return;
    AIRelease(player, {kBtnUp, kBtnForward});
    AIPress(player, {kBtnBack});
    AISetHeld(player, kBtnDown, player.aiGuardLow);
}

// True when it changed the state.
bool ActOnState(Player& player, const Player& opponent) {
    switch (player.aiState) {
        case AIState::Neutral: Rest(player); break;
        case AIState::Approach: AIApproach(player); break;
        case AIState::UseMove: return AIUseMove(player);
        case AIState::Defend: Defend(player); break;
        case AIState::RandomPlay: return AIRandomPlay(player, opponent);
    }
    return false;
}

void Play(Player& player, Player& opponent) {
    constexpr int kMostDecisions = 100;
    for (int decision = 0; decision < kMostDecisions; ++decision) {
        const bool changed = AIThink(player, opponent);
        // ActOnState stands first in the condition, so the state's step runs even when AIThink has
        // just changed something.
        if (!ActOnState(player, opponent) && !changed) break;
    }

    CountDown(player.aiReactDelay);
    // Counted after the decisions, so a state entered in this tick sees 0 until the tick is over.
    ++player.aiStateTicks;
    const Player* watched = player.aiWatching ? player.aiWatched : nullptr;
    if (watched && watched->hitPauseTime <= 0 && !GameActivePause()) ++player.aiWatchTicks;
}

}  // namespace

void AIUpdate(Player& player) {
    if (!player.aiControlled || !player.p2 || !player.p2->enabled) return;
    IntListClear(player.aiCommands);
    if (game->roundState != RoundState::Fight) {
        AIReleaseAll(player);
        return;
    }

    UntangleDirections(player);
    // One scheduled event goes out per tick and thinking waits meanwhile: a queued press and its
    // release take two ticks.
    if (const int scheduled = BtnPop(player.aiButtonQueue)) {
        BtnPush(player.buttonQueue, scheduled);
        return;
    }
    player.aiThreat = IsThreatened(player);
    if (game->gameMode == GameMode::Training && player.trainDummyCtrl == kDummyCooperative) {
        AITrainingDummy(player, *player.p2);
    } else {
        Play(player, *player.p2);
    }
}

void AIForceCommands(Player& player) {
    const Player& root = PlayerRootOrSelf(player);
    if (!root.aiControlled) return;
    for (const int label : root.aiCommands) player.cmdState.activity[label] = 1;
}
