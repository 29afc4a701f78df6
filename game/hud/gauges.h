// The filled parts of the life and power bars, which follow the real values at their own pace.
#pragma once

struct FightBar;
struct Player;

constexpr int kPowerPerLevel = 1000;

void FightBarLifeTick(Player& player);

// Also plays the sound of a level that has been reached.
void FightBarPowerTick(Player& leader);

void FightBarFillLife(const FightBar& bar, const Player& player, int layer);
void FightBarFillPower(const FightBar& bar, const Player& leader, int layer);
