// How a player is drawn.
#pragma once

#include <array>
#include <memory>

#include "game/world/pal_fx.h"
#include "lib/anim/anim.h"

struct AfterImage;

struct PlayerLook {
    Anim anim;
    bool animInvalid = false;
    const AnimSet* customAnimSet = nullptr;  // the custom-state owner's
    int sprPriority = 0;
    float drawAngle = 0;  // degrees
    AfterImage* afterImage = nullptr;

    float zScale = 0;
    float screenX = 0, screenY = 0;
    std::array<int, 8> screenCache{};  // the inputs that the screen position was worked out from

    // Both share the character's sprites and have palettes of their own; PalFX does not reach those
    // of the effects set. A helper may point at its parent's sets instead of its own.
    SpriteSet* spriteSet = nullptr;
    SpriteSet* fxSpriteSet = nullptr;
    std::shared_ptr<SpriteSet> ownSpriteSet;
    std::shared_ptr<SpriteSet> ownFxSpriteSet;

    int palNo = 0;  // counted from 0
    PalGroupMask palGroupMask;
    PalFX palFX;
};
