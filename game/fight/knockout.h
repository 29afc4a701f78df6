// A player whose life has run out: the moment of the KO and the ticks after it.
#pragma once

struct Player;

void PlayerUpdateKnockout(Player& player);
