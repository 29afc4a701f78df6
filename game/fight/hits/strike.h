// A player's own HitDef against another player.
#pragma once

struct Player;

// On the way it notes the juggle cost, and gives the attribute the attacker's present state type.
bool HitDefCheck(Player& attacker, const Player& victim);

void HitApply(Player& attacker, Player& victim);
