// Each side's combo counter, apart from its drawing. Sides are 1 and 2.
#pragma once

struct Player;

void FightComboAdd(int side, int hits);

// Drops the targets that have recovered. One that has not keeps the side's combo going.
void FightComboUpdate(Player& player);

// Ends a combo that nobody kept going, and slides the counter in and out. It waits while the
// game is paused or held by slow motion.
void FightComboTick(int side);
