/*
 * Changes the running fight in answer to the keys pressed. FightDebugKeys passes a key to the
 * plain handler and, while Ctrl is held, to the Ctrl handler as well, so one press can reach both.
 * Both need allowDebugKeys or a chosen debugSlot; Ctrl+D, which steps through the slots, depends
 * on allowDebugMode instead. Restarts are only requested here, by flags that FightLoop serves at
 * the top of a pass.
 */
#include "game/fight/debug_keys.h"

#include <utility>

#include "game/actors/lifecycle.h"
#include "game/actors/services.h"
#include "game/fight/round/round.h"
#include "game/host/display.h"
#include "game/hud/training_menu.h"
#include "game/world/slots.h"
#include "game/world/state_numbers.h"
#include "lib/input/keyboard.h"
#include "lib/input/timer.h"

namespace {

void RestoreEverything() {
    for (Player& player : EnabledFighters()) {
        // Only a fighter lying defeated is made to get up; the others keep the state they are in.
        if (player.stateNo == kStateLieDefeated) PlayerChangeState(player, kStateGetUp);
        player.life = player.lifeMax;
        player.alive = player.visible = true;
        player.ghXVelAdd = player.ghYVelAdd = 0;
        *player.powerRef = *player.powerMaxRef;
    }
    // The clock is left alone in training, where ToggleTraining sets it to -1, and in demo mode.
    if (game->gameMode != GameMode::Training && !game->demoMode) game->roundTimer = RoundFullTime();
}

void SetLifeOfSide(int side, int life) {
    for (Player& player : AllFighters()) {
        if (player.side == side) player.life = life;
    }
}

void StartOver() {
    for (Player& player : EnabledFighters()) player.life = player.lifeMax;
    (KbShiftHeld() ? game->reloadMatchRequest : game->resetRoundRequest) = true;
}

void ClearClipboards() {
    ClipClear(game->messageClipboard);
    for (Player& player : EnabledPlayers()) ClipClear(player.clipboard);
}

void HandlePlainKey(int key) {
    // The event is tested besides the held keys, so a tap counts even if the key is no longer
    // down.
    if (key == kKeySpace || kbHeld[kKeySpace]) RestoreEverything();
    if (key == kKeyF3 || kbHeld[kKeyF3]) {
        for (Player& player : AllFighters()) *player.powerRef = *player.powerMaxRef;
    }
    switch (key) {
        case kKeyF1: SetLifeOfSide(KbCtrlHeld() ? 1 : 2, 0); break;
        case kKeyF2:
            // Without modifiers both sides drop to 1. Ctrl limits it to side 1 and Shift to side
            // 2, while both together change nothing.
            if (!KbShiftHeld()) SetLifeOfSide(1, 1);
            if (!KbCtrlHeld()) SetLifeOfSide(2, 1);
            break;
        case kKeyF4: StartOver(); break;
        case kKeyF5: game->roundTimer = 1; break;
        case kKeyF8: ClearClipboards(); break;
        default: break;
    }
}

void TogglePlayer(int slot) {
    Player* player = PlayerInSlot(slot);
    if (!player) return;
    // Ctrl is already down here, so Ctrl+Alt+3 switches slot 3 on or off and Ctrl+3 hands it to or
    // from the computer.
    if (KbAltHeld()) {
        PlayerEnableSet(slot, !player->enabled);
    } else {
        player->aiControlled = !player->aiControlled;
    }
}

// Drawing next to nothing is only of use at full speed, and sound is of none there.
void SetSkipMode(int mode) {
    // Remembers that the sound was turned off here, so that leaving kSkipAll does not switch on
    // sound that was off before. Entering kSkipAll twice in a row would lose this, because the
    // second call finds the sound already off.
    static bool silenced = false;
    game->skipMode = mode;
    if (mode == kSkipAll) {
        silenced = std::exchange(game->soundEnabled, false);
    } else if (std::exchange(silenced, false)) {
        game->soundEnabled = true;
    }
}

void CycleSkipMode() {
    // Modes below 2 step up by one. From 2 the next is kSkipAll at full speed, otherwise
    // kSkipAutomatic, and kSkipAll also leads back to kSkipAutomatic.
    if (game->skipMode < 2) {
        SetSkipMode(game->skipMode + 1);
    } else {
        SetSkipMode(game->skipMode < kSkipAll && game->speedUp ? kSkipAll : kSkipAutomatic);
    }
}

void ToggleSpeedUp() {
    game->speedUp = !game->speedUp;
    if (game->speedUp) return;
    TimerResync();
    // CycleSkipMode offers kSkipAll only at full speed, so the mode ends together with it.
    if (game->skipMode == kSkipAll) SetSkipMode(kSkipAutomatic);
}

void StandEveryoneUp() {
    for (Player& player : EnabledFighters()) {
        PlayerChangeState(player, kStateStand);
        player.ctrl = true;
        player.velX = player.velY = player.velZ = 0;
    }
}

void ToggleTraining() {
    if (!game->quickVS) return;
    game->menuChoicePlayer = 0;
    // Slot 2 loses its computer control in both directions of the switch, and does not get it
    // back.
    if (Player* dummy = PlayerInSlot(2)) dummy->aiControlled = false;
    game->gameMode = game->gameMode == GameMode::Training ? GameMode::Normal : GameMode::Training;
    game->roundTimer = -1;
    TrainingMenuReset();
}

void HandleCtrlKey(int key) {
    switch (key) {
        case kKey1:
        case kKey2:
        case kKey3:
        // Relies on the four key codes being consecutive: kKey3 gives slot 3.
        case kKey4: TogglePlayer(key - kKey1 + 1); break;
        case kKeyV: game->vretrace = !game->vretrace; break;
        case kKeyS: ToggleSpeedUp(); break;
        case kKeyF: CycleSkipMode(); break;
        case kKeyL: game->barsDisplay = !game->barsDisplay; break;
        case kKeyC:
            game->clsnDisplay =
                static_cast<ClsnDisplay>((static_cast<int>(game->clsnDisplay) + 1) % 3);
            break;
        case kKeyI: StandEveryoneUp(); break;
        case kKeyT: ToggleTraining(); break;
        default: break;
    }
}

int NextEnabledSlot(int after) {
    // Takes the first higher number, so the players must come in rising order. With slots 1 and 2
    // enabled the choice runs 0, 1, 2, 0, and 0 turns debug mode off.
    for (const Player& player : EnabledPlayers()) {
        if (player.playerNo > after) return player.playerNo;
    }
    return 0;
}

}  // namespace

void FightDebugKeys(int key) {
    if (game->allowDebugKeys || game->debugSlot != 0) {
        HandlePlainKey(key);
        if (KbCtrlHeld()) HandleCtrlKey(key);
    }
    if (key == kKeyD && KbCtrlHeld() && game->allowDebugMode) {
        game->debugSlot = NextEnabledSlot(game->debugSlot);
        game->debugMode = game->debugSlot != 0;
    }
}
