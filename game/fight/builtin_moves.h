// The moves that every character has without a command: walking, crouching, jumping and guarding.
#pragma once

struct Player;

// `event` is the button event of this tick, or 0.
void PlayerStartBuiltinMove(Player& player, int event);
