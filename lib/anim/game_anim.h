// Animations that stay where they were put, play once and vanish.
#pragma once

#include "lib/anim/anim.h"
#include "lib/base/array.h"

// In front of the players, or behind them.
enum class GameAnimLayer { Front, Back };

struct GameAnimEntry {
    Vec2i position;
    FlipFlags flip = FlipFlags::None;
    GameAnimLayer layer = GameAnimLayer::Front;
    Anim anim;
};

using GameAnimList = Array<GameAnimEntry>;

// Starts the action on the entry's animation, which names the set and the sprites. False when the
// action does not exist or the list is full.
bool GameAnimAdd(GameAnimList& list, GameAnimEntry entry, int action);

void GameAnimClear(GameAnimList& list);
void GameAnimTickAll(GameAnimList& list);

// Draws each entry of the layer at (origin + its position) * factor, enlarged by the factor.
void GameAnimDrawLayer(const GameAnimList& list, GameAnimLayer layer, Vec2i origin,
                       float factor = 1);
