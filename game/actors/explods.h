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

// These set what ties an explod to a player; a null player unties it.
void ExplodSetOwner(ExplodPool& pool, Explod& explod, const Player* owner);
void ExplodFollow(ExplodPool& pool, Explod& explod, const Player* player);

// The holder's explods whose animations are drawn with `from` are drawn with `to` from now on.
void ExplodHandOverSprites(ExplodPool& pool, const Player& holder, const SpriteSet* from,
                           SpriteSet* to);

// The explods that the player made belong to no one from now on, for its record is to hold
// another. They keep its id, which no other player is given.
void ExplodDisown(ExplodPool& pool, const Player& owner);

// The player that made the explod, while its record is enabled and still holds it; else null.
const Player* ExplodOwner(const Explod& explod);

inline bool ExplodMatches(const Explod& explod, int ownerId, int id) {
    return explod.inUse && explod.ownerId == ownerId && (id == kAnyExplodId || explod.id == id);
}

// The slots of the owner's explods with the id, lowest first. They are kept in the pool until the
// next call.
const std::vector<int>& ExplodFindAll(ExplodPool& pool, const Player& owner, int id);

int ExplodCount(const ExplodPool& pool, const Player& owner, int id);
void ExplodSetBindTime(ExplodPool& pool, const Player& owner, int id, int time);
void ExplodRemove(ExplodPool& pool, const Player& owner, int id);
void ExplodRemoveOnGetHit(ExplodPool& pool, const Player& owner);

// One tick. It may release the record.
void ExplodUpdate(ExplodPool& pool, Explod& explod);
void ExplodUpdateAll(ExplodPool& pool);

// Positions are those of the 320x240 screen, and are doubled on the large page.
void ExplodDraw(const Explod& explod);

// Passes over those that are self-drawn.
void ExplodDrawLayer(const ExplodPool& pool, int layer);
void ExplodDrawShadows(const ExplodPool& pool);
