/*
 * Puts the chosen keys and pads into effect. GameRefreshPadSets derives the pad sets in use, and
 * GameRemapKeys builds one table from those and the keyboard sets, so it must run again after
 * either changes. GameRemapKeys and GameReinitPads both finish by restarting the input engine.
 */
#include "game/host/controls.h"

#include "game/world/game_vars.h"
#include "lib/base/fatal.h"
#include "lib/base/log.h"
#include "lib/input/input.h"
#include "lib/input/pad.h"

namespace {

void MapToDefaults(InputRemap& table, KeySetIndex kind, int (*inputCodeOf)(int)) {
    for (const int player : {0, 1}) {
        for (const Button button : kAssignableButtons) {
            const int code = inputCodeOf(game->keySets[kind + player][button]);
            // Entries without a usable input code are passed over, which also keeps the index
            // inside the table. If player 1's A button has input code 30, table[30] becomes 51.
            if (code > 0 && code < kInputCodeCount) table[code] = kDefaultKeySets[player][button];
        }
    }
}

bool RestartInput() {
    LogPrintf("Reinitializing input engine...");
    if (!InputReinit()) return false;
    LogPrintf("OK\n");
    return true;
}

void InstallPads() {
    LogPrintf("Initializing pads...");
    // One call serves both players, so only one type can be asked for: player 1's if enabled, else
    // player 2's.
    if (!PadInstall(game->joyType[game->joyEnabled[0] ? 0 : 1])) {
        game->joyEnabled = {};
        LogPrintf("failed\n");
        return;
    }
    for (int& type : game->joyType) type = type != 0;  // whatever was asked for, it was detected
    LogPrintf("OK\n");
}

}  // namespace

bool GameRemapKeys() {
    InputRemap table = InputIdentityRemap();
    MapToDefaults(table, kKeyboardKeys, InputCodeFromKey);
    MapToDefaults(table, kPadKeysInUse, InputCodeFromPad);
    LogPrintf("Remapping keys...");
    InputSetRemap(table);
    LogPrintf("OK\n");
    return RestartInput();
}

void GameRefreshPadSets() {
    for (const int player : {0, 1}) {
        KeySet& inUse = game->keySets[kPadKeysInUse + player];
        inUse = game->joyEnabled[player] ? game->keySets[kPadKeys + player] : KeySet{};
        KeySetFillUnset(inUse, kNoPadCode);
    }
}

void GameReinitPads() {
    GameRefreshPadSets();
    if (PadIsInstalled()) {
        // An installed driver is removed even if no joystick is enabled any more.
        LogPrintf("Deinitializing pads\n");
        PadRemove();
    }
    if ((game->joyEnabled[0] || game->joyEnabled[1]) && !game->noJoy) InstallPads();
    if (!RestartInput()) FatalExitf("Can't init input");
}
