// What a hit or a guard does to the player on the receiving end.
#pragma once

#include "game/fight/hits/verdict.h"

// The attacker, or its projectile.
struct HitOrigin {
    float x = 0, y = 0, z = 0;
    int facing = 1;
};

// False when the hit's type is "none", which leaves the victim as it is. A reversal hands over the
// hit's values without a state or damage.
bool HitApplyHit(Player& attacker, Player& victim, const HitDefRun& hit, const HitOrigin& origin,
                 const HitVerdict& verdict);

void HitApplyGuard(Player& attacker, Player& victim, const HitDefRun& hit, int facing);

// The facing that the player will have after its next update.
inline int PlayerComingFacing(const Player& player) {
    return player.facingRequest != 0 ? player.facingRequest : player.facing;
}
