// Predicting from learned moves: whether one would hit, and which of the own would beat it.
#pragma once

#include "game/world/player.h"

bool AIBoxWouldHit(Player& defender, const Player& attacker, const AIMove& attack);

struct AICandidates {
    std::array<const AIMove*, 49> moves{};
    int count = 0;
};

// The player's own moves that would interrupt or punish the one being watched.
AICandidates AIFindCounters(Player& player);

// Gets into the stance that the chosen move starts from and forces its command. True once it is
// over.
bool AIUseMove(Player& player);
