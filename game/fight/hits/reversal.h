// A ReversalDef, which catches an attack instead of hitting a body.
#pragma once

struct Player;

bool ReversalCheck(const Player& reverser, const Player& attacker);
void ReversalApply(Player& reverser, Player& attacker);
