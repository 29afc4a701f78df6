// The computer player. It plays as a human does, by pressing buttons, and may force commands.
#pragma once

struct Player;

// One tick of thinking; nothing for a player that the AI does not control.
void AIUpdate(Player& player);

// Activates the commands that the AI of the player, or of its root, asked for in this tick.
void AIForceCommands(Player& player);
