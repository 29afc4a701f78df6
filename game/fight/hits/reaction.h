// Chooses a victim's get-hit state, and the velocities and times that the state will read.
#pragma once

#include "game/world/player.h"

enum class HitReaction { None, Ordinary, LiftedWithoutBounce };

HitReaction HitReact(Player& victim, const HitDefRun& hit, int attackerFacing, bool knocksOut);
