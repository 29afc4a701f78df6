// A free-standing animation, sprite or line of text: a character's effect, a spark, or a piece of a
// screen.
#pragma once

#include <string>
#include <vector>

#include "game/world/kinds.h"
#include "lib/anim/anim.h"
#include "lib/base/used_slots.h"
#include "lib/gfx/font.h"

struct Player;

enum class ExplodKind { Anim = 1, Sprite = 2, Text = 3 };

struct Explod {
    bool inUse = false;
    ExplodKind kind = ExplodKind::Anim;
    bool selfDrawn = false;
    int ownerId = 0;
    int id = 0;

    int age = 0;
    int removeTime = 0;  // -1 never
    int pauseMoveTime = 0, superMoveTime = 0;
    bool removeOnGetHit = false;
    bool ignoreHitPause = false;

    float x = 0, y = 0;
    float velX = 0, velY = 0;
    float accelX = 0, accelY = 0;
    bool stageSpace = false;  // otherwise x and y are on the screen
    bool shakes = false;

    // While bound, it keeps its offset from a player's screen position or from the camera.
    int bindTime = 0;  // -1 for ever
    int bindOffsetX = 0, bindOffsetY = 0;
    int bindBaseX = 0;  // the part of the offset that leads to the right edge of the screen
    const Player* followPlayer = nullptr;
    bool followCamera = false;

    int layer = 0;
    FlipFlags flip = FlipFlags::None;
    float scaleX = 1, scaleY = 1;
    TransKind transType = TransKind::Default;
    int alphaSrc = 256, alphaDst = 0;
    int shadowColor = 0;  // a pixel, 0 for none, or kStageShadowColor

    Anim anim;

    const SpriteSet* spriteSet = nullptr;
    int spriteIndex = -1;

    const Font* font = nullptr;
    int fontBank = 0;
    int fontAlign = 0;
    std::string text;
};

// Its records are made with it. Those in use are listed, so that its size costs memory, not time.
struct ExplodPool {
    std::vector<Explod> records;
    UsedSlots usedSlots;

    int Used() const { return usedSlots.Count(); }
};

// The records in use, lowest slot first: the order of updating and drawing, and so of the picture.
inline UsedRecords<std::vector<Explod>> ExplodsInUse(ExplodPool& pool) {
    return {pool.records, pool.usedSlots};
}
inline UsedRecords<const std::vector<Explod>> ExplodsInUse(const ExplodPool& pool) {
    return {pool.records, pool.usedSlots};
}
