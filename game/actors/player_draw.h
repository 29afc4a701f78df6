// Drawing a player.
#pragma once

#include "game/world/player.h"

// The character's scale, AngleDraw's and that of the depth together.
Vec2f PlayerDrawScale(const Player& player);

// Posts the current picture to the sprite layer.
void PlayerDraw(const Player& player);

// Draws the stage's reflection and shadow of the player at once.
void PlayerDrawShadow(const Player& player);
