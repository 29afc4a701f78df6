/*
 * Turns wanted button states into events on the player's queue, comparing them with what is held
 * so that a repeated wish adds nothing.
 */
#include "game/ai/hands.h"

void AISetHeld(Player& player, int button, bool held) {
    if (AIHolds(player, button) == held) return;
    BtnPush(player.buttonQueue, button + (held ? 0 : kBtnRelease));
}

void AIPress(Player& player, std::initializer_list<Button> buttons) {
    for (const Button button : buttons) AISetHeld(player, button, true);
}

void AIRelease(Player& player, std::initializer_list<Button> buttons) {
    for (const Button button : buttons) AISetHeld(player, button, false);
}

void AIReleaseDirs(Player& player, Button except) {
    // Counts through the buttons, so the directions must stay numbered in a row from kBtnUp to
    // kBtnBack.
    for (int button = kBtnUp; button <= kBtnBack; ++button) {
        if (button != except) AISetHeld(player, button, false);
    }
}

void AIReleaseAll(Player& player) {
    for (int button = kBtnUp; button <= kBtnSpare; ++button) AISetHeld(player, button, false);
}

void AIMatchGuardHeight(Player& player, const Player& opponent) {
    const int heights = opponent.hitDef.guardFlag & (kHitHigh | kHitLow);
    // An attack that names both heights, or neither, leaves the down button as it is.
    if (heights == kHitHigh || heights == kHitLow) AISetHeld(player, kBtnDown, heights == kHitLow);
}

bool AIEnterState(Player& player, AIState state) {
    player.aiPrevState = std::exchange(player.aiState, state);
    player.aiStateTicks = 0;
    return true;
}
