// How velocity moves a player, and how friction and gravity change it.
#pragma once

struct Player;

void PlayerMove(Player& player);

// True when the player landed, which changes its state.
bool PlayerApplyPhysics(Player& player);
