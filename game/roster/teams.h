// Puts the sides' members into the player slots and takes them out again. Sides are indexed 0
// and 1.
#pragma once

// Replaces the side's players by its current member list. A character that fails to load is fatal.
void PlayerReloadSideMember(int sideIndex);

// Lets a human rotate the remaining member lists by holding a direction.
void PlayerChooseTeamOrder(int sideIndex);

// Empties a slot, of a fighter or a helper: saves the persistent variables, unlinks and frees the
// player, and releases its character. A larger bonus keeps that in the cache for longer.
void PlayerVacateSlot(int slot, int cacheBonus);

void PlayerPersistClearAll();
void PlayerPersistClearSide(int sideIndex);
