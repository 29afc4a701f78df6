// The other players that triggers and controllers refer to without naming them.
#pragma once

#include "game/world/slots.h"

inline bool PlayerFightsInTeam(const Player& player) {
    return game->rulesGameType == GameType::Versus && player.side != 0;
}

// The opponent chosen for this tick. A melee has none.
inline Player* PlayerP2(const Player& player) {
    return game->rulesGameType == GameType::Melee ? nullptr : player.p2;
}

// Whoever is in the side's other slot, enabled or not. Null for a helper.
inline Player* PlayerTeamMate(const Player& player) {
    if (player.playerNo > kTeamSlots) return nullptr;
    return PlayerInSlot(player.playerNo <= 2 ? player.playerNo + 2 : player.playerNo - 2);
}

// Whose power the player uses.
inline Player& PlayerPowerHolder(Player& player) {
    Player* leader = PlayerFightsInTeam(player) ? PlayerInSlot(player.side) : nullptr;
    return leader ? *leader : player;
}
