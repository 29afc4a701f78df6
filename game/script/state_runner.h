// Running a player's states for one tick. Main thread only; nothing is allocated.
#pragma once

struct Player;

// Applies the statedef on the state's first tick, then runs its controllers. True when one of them
// changed the state, which the caller then runs in turn.
bool StateRun(Player& player);

// Whether a negative state runs while the player is in another player's states.
enum class InCustomState { Skip, Run };

// Runs state -3, -2 or -1, always from the player's own table.
void StateRunNegative(Player& player, int stateNo, InCustomState inCustomState);
