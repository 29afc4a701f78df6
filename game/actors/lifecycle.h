// A player's record from its making, through the rounds, to its removal from the match.
#pragma once

#include <memory>

#include "game/world/player.h"

// Reset, not enabled, and in no slot yet. Without a character it is an empty helper record.
std::unique_ptr<Player> PlayerNew(CharData* charData);

// Colours the player and its effects with the character's palette n, counted from 0.
void PlayerSetPal(Player& player, int n);

// Readies the player for a round. Its position and its persistent variables stay.
void PlayerReset(Player& player);

// The only way to change `Player::enabled`: it keeps the game's window of slots true.
void PlayerEnableSet(int slot, bool enable);

// Must come before a record is freed. Destroys the player's helpers and effects, and leaves no
// reference to it or to what others borrowed from its character.
void PlayerUnlink(Player& player);
