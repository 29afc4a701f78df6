// The fight screen: life and power bars, faces, names, timer, win icons and combo counters.
#pragma once

struct Player;

// Called in skipped frames too, where it only keeps the elements' animations going.
void FightDrawBars(int layer);

// Ease the values that the bars show toward the real ones.
void FightBarLifeTick(Player& player);
void FightBarPowerTick(Player& leader);

void FightComboDraw(int side);
