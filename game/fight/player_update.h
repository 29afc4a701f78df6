// One tick of one player: its states, then the rules that no state file can switch off.
#pragma once

struct Player;

void PlayerUpdate(Player& player);
