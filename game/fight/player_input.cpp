/*
 * Takes one event per tick from a player's button queue and turns it into commands, built-in moves
 * and faster recovery. Disabled input replaces the event with 0 but still lets the command state
 * advance, except for a player with a root, which stops early. Commands are matched before
 * built-in moves are tried.
 */
#include "game/fight/player_input.h"

#include "game/actors/services.h"
#include "game/ai/driver.h"
#include "game/fight/builtin_moves.h"
#include "game/fight/round/skipping.h"
#include "game/script/commands/command_match.h"
#include "game/world/game_vars.h"

namespace {

void LockQueueWhileDisabled(Player& player) {
    if (player.inputDisabled) {
        BtnClearHeld(player.buttonQueue);
    } else if (player.queueLockedByDisable) {
        // On the first tick after the lock, the held buttons are read again from the keys, as they
        // may have changed meanwhile.
        BtnSyncHeld(player.buttonQueue, *player.keySet);
    }
    player.queueLockedByDisable = player.inputDisabled;
}

// Commands entered at the very end of a pause stay active until the player can act on them.
int CommandFloor(Player& player) {
    const PauseParams* pause = GameActivePause();
    // With a pause time of 3 and an endCmdBufTime of 5, a frozen player gets a floor of 2. An
    // active pause must come with a move time, which is read without a null test.
    return pause && *PlayerPauseMoveTime(player) == 0 && pause->time < pause->endCmdBufTime ? 2 : 0;
}

void RecogniseCommands(Player& player, int event) {
    CmdHistory& history = player.cmdBuffer;
    const bool holdCountdown = history.countdownHold || player.hitPauseTime > 0;
    CmdPackHeld(history, player.buttonQueue);
    if (!holdCountdown) CmdStateTick(player.cmdState, CommandFloor(player));

    if (player.root && player.root->aiControlled) {
        // A player whose root is run by the AI copies the root's history and does not push its own
        // event.
        history = player.root->cmdBuffer;
    } else {
        CmdPushEvent(player.buttonQueue, history, event, game->frameCount);
    }
    CmdMatchAll(player.cmdState, *player.commands, player.charData->commands, history,
                game->frameCount);
    AIForceCommands(player);

    // Once begun, the hold lasts until the hit pause is over and the player takes part in the tick
    // again.
    const bool movesAgain = player.hitPauseTime == 0 && game->slotAlive[player.playerNo];
    history.countdownHold = holdCountdown && !movesAgain;
}

// Each press shortens the wait: 40 becomes 30 when lying, or 36 after a fall.
void MashToRecover(Player& player) {
    if (player.stateType == StateType::Lying) {
        player.ghRecoverTime = FloatToInt(player.ghRecoverTime * 0.75);
    } else if (player.ghFallCount > 0) {
        player.ghRecoverTime = FloatToInt(player.ghRecoverTime * 0.9);
    }
}

}  // namespace

void PlayerHandleInput(Player& player) {
    int event = BtnPop(player.buttonQueue);
    // Stands before the tests for disabled input, so a round can be skipped while players have no
    // control.
    if (!player.aiControlled && event >= kBtnA && event <= kBtnZ) RoundSkipAhead();
    if (player.root && player.inputDisabled) return;

    LockQueueWhileDisabled(player);
    if (player.inputDisabled) event = 0;
    if (!game->inputEnabled) return;

    RecogniseCommands(player, event);
    PlayerStartBuiltinMove(player, event);
    if (event != 0 && player.moveType == MoveType::BeingHit) MashToRecover(player);
}
