// The tests that decide whether an attack reaches someone.
#pragma once

#include "game/world/player.h"

// Each list of boxes belongs to the owner before it.
bool BoxesTouch(const Player& a, ClsnBoxes aBoxes, const Player& b, ClsnBoxes bBoxes);
bool BoxesTouch(const Proj& proj, ClsnBoxes projBoxes, const Player& player, ClsnBoxes playerBoxes);

bool HitReachesDepth(const Player& attacker, const Player& victim);

// Whether hit flags or guard flags cover the victim as it is now.
bool HitFlagsCover(int flags, const Player& victim);

// The first active slot that takes the attribute, or null.
const HitOverride* HitOverrideFind(const Player& player, int attr);
