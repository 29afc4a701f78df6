// One tick of a player's input: from its button queue to commands and built-in moves.
#pragma once

struct Player;

void PlayerHandleInput(Player& player);
