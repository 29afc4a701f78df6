// Recording and drawing the trails of players and projectiles, in records of the game's pool.
#pragma once

#include "game/world/after_image.h"
#include "game/world/player.h"

// The first free record, or null. It stays free until it is started.
AfterImage* AfterImagePoolTake();
void AfterImagePoolReleaseAll();
int AfterImagePoolCountUsed();

// Begins with an empty trail. The length must be 1 to kAfterImageFrames, the gaps at least 1.
void AfterImageStart(AfterImage& trail, const AfterImageParams& params, const Anim& owner);

// Gives the record back, if there is one, and clears its user's pointer.
void AfterImageRelease(AfterImage*& trail);

// One tick of the trails of the player and of its projectiles. Those that are over are released.
void PlayerUpdateAfterImages(Player& player);

// Posts those trails to the sprite layer, each behind its owner.
void PlayerDrawAfterImages(const Player& player, Vec2i viewOrigin);
