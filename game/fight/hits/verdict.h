// What an attack that has connected turns out to be, and how much damage it does.
#pragma once

#include <optional>

#include "game/world/player.h"

struct HitVerdict {
    bool guarded = false;
    bool knocksOut = false;
    const HitOverride* overriddenBy = nullptr;
};

// Also notes the kind of win that a KO would be. Nothing when the hit must not happen at all: an
// override shuts out attacks that change states.
std::optional<HitVerdict> HitJudge(const Player& attacker, const Player& victim,
                                   const HitDefRun& hit);

// The victim's pending damage once this hit is added to it.
int HitPendingDamage(const Player& victim, int damage, bool kill);
