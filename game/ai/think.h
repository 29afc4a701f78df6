// The AI's decisions: when to play at random, when to guard a move it knows, and when to counter
// it.
#pragma once

struct Player;

// True when it changed the AI's state.
bool AIThink(Player& player, Player& opponent);
