// The AI's hands on the buttons, and its dice.
#pragma once

#include <initializer_list>

#include "game/world/player.h"
#include "lib/base/random.h"

inline bool AIHolds(const Player& player, int button) { return player.buttonQueue.held[button]; }

// Each queues an event only where it changes something. kBtnNone is passed over.
void AISetHeld(Player& player, int button, bool held);
void AIPress(Player& player, std::initializer_list<Button> buttons);
void AIRelease(Player& player, std::initializer_list<Button> buttons);
void AIReleaseDirs(Player& player, Button except = kBtnNone);
void AIReleaseAll(Player& player);

inline void AIToggle(Player& player, int button) {
    AISetHeld(player, button, !AIHolds(player, button));
}

// Crouches against an attack that can only be guarded low, and stands against a high one.
void AIMatchGuardHeight(Player& player, const Player& opponent);

// Always true, for the steps that report a change of state.
bool AIEnterState(Player& player, AIState state);

inline bool AIChance(int times, int outOf) { return RandomBelow(outOf) < times; }

inline int AIDistance(const Player& a, const Player& b) {
    return FloatToInt(std::abs(a.posX - b.posX));
}
