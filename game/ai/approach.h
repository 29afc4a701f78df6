// Walking or jumping up to the opponent, who calls the AI over by holding start.
#pragma once

struct Player;

void AIPlanApproach(Player& player, const Player& opponent);
void AIApproach(Player& player);

// Whether the last step of the plan is done.
bool AIApproachArrived(const Player& player);
