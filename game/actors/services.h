// The changes to a player that controllers, hits and the round logic have in common.
#pragma once

#include "game/world/player.h"

// A state without a statedef is entered all the same, with a warning: false.
bool PlayerChangeState(Player& player, int stateNo);

// Lends the player the states, commands and animations that `owner` is using, and takes them back.
// Neither changes the state, the animation that is playing or the active commands.
void PlayerEnterStatesOf(Player& player, const Player& owner);
void PlayerReturnToOwnStates(Player& player);

// Clamps the life, and credits the round to the other side when it runs out.
void PlayerSetLife(Player& player, int life);

// Negative damage heals. Unless `absolute`, the player's defence scales it.
void PlayerTakeDamage(Player& player, int damage, bool kill, bool absolute);

// From shortly after the round's end, nothing changes the life of those still standing.
bool PlayerLifeIsLocked(const Player& player);

// The side's power, clamped. It no longer changes once the round is over.
void PlayerSetPower(Player& player, int power);
void PlayerAddPower(Player& player, int amount);

// Puts the defence multiplier back to the character's own, times the factor.
void PlayerResetDefence(Player& player, float factor = 1);

// The plain forms keep a borrowed animation set that is playing; the Own forms never do. Elements
// are counted from 1.
void PlayerChangeAnim(Player& player, int action);
void PlayerChangeAnimOwn(Player& player, int action);
void PlayerChangeAnimElem(Player& player, int action, int element);
void PlayerChangeAnimElemOwn(Player& player, int action, int element);

void PlayerTurn(Player& player);

// Turns, with the turning animation, when the opponent is behind and the player is free to.
void PlayerAutoTurn(Player& player, const Player& opponent);

// Empties the target list but for `keep`. A fighter that was being held falls.
void PlayerDropTargets(Player& player, const Player* keep = nullptr);

// Sets the values that last one tick to what they are before any controller runs.
void PlayerResetTickValues(Player& player);

// The player's move time for the Pause or SuperPause that is running; null when none is.
int* PlayerPauseMoveTime(Player& player);
