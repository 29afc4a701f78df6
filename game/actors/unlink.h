// The steps of PlayerUnlink that a helper needs too when it is destroyed or its record is reused.
#pragma once

struct Player;

// Ends the bindings to the player and removes it from every target list.
void PlayerLoseFollowers(const Player& player);

// The explods that are bound to the player stay where it is now.
void PlayerLeaveExplodsBehind(const Player& player);
