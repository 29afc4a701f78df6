/*
 * Runs one tick of the game in a fixed order: who takes part, key events, AI, round logic,
 * turning, input, player updates, animation, hits, and finally dust, camera and effects. Each step
 * sees the results of the ones before it, so moving a step changes how characters play. slotAlive,
 * filled at the start of the tick, is the shared gate: a player frozen by a pause stays enabled
 * but is passed over wherever InTick is asked. A pause of the whole game ends the tick right after
 * the key events.
 */
#include "game/fight/match_tick.h"

#include "game/actors/after_images.h"
#include "game/actors/camera.h"
#include "game/actors/combo.h"
#include "game/actors/explods.h"
#include "game/actors/placement.h"
#include "game/actors/projectiles.h"
#include "game/actors/queries.h"
#include "game/actors/services.h"
#include "game/actors/sparks.h"
#include "game/ai/driver.h"
#include "game/ai/recorder.h"
#include "game/fight/hits/hit_pass.h"
#include "game/fight/player_input.h"
#include "game/fight/player_update.h"
#include "game/fight/round/phases.h"
#include "game/fight/timed_scenes.h"
#include "game/world/slots.h"
#include "game/world/state_numbers.h"
#include "lib/anim/anim_set.h"
#include "lib/input/codes.h"

namespace {

using RoundedXs = std::array<int, kSlotTableSize>;

// Means that the player takes part in this tick, not that it has life left.
bool InTick(const Player& player) { return game->slotAlive[player.playerNo]; }

bool IsPresent(const Player* player) { return player && player->enabled; }

RoundedXs NotePositions() {
    RoundedXs xs{};
    for (const Player& player : AllPlayers()) xs[player.playerNo] = UtilRound(player.posX);
    return xs;
}

void ChooseWhoTakesPart() {
    game->slotAlive = {};
    for (Player& player : EnabledPlayers()) {
        const int* moveTime = PlayerPauseMoveTime(player);
        // No pointer means that no pause holds the player back. With one, a count of 0 freezes the
        // player.
        game->slotAlive[player.playerNo] = !moveTime || *moveTime != 0;
        // Saved before p2 is replaced, so that TurnToOpponents still has someone to look at when
        // the opponent is gone. Helpers are not remembered.
        if (IsPresent(player.p2) && !player.p2->isHelper) player.prevP2 = player.p2;
        player.p2 = PlayerFindP2(player);
    }
}

// Releases get through a pause, or buttons would stick.
void DeliverKeyEvents() {
    // The queue is drained during a pause too, so buttons pressed then are dropped and do not act
    // after it.
    while (const int event = InputQueuePop(game->keyQueue)) {
        if (game->paused && !(event & kInputRelease)) continue;
        for (Player& player : EnabledPlayers()) {
            if (!player.aiControlled) BtnFeedInputCode(*player.keySet, player.buttonQueue, event);
        }
    }
}

void RunAI() {
    // Separate loops, so that each step is finished for the whole field before the next one begins
    // for anyone.
    for (Player& player : EnabledPlayers()) AINotifyMoveEnd(player);
    for (Player& player : EnabledPlayers()) AIUpdate(player);
    for (Player& player : EnabledPlayers()) AIClearEvents(player);
}

bool RunScreenLogic() {
    if (game->screenMode != ScreenMode::Fight) {
        PostMatchTick();
        return false;
    }
    // The demo's own tick runs only if RoundTick did not already end the round.
    return RoundTick() ||
           (game->demoMode && game->roundState == RoundState::Fight && DemoFightTick());
}

bool MayAutoTurn(const Player& player) {
    switch (player.stateNo) {
        case kStateStand:
        case kStateCrouch:
        case kStateWalk:
        case kStateJumpStart: return true;
        case kStateLand:
            // elemIndex counts from 0, so a landing player may turn only during the last element
            // of the animation.
            return player.anim.elemIndex + 1 >= std::ssize(AnimGetAction(player.anim).elements);
        default: return false;
    }
}

void TurnToOpponents() {
    if (!game->stageAutoTurn || GameInSceneScreen()) return;
    for (Player& player : EnabledFighters()) {
        // Once the fight phase is over and no opponent is present, the player faces the last one
        // it had.
        const bool looksBack = !IsPresent(player.p2) && game->roundState > RoundState::Fight;
        const Player* opponent = looksBack ? player.prevP2 : player.p2;
        if (InTick(player) && IsPresent(opponent) && MayAutoTurn(player)) {
            PlayerAutoTurn(player, *opponent);
        }
    }
}

void ClearAssertions() {
    game->assertFlags = {};
    for (Player& player : EnabledPlayers()) {
        // A frozen player keeps its flags, since its states do not run this tick to assert them
        // again.
        if (InTick(player)) player.assertFlags = {};
    }
}

void UpdatePlayers() {
    // Attackers go first, so the others already see this tick's attacks when their own states run.
    for (Player& player : EnabledPlayers()) {
        if (InTick(player) && player.moveType == MoveType::Attack) PlayerUpdate(player);
    }

    // New helpers run at once, unless they keep replacing each other: the last then waits a tick.
    constexpr int kMostPasses = 2 * kSlotTableSize;
    int passes = 0;
    do {
        game->helperCreated = false;
        for (Player& player : EnabledPlayers()) {
            // PlayerUpdate stamps lastUpdateFrame, so another pass reaches only players that have
            // not run yet, such as new helpers.
            if (InTick(player) && player.lastUpdateFrame != game->frameCount) PlayerUpdate(player);
        }
    } while (game->helperCreated && ++passes < kMostPasses);

    // Waits until the updates are done, so that a bound player follows positions that are final
    // for the tick.
    for (Player& player : EnabledPlayers()) {
        if (InTick(player)) PlayerUpdateBindTo(player);
    }
}

void ShakeScreen() {
    constexpr double kRadiansPerDegree = 3.14159 / 180;
    EnvShake& shake = game->envShake;
    if (shake.time <= 0) return;
    // A freq of 90 and a phase of 0 give 0 degrees on the first tick and 90 on the second, where
    // the shift is about the full ampl.
    const double degrees = static_cast<double>(shake.tick) * shake.freq + shake.phase;
    game->shakeY = FloatToInt(std::sin(degrees * kRadiansPerDegree) * shake.ampl);
    if (++shake.tick >= shake.time) shake.time = game->shakeX = game->shakeY = 0;
}

void AnimatePlayersAndProjectiles() {
    for (Player& player : EnabledPlayers()) {
        if (InTick(player) && player.hitPauseTime <= 0) AnimTick(player.anim);
    }
    for (Player& player : EnabledPlayersLastFirst()) {
        if (InTick(player)) ProjUpdate(player.projectiles);
        // Refreshed for frozen players too, because the camera can move without them.
        ProjUpdateScreenPos(player.projectiles);
    }
    for (Player& player : EnabledPlayersLastFirst()) {
        if (InTick(player)) PlayerUpdateAfterImages(player);
    }
}

void RaiseDust(const RoundedXs& before) {
    if (game->pauseKind != PauseKind::None) return;
    for (const Player& player : EnabledPlayersLastFirst()) {
        // Compared in rounded units with the start of the tick, so movement within the same
        // rounded position raises no dust.
        if (UtilRound(player.posX) != before[player.playerNo]) PlayerMakeDust(player);
    }
}

}  // namespace

bool FightMatchTick() {
    // While this is set, damage leaves at least 1 life.
    game->koDisabled = game->gameMode == GameMode::Training || game->demoMode;
    const RoundedXs startXs = NotePositions();
    ChooseWhoTakesPart();
    DeliverKeyEvents();
    if (game->paused || game->slowPause > 0) return false;

    RunAI();
    if (RunScreenLogic()) return true;
    TurnToOpponents();
    for (Player& player : EnabledPlayers()) PlayerHandleInput(player);
    ClearAssertions();
    UpdatePlayers();
    ShakeScreen();
    AnimatePlayersAndProjectiles();
    // Hits are looked for only after the field has moved and animated, so they compare this tick's
    // positions and frames.
    if (game->updateListDirty) HitProcessAll();

    RaiseDust(startXs);
    for (Player& player : EnabledPlayersLastFirst()) AILearnTick(player, InTick(player));
    CameraUpdate();
    GameAnimTickAll(game->persistAnims);
    for (Player& player : EnabledPlayers()) FightComboUpdate(player);
    ExplodUpdateAll(game->explods);
    return false;
}
