// Hit sparks and dust: explods that belong to nobody and play once.
#pragma once

#include "game/world/player.h"

constexpr int kNoSpark = -1;
constexpr int kDefaultSpark = -2;

// At a position on the stage. `guard` decides which of the character's sparks is the default.
void HitSpark(const Player& player, HitSparkNo spark, Vec2i position, bool mirror, bool guard);

// One puff, scattered a little around `offset` from the player; x is toward its facing.
void DustSpawn(const Player& player, Vec2f offset);

// For a player that moved in this tick: raises dust if it is landing or sliding from a hit.
void PlayerMakeDust(const Player& player);
