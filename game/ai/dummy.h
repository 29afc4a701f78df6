// The training dummy, which follows the training menu's settings instead of thinking.
#pragma once

struct Player;

void AITrainingDummy(Player& player, const Player& opponent);
