// What the AI does while it knows nothing better: guard, move and press buttons by chance.
#pragma once

struct Player;

// True when it changed the AI's state.
bool AIRandomPlay(Player& player, const Player& opponent);
