// The pools of explods: taking records, moving them, drawing them and giving them back.
#pragma once

#include <string_view>

#include "game/world/explod.h"

constexpr int kAnyExplodId = -1;
constexpr int kAllExplodLayers = -1;

// Above everything else; such an animation is drawn directly, not through the sprite layer.
constexpr int kExplodLayerOnTop = 2;

ExplodPool ExplodPoolNew(int count);
void ExplodPoolClear(ExplodPool& pool);

// Each gives a record with its defaults: on the screen, and removed by its first update. Null when
// the pool is full, or a set, the action or the sprite is missing.
Explod* ExplodSpawnAnim(ExplodPool& pool, int action, const AnimSet* anims, SpriteSet* sprites);
Explod* ExplodSpawnSprite(ExplodPool& pool, GroupItem key, const SpriteSet* sprites);
Explod* ExplodSpawnText(ExplodPool& pool, std::string_view text, const Font* font, int bank,
                        int align);

// Gives the explod a life of that many ticks, through which no pause stops it.
void ExplodSetLifeSpan(Explod& explod, int ticks);

void ExplodRelease(ExplodPool& pool, Explod& explod);

inline bool ExplodMatches(const Explod& explod, int ownerId, int id) {
    return explod.inUse && explod.ownerId == ownerId && (id == kAnyExplodId || explod.id == id);
}

int ExplodCount(const ExplodPool& pool, int ownerId, int id);
void ExplodSetBindTime(ExplodPool& pool, int ownerId, int id, int time);
void ExplodRemove(ExplodPool& pool, int ownerId, int id);
void ExplodRemoveOnGetHit(ExplodPool& pool, int ownerId);

// One tick. It may release the record.
void ExplodUpdate(ExplodPool& pool, Explod& explod);
void ExplodUpdateAll(ExplodPool& pool);

// Positions are those of the 320x240 screen, and are doubled on the large page.
void ExplodDraw(const Explod& explod);

// Passes over those that are self-drawn.
void ExplodDrawLayer(const ExplodPool& pool, int layer);
void ExplodDrawShadows(const ExplodPool& pool);
