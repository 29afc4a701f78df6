// The AI's decisions: when to play at random, and when to guard or counter a move it knows.
#pragma once

struct Player;

// True when it changed the AI's state.
bool AIThink(Player& player, Player& opponent);
