// What the engine itself does in certain state numbers, whatever the character's states say.
#pragma once

struct Player;

// True when it changed the state.
bool PlayerRunBuiltinState(Player& player);

// Ends the chain of hits that the player is in.
void PlayerForgetAttacker(Player& player);
