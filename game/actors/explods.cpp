#include "game/actors/explods.h"

#include <algorithm>

#include "game/actors/pause_rule.h"
#include "game/actors/queries.h"

namespace {

constexpr size_t kLongestText = 47;

Explod* TakeRecord(ExplodPool& pool, ExplodKind kind) {
    const int slot = pool.usedSlots.Take();
    if (slot == kNoSlot) return nullptr;
    Explod& record = pool.records[slot];
    // The text keeps its storage, so that showing one allocates nothing.
    record.text.clear();
    record = {.inUse = true, .kind = kind, .text = std::move(record.text)};
    return &record;
}

bool FrozenByHitPause(const Explod& explod) {
    if (explod.ignoreHitPause) return false;
    const Player* owner = PlayerById(explod.ownerId);
    return owner && owner->hitPauseTime > 0;
}

Vec2f CameraPosition() {
    return {static_cast<float>(game->cameraXInt), static_cast<float>(game->cameraYInt)};
}

void FollowBinding(Explod& explod) {
    Vec2f position{static_cast<float>(explod.bindOffsetX), static_cast<float>(explod.bindOffsetY)};
    if (explod.followPlayer) {
        position += {explod.followPlayer->screenX, explod.followPlayer->screenY};
    } else if (explod.followCamera) {
        position += CameraPosition();
    }
    if (explod.bindTime > 0 && --explod.bindTime == 0 && !explod.stageSpace) {
        position += CameraPosition();
        explod.stageSpace = true;
    }
    explod.x = position.x;
    explod.y = position.y;
}

}  // namespace

ExplodPool ExplodPoolNew(int count) {
    ExplodPool pool{.usedSlots = UsedSlots(std::max(count, 0))};
    pool.records.resize(pool.usedSlots.Capacity());
    for (Explod& explod : pool.records) explod.text.reserve(kLongestText);
    return pool;
}

void ExplodPoolClear(ExplodPool& pool) {
    for (Explod& explod : ExplodsInUse(pool)) explod.inUse = false;
    pool.usedSlots.Clear();
}

Explod* ExplodSpawnAnim(ExplodPool& pool, int action, const AnimSet* anims, SpriteSet* sprites) {
    if (!anims || !sprites || !AnimHasAction(*anims, action)) return nullptr;
    Explod* explod = TakeRecord(pool, ExplodKind::Anim);
    if (!explod) return nullptr;
    explod->anim = {anims, sprites};
    AnimStartAction(explod->anim, action);
    return explod;
}

Explod* ExplodSpawnSprite(ExplodPool& pool, GroupItem key, const SpriteSet* sprites) {
    const int index = sprites ? SprFindIndex(*sprites, key) : kNoSlot;
    if (index == kNoSlot) return nullptr;
    Explod* explod = TakeRecord(pool, ExplodKind::Sprite);
    if (!explod) return nullptr;
    explod->spriteSet = sprites;
    explod->spriteIndex = index;
    return explod;
}

Explod* ExplodSpawnText(ExplodPool& pool, std::string_view text, const Font* font, int bank,
                        int align) {
    Explod* explod = TakeRecord(pool, ExplodKind::Text);
    if (!explod) return nullptr;
    explod->text = text.substr(0, kLongestText);
    explod->font = font;
    explod->fontBank = bank;
    explod->fontAlign = align;
    return explod;
}

void ExplodSetLifeSpan(Explod& explod, int ticks) {
    explod.removeTime = explod.pauseMoveTime = explod.superMoveTime = ticks;
}

void ExplodRelease(ExplodPool& pool, Explod& explod) {
    if (!explod.inUse) return;
    explod.inUse = false;
    pool.usedSlots.Release(static_cast<int>(&explod - pool.records.data()));
}

int ExplodCount(const ExplodPool& pool, int ownerId, int id) {
    int count = 0;
    for (const Explod& explod : ExplodsInUse(pool)) count += ExplodMatches(explod, ownerId, id);
    return count;
}

void ExplodSetBindTime(ExplodPool& pool, int ownerId, int id, int time) {
    for (Explod& explod : ExplodsInUse(pool)) {
        if (ExplodMatches(explod, ownerId, id)) explod.bindTime = time;
    }
}

void ExplodRemove(ExplodPool& pool, int ownerId, int id) {
    for (Explod& explod : ExplodsInUse(pool)) {
        if (ExplodMatches(explod, ownerId, id)) ExplodRelease(pool, explod);
    }
}

void ExplodRemoveOnGetHit(ExplodPool& pool, int ownerId) {
    for (Explod& explod : ExplodsInUse(pool)) {
        if (explod.removeOnGetHit && explod.ownerId == ownerId) ExplodRelease(pool, explod);
    }
}

void ExplodUpdate(ExplodPool& pool, Explod& explod) {
    if (FrozenByPause(explod) || FrozenByHitPause(explod)) return;
    if (explod.removeTime != -1 && explod.age >= explod.removeTime) {
        return ExplodRelease(pool, explod);
    }

    if (explod.kind == ExplodKind::Anim) AnimTick(explod.anim);
    if (explod.age > 0) {
        explod.x += explod.velX;
        explod.y += explod.velY;
        explod.velX += explod.accelX;
        explod.velY += explod.accelY;
    }
    if (explod.bindTime != 0) FollowBinding(explod);
    ++explod.age;
}

void ExplodUpdateAll(ExplodPool& pool) {
    for (Explod& explod : ExplodsInUse(pool)) ExplodUpdate(pool, explod);
}
