// Explods and projectiles move through a pause only while they are young.
#pragma once

#include "game/world/game_vars.h"

// A move time of -1 never runs out.
template <class Effect>
bool FrozenByPause(const Effect& effect) {
    if (game->pauseKind == PauseKind::None) return false;
    const int moveTime =
        game->pauseKind == PauseKind::Pause ? effect.pauseMoveTime : effect.superMoveTime;
    return moveTime != -1 && effect.age > moveTime;
}
