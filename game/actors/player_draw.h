// Drawing a player.
#pragma once

#include "game/world/player.h"

// The character's scale, AngleDraw's and that of the depth together.
Vec2f PlayerDrawScale(const Player& player);

inline FlipFlags FacingFlip(int facing) { return SprMakeFlip(facing != 1, false); }

// The place in the sprite layer of something with this priority at this depth.
inline int DepthLayer(int sprPriority, float z) { return FloatToInt(sprPriority + z * 10.0); }

// Posts the current picture to the sprite layer.
void PlayerDraw(const Player& player);

// The same in a fight, where the animation then keeps that layer until the next drawing. Trails
// record the layer from there.
void PlayerDrawKeepingLayer(Player& player);

// Draws the stage's reflection and shadow of the player at once.
void PlayerDrawShadow(const Player& player);
